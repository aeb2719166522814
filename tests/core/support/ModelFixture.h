// The model root between tests: every member these tests write goes back to its first value
// before and after each test, the hooks are emptied, and the preferences live in a folder of the
// test's own. Also small builders of the hero's records for the bonus rules: a skill table and a
// hero with given rewards, worn equipment and supplies on a slot granting one bonus each.
#pragma once

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/ModelHooks.h"
#include "core/Perks.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "engine/support/TempFolder.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zolt::test {

inline engine::Json ParseJson(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

inline engine::JsonPtr SharedJson(std::string_view text) {
    return engine::Share(ParseJson(text));
}

// What the placement of buildings writes into the model root, back to its first values.
inline void ClearBuildingFigures() {
    Game& game = Game::Instance();
    game.Requirements = nullptr;
    game.EmbassyDetails = nullptr;
    game.m_BuildingsMaxLevel.clear();
    game.TrainCapacity = 0;
    game.MarketplaceCapacity = 0;
    game.MarketplaceTax = 0;
    game.hasStorehouseBuilding = game.hasUniversityBuilding = game.hasWatchtowerBuilding =
        game.hasMarketplaceBuilding = game.hasGoldMineBuilding = game.hasEmbassyBuilding =
            game.hasHallOfWarBuilding = false;
}

inline void ClearModel() {
    Game& game = Game::Instance();
    game.Bonuses = Bonuses();
    game.Perks = Perks();
    game.HeroHandler = std::make_shared<HeroHandler>();
    game.HeroCurrentEquipment = std::make_shared<HeroEquipmentState>();
    game.HeroCurrentSupplies = std::make_shared<HeroSuppliesState>();
    game.UpgradeEquipmentTimer = nullptr;
    game.UpgradeSuppliesTimer = nullptr;
    game.AvailableEquipmentItems.clear();
    game.AvailableSuppliesItems.clear();
    game.VipState = nullptr;
    Game::VIPLevels.clear();
    game.ActiveBoosts.clear();
    game.m_Buildings = {};
    game.BuildingTimers.clear();
    game.UserHelpRequests = engine::Json::Array();
    game.m_HelpRequests = engine::Json::Array();
    game.User = nullptr;
    game.GoldAmount = 0;
    game.HealTimer = nullptr;
    game.m_Resources = {};
    game.ActiveMarchesCapacity = 0;
    game.hasGoldMineBuilding = false;
    game.SetTimeOffset(TimeSpan::zero());
    ModelHooks::Reset();
}

class ModelTest : public EngineTest {
protected:
    ModelTest() {
        ClearModel();
        engine::Preferences::Open(prefsFolder.path());
    }
    ~ModelTest() override {
        engine::Preferences::Close();
        ClearModel();
    }

    TempFolder prefsFolder;
};

// A skill table of 57 skills (ids 1 to 57) whose skill `id` rewards `reward` at level 1, and a
// hero that has learnt exactly those skills at level 1.
inline void GiveHero(const std::map<int, float>& rewards, Hero::HeroStatus status) {
    std::string skills = "{";
    for (int id = 1; id <= 57; ++id) {
        const auto found = rewards.find(id);
        skills += fmt::format("{}\"{}\": {{\"maxLevel\": 1, \"levels\": [{}]}}", id > 1 ? ", " : "",
                              id, found == rewards.end() ? 0.0f : found->second);
    }
    skills += "}";
    auto& handler = *Game::Instance().HeroHandler;
    handler.SetHeroSkillsDetails(ParseJson(skills));
    auto hero = std::make_shared<Hero>();
    hero->Level = 10;
    hero->Status = status;
    for (const auto& [id, reward] : rewards) hero->SkillsCurrentLevel[id] = 1;
    handler.SetHero(std::move(hero));
}

// One worn equipment piece (id 900 + bonus type, level 1) granting `value` of `bonusType`.
inline void GiveEquipment(int bonusType, float value) {
    Game& game = Game::Instance();
    const int id = 900 + bonusType;
    auto definition = std::make_shared<EquipmentItemDefinition>();
    definition->Init(ParseJson(fmt::format(
        R"({{"id": {}, "type": "Helmet", "group": "set1", "maxLevel": 1,
             "levels": {{"1": {{"bonuses": {{"{}": {}}}}}}}}})",
        id, bonusType, value)));
    game.AvailableEquipmentItems.push_back(std::move(definition));
    if (!game.HeroCurrentEquipment)
        game.HeroCurrentEquipment = std::make_shared<HeroEquipmentState>();
    auto piece = std::make_shared<EquipmentItemState>();
    piece->Init(id, 1, 1, true, 1);
    game.HeroCurrentEquipment->CurrentEquipmentItems.push_back(std::move(piece));
}

// One supply on slot 1 (kind 800 + bonus type, level 1) granting `value` of `bonusType`.
inline void GiveSupply(int bonusType, float value) {
    Game& game = Game::Instance();
    const int id = 800 + bonusType;
    auto definition = std::make_shared<SuppliesItemDefinition>();
    definition->Init(ParseJson(fmt::format(
        R"({{"id": {}, "maxLevel": 1, "levels": {{"1": {{"duration": 60, "bonuses": {{"{}": {}}}}}}}}})",
        id, bonusType, value)));
    game.AvailableSuppliesItems.push_back(std::move(definition));
    if (!game.HeroCurrentSupplies) game.HeroCurrentSupplies = std::make_shared<HeroSuppliesState>();
    auto stack = std::make_shared<SuppliesItemState>();
    stack->Init(id, 1, 1, 1, 2000000000);
    game.HeroCurrentSupplies->CurrentSuppliesItems.push_back(std::move(stack));
}

}  // namespace zolt::test
