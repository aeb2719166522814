/*
 * Translates between the server's text for a choice and the number kept in the item.
 */
#include "services/PushSettingsItem.h"

namespace zolt {

// The comparison is exact and case-sensitive: "On" matches neither word, becomes 1 and is written
// back as "textOnly".
PushSettingsItem::PushSettingsItem(std::uint32_t categoryId, std::string_view valueString,
                                   std::uint32_t itemId)
    : CategoryId(categoryId),
      ItemId(itemId),
      Value(valueString == "on"    ? kOn
            : valueString == "off" ? kOff
                                   : kTextOnly) {}

std::string PushSettingsItem::GetStringValue() const {
    switch (Value) {
        case kOff:
            return "off";
        case kTextOnly:
            return "textOnly";
        default:
            return "on";
    }
}

}  // namespace zolt
