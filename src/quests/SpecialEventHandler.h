// `SpecialEventHandler`: the seasonal lookups that turn a seasonal event into the names the client
// shows: term names with a seasonal suffix for monsters, forts and shop texts, sprite names with a
// seasonal prefix for reports, the seasonal monster animations and the seasonal shop name. The
// running season comes from data/SpecialEventHooks.h. Holds no state; any folder that shows a
// seasonal name calls it directly. Main thread only, like the localization package.
#pragma once

#include "data/MonsterKinds.h"
#include "data/SpecialEventType.h"
#include "map/UIAnimations.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class SpecialEventHandler {
public:
    // A text operation's outcome: the text, or the reason it could not be made.
    struct TextResult {
        std::string value;
        std::string error;  // empty on success
        bool ok() const { return error.empty(); }
    };

    // The translation (right-to-left fixed) of the term `baseText` + suffix; without a suffix
    // given it is the event's name, empty for None. The term "MonsterHalloween" is spelled
    // "Monsterhalloween" in the term tables. The empty text when the term has no translation.
    static std::string GetTermTranslation(std::string_view baseText, SpecialEventType eventType,
                                          std::optional<std::string_view> suffixText = {});

    // The translation of the term `baseText` + `source` + the event's name (empty for None);
    // the empty text when the term has no translation.
    static std::string GetTermTranslation(std::string_view baseText, std::string_view source,
                                          SpecialEventType eventType);
    // As above, with "Dynamic" after the event's name.
    static std::string GetDynamicTermTranslation(std::string_view baseText, std::string_view source,
                                                 SpecialEventType eventType);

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

    // The first character upper-cased, the rest unchanged. A missing input fails with an
    // argument-missing error naming "input", an empty one with "input cannot be empty".
    static TextResult FirstCharToUpper(const std::string* input);

    // Whether an event source names its monster or fort by the season: "defeatMonster",
    // "defeatMonsters", "defeatFort" and "rallyMonsters".
    static bool HasSpecialSuffix(std::string_view sourceType);
    // The placeholder a source's dynamic text carries: "{MONSTER_FORT}" for rally and fort
    // sources, "{MONSTER}" for monster ones, otherwise empty.
    static std::string GetReplacementKeyMonster(std::string_view sourceType);
    // The seasonal monster's or fort's name for a source, empty for any other source.
    static std::string GetGenericMonster(std::string_view sourceType, SpecialEventType eventType,
                                         bool isSuperKingdom);
    // The subtitle of a report of event-shop currency received from `source`, with the item's
    // title (and for monster and fort sources the seasonal name) put in.
    static std::string GetShopEventReportSubtitle(std::string_view source,
                                                  SpecialEventType eventType,
                                                  std::string_view itemTitle, bool isSuperKingdom);

    // The event shop's name for a season ("shop_halloween", ..., "super_shop"; "shop" otherwise).
    static std::string GetEventShopTypeName(SpecialEventType eventType);
    // The shop's illustration panel: the event's name in lower case ("none" for None).
    static std::string GetShopEventIllustrationPanel(SpecialEventType specialEventType);

    // A report's sprite of a season: the event's name in lower case + "_" + `sprite`, or
    // `sprite` alone for None or while forts ignore the event.
    static std::string GetReportSpriteName(SpecialEventType eventType, std::string_view sprite);
    // A report's monster sprite: the lower-case name + "_" (nothing for None or while monsters
    // ignore the season) followed by "wraith_monster", "ogre_monster" or "dragon_monster" by
    // the type; nothing for any other type.
    static std::string GetReportSpriteName(SpecialEventType eventType, MonsterType monsterType);

    // The monsters' animation sets of the running season, picked from `sets` (the hub's
    // holder); null without a holder. The dragon has no Christmas set of its own here.
    static UIAnimations::Set GetOgreAnimation(const UIAnimations* sets);
    static UIAnimations::Set GetWraithAnimation(const UIAnimations* sets);
    static UIAnimations::Set GetDragonAnimation(const UIAnimations* sets);
};

}  // namespace zolt
