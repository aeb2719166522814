/*
 * Fills one loot cell; each fuller `Set` builds on the simpler one, down to the text and sprite
 * version.
 */
#include "comms/UIMonsterReportLootItem.h"

#include "engine/GameObject.h"
#include "items/Item.h"

namespace zolt {

void UIMonsterReportLootItem::Set(const std::string& text, const std::string& spriteName) {
    if (label) label->SetText(text);
    if (icon) icon->SetSpriteName(spriteName);
}

void UIMonsterReportLootItem::Set(const Item& item) {
    Set(item.GetTitle(), item.GetIconSpriteName());
}

void UIMonsterReportLootItem::Set(const Item& item, std::int32_t amount) {
    Set(item);
    // Title and icon are already written, so a missing amount label loses only the number.
    if (!amountLabel) return;
    amountLabel->gameObject().SetActive(true);
    amountLabel->SetText(std::to_string(amount));
}

}  // namespace zolt
