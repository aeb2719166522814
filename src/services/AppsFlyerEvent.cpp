/*
 * Converts between action names and enumerators by position in `kNames`.
 */
#include "services/AppsFlyerEvent.h"

#include <algorithm>

namespace zolt {

std::optional<AppsFlyerEvent::EventName> AppsFlyerEvent::Parse(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    // The position is the value: "helpAll", tenth in the list, gives 9.
    return static_cast<EventName>(found - kNames.begin());
}

std::string_view AppsFlyerEvent::NameOf(EventName name) {
    const auto index = static_cast<std::size_t>(name);
    // A negative value becomes a huge index and yields the empty name too.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace zolt
