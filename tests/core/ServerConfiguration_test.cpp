// The configuration message applied to the model root: defaults of an empty message, wrong kinds
// skipped with one line, and the steps read from a small message.
#include "core/ServerConfiguration.h"

#include "core/Game.h"
#include "core/VipLevel.h"
#include "data/InstantBuildCosts.h"
#include "data/MonsterHandler.h"
#include "data/Monsters.h"
#include "data/Requirements.h"
#include "data/SpecialEventHooks.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/Knight.h"
#include "heroes/SuppliesItemDefinition.h"
#include "map/FortsHandler.h"
#include "map/KingdomsHandler.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "store/StorePackInfo.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zolt {
namespace {

using test::SharedJson;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Puts back by hand what the tests here read or preset in the Game singleton and in static
// members, none of which a new fixture object would reset. It runs before and after each test and
// also between the rows of the table tests, so a field that a new test checks has to be added here
// too.
void ClearConfigurationState() {
    Game& game = Game::Instance();
    game.Configuration = {};
    game.Knights.clear();
    game.RateAppBehaviour = static_cast<Game::RateMyAppBehaviour>(0);
    game.RateMyAppGold = 0;
    game.ConnectivityBehaviour = static_cast<Game::ConnectivityPriority>(0);
    game.ForceGooglePlaySignIn = false;
    game.AreCouponsHidden = false;
    // A fresh object and not null, because the tests call DefaultMonsters() through this pointer
    // without checking it. Kingdoms below is null instead, so that a test can tell whether a
    // message created it.
    game.Monsters = std::make_shared<Monsters>();
    game.Kingdoms = nullptr;
    game.Forts = std::make_shared<FortsHandler>();
    game.MaxBookmarksCapacity = 0;
    game.LimitJumpersResources = 0;
    game.TradeMarchBaseSpeed = 0;
    game.BlackMarketRefreshesStep = 0;
    game.BlackMarketRefreshesMaxCost = 0;
    game.InstantBuildCosts = nullptr;
    game.LandmarkRadius = 0;
    game.ReferralRewards.clear();
    game.GoldRewardInvite = 0;
    game.MaxTroopsTierLevel = 0;
    game.VideoAdsInterval = TimeSpan::zero();
    game.VideoAdsSpeedupPercent = 0;
    game.VideoAdsMinTimer = 0;
    game.VideoAdsMaxTimer = 0;
    game.AttackableTilesLevels.clear();
    game.FortStaminaCost = 0;
    game.AvailableEquipmentItems.clear();
    game.AvailableSuppliesItems.clear();
    Game::VIPLevels.clear();
    Game::LandmarkBonuses.clear();
    Game::constructionMaxLevel = 0;
    game.Requirements = nullptr;
    game.AppsFlyerEvents.clear();
    AppsFlyerManager::ThresholdValue = 0;
    // The local is dropped at once; it is built for its effect on the kingdom table, which
    // GetDisplayKingdomId reads without a handler object.
    KingdomsHandler emptyTable(nullptr);
    SpecialEventHooks::Reset();
    // Hooks may hold lambdas that capture a test's locals by reference, so they must not survive
    // into another test.
    ServerConfiguration::GetHooks() = {};
}

// Each test starts from the cleared model and leaves it cleared. The log level is global as well,
// so it is saved in the initializer list, before the constructor body changes it, and put back at
// the end.
class ServerConfigurationTest : public test::ModelTest {
protected:
    // Info level, so the lines counted are the parse's own and not the debug trace of the
    // message (which names every key).
    ServerConfigurationTest() : savedLevel(engine::Log::Level()) {
        engine::Log::SetLevel(engine::LogLevel::Info);
        ClearConfigurationState();
    }
    ~ServerConfigurationTest() override {
        ClearConfigurationState();
        engine::Log::SetLevel(savedLevel);
    }
    engine::LogLevel savedLevel;

