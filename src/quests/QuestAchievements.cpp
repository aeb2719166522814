/*
 * Looks up a quest id in a small fixed table and gives back the matching achievement id from the
 * catalogue.
 */
#include "quests/QuestAchievements.h"

#include "services/GooglePlayServicesManager.h"

#include <array>

namespace zolt {

const std::string* QuestAchievements::AchievementOfQuest(std::int64_t questId) {
    using Ids = GooglePlayServicesManager::AchievementIds;
    struct QuestAchievement {
        std::int64_t questId;
        std::string Ids::*achievement;
    };
    // Entries name a catalogue member, not its text, so the id is read at call time: quest 47
    // yields the current JoinAlliance string, by pointer and not as a copy.
    static constexpr std::array<QuestAchievement, 8> kQuestAchievements{{
        {31, &Ids::BiggerCastle},
        {47, &Ids::JoinAlliance},
        {55, &Ids::TrainYourTroops},
        {120, &Ids::Researches},
        {147, &Ids::ResearchNewTroops},
        {509, &Ids::ImproveScoutingLevel},
        {578, &Ids::UpgradeCastle},
        {645, &Ids::RaiseYourArmy},
    }};
    for (const auto& entry : kQuestAchievements)
        if (entry.questId == questId)
            return &(GooglePlayServicesManager::Achievements().*entry.achievement);
    return nullptr;
}

}  // namespace zolt
