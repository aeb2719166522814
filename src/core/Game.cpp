#include "core/Game.h"

#include "city/Research.h"
#include "core/User.h"
#include "data/HeroSkillTypes.h"
#include "data/Monsters.h"
#include "data/Requirements.h"
#include "data/TextureHandler.h"
#include "data/UtilsHooks.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroSuppliesState.h"
#include "items/ItemsHandler.h"
#include "map/FortsHandler.h"
#include "ui/ScriptLocalization.h"

namespace zolt {

Game& Game::Instance() {
    static Game* instance = new Game();  // lives as long as the program, never destroyed
    return *instance;
}

Game::Game()
    : HeroHandler(std::make_shared<zolt::HeroHandler>()),
      HeroCurrentEquipment(std::make_shared<HeroEquipmentState>()),
      HeroCurrentSupplies(std::make_shared<HeroSuppliesState>()),
      HeroPresets(std::make_shared<zolt::HeroPresets>()),
      Items(std::make_shared<ItemsHandler>()),
      Monsters(std::make_shared<zolt::Monsters>()),
      Forts(std::make_shared<FortsHandler>()),
      RankNames{"",
                ScriptLocalization::AllianceRank1Name(),
                ScriptLocalization::AllianceRank2Name(),
                ScriptLocalization::AllianceRank3Name(),
                ScriptLocalization::AllianceRank4Name(),
                ScriptLocalization::AllianceRank5Name()} {
    // From now on the server-corrected clock reads this root's offset (carrying over one set
    // before the root existed).
    UtilsHooks::SetTimeOffsetOwner(&m_TimeOffsetTicks);
    // The hero skill catalogue sums the current hero's rewards from the configuration's table.
    // The storehouse's vault capacity adds the advanced-vault research of the current tables.
    ConstructionRequirements::SetExtraVaultCapacity([] {
        const auto requirements = Game::Instance().Requirements;
        return requirements ? requirements->ResearchRequirements().GetExtraVaultCapacity() : 0;
    });
    // The research table's unlocks follow the player's levels in the research records.
    ResearchRequirements::SetResearchLevel(&Research::LevelOf);
    HeroSkillTypes::SetSkillRewards([](HeroSkillTypes::Type skill) {
        const auto& handler = Game::Instance().HeroHandler;
        if (!handler || !handler->Hero) return 0.0f;
        const auto id = static_cast<std::int32_t>(skill);
        return handler->GetSkillReward(id, handler->Hero->GetSkillCurrentLevel(id));
    });
    // The side-dependent pictures (the adviser, the walls) follow the player's side.
    TextureHandler::SetPlayerSideSource([] {
        const auto& user = Game::Instance().User;
        return user ? static_cast<int>(user->PlayerSide()) : 0;
    });
}

bool Game::OnMainThread(std::string_view operation) {
    const engine::App* app = engine::App::TryCurrent();
    if (!app || app->IsMainThread()) return true;
    engine::Log::Error("{} was called off the main thread; the model was not changed", operation);
    return false;
}

void Game::InitUpgradeTimers() {
    BuildingTimers[1] = nullptr;
    BuildingTimers[2] = nullptr;
}

void Game::ResetGameData() {
    if (!OnMainThread("Game.ResetGameData")) return;
    InitUpgradeTimers();

    MarchTimers.clear();
    GatheringTimers.clear();
    StartRallyTimers.clear();

    ResearchTimer = nullptr;
    TrainTimer = nullptr;
    DailyQuestTimer = nullptr;

    m_Buildings = {};

    IsAllianceChatJoined = false;
    IsKingdomChatJoined = false;
    IsLanguageChatJoined = false;
    KingdomChatStartedJoin = false;
    AllianceChatStartedJoin = false;
    LanguageChatStartedJoin = false;

    hasHallOfWarBuilding = false;
    hasGoldMineBuilding = false;
    hasEmbassyBuilding = false;
    hasUniversityBuilding = false;
    hasStorehouseBuilding = false;
    hasWatchtowerBuilding = false;
    hasMarketplaceBuilding = false;

    UserHelpRequests = engine::Json::Array();
    ActiveBoosts.clear();

    Rallies.clear();
    DefensiveRallies.clear();
    ActiveReinforcements.clear();
    Landmarks.clear();

    KingdomLandmarks = {};
    LandmarkBonuses.clear();

    Knights.clear();
    TroopStrongAgainst.clear();
    TroopWeakAgainst.clear();
    ReferralRewards.clear();

    ReferrerDetails = nullptr;
    ReferralCode = std::string();

    PlayerAllianceGifts.clear();
    AllianceGifts.clear();

    PlayerSubscriptions.clear();
    StorePacks = engine::Json::Array();

    // The presets object stays: its lists are emptied where they are, for whoever holds them.
    if (HeroPresets) {
        if (HeroPresets->SkillsPresetDefinition) {
            HeroPresets->SkillsPresetDefinition->AvailablePresetsSkills.clear();
            HeroPresets->SkillsPresetDefinition->LocalSkillsPresets.clear();
        }
        HeroPresets->AvailableSkillsPresets.clear();
        HeroPresets->AvailableEquipmentPresets.clear();
        HeroPresets->AvailableMarchPresets.clear();
    }
    // The login fills the march slots again; a slot kept from the account before would show
    // that account's preset.
    MarchPresets.clear();

    User = nullptr;
    Perks = zolt::Perks();

    engine::Preferences::DeleteKey(kDisableGooglePlaySilentAuthKey);
    engine::Preferences::Save();
}

std::uint32_t Game::GetReferalGoldForLevel(std::int32_t castleLevel) const {
    constexpr std::uint32_t kWithoutEntry = 200;
    if (castleLevel < 0) return kWithoutEntry;
    const auto entry = ReferralRewards.find(static_cast<std::uint32_t>(castleLevel));
    if (entry == ReferralRewards.end() || !entry->second) return kWithoutEntry;
    return GetField<std::uint32_t>(*entry->second, "gold");
}

}  // namespace zolt
