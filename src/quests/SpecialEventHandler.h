// `SpecialEventHandler`: the seasonal lookups that turn a seasonal event into the term names the
// client shows: the plain term lookup and the monster fort's name. The monster terms answer
// through data/SpecialEventHooks.h, and the running season comes from there. Holds no state.
// Main thread only, like the localization package.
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

    // Forts ignore the season unless the event is stPatrick or the running season is Christmas.
    static bool IgnoreForts(SpecialEventType eventType);
    // The monster fort's term "MonsterFort" (for a super kingdom "SuperWonderMonsterFort") with
    // the event's name as suffix unless forts ignore it, translated; empty without a translation.
    static std::string GetFortTermTranslation(SpecialEventType eventType, bool isSuperKingdom);
    // The localized name of the monster fort of a season.
    static std::string GetMonsterFortName(SpecialEventType eventType, bool isSuperKingdom);
};

}  // namespace zolt
