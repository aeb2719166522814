// What the monster tables read of the seasonal events, in slots that the hub and the quests and
// events subsystem fill when the game starts:
//   - the running seasonal event (`GameManager.SpecialEventType`), which the configuration sets;
//     the hub keeps it here, so every reader sees one value. Safe from any thread.
//   - the seasonal monster name (`SpecialEventHandler.GetMonsterTermTranslation`). Until the
//     events subsystem puts its own in, the rule itself answers: with the super-kingdom flag the
//     term "SuperWonder" + base; otherwise, when the event is not None and the running event is
//     Christmas (the only season that themes monsters), the base + the event's name with its first
//     letter upper-cased; otherwise the base alone. Translated with the right-to-left fix; the
//     empty text for a term without a translation. Main thread only, like the localization
//     package; set the slot at start-up (or in a test).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/SpecialEventType.h"

namespace zolt {

class SpecialEventHooks {
public:
    static SpecialEventType Running();
    static void SetRunning(SpecialEventType type);

    using MonsterTermTranslation = std::function<std::string(
        std::string_view baseText, SpecialEventType eventType, bool isSuperKingdom)>;
    static std::string GetMonsterTermTranslation(std::string_view baseText,
                                                 SpecialEventType eventType, bool isSuperKingdom);
    // Empty puts the rule back.
    static void SetMonsterTermTranslation(MonsterTermTranslation translation);
    // The rule, whatever the slot holds.
    static std::string DefaultMonsterTermTranslation(std::string_view baseText,
                                                     SpecialEventType eventType,
                                                     bool isSuperKingdom);

    // No running event, the rule in the slot.
    static void Reset();
};

}  // namespace zolt
