/*
 * Builds the catalogue of ids from a settings file, starting from the defaults and overwriting
 * what the file supplies. `Read` loads the asset and passes its four groups one by one to
 * `ReadGroup`, which pairs member names with pointers to the fields they fill.
 */
#include "services/GooglePlayServicesManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "services/SettingsAsset.h"

#include <initializer_list>
#include <utility>

namespace zolt {

namespace {

using Field = std::pair<std::string_view, std::string*>;

void ReadGroup(const engine::Json& asset, std::string_view group,
               std::initializer_list<Field> fields) {
    const engine::Json* ids = asset.Find(group);
    // A group that is absent or null is passed over silently; one of another kind is passed over
    // with a warning. The other groups are still read in both cases.
    if (!ids || ids->IsNull()) return;
    if (!ids->IsObject()) {
        engine::Log::Warning("Setting '{}' of '{}' is not an object; its ids keep their defaults",
                             group, GooglePlayServicesManager::kAssetName);
        return;
    }
    for (const auto& [key, field] : fields)
        SettingsAsset::Text(*ids, GooglePlayServicesManager::kAssetName, key, *field);
}

}  // namespace

// An asset that can't be read gives the catalogue with its defaults untouched, so the result is
// usable without a check.
GooglePlayServicesManager GooglePlayServicesManager::Read(const std::filesystem::path& file) {
    GooglePlayServicesManager catalogue;
    const auto asset = SettingsAsset::ReadFile(file);
    if (!asset) return catalogue;
    // The field pointers lead into the local catalogue and are used up within each `ReadGroup`
    // call, so none outlives the return.
    AchievementIds& a = catalogue.achievements_;
    ReadGroup(*asset, "Achievements",
              {{"BiggerCastle", &a.BiggerCastle},
               {"JoinAlliance", &a.JoinAlliance},
               {"TrainYourTroops", &a.TrainYourTroops},
               {"ExperiencedHero", &a.ExperiencedHero},
               {"IncreaseYourPower", &a.IncreaseYourPower},
               {"Researches", &a.Researches},
               {"ResearchNewTroops", &a.ResearchNewTroops},
               {"ImproveScoutingLevel", &a.ImproveScoutingLevel},
               {"RaiseYourArmy", &a.RaiseYourArmy},
               {"UpgradeCastle", &a.UpgradeCastle}});
    LeaderboardIds& l = catalogue.leaderboards_;
    ReadGroup(*asset, "Leaderboards",
              {{"TotalTroopsKilled", &l.TotalTroopsKilled},
               {"TotalMonstersKilled", &l.TotalMonstersKilled}});
    ReadGroup(*asset, "Events", {{"MonsterKilled", &catalogue.events_.MonsterKilled}});
    ReadGroup(*asset, "Quests", {{"MonstersKilled100", &catalogue.quests_.MonstersKilled100}});
    return catalogue;
}

}  // namespace zolt
