// The city model's operations over the completed buildings: demolish, the queries, the
// construction requirements and their label, the castle's resource summary and the onboarding
// monster's position.
#include "account/AccountManager.h"
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/Resource.h"
#include "core/support/ModelFixture.h"
#include "data/Requirements.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "items/ItemsHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

// Barracks (1 to 3, with capacities), farms, a marketplace and a gold mine that may go, a castle
// that may not; the farm's level 2 and the gold mine's level 1 list what they require.
constexpr std::string_view kTable = R"({"buildings": {
  "1": {"canDemolish": false, "levels": {"1": {"marchCapacity": 1000, "activeMarchesCapacity": 2},
                                          "5": {"marchCapacity": 5000}}},
  "6": {"canDemolish": true, "levels": {
    "1": {},
    "2": {"buildings": {"10": 1, "1": 5}, "resources": {"4": 300, "2": 150},
          "requirements": {"items": [{"id": "5001", "amount": 2}]}}}},
  "10": {"canDemolish": true,
         "levels": {"1": {"capacity": 10}, "2": {"capacity": 20}, "3": {"capacity": 35}}},
  "14": {"canDemolish": true,
         "levels": {"2": {"totalResourceHelpCapacity": 40000, "totalTax": 12.5, "kingTax": 2.25}}},
  "15": {"canDemolish": true, "levels": {"1": {"resources": {"5": 10}}}}
}})";

// Game is a process-wide singleton, so the fixture clears what the tests change both before and
// after each one. The constructor clears first and then installs the small table above, which the
// placement figures and the requirement checks of these tests read.
class CityModelTest : public ModelTest {
protected:
    CityModelTest() {
        Clear();
        Game::Instance().Requirements = Requirements::FromConfiguration(SharedJson(kTable));
    }
    ~CityModelTest() override { Clear(); }
    // Being static, this cannot use the member `game` and takes its own reference. Held items and
    // the login flag must be reset, or a requirement could already be met when a test starts.
    static void Clear() {
        ClearBuildingFigures();
        Game& game = Game::Instance();
        game.Items->PlayerItems = engine::Json::Object();
        game.ClosestLowLevelMonsterPosition = {};
        AccountManager::IsFbAuthentificated(false);
    }
    // The level is set before the building is added, because AddBuilding works out the capacities
    // and the type's highest level from the building it is handed.
    static void Place(int type, int tile, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        Game::Instance().AddBuilding(building);
    }
    // Production is the type times 100, so type 2 yields 200 and each resource can be told apart
    // in the castle's summary. The doubled braces are fmt's escape for literal ones.
    static void GiveResource(int type, std::uint64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(ParseJson(fmt::format(
            R"({{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
                 "production": {}, "productionBonus": 0, "capacity": 100000000,
                 "capacityBonus": 0}})",
            type, amount, type * 100))));
    }
    Game& game = Game::Instance();
};

TEST_F(CityModelTest, DemolishTakesOffWhatTheBuildingGave) {
    Place(10, 8, 3);
    Place(10, 9, 2);
    Place(14, 12, 2);
    Place(1, 0, 1);
    // Level 3 gives 35 and level 2 gives 20, so the two barracks sum to 55.
    EXPECT_EQ(game.TrainCapacity, 55u);

    game.DemolishBuilding(8);
    EXPECT_EQ(game.GetBuilding(8), nullptr);
    // Only the share of tile 8 is taken off: 55 - 35 = 20.
    EXPECT_EQ(game.TrainCapacity, 20u);
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(10), 2);  // the other barracks'
    game.DemolishBuilding(9);
    // The last barracks gone: the type keeps level 0, so level 0 passes and level 1 fails.
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(10), 0);
    EXPECT_EQ(game.TrainCapacity, 0u);

    // The marketplace's flag goes, its figures stay.
    game.DemolishBuilding(12);
    EXPECT_FALSE(game.hasMarketplaceBuilding);
    EXPECT_EQ(game.MarketplaceCapacity, 40000u);
    // The tax is the sum of the two configured parts, 12.5 + 2.25.
    EXPECT_FLOAT_EQ(game.MarketplaceTax, 14.75f);

    // The castle may not go; an empty slot and tiles outside the slots change nothing.
    engine::LogCapture log;
    game.DemolishBuilding(0);
    EXPECT_NE(game.GetBuilding(0), nullptr);
    EXPECT_EQ(log.Count("cannot be demolished"), 1u);
    // Tile 5 is a valid but empty slot; -1 and 256 lie just outside the slots 0 to 255.
    for (const int tile : {5, -1, 256}) game.DemolishBuilding(tile);
    // Types 1, 10 and 14 keep their entries even after their buildings are gone, and the calls on
    // empty or invalid tiles add none.
    EXPECT_EQ(game.m_BuildingsMaxLevel.size(), 3u);
}

TEST_F(CityModelTest, QueriesOverTheCompletedBuildings) {
    EXPECT_FALSE(game.HasFarmBuildingBuilt());
    EXPECT_FALSE(game.HasBarrackBuildingBuilt());
    EXPECT_EQ(game.GetWatchtowerTileId(), -1);
    // Both kinds are placed with the higher tile first, so a query that goes by tile order cannot
    // be confused with one that goes by order of placement.
    Place(6, 20, 5);
    Place(6, 12, 9);
    Place(13, 30, 2);
    Place(13, 25, 1);
    Place(10, 60, 4);  // beyond the city's 53 tiles
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(6), 9);
    EXPECT_EQ(game.GetBuildingLevel(6), 9);  // tile 12 comes first
    // The level query looks only at the city's 53 tiles and so misses the barracks on tile 60,
    // while HasBarrackBuildingBuilt and GetBuilding below do see it.
    EXPECT_EQ(game.GetBuildingLevel(10), 0);
    EXPECT_EQ(game.GetBuildingLevel(2), 0);
    // The lowest tile wins: 25 was placed after 30 and holds the lower level.
    EXPECT_EQ(game.GetWatchtowerTileId(), 25);
    EXPECT_TRUE(game.HasFarmBuildingBuilt());
    EXPECT_TRUE(game.HasBarrackBuildingBuilt());
    for (const int tile : {-1, 256}) EXPECT_EQ(game.GetBuilding(tile), nullptr) << tile;
    EXPECT_EQ(game.GetBuilding(60)->Level(), 4);
}

