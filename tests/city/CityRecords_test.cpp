// The city's records: the building kinds and their factory, the model's building placement and
// free builder, the embassy state, the construction timer and the research records.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/Research.h"
#include "city/UpgradeBuildingTimer.h"
#include "city/support/CityTables.h"
#include "core/Game.h"
#include "core/ModelHooks.h"
#include "core/support/ModelFixture.h"
#include "data/Requirements.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using engine::LogCapture;

// These tests share the Game singleton, so building figures and research records are reset on both
// sides of each test. Buildings are made apart from the model, and a test adds them itself when it
// wants the derived figures to change.
class CityRecordsTest : public ModelTest {
protected:
    CityRecordsTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        Clear();
    }
    ~CityRecordsTest() override { Clear(); }
    // The research records belong to the singleton as well, so a level written by one test would
    // otherwise be read by the next.
    static void Clear() {
        ClearBuildingFigures();
        Research::ResetAll(Game::Instance());
    }
    // Unlike a placement, this leaves the model untouched: the building exists only for the caller
    // until it is passed to AddBuilding.
    static std::shared_ptr<Building> Make(int type, int tile, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        return building;
    }
};

TEST_F(CityRecordsTest, TheFactoryMakesEachKindAndACastleForAnUnknownType) {
    struct Case {
        int type;
        std::string_view stringId;
        int resource;
    };
    // A resource of 0 marks a kind that is no resource building. The gold mine is among them,
    // although its name suggests otherwise.
    const Case cases[] = {{1, "castle", 0}, {3, "graveyard", 0},   {5, "house", 5},
                          {6, "farm", 4},   {7, "lumber_camp", 2}, {8, "iron_mine", 3},
                          {9, "quarry", 1}, {15, "gold_mine", 0},  {17, "hall_of_war", 0}};
    for (const Case& c : cases) {
        const auto building = BuildingFactory::make(c.type, 7);
        EXPECT_EQ(building->Type(), c.type);
        EXPECT_EQ(building->Tile(), 7);
        // The factory leaves the level at 0, so callers have to set it before the building is
        // placed.
        EXPECT_EQ(building->Level(), 0);
        EXPECT_EQ(building->StringId(), c.stringId);
        EXPECT_EQ(building->ResourceType(), c.resource);
        EXPECT_EQ(building->IsResourceType(), c.resource != 0);
    }
    // The graveyard has neither description nor tip, whatever the language.
    EXPECT_EQ(BuildingFactory::make(3, 1)->LongDescription(), "");
    EXPECT_EQ(BuildingFactory::make(3, 1)->HelpTip(), "");

    // 0 and 18 lie just outside the known types 1 and 17, and -3 covers a negative one.
    for (const int type : {0, 18, -3}) {
        // A fresh capture for each type keeps the count at one message per call.
        LogCapture log;
        const auto building = BuildingFactory::make(type, 4);
        // The fallback is a real castle on the requested tile, so the caller gets a usable object
        // and not null.
        EXPECT_EQ(building->Type(), 1) << type;
        EXPECT_EQ(building->Tile(), 4);
        EXPECT_EQ(log.Count("Building type does not exist."), 1u);
    }
}