    // Takes the path of a real message from JSON text to the model, so a test needs only the text
    // and the fields it expects to change.
    static void Apply(std::string_view text) {
        ServerConfiguration::LoadDataFromConfig(SharedJson(text));
    }
};

// Destinations given a value before the message, which an empty message must keep.
void Preset(Game& game) {
    // The values differ from those ClearConfigurationState sets, so a field that is wrongly reset
    // shows up as 0, false or empty. The numbers also differ from one another, which exposes a
    // value written to the wrong field.
    game.AreCouponsHidden = true;
    game.MaxBookmarksCapacity = 7;
    game.LimitJumpersResources = 8;
    game.TradeMarchBaseSpeed = 1.5f;
    game.BlackMarketRefreshesStep = 9;
    game.InstantBuildCosts = std::make_shared<const InstantBuildCosts>();
    game.LandmarkRadius = 11;
    game.GoldRewardInvite = 12;
    game.MaxTroopsTierLevel = 13;
    game.VideoAdsMinTimer = 14;
    game.AttackableTilesLevels = {{1, 1}};
    game.FortStaminaCost = 15;
    // A null reward is enough here, since the tests that use the presets look only at the size of
    // this table.
    game.ReferralRewards.emplace(3, nullptr);
    Game::VIPLevels.emplace(1, VipLevel());
    Game::LandmarkBonuses.emplace(2, Game::LandmarkBonus{1, 2});
    // The exception among these presets: an empty message does not keep it but sets it back to
    // false, as the first test below expects.
    game.ForceGooglePlaySignIn = true;
}

TEST_F(ServerConfigurationTest, EmptyMessageSetsOnlyTheDefaultsAndTheRequirements) {
    Game& game = Game::Instance();
    Preset(game);
    auto costs = game.InstantBuildCosts;
    // This local keeps the earlier object alive through the call. Otherwise its memory could be
    // reused for the new one, and comparing the two addresses would prove nothing.
    auto earlierRequirements = std::make_shared<Requirements>();
    game.Requirements = earlierRequirements;
    // Set to 30 so that the fall to 0 is visible: the level belongs to the requirements, which are
    // rebuilt even when the message has no buildings.
    Game::constructionMaxLevel = 30;
    engine::LogCapture log;

    Apply("{}");

    // A missing key is normal and must not be logged; only a value of the wrong kind is.
    EXPECT_EQ(log.Count("Configuration"), 0u);
    // From here to the construction level are the fields an empty message does write; the block
    // after it holds those it must leave alone.
    EXPECT_EQ(game.RateAppBehaviour, Game::RateMyAppBehaviour::Intrusive);
    EXPECT_EQ(game.RateMyAppGold, 500);
    EXPECT_EQ(game.ConnectivityBehaviour, Game::ConnectivityPriority::GooglePlay);
    EXPECT_FALSE(game.ForceGooglePlaySignIn);
    ASSERT_NE(game.Requirements, nullptr);
    EXPECT_NE(game.Requirements, earlierRequirements);
    EXPECT_EQ(game.Requirements->ConstructionRequirements().getTimeNeeded(1, 1), 0);
    EXPECT_EQ(Game::constructionMaxLevel, 0);

    EXPECT_TRUE(game.AreCouponsHidden);
    EXPECT_EQ(game.MaxBookmarksCapacity, 7u);
    EXPECT_EQ(game.LimitJumpersResources, 8u);
    EXPECT_EQ(game.TradeMarchBaseSpeed, 1.5f);
    EXPECT_EQ(game.BlackMarketRefreshesStep, 9u);
    // Compares pointers, so even an equal but newly built cost table would fail.
    EXPECT_EQ(game.InstantBuildCosts, costs);
    EXPECT_EQ(game.LandmarkRadius, 11);
    EXPECT_EQ(game.GoldRewardInvite, 12u);
    EXPECT_EQ(game.MaxTroopsTierLevel, 13);
    EXPECT_EQ(game.VideoAdsMinTimer, 14);
    EXPECT_EQ(game.AttackableTilesLevels, (Pairs{{1, 1}}));
    EXPECT_EQ(game.FortStaminaCost, 15);
    EXPECT_EQ(game.ReferralRewards.size(), 1u);
    EXPECT_EQ(Game::VIPLevels.size(), 1u);
    EXPECT_EQ(Game::LandmarkBonuses.size(), 1u);
    EXPECT_EQ(game.Monsters->DefaultMonsters(), nullptr);
    EXPECT_EQ(game.Kingdoms, nullptr);
}

TEST_F(ServerConfigurationTest, NullValuesCountAsMissing) {
    Game& game = Game::Instance();
    Preset(game);
    engine::LogCapture log;
    Apply(R"({"rateMyAppGold": null, "maxBookmarkSlots": null, "vipLevels": null,
              "landmarkTypes": {"4": null}, "videoAds": {"min": null}})");
    EXPECT_EQ(log.Count("Configuration"), 0u);
    // A null value still brings the default, just as a missing key does, while fields without a
    // default keep their preset.
    EXPECT_EQ(game.RateMyAppGold, 500);
    EXPECT_EQ(game.MaxBookmarksCapacity, 7u);
    EXPECT_EQ(Game::VIPLevels.size(), 1u);
    // The null entry "4" adds nothing and the preset bonus 2 is still there. A landmark message
    // thus adds to the table and does not empty it first, unlike the VIP levels.
    EXPECT_EQ(Game::LandmarkBonuses.size(), 1u);
    EXPECT_EQ(game.VideoAdsMinTimer, 14);
}

