// The game-services achievement that completing a city quest earns, by quest id: read by the
// quest-completed push and by the catch-up after a game-services sign-in. The ids themselves
// come from the game-services catalogue (configuration).
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

class QuestAchievements {
public:
    // The achievement id of that quest; null for a quest that earns none.
    static const std::string* AchievementOfQuest(std::int64_t questId);
};

}  // namespace zolt
