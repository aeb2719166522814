// The running seasonal event (`GameManager.SpecialEventType`), which the configuration sets: the
// hub keeps it here, so every reader (the seasonal lookups of quests/SpecialEventHandler.h, the
// monster tables, the map) sees one value. Safe from any thread.
//
// The seasonal term lookup of the quests (`SpecialEventHandler::GetMonsterTermTranslation`), which
// the monster tables name report monsters with: a slot the quests fill at start-up. Unset, a name
// is its base term's text ("SuperWonder" + the base in a super kingdom), with no season. Main
// thread only.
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

    // No running event.
    static void Reset();

    static inline std::function<std::string(std::string_view baseText, SpecialEventType eventType,
                                            bool isSuperKingdom)>
        GetMonsterTermTranslation;
    static std::string MonsterTermTranslation(std::string_view baseText,
                                              SpecialEventType eventType, bool isSuperKingdom);
};

}  // namespace zolt