TEST_F(CityRecordsTest, ProductionGrowsWithTheTriangleOfTheLevel) {
    // Production is 50 * level * (level + 1) / 2: level 3 gives 50 * 6 = 300 and level 10 gives 50
    // * 55 = 2750.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 50}, {2, 150}, {3, 300}, {10, 2750}};
    for (const auto& [level, production] : cases)
        EXPECT_EQ(Make(6, 1, level)->GetProduction(), production) << level;
    // The exact result is about 1e20, beyond even a 64-bit integer, so the calculation must limit
    // the value without overflowing on the way.
    EXPECT_EQ(Make(6, 1, 2'000'000'000)->GetProduction(), 2147483647);  // saturated
}

TEST_F(CityRecordsTest, PlacingBuildingsUpdatesWhatTheCityDerives) {
    // The table has to be in place before the first building, as AddBuilding takes the capacities
    // from it.
    GiveCityTable();
    Game& game = Game::Instance();
    game.AddBuilding(Make(1, 0, 5));
    EXPECT_EQ(game.MarchSize(), 5000u);
    EXPECT_EQ(game.ActiveMarchesCapacity, 3);

    game.AddBuilding(Make(10, 8, 2));
    game.AddBuilding(Make(10, 9, 1));
    // Level 2 gives 20 and level 1 gives 10.
    EXPECT_EQ(game.TrainCapacity, 30u);
    // Upgrading the barracks on tile 8 replaces its contribution.
    game.AddBuilding(Make(10, 8, 3));
    // The old share goes before the new one comes: 30 - 20 + 35 = 45. Merely adding the new level
    // would give 65.
    EXPECT_EQ(game.TrainCapacity, 45u);
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(10), 3);
    // Another kind on a barracks' tile takes the barracks' capacity away.
    game.AddBuilding(Make(5, 9, 1));
    // Tile 9 held a level 1 barracks, so 45 - 10 = 35 remains.
    EXPECT_EQ(game.TrainCapacity, 35u);
    // The highest level never falls by placing a lower one.
    game.AddBuilding(Make(10, 20, 1));
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(10), 3);

    game.AddBuilding(Make(14, 12, 2));
    EXPECT_TRUE(game.hasMarketplaceBuilding);
    EXPECT_EQ(game.MarketplaceCapacity, 40000u);
    EXPECT_FLOAT_EQ(game.MarketplaceTax, 14.75f);

    // Adding 20 to the type gives tiles 24, 31, 33, 35 and 37, none of which is used above, so no
    // earlier building is replaced.
    for (const int type : {4, 11, 13, 15, 17}) game.AddBuilding(Make(type, 20 + type, 1));
    EXPECT_TRUE(game.hasStorehouseBuilding && game.hasUniversityBuilding &&
                game.hasWatchtowerBuilding && game.hasGoldMineBuilding &&
                game.hasHallOfWarBuilding);
    EXPECT_EQ(game.m_Buildings[12]->Type(), 14);
    EXPECT_EQ(game.m_Buildings[24]->Tile(), 24);
}

TEST_F(CityRecordsTest, APlacementOutsideTheSlotsIsRefused) {
    Game& game = Game::Instance();
    LogCapture log;
    game.AddBuilding(nullptr);
    game.AddBuilding(Make(6, 256, 1));
    game.AddBuilding(Make(6, -1, 1));
    // The null building and the two tiles just outside 0 to 255 are each logged once, and the
    // empty level map below shows that a refusal happens before any figure is touched.
    EXPECT_EQ(log.Count("Game.AddBuilding"), 3u);
    EXPECT_TRUE(game.m_BuildingsMaxLevel.empty());
    // Tiles 53 to 255 have model slots.
    game.AddBuilding(Make(6, 255, 1));
    EXPECT_NE(game.m_Buildings[255], nullptr);
}