TEST_F(ServerConfigurationTest, NodeOfTheWrongKindIsSkippedWithOneLine) {
    struct Case {
        const char* message;
        const char* named;  // the key the line names
        // Looser than its name. Depending on the key it checks that the preset stayed, that the
        // default was set, or that the valid rest of the message was still read, as with the
        // videoAds maximum of 40.
        std::function<bool(const Game&)> unchanged;
    };
    const std::vector<Case> cases = {
        {R"({"maxBookmarkSlots": {"a": 1}})", "\"maxBookmarkSlots\"",
         [](const Game& g) { return g.MaxBookmarksCapacity == 7; }},
        {R"({"rateMyAppGold": [1]})", "\"rateMyAppGold\"",
         [](const Game& g) { return g.RateMyAppGold == 500; }},
        {R"({"forceGooglePlaySignIn": 5})", "\"forceGooglePlaySignIn\"",
         [](const Game& g) { return !g.ForceGooglePlaySignIn; }},
        {R"({"kingdoms": [1, 2]})", "\"kingdoms\"",
         [](const Game& g) { return g.Kingdoms == nullptr; }},
        {R"({"instantBuild": {"time": 1}})", "\"instantBuild\"",
         [](const Game& g) { return g.InstantBuildCosts->Seconds().empty(); }},
        {R"({"vipLevels": "levels"})", "\"vipLevels\"",
         [](const Game&) { return Game::VIPLevels.size() == 1; }},
        {R"({"troops": {"1": {}}})", "\"troops\"",
         [](const Game& g) { return g.MaxTroopsTierLevel == 13; }},
        {R"({"videoAds": {"min": [3], "max": 40}})", "\"videoAds.min\"",
         [](const Game& g) { return g.VideoAdsMinTimer == 14 && g.VideoAdsMaxTimer == 40; }},
        {R"({"attackableResourceTiles": {"1": true, "2": {"4": true}}})",
         "\"attackableResourceTiles.1\"",
         [](const Game& g) {
             // Entry "1" should hold an object of levels and is skipped alone. Entry "2" is still
             // read, and the preset pair {1, 1} is gone because the list is replaced as a whole.
             return g.AttackableTilesLevels == Pairs{{2, 4}};
         }},
        {R"({"heroEquipment": {"set1": 3}})", "\"heroEquipment.set1\"",
         [](const Game& g) { return g.AvailableEquipmentItems.empty(); }},
        {R"({"landmarkTypes": {"x1": {"bonusId": 1}}})", "\"landmarkTypes\"",
         [](const Game&) { return Game::LandmarkBonuses.size() == 1; }},
        {R"({"buildings": [1], "researches": {}})", "\"buildings\"",
         [](const Game& g) {
             // The bad buildings do not stop the step: the requirements are still built, with no
             // construction levels in them.
             return g.Requirements != nullptr && Game::constructionMaxLevel == 0;
         }},
        {R"({"newMonsters": [1], "monsters": {"1": {"type": 1}}})", "\"newMonsters\"",
         [](const Game& g) { return g.Monsters->DefaultMonsters() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // All rows run in one test and share one fixture, so each has to clear and preset the
        // model itself. The capture comes after that, so it counts only the lines of its own
        // message.
        ClearConfigurationState();
        Game& game = Game::Instance();
        Preset(game);
        engine::LogCapture log;
        Apply(c.message);
        // Exactly one line: none would hide the bad node, and more would mean that the valid parts
        // or the missing keys were reported too. The next check makes sure the line names the
        // node, with a dotted path for a nested one.
        EXPECT_EQ(log.Count("Configuration"), 1u);
        EXPECT_EQ(log.Count(c.named), 1u);
        EXPECT_TRUE(c.unchanged(game));
    }
}

TEST_F(ServerConfigurationTest, MessageThatIsNotAnObjectChangesNothing) {
    Game& game = Game::Instance();
    // 3 is not the default. If the defaults were applied before the kind of the message is
    // checked, this would become 500.
    game.RateMyAppGold = 3;
    engine::LogCapture log;
    ServerConfiguration::LoadDataFromConfig(SharedJson("[1, 2]"));
    ServerConfiguration::LoadDataFromConfig(nullptr);
    EXPECT_EQ(log.Count("Configuration"), 2u);
    EXPECT_EQ(game.RateMyAppGold, 3);
}

TEST_F(ServerConfigurationTest, StepsReadTheirKeys) {
    struct Case {
        const char* message;
        // Has to return void, because the ASSERT macros inside the lambdas expand to a plain
        // return. A failing one leaves only its own lambda, and the loop goes on with the next
        // row.
        std::function<void(const Game&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"rateMyAppVersion": 1, "rateMyAppGold": 250.5, "connectivityPriority": "1"})",
         [](const Game& g) {
             // Version 1 selects Default, while a message without the key gives Intrusive.
             EXPECT_EQ(g.RateAppBehaviour, Game::RateMyAppBehaviour::Default);
             EXPECT_EQ(g.RateMyAppGold, 250);  // half to even
             // The priority arrives as the text "1" and is read as a number.
             EXPECT_EQ(g.ConnectivityBehaviour, Game::ConnectivityPriority::Facebook);
         }},
        {R"({"disableCoupons": {"android": true}, "specialEvent": 2})",
         [](const Game& g) {
             EXPECT_TRUE(g.AreCouponsHidden);
             EXPECT_EQ(SpecialEventHooks::Running(), SpecialEventType::Christmas);
         }},
        {R"({"disableCoupons": {"ios": true}})",
         [](const Game& g) { EXPECT_FALSE(g.AreCouponsHidden); }},
        {R"({"troops": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]})",
         [](const Game& g) {
             // Twenty troops make five tiers, and the next row gets five from 22 as well, so an
             // incomplete tier at the end does not count.
             EXPECT_EQ(g.MaxTroopsTierLevel, 5);
             EXPECT_EQ(g.Configuration.Troops->Size(), 20u);
         }},
        {R"({"troops": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                        21, 22]})",
         [](const Game& g) { EXPECT_EQ(g.MaxTroopsTierLevel, 5); }},
        {R"({"researchesMaxLevel": {"1": 20, "99": 5, "70": 3}})",
         [](const Game& g) {
             // Type 99 is dropped without a log line, while 70 is accepted.
             EXPECT_EQ(g.Configuration.ResearchMaxLevels,
                       (std::map<std::int32_t, std::int32_t>{{1, 20}, {70, 3}}));
         }},
        {R"({"attackableResourceTiles": {"8": {"5": true}, "1": {"1": true, "2": false, "3": true},
                                          "12": {"1": true}}})",
         [](const Game& g) {
             // The pairs are in ascending order although the message starts with tile 8. A level
             // marked false is left out, and tile type 12 is dropped silently.
             EXPECT_EQ(g.AttackableTilesLevels, (Pairs{{1, 1}, {1, 3}, {8, 5}}));
         }},
        {R"({"referralRewards": {"2": {"gold": 50}}})",
         [](const Game& g) {
             // The invite gold comes from reward "1" alone. Reward "2" has 50 gold here but does
             // not stand in for it; the next row has both and gives 70.
             EXPECT_EQ(g.GoldRewardInvite, 0u);
             EXPECT_EQ(g.ReferralRewards.size(), 1u);
         }},
        {R"({"referralRewards": {"1": {"gold": 70}, "2": {"gold": 50}}})",
         [](const Game& g) {
             EXPECT_EQ(g.GoldRewardInvite, 70u);
             EXPECT_EQ(ConvertJson::ToInt32(*g.ReferralRewards.at(2)->Find("gold")).value, 50);
         }},
        {R"({"blackMarketStore": {"step": 10}})",
         [](const Game& g) {
             EXPECT_EQ(g.BlackMarketRefreshesStep, 10u);
             // A missing part of a present object leaves its field as it was, here the cleared 0.
             EXPECT_EQ(g.BlackMarketRefreshesMaxCost, 0u);
         }},
        {R"({"landmarkTypes": {"1": {"bonusId": 4, "bonusValue": 25}, "2": {"bonusValue": 5},
                               "3": null}})",
         [](const Game&) {
             ASSERT_EQ(Game::LandmarkBonuses.size(), 2u);
             EXPECT_EQ(Game::LandmarkBonuses.at(1).BonusID, 4u);
             EXPECT_EQ(Game::LandmarkBonuses.at(1).BonusValue, 25u);
             // An entry with no bonusId is still stored, with 0 as its id; the null entry "3" is
             // not stored at all.
             EXPECT_EQ(Game::LandmarkBonuses.at(2).BonusID, 0u);
         }},
        {R"({"vipLevels": {"1": {"pointsNeeded": 100}, "2": {"pointsNeeded": 300}}})",
         [](const Game&) {
             ASSERT_EQ(Game::VIPLevels.size(), 2u);
             EXPECT_EQ(Game::VIPLevels.at(2).PointsNedeed, 300u);
         }},
        {R"({"videoAds": {"interval": 90, "speedUpPercent": 12.5, "max": 600}})",
         [](const Game& g) {
             // The interval in the message is in seconds.
             EXPECT_EQ(g.VideoAdsInterval, std::chrono::seconds(90));
             EXPECT_EQ(g.VideoAdsSpeedupPercent, 12.5f);
             EXPECT_EQ(g.VideoAdsMinTimer, 0);
             EXPECT_EQ(g.VideoAdsMaxTimer, 600);
         }},
        {R"({"maxBookmarkSlots": 40, "limitJumpersResources": 5000, "tradeMarchBaseSpeed": 0.75,
             "landmarkRadius": 9, "rallyFortStaminaCost": 150})",
         [](const Game& g) {
             EXPECT_EQ(g.MaxBookmarksCapacity, 40u);
             EXPECT_EQ(g.LimitJumpersResources, 5000u);
             EXPECT_EQ(g.TradeMarchBaseSpeed, 0.75f);
             EXPECT_EQ(g.LandmarkRadius, 9);
             EXPECT_EQ(g.FortStaminaCost, 150);
         }},
        {R"({"instantBuild": [{"time": 60, "amount": 1}, {"time": 3600, "amount": 20}]})",
         [](const Game& g) {
             ASSERT_NE(g.InstantBuildCosts, nullptr);
             // The cost is that of the first step that covers the time, with nothing in between:
             // 30 s falls under the 60 s step and costs 1, while 600 s is past it and already
             // costs the 20 of the 3600 s step.
             EXPECT_EQ(g.InstantBuildCosts->getGoldNeeded(30), 1);
             EXPECT_EQ(g.InstantBuildCosts->getGoldNeeded(600), 20);
         }},
        {R"({"kingdoms": {"3": {"displayedId": 103, "name": "North"}}})",
         [](const Game& g) {
             ASSERT_NE(g.Kingdoms, nullptr);
             EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(3), 103);
         }},
        {R"({"newMonsters": {"1": {"staminaCost": 10, "levels": {}}},
             "monsters": {"staminaCost": 20, "levels": {}}})",
         [](const Game& g) {
             ASSERT_NE(g.Monsters->DefaultMonsters(), nullptr);
             // When both keys are present, "newMonsters" wins: 10 and not 20. The next row shows
             // that "monsters" is used when it is alone.
             EXPECT_EQ(g.Monsters->DefaultMonsters()->StaminaCost(), 10);
             EXPECT_EQ(g.Monsters->SuperWonderMonsters(), nullptr);
         }},
        {R"({"monsters": {"staminaCost": 20, "levels": {}}})",
         [](const Game& g) {
             ASSERT_NE(g.Monsters->DefaultMonsters(), nullptr);
             EXPECT_EQ(g.Monsters->DefaultMonsters()->StaminaCost(), 20);
         }},
        {R"({"heroEquipment": {"set1": {"a": {"id": 1}, "b": {"id": 2}}, "set2": {"c": {"id": 3}}},
             "supplies": {"x": {"id": 7}, "y": {"id": 8}}})",
         [](const Game& g) {
             ASSERT_EQ(g.AvailableEquipmentItems.size(), 3u);
             // The sets are flattened into one list in message order, so index 2 is the single
             // item of the second set.
             EXPECT_EQ(g.AvailableEquipmentItems[2]->EquipmentId, 3);
             ASSERT_EQ(g.AvailableSuppliesItems.size(), 2u);
             EXPECT_EQ(g.AvailableSuppliesItems[1]->SuppliesId, 8);
         }},
        {R"({"buildings": {"1": {"levels": {"1": {"time": 5}, "2": {}, "3": {}}}}})",
         [](const Game& g) {
             ASSERT_NE(g.Requirements, nullptr);
             // The maximum is the highest level listed, 3, even though levels 2 and 3 have no data
             // of their own.
             EXPECT_EQ(Game::constructionMaxLevel, 3);
             EXPECT_EQ(g.Requirements->ConstructionRequirements().getTimeNeeded(1, 1), 5);
         }},
        {R"({"storePacks": {"p": {"internalId": 7, "bundleName": "b"}}, "newForts": {"f": 1},
             "gameItems": {"i": 1}, "knights": {"1": {}}})",
         [](const Game& g) {
             ASSERT_EQ(g.StorePacksInfo.size(), 1u);
             EXPECT_EQ(g.StorePacksInfo[0]->InternalId, 7);
             EXPECT_EQ(g.StorePacksInfo[0]->BundleName, "b");
             ASSERT_NE(g.Forts, nullptr);
             EXPECT_EQ(g.Forts->forts.size(), 1u);  // "f" reads as fort type 0
             EXPECT_TRUE(g.Configuration.GameItems->Has("i"));
             EXPECT_TRUE(g.Configuration.Knights->Has("1"));
         }},
    };
    for (const auto& c : cases) {
        // Adds the message to each failure in this pass, including those raised inside the check,
        // which could not otherwise be told apart by row.
        SCOPED_TRACE(c.message);
        ClearConfigurationState();
        engine::LogCapture log;
        Apply(c.message);
        // Holds the rows to silence: the ids and tile types left out above must not be reported as
        // errors.
        EXPECT_EQ(log.Count("Configuration"), 0u);
        c.check(Game::Instance());
    }
}

