// `GooglePlayServicesManager`: the catalogue of the game-services console's ids, the settings
// asset "googlePlayServices" (data/googlePlayServices.json, see `SettingsAsset`): objects
// "Achievements", "Leaderboards", "Events" and "Quests" whose members are named like the fields
// below. Each id is an opaque text of the console; the defaults are this client's placeholder
// names, which the operators' asset replaces. The events and quests ids belong to another console
// project and are not reported. Shared as a record is: the pushes, the login data and the game
// services read it. Main thread (read on first use).
#pragma once

#include "services/SettingsAsset.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

class GooglePlayServicesManager : public SettingsInstance<GooglePlayServicesManager> {
public:
    static constexpr std::string_view kAssetName = "googlePlayServices";

    // In the console's order 1 to 10.
    struct AchievementIds {
        std::string BiggerCastle = "achievement_bigger_castle";
        std::string JoinAlliance = "achievement_join_alliance";
        std::string TrainYourTroops = "achievement_train_your_troops";
        std::string ExperiencedHero = "achievement_experienced_hero";
        std::string IncreaseYourPower = "achievement_increase_your_power";
        std::string Researches = "achievement_researches";
        std::string ResearchNewTroops = "achievement_research_new_troops";
        std::string ImproveScoutingLevel = "achievement_improve_scouting_level";
        std::string RaiseYourArmy = "achievement_raise_your_army";
        std::string UpgradeCastle = "achievement_upgrade_castle";
    };
    struct LeaderboardIds {
        std::string TotalTroopsKilled = "leaderboard_total_troops_killed";
        std::string TotalMonstersKilled = "leaderboard_total_monsters_killed";
    };
    struct EventIds {
        std::string MonsterKilled = "event_monster_killed";
    };
    struct QuestIds {
        std::string MonstersKilled100 = "quest_monsters_killed_100";
    };

    static const AchievementIds& Achievements() { return Instance().achievements_; }
    static const LeaderboardIds& Leaderboards() { return Instance().leaderboards_; }
    static const EventIds& Events() { return Instance().events_; }
    static const QuestIds& Quests() { return Instance().quests_; }

    // The catalogue of `file`; the defaults when it is missing or unusable.
    static GooglePlayServicesManager Read(const std::filesystem::path& file);

private:
    AchievementIds achievements_;
    LeaderboardIds leaderboards_;
    EventIds events_;
    QuestIds quests_;
};

}  // namespace zolt