TEST_F(CityRecordsTest, TheEmbassyStateComesFromItsMessageOrFromTheBuildingsLevel) {
    GiveCityTable();
    Game& game = Game::Instance();
    // Without "troopCapacity" the level's configured capacity stands.
    EmbassyBuildingDetails fromMessage(ParseJson(R"({"level": 5,
        "reinforcements": {"received": {"1": {"2": 30}}, "sent": 4},
        "totalReinforcements": {"received": 0, "sent": 12}})"));
    EXPECT_EQ(fromMessage.Level, 5);
    EXPECT_EQ(fromMessage.TroopCapacity, 15000u);
    ASSERT_NE(fromMessage.ReinforcementsReceived, nullptr);
    // Both sides are parsed and written again, so spacing in the literals plays no part in the
    // comparison.
    EXPECT_EQ(fromMessage.ReinforcementsReceived->Write(), ParseJson(R"({"1":{"2":30}})").Write());
    EXPECT_EQ(fromMessage.ReinforcementsSent, nullptr);  // not an object
    // The totals are read apart from the troop lists: the sent total holds although the sent list
    // was unusable.
    EXPECT_EQ(fromMessage.TotalReinforcementsSent, 12u);
    // Troops listed but a total of 0: none present.
    EXPECT_FALSE(fromMessage.AreReinforcementsPresent());

    const EmbassyBuildingDetails bare(ParseJson(R"({"troopCapacity": 77, "level": 300,
        "reinforcements": [], "totalReinforcements": 5})"));
    // A level that does not fit a byte becomes 0. It is neither limited to 255, as a research
    // maximum is, nor cut to its low byte, 44.
    EXPECT_EQ(bare.Level, 0);
    // A capacity given in the message takes precedence over the configured one.
    EXPECT_EQ(bare.TroopCapacity, 77u);
    EXPECT_EQ(bare.ReinforcementsReceived, nullptr);
    EXPECT_EQ(bare.TotalReinforcementsReceived, 0u);

    // No details yet: a building-level record has no troops.
    const EmbassyBuildingDetails alone(3);
    EXPECT_EQ(alone.TroopCapacity, 9000u);
    EXPECT_EQ(alone.ReinforcementsReceived, nullptr);

    // Upgrading keeps the troops of the current record and takes the new level's capacity.
    game.EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(ParseJson(
        R"({"level": 3, "reinforcements": {"received": {"1": {"1": 9}}, "sent": {"2": {"1": 1}}},
            "totalReinforcements": {"received": 9, "sent": 1}})"));
    // Placing type 16 swaps in a record for level 5, so EmbassyDetails must already hold the
    // troops that are to be carried over.
    game.AddBuilding(Make(16, 30, 5));
    EXPECT_TRUE(game.hasEmbassyBuilding);
    ASSERT_NE(game.EmbassyDetails, nullptr);
    EXPECT_EQ(game.EmbassyDetails->Level, 5);
    EXPECT_EQ(game.EmbassyDetails->TroopCapacity, 15000u);
    EXPECT_TRUE(game.EmbassyDetails->AreReinforcementsPresent());
    EXPECT_EQ(game.EmbassyDetails->ReinforcementsSent->Write(),
              ParseJson(R"({"2":{"1":1}})").Write());

    // Releasing empties the received troops and keeps the rest.
    game.EmbassyDetails->ReleaseTroops();
    EXPECT_FALSE(game.EmbassyDetails->AreReinforcementsPresent());
    EXPECT_EQ(game.EmbassyDetails->ReinforcementsReceived, nullptr);
    // Only the received side is emptied; the sent total of 1 stays.
    EXPECT_EQ(game.EmbassyDetails->TotalReinforcementsSent, 1u);
    EXPECT_EQ(game.EmbassyDetails->Level, 5);
}

TEST_F(CityRecordsTest, AConstructionTimerReadsItsKeysAsBytesAndCounts) {
    const UpgradeBuildingTimer first(ParseJson(R"({"time_left": 90, "real_time": 120,
        "tile_id": 12, "type_id": 10, "level": 4, "helps_requested": 3, "helps_received": 1})"),
                                     1);
    EXPECT_EQ(first.TimeLeft(), 90);
    EXPECT_EQ(first.RealTime(), 120);
    EXPECT_EQ(first.TileId(), 12);
    EXPECT_EQ(first.TypeId(), 10);
    EXPECT_EQ(first.Level(), 4);
    EXPECT_EQ(first.Index(), 1);
    EXPECT_TRUE(first.isHelpRequested());
    EXPECT_EQ(first.HelpReceived(), 1);
    EXPECT_EQ(first.GetStringType(), "upgrade");
    EXPECT_EQ(first.GetVideAdStringType(), "upgrade");
    EXPECT_EQ(first.IconName(), "construction_icon");
    ASSERT_TRUE(first.Description().has_value());

    const UpgradeBuildingTimer second(
        ParseJson(R"({"tile_id": 300, "type_id": -1, "helps_requested": 70000})"), 2);
    // Cutting 300 to a byte would give 44, a real city tile, so an unfit tile turns into the
    // marker for no tile.
    EXPECT_EQ(second.TileId(), UpgradeBuildingTimer::kNoCityTile);
    EXPECT_EQ(second.TypeId(), 0);
    EXPECT_EQ(second.Level(), 0);
    // The count is limited to 16 bits; wrapping would have turned 70000 into 4464.
    EXPECT_EQ(second.HelpsRequested(), 65535);
    EXPECT_EQ(second.GetStringType(), "upgrade2");
    EXPECT_EQ(second.IconName(), "second_construction_icon");

    std::vector<std::string> logged;
    // The lambda assigns and does not append, so both texts have to arrive in a single call.
    ModelHooks::LogActionCityView = [&](const std::vector<std::string>& texts) { logged = texts; };
    second.Log();
    EXPECT_EQ(logged, (std::vector<std::string>{"Request Help", "Request Help Build"}));
}