TEST_F(ServerConfigurationTest, ReplacedTablesKeepOnlyTheNewMessage) {
    Game& game = Game::Instance();
    Apply(R"({"vipLevels": {"1": {}, "2": {}, "3": {}}, "referralRewards": {"1": {}, "2": {}},
              "attackableResourceTiles": {"1": {"1": true}}})");
    // An empty object is not the same as a missing key: here it clears the attackable tiles, while
    // the empty message earlier in these tests left them alone.
    Apply(R"({"vipLevels": {"5": {}}, "referralRewards": {"4": {}},
              "attackableResourceTiles": {}})");
    // Three levels became one, so the new table replaces the old; a merge would give four.
    ASSERT_EQ(Game::VIPLevels.size(), 1u);
    EXPECT_TRUE(Game::VIPLevels.contains(5));
    ASSERT_EQ(game.ReferralRewards.size(), 1u);
    EXPECT_TRUE(game.ReferralRewards.contains(4));
    EXPECT_TRUE(game.AttackableTilesLevels.empty());
}

TEST_F(ServerConfigurationTest, KnightsAreAddedUnderTheirIdsNotHired) {
    Game& game = Game::Instance();
    engine::LogCapture log;
    // Two good knights and two bad entries, an id that is no number and a knight that is no
    // object. A bad entry costs one line and does not stop the others from being added.
    Apply(R"({"knights": {"1": {"name": "A", "cost": 100, "duration": 90}, "2": {"name": "B"},
                          "x": {}, "3": 4}})");
    ASSERT_EQ(game.Knights.size(), 2u);
    EXPECT_EQ(game.Knights.at(1)->Cost, 100u);
    EXPECT_EQ(game.Knights.at(1)->Duration, 90u);
    EXPECT_EQ(game.Knights.at(2)->Name, "B");
    EXPECT_FALSE(game.Knights.at(2)->IsHired);
    EXPECT_EQ(log.Count("knights"), 2u);  // the id "x" and the knight that is a number
    // A second configuration replaces the knights it names and keeps the others.
    Apply(R"({"knights": {"2": {"name": "C"}}})");
    EXPECT_EQ(game.Knights.size(), 2u);
    EXPECT_EQ(game.Knights.at(2)->Name, "C");
}

