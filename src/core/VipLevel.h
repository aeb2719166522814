// `VipLevel`: one row of the VIP level table that the configuration sends under "vipLevels"
// ({"<level>": {"pointsNeeded", "benefits": {...}}}); the model root keeps the rows by level in
// `Game::VIPLevels`. A row holds the points that reach the level and the level's benefits: the
// bonus percentages the VIP window shows (as texts, never added into `Bonuses`), the free
// speed-up window in minutes, the extra quests and the automatic-completion and collect-all
// switches.
//
// Built leniently: numbers with the unsigned reading (out of range clamped, one log line), a
// missing "benefits" reads as an empty one, a bonus key that is not an unsigned number is left
// out (one log line). The five switches are set by the presence of their keys, whatever their
// value: a key present with false still turns its switch on. A plain value; the configuration
// builds the table on the main thread and every reader is there.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class VipLevel {
public:
    VipLevel() = default;
    // One level object of "vipLevels".
    explicit VipLevel(const engine::Json& node);

    // Bonus type (`Bonuses::Type`) to its percentage as the server wrote it ("10").
    std::map<std::uint32_t, std::string> Bonuses;
    std::uint32_t PointsNedeed = 0;
    std::uint32_t FreeSpeedUp = 0;  // minutes
    std::uint32_t DailyQuestsBonus = 0;
    std::uint32_t AllianceQuestsBonus = 0;
    std::uint32_t VipQuestsBonus = 0;
    bool AutoCompleteDailyQuests = false;
    bool AutoCompleteAllianceQuests = false;
    bool AutoCompleteVipQuests = false;
    bool CompleteAllQuests = false;  // "collectAll"
    bool CollectAllGifts = false;    // "collectAllAllianceGifts"
};

}  // namespace zolt