TEST_F(CityRecordsTest, TheFreeBuilderIsTheLowestIdleSlotOfTheBuildersInUse) {
    Game& game = Game::Instance();
    const auto timer = [] {
        return std::make_shared<UpgradeBuildingTimer>(ParseJson(R"({"time_left": 60})"), 1);
    };
    game.InitUpgradeTimers();
    EXPECT_EQ(game.GetFreeBuilder(), 1);
    game.BuildingTimers[1] = timer();
    // 0 means that no builder is free; slots are numbered from 1.
    EXPECT_EQ(game.GetFreeBuilder(), 0);  // one builder without the perk
    // Perks.Add takes a pointer, so the parsed list needs a named variable whose address can be
    // taken.
    const auto perks = ParseJson(R"(["secondBuilder"])");
    game.Perks.Add(&perks);
    EXPECT_EQ(game.GetFreeBuilder(), 2);
    game.BuildingTimers[2] = timer();
    EXPECT_EQ(game.GetFreeBuilder(), 0);
    game.BuildingTimers[1] = nullptr;
    EXPECT_EQ(game.GetFreeBuilder(), 1);
    game.BuildingTimers.clear();
    // A slot without any entry counts as idle, just like one that holds null.
    EXPECT_EQ(game.GetFreeBuilder(), 1);
}

TEST_F(CityRecordsTest, ResearchRecordsHoldBytesAndFeedTheResearchTable) {
    Game& game = Game::Instance();
    EXPECT_NE(game.Researches()[0], nullptr);
    EXPECT_NE(game.Researches()[70], nullptr);
    // The records run from 0 to 70, and an id past them gives null, which callers must check for.
    EXPECT_EQ(game.Researches()[71], nullptr);
    EXPECT_EQ(game.Researches()[5]->MaxLevel(), 0);

    // Clamped to a byte: never the low byte of a larger number.
    for (const auto& [given, kept] : {std::pair{300, 255}, {256, 255}, {-3, 0}, {20, 20}}) {
        // The low byte of 300 would be 44 and that of 256 would be 0, so both inputs tell limiting
        // from cutting.
        Research::SetMaxLevelOf(game, 5, given);
        EXPECT_EQ(game.Researches()[5]->MaxLevel(), kept) << given;
    }
    Research::SetMaxLevelOf(game, 71, 3);  // no record: nothing
    Research::SetMaxLevelOf(game, -1, 3);

    game.Researches()[47]->CurrentLevel = 1;
    EXPECT_EQ(Research::LevelOf(47), 1);
    // An id without a record reads as level 0, so this lookup needs no range check by its caller.
    EXPECT_EQ(Research::LevelOf(200), 0);
    // The research table's unlocks read the records.
    EXPECT_EQ(ResearchRequirements::CurrentLevel(47), 1);
    EXPECT_TRUE(ResearchRequirements::SuppliesSlotUnlocked(47));
    // Record 59 still has the level 0 left by the fixture's reset, which keeps its slot locked.
    EXPECT_FALSE(ResearchRequirements::SuppliesSlotUnlocked(59));
}

}  // namespace
}  // namespace zolt::test
