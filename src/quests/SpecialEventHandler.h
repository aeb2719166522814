// `SpecialEventHandler`: the seasonal lookups that turn a seasonal event into the names the client
// shows: term names with a seasonal suffix for monsters and forts, and sprite names with a
// seasonal prefix for reports. The running season comes from data/SpecialEventHooks.h. Holds no
// state; any folder that shows a seasonal name calls it directly. Main thread only, like the
// localization package.
#pragma once

#include "data/MonsterKinds.h"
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

    // Monsters take the season only while the running one is Christmas (the argument is not
    // read); forts take it for stPatrick or while the running one is Christmas.
    static bool IgnoreMonsters(SpecialEventType eventType);
    static bool IgnoreForts(SpecialEventType eventType);

    // The monster term: `baseText` + the event's name with its first letter upper-cased, unless
    // the event is None or monsters ignore it; for a super kingdom "SuperWonder" + `baseText`
    // with no suffix. Translated; empty without a translation.
    static std::string GetMonsterTermTranslation(std::string_view baseText,
                                                 SpecialEventType eventType, bool isSuperKingdom);
    // The localized name of the monster of a season ("Monster" as the base).
    static std::string GetMonsterName(SpecialEventType eventType, bool isSuperKingdom);
    // The monster fort's term "MonsterFort" (for a super kingdom "SuperWonderMonsterFort") with
    // the event's name as suffix unless forts ignore it, translated; empty without a translation.
    static std::string GetFortTermTranslation(SpecialEventType eventType, bool isSuperKingdom);
    // The localized name of the monster fort of a season.
    static std::string GetMonsterFortName(SpecialEventType eventType, bool isSuperKingdom);

    // A report's sprite of a season: the event's name in lower case + "_" + `sprite`, or
    // `sprite` alone for None or while forts ignore the event.
    static std::string GetReportSpriteName(SpecialEventType eventType, std::string_view sprite);
    // A report's monster sprite: the lower-case name + "_" (nothing for None or while monsters
    // ignore the season) followed by "wraith_monster", "ogre_monster" or "dragon_monster" by
    // the type; nothing for any other type.
    static std::string GetReportSpriteName(SpecialEventType eventType, MonsterType monsterType);
};

}  // namespace zolt