TEST_F(CityModelTest, RequirementsAreCheckedInTheirOrder) {
    struct Case {
        std::string_view what;
        std::function<void()> change;
        bool met;
    };
    // The rows are cumulative: each change acts on the state the earlier rows left, so their order
    // matters. Every row before "both items" leaves at least one requirement open, and the last
    // one takes a building away while resources and items still suffice.
    const Case cases[] = {
        {"nothing yet", [] {}, false},
        {"the buildings",
         [] {
             // These are exactly the listed minimums, level 1 for type 10 and level 5 for type 1,
             // so an equal level counts as enough.
             Place(10, 8, 1);
             Place(1, 0, 5);
         },
         false},
        {"the resources, short of wood",
         [] {
             GiveResource(4, 300);
             // One short of the 150 required, while the 300 of type 4 is already met exactly.
             GiveResource(2, 149);
         },
         false},
        {"enough wood, no items", [] { GiveResource(2, 150); }, false},
        {"one item of two",
         [] { Game::Instance().Items->PlayerItems = ParseJson(R"({"5001": 1})"); }, false},
        {"both items", [] { Game::Instance().Items->PlayerItems = ParseJson(R"({"5001": 2})"); },
         true},
        {"the barracks gone", [] { Game::Instance().DemolishBuilding(8); }, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(game.areConstructionRequirementsMet(6, 2), c.met) << c.what;
    }
    // A level without lists has nothing to check.
    EXPECT_TRUE(game.areConstructionRequirementsMet(6, 1));
    // The table has no level 9 for the farm, and a missing level counts like one without
    // requirements.
    EXPECT_TRUE(game.areConstructionRequirementsMet(6, 9));

    // A gold mine also needs the linked social-login account.
    GiveResource(5, 10);
    // The 10 of resource 5 already covers the configured cost, so the login flag alone decides
    // between this check and the next.
    EXPECT_FALSE(game.areConstructionRequirementsMet(15, 1));
    AccountManager::IsFbAuthentificated(true);
    EXPECT_TRUE(game.areConstructionRequirementsMet(15, 1));
}

TEST_F(CityModelTest, TheRequirementsLabelNamesBuildingsThenResources) {
    const std::string label = game.getRequirementsLabel(6, 2);
    EXPECT_TRUE(label.starts_with("Requirements\n"));
    // The table lists type 10 before type 1, and the label keeps that order. Only the line endings
    // are matched, which leaves the names in front of them free to vary.
    EXPECT_EQ(label.find("level 1 needed.\n") < label.find("level 5 needed.\n"), true);
    EXPECT_NE(label.find(" needed: 300.\n"), std::string::npos);
    EXPECT_NE(label.find(" needed: 150.\n"), std::string::npos);
    // A text that is not found gives npos, the largest value, so this also fails when the level 5
    // line is missing.
    EXPECT_LT(label.find("level 5 needed.\n"), label.find(" needed: 300.\n"));
    EXPECT_EQ(game.getRequirementsLabel(6, 1), "Requirements\n");
}

TEST_F(CityModelTest, TheCastleSummarisesTheFiveResources) {
    for (int type = 1; type <= 5; ++type) GiveResource(type, 1);
    // m_Resources is indexed by type. The null entry for type 3 must show up as zeros for ore, not
    // break the summary.
    game.m_Resources[3] = nullptr;  // not held yet
    const Castle castle(0);
    // Wood (type 2) comes before stone (type 1), so the lines do not follow the type numbers, and
    // the last line has no newline.
    EXPECT_EQ(castle.GetDetails(),
              "Wood Production: 200\nWood Capacity: 100000000\n"
              "Stone Production: 100\nStone Capacity: 100000000\n"
              "Ore Production: 0\nOre Capacity: 0\n"
              "Food Production: 400\nFood Capacity: 100000000\n"
              "Silver Production: 500\nSilver Capacity: 100000000");
}

TEST_F(CityModelTest, TheOnboardingMonsterNeedsAllThreeKeys) {
    using engine::Preferences;
    Preferences::SetInt("OnboardingMonsterSpanedX", 10);
    Preferences::SetInt("OnboardingMonsterSpanedY", 20);
    EXPECT_FALSE(game.HasMonsterSpawned());
    Preferences::SetInt("OnboardingMonsterSpanedK", 33);
    // This call also fills ClosestLowLevelMonsterPosition from the stored keys, so it has to come
    // before the position is read.
    ASSERT_TRUE(game.HasMonsterSpawned());
    // Kingdom 33 is the second of its row of 32.
    EXPECT_FLOAT_EQ(game.ClosestLowLevelMonsterPosition.x, 10 + 512);
    // 33 = 1 * 32 + 1: the column adds 512 to x, and the row adds 1024 to y.
    EXPECT_FLOAT_EQ(game.ClosestLowLevelMonsterPosition.y, 20 + 1024);
}

}  // namespace
}  // namespace zolt::test