TEST_F(ServerConfigurationTest, HooksGetTheirValuesInOrder) {
    std::vector<std::string> calls;
    auto& hooks = ServerConfiguration::GetHooks();
    // Captures the local vector by reference. That is sound only while this test runs, which is
    // why the fixture clears the hooks when the test ends.
    hooks.SetResearchMaxLevel = [&](std::int32_t type, std::int32_t level) {
        calls.push_back(fmt::format("max {} {}", type, level));
    };
    hooks.SetResearchAvailable = [&] { calls.push_back("available"); };
    Apply(R"({"buildings": {"1": {}}, "researchesMaxLevel": {"9": 4, "2": 6}})");
    // The types come in numeric order, 2 before 9, although the message lists 9 first. "available"
    // has to be last: a listener may then rely on having all the maximum levels.
    EXPECT_EQ(calls, (std::vector<std::string>{"max 2 6", "max 9 4", "available"}));
}

TEST_F(ServerConfigurationTest, AttributionActionsReplaceTheListAndTheThresholdStays) {
    engine::LogCapture log;
    // Four actions, two of them usable. The unknown name and the action that is a number are
    // skipped with a line each, while the empty helpAll is kept with zero count and points.
    Apply(R"({"appsflyerEvents": {"actions": {"readReport": {"count": 3, "points": 10},
              "noSuchAction": {"count": 1}, "helpAll": {}, "requestHelp": 5},
              "threshold": 25}})");
    // A reference to the member, not a copy, so the checks after the second message see the new
    // list.
    const auto& events = Game::Instance().AppsFlyerEvents;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Name, AppsFlyerEvent::EventName::readReport);
    EXPECT_EQ(events[0]->Count, 3);
    EXPECT_EQ(events[0]->Points, 10);
    EXPECT_EQ(events[1]->Name, AppsFlyerEvent::EventName::helpAll);
    EXPECT_EQ(events[1]->Count, 0);
    EXPECT_EQ(events[1]->Points, 0);
    EXPECT_EQ(AppsFlyerManager::ThresholdValue, 25);
    EXPECT_EQ(log.Count("appsflyerEvents.actions.noSuchAction"), 1u);
    EXPECT_EQ(log.Count("appsflyerEvents.actions.requestHelp"), 1u);

    // A re-login's configuration gives the list afresh; without "threshold" the last one stays.
    Apply(R"({"appsflyerEvents": {"actions": {"startTrain": {"count": 1, "points": 4}}}})");
    // Fatal, because events[0] is read next. A size of 3 would mean that the new action was added
    // to the old ones.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Name, AppsFlyerEvent::EventName::startTrain);
    EXPECT_EQ(AppsFlyerManager::ThresholdValue, 25);

    // The score counts by the new list: startTrain now scores at once, readReport not at all.
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::readReport);
    AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::startTrain);
    // Switched off by hand, as ClearConfigurationState does not touch this flag and later tests
    // would inherit it.
    Game::Instance().IsDay0 = false;
    // readReport left the list with the second message, so tracking it must not even create its
    // counter.
    EXPECT_FALSE(engine::Preferences::HasKey("readReport"));
    // The counter is stored under the name of the event. One call reaches the count of 1, and the
    // 4 points of the action go to ValuePlayer, which holds nothing from readReport.
    EXPECT_EQ(engine::Preferences::GetInt("startTrain"), 1);
    EXPECT_EQ(engine::Preferences::GetInt("ValuePlayer"), 4);
}

TEST_F(ServerConfigurationTest, DebugTraceOnlyWhenDebugLinesAreKept) {
    engine::LogCapture log;
    Apply(R"({"gameItems": {"1": {}}})");
    // The fixture set the level to Info, so the first message leaves no trace. The capture goes
    // on, and the counts below cover the two later messages only.
    EXPECT_EQ(log.Count("[XXX]"), 0u);

    // Needs no reset here, since the fixture's destructor restores the saved level.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    Apply(R"({"gameItems": {"1": {}}})");
    Apply("{}");  // the items kept from before are not traced again
    // One trace for each of the two messages applied at Debug level, the empty one included. The
    // items line appears once, because the second message has no items of its own.
    EXPECT_EQ(log.Count("\n[XXX] Config: {"), 2u);
    EXPECT_EQ(log.Count("\n[XXX] All types of items (MyItems): {\"1\":{}}"), 1u);
}

}  // namespace
}  // namespace zolt
