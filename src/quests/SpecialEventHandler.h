// `SpecialEventHandler`: the seasonal lookups that turn a seasonal event into the term names the
// client shows. Only the plain term lookup lives here so far; the monster terms answer through
// data/SpecialEventHooks.h. Holds no state. Main thread only, like the localization package.
#pragma once

#include "data/SpecialEventType.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class SpecialEventHandler {
public:
    // The translation (right-to-left fixed) of the term `baseText` + suffix; without a suffix
    // given it is the event's name, empty for None. The term "MonsterHalloween" is spelled
    // "Monsterhalloween" in the term tables. The empty text when the term has no translation.
    static std::string GetTermTranslation(std::string_view baseText, SpecialEventType eventType,
                                          std::optional<std::string_view> suffixText = {});
};

}  // namespace zolt
