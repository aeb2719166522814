// The types of two item kinds that the catalogue's lookups take, held apart from the kinds so the
// catalogue can name them: `ItemSpeedUp::Type` (the timers a speed-up serves) and
// `ItemRefreshQuests::Type` (the quests a refresh item refreshes).
#pragma once

#include <cstdint>

namespace zolt {

enum class SpeedUpItemType : std::int32_t {
    Normal = 0,
    Train = 1,
    Research = 2,
    Upgrade = 3,
    HealTroops = 4
};

enum class RefreshQuestsType : std::int32_t { None = 0, Daily = 1, Alliance = 2, Vip = 3 };

}  // namespace zolt
