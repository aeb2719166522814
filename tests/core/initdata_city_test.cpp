// The init data's hero, city and construction-timer steps (with the embassy details they need):
// one small "player" object per case, loaded by the hub's two steps in their order.
#include "city/Building.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/UpgradeBuildingTimer.h"
#include "city/support/CityTables.h"
#include "core/CityViewHooks.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using engine::LogCapture;

// GameManager's static fields and the Game singleton outlive a test, so the fixture runs this both
// before and after each case. A case that touches further shared state should have it put back
// here.
void ClearCityState() {
    CityViewHooks::Reset();
    UIHooks::Reset();
    GameManager::buildingTiles = {};
    GameManager::currentlyBuildingTileId.clear();
    // -1 means no active tile. A load leaves an active tile that is already set alone, so without
    // this a later test's first construction could not name its own.
    GameManager::activeTileId = -1;
    // These are plain pointers to objects made by the test, so the list must not be carried into
    // the next one.
    GameManager::cityTiles.clear();
    GameManager::equipmentSkills.clear();
    GameManager::isSupplyUpgradeInProgress = false;
    GameManager::isEquipmentUpgradeInProgress = false;
    ClearBuildingFigures();
    Game& game = Game::Instance();
    game.UpgradeSuppliesTimer = nullptr;
    game.UpgradeEquipmentTimer = nullptr;
    // Loading appends equipment and skills presets, so a kept object would add one test's presets
    // to the next test's.
    game.HeroPresets = std::make_shared<HeroPresets>();
    game.MarchPresets.clear();
    game.Items->PlayerItems = Json::Object();
    game.DailyRewards = nullptr;
    game.CurrentDayInARow = game.CurrentDayInARowForDailyReward = 0;
    game.CurrentRewardToBeCollectedForDailyReward = 0;
    game.isDailyBonusAvailable = false;
    // Empties the construction timer slots; a timer left in slot 1 would make the first builder
    // look busy.
    game.InitUpgradeTimers();
}

// Gives each case a hub object with a GameManager, a player record and listeners that count the
// help and gold events raised by Load.
class InitDataCityTest : public ModelTest {
protected:
    // The shared state is cleared before the hub is created, so leftovers from another test can't
    // reach it.
    InitDataCityTest() {
        ClearCityState();
        hubObject = &MakeObject("hub");
        hub = hubObject->AddComponent<GameManager>();
        GiveUser();
        GameManager::UpdateHelpRequestsView.Add(onHelp);
        GameManager::UpdateGoldAmount.Add(onGold);
    }
    // The listeners capture this fixture, so they are taken off the static events before it goes.
    // The hub is destroyed next, and the shared state is cleared last so that nothing the hub did
    // survives.
    ~InitDataCityTest() override {
        GameManager::UpdateHelpRequestsView.Remove(onHelp);
        GameManager::UpdateGoldAmount.Remove(onGold);
        engine::Object::DestroyImmediate(hubObject);
        ClearCityState();
    }

    // The id and name reappear as "userId":"7" and "playerName":"Ann" in the expected help
    // entries. Tests that reset the game call this again before the next load.
    static void GiveUser() {
        Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7, "name": "Ann"})"));
    }
    // Takes the "player" object as text and runs the hero step before the city step on the same
    // node, which lives only for this call.
    void Load(std::string_view player) {
        const Json node = ParseJson(player);
        hub->LoadInitHero(node);
        hub->LoadInitCity(node);
    }
    static std::string HelpEntries() { return Game::Instance().UserHelpRequests.Write(); }
    // The written form of a JSON text, to compare with `Write`.
    static std::string Canon(std::string_view text) { return ParseJson(text).Write(); }
    // Tile objects 0 to count - 1, each drawing into `drawn` as "tile:type:level:finished:force".
    void GiveCityTiles(int count) {
        // The hook captures this fixture; ClearCityState resets the hooks in the destructor body,
        // before the members that the hook writes to are destroyed.
        for (int i = 0; i < count; ++i) GameManager::cityTiles.push_back(&MakeObject("tile"));
        CityViewHooks::DrawBuildingTile = [this](engine::GameObject&,
                                                 const std::shared_ptr<Building>& building,
                                                 int tile, bool finished, bool force) {
            drawn.push_back(fmt::format("{}:{}:{}:{}:{}", tile, building->Type(), building->Level(),
                                        finished, force));
        };
    }

    engine::GameObject* hubObject = nullptr;
    GameManager* hub = nullptr;
    std::vector<std::string> drawn;
    int helpEvents = 0;
    std::vector<std::uint32_t> golds;
    // The delegates are members so that the destructor can remove the same ones the constructor
    // added. Member initializers run before the constructor body, so both are ready when they are
    // registered.
    Delegate<> onHelp = Delegate<>::From([this] { ++helpEvents; });
    Delegate<std::uint32_t> onGold =
        Delegate<std::uint32_t>::From([this](std::uint32_t gold) { golds.push_back(gold); });
};

// ===== Buildings

TEST_F(InitDataCityTest, BuildingsLandOnTheirTilesAndGapsStayEmpty) {
    GiveCityTiles(8);
    LogCapture log;
    // An element's index is its tile number. The list holds two complete buildings, three
    // malformed elements at 2 to 4, a null, another complete building and a kind the city doesn't
    // have.
    Load(R"({"buildings": [
        {"type": 1, "level": 5}, {"type": 6, "level": 2}, {"type": 6}, {"level": 3}, 7,
        null, {"type": 9, "level": 4}, {"type": 99, "level": 1}]})");
    Game& game = Game::Instance();
    // A null element leaves tile 5; the one at index 6 still lands on tile 6.
    EXPECT_EQ(game.m_Buildings[5], nullptr);
    // The model and the view hold separate arrays, so each is checked for empty tiles; for a
    // finished building both point to the same object.
    EXPECT_EQ(GameManager::buildingTiles[5], nullptr);
    ASSERT_NE(game.m_Buildings[6], nullptr);
    EXPECT_EQ(game.m_Buildings[6]->Type(), 9);
    EXPECT_EQ(game.m_Buildings[6]->Tile(), 6);
    EXPECT_EQ(GameManager::buildingTiles[6], game.m_Buildings[6]);
    // Elements without both keys, or not objects, are skipped with one line each.
    for (const int tile : {2, 3, 4}) {
        EXPECT_EQ(game.m_Buildings[tile], nullptr) << tile;
        EXPECT_EQ(GameManager::buildingTiles[tile], nullptr) << tile;
    }
    // The null element is a normal gap and writes no such line, and the unknown kind at index 7 is
    // reported in other words.
    EXPECT_EQ(log.Count("is not an object with \"type\" and \"level\""), 3u);
    // Maps each building type to the highest level in the city; skipped elements leave no key
    // behind.
    EXPECT_EQ(game.m_BuildingsMaxLevel,
              (std::map<std::int32_t, std::int32_t>{{1, 5}, {6, 2}, {9, 4}}));
    EXPECT_EQ(drawn, (std::vector<std::string>{"0:1:5:true:false", "1:6:2:true:false",
                                               "6:9:4:true:false"}));
}

TEST_F(InitDataCityTest, ABuildingOfAnUnknownKindEntersNeitherTheTileNorTheModel) {
    GiveCityTable();
    GiveCityTiles(10);
    // Each kind is sent between two good buildings, at index 1, so the checks also show that the
    // neighbours are unaffected.
    for (const int type : {0, 18, 99, -1}) {
        SCOPED_TRACE(type);
        // The rounds share one hub, so the previous round's city has to go first, and the player
        // record is given anew after the reset.
        hub->ResetData();
        GiveUser();
        drawn.clear();
        // A capture per round keeps the counts below to the current type.
        LogCapture log;
        Load(fmt::format(R"({{"buildings": [{{"type": 1, "level": 5}}, {{"type": {}, "level": 1}},
                                           null, {{"type": 6, "level": 2}}]}})",
                         type));
        Game& game = Game::Instance();
        // The castle's march size stays: the kind is not placed as a stand-in castle.
        EXPECT_EQ(game.MarchSize(), 5000u);
        EXPECT_EQ(game.m_Buildings[1], nullptr);
        EXPECT_EQ(GameManager::buildingTiles[1], nullptr);
        EXPECT_EQ(game.m_BuildingsMaxLevel, (std::map<std::int32_t, std::int32_t>{{1, 5}, {6, 2}}));
        // The last building is drawn on tile 3: neither the rejected element nor the null shifts
        // the ones after them.
        EXPECT_EQ(drawn, (std::vector<std::string>{"0:1:5:true:false", "3:6:2:true:false"}));
        EXPECT_EQ(log.Count(fmt::format("building 1 is of type {}, which the city has not", type)),
                  1u);
        // This other message must not appear: the kind is turned away before any code that would
        // report it in these words.
        EXPECT_EQ(log.Count("Building type does not exist."), 0u);
    }
}

// The city has 53 tiles, 0 to 52, so indexes 53 and 54 of the 55 elements are dropped with one
// line each.
TEST_F(InitDataCityTest, ABuildingIndexBeyondTheCityTilesIsSkipped) {
    std::string buildings = "[";
    // The level is the index plus one, which makes it possible to tell which elements were used.
    for (int i = 0; i < 55; ++i)
        buildings += fmt::format("{}{{\"type\": 6, \"level\": {}}}", i ? ", " : "", i + 1);
    buildings += "]";
    LogCapture log;
    Load(fmt::format(R"({{"buildings": {}, "trainCapacity": 9}})", buildings));
    Game& game = Game::Instance();
    EXPECT_NE(game.m_Buildings[52], nullptr);
    EXPECT_EQ(game.m_Buildings[53], nullptr);
    EXPECT_EQ(game.m_Buildings[54], nullptr);
    // The highest level is that of tile 52, which is 53; a 55 here would mean that the skipped
    // elements had still been counted.
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(6), 53);
    EXPECT_EQ(log.Count("is beyond the city's 53 tiles"), 2u);
    // The rest of the message still lands.
    EXPECT_EQ(game.TrainCapacity, 9u);
}

// A type 16 building rebuilds the details from its own level but takes over the troops already
// there. With the order turned round there would be no troops to take over, and the login's level
// 3 and capacity 100 would replace the rebuilt values.
TEST_F(InitDataCityTest, TheEmbassyDetailsComeBeforeTheEmbassyBuilding) {
    GiveCityTable();
    Load(R"({"embassy": {"level": 3, "troopCapacity": 100,
                         "reinforcements": {"received": {"1": {"1": 40}}},
                         "totalReinforcements": {"received": 40, "sent": 0}},
             "buildings": [{"type": 1, "level": 1}, {"type": 16, "level": 5}]})");
    const auto& details = Game::Instance().EmbassyDetails;
    ASSERT_NE(details, nullptr);
    // Rebuilt from the building's level, with the troops of the login's details.
    EXPECT_EQ(details->Level, 5);
    EXPECT_EQ(details->TroopCapacity, 15000u);
    EXPECT_EQ(details->TotalReinforcementsReceived, 40u);
    ASSERT_NE(details->ReinforcementsReceived, nullptr);
    EXPECT_EQ(details->ReinforcementsReceived->Write(), Canon(R"({"1":{"1":40}})"));
    EXPECT_TRUE(Game::Instance().hasEmbassyBuilding);

    // The embassy details alone stand as sent.
    Load(R"({"embassy": {"level": 2, "troopCapacity": 100}})");
    // With no "buildings" in the message nothing triggers the rebuild, so even the capacity that
    // differs from the table is kept.
    EXPECT_EQ(Game::Instance().EmbassyDetails->Level, 2);
    EXPECT_EQ(Game::Instance().EmbassyDetails->TroopCapacity, 100u);
}

TEST_F(InitDataCityTest, TheTrainingCapacityIsTheBarracksSumUnlessTheServerSendsIt) {
    GiveCityTable();
    Game& game = Game::Instance();
    const std::string city = R"({"buildings": [{"type": 1, "level": 1}, {"type": 10, "level": 2},
                                               {"type": 10, "level": 3}]})";
    Load(city);
    // The level 2 barracks gives 20 and the level 3 one 35, so the sum is 55; the castle adds
    // nothing.
    EXPECT_EQ(game.TrainCapacity, 55u);
    // A re-login with the same city counts each barracks once.
    hub->ResetData();
    GiveUser();
    Load(city);
    EXPECT_EQ(game.TrainCapacity, 55u);
    // The sent value wins over the sum even though a barracks is in the same message.
    Load(R"({"buildings": [{"type": 10, "level": 1}], "trainCapacity": 70})");
    EXPECT_EQ(game.TrainCapacity, 70u);
    // Without "buildings" the capacity stays.
    Load("{}");
    EXPECT_EQ(game.TrainCapacity, 70u);
}

// ===== Construction timers and the free builder

TEST_F(InitDataCityTest, OnlyTheSecondBuilderRunningGivesSlotTwoItsTimer) {
    GiveCityTiles(12);
    std::vector<std::shared_ptr<QueueTimer>> bars;
    // Collects the timers handed to the view, so that the test can check that the bar gets the
    // very object stored in the slot.
    CityViewHooks::DisplayTimer = [&](const std::shared_ptr<QueueTimer>& t) { bars.push_back(t); };
    Load(R"({"upgrade2Timer": {"time_left": 300, "real_time": 600, "tile_id": 11, "type_id": 13,
                               "level": 1}})");
    Game& game = Game::Instance();
    EXPECT_EQ(game.BuildingTimers[1], nullptr);
    const auto timer = game.BuildingTimers[2];
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Index(), 2);
    EXPECT_EQ(timer->TimeLeft(), 300);
    EXPECT_EQ(GameManager::activeTileId, 11);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, std::vector<int>{11});
    // The empty tile shows the new building at its level under construction.
    ASSERT_NE(GameManager::buildingTiles[11], nullptr);
    EXPECT_EQ(GameManager::buildingTiles[11]->Type(), 13);
    // Only the view slot gets the new building. The model array keeps finished buildings, so the
    // tile stays empty there until construction is done.
    EXPECT_EQ(game.m_Buildings[11], nullptr);
    // The fourth part is false because the building is drawn as unfinished.
    EXPECT_EQ(drawn, std::vector<std::string>{"11:13:1:false:false"});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], timer);
    // A first watchtower under construction counts as present.
    EXPECT_TRUE(game.hasWatchtowerBuilding);
    // The timer carries no help counts, so the entry starts with 1 requested and 0 received. Its
    // type names the slot, "what" is the building type, and the numbers are written as text.
    EXPECT_EQ(HelpEntries(),
              Canon(R"([{"helps_requested":"1","helps_received":"0","playerName":"Ann",)"
                    R"("type":"upgrade2","userId":"7","what":"13","level":"1"}])"));
    EXPECT_EQ(helpEvents, 1);
}

TEST_F(InitDataCityTest, TheFirstRunningConstructionNamesTheActiveTile) {
    GiveCityTiles(10);
    // Both timers point at tiles that already have a building, one level below the one under
    // construction.
    Load(R"({"buildings": [{"type": 1, "level": 4}, null, {"type": 6, "level": 3}],
             "upgradeTimer": {"time_left": 50, "tile_id": 2, "type_id": 6, "level": 4,
                              "helps_requested": 0, "helps_received": 0},
             "upgrade2Timer": {"time_left": 70, "tile_id": 0, "type_id": 1, "level": 5}})");
    Game& game = Game::Instance();
    // Slot 1 is looked at before slot 2, so tile 2 becomes active even though the other tile has
    // the lower number.
    EXPECT_EQ(GameManager::activeTileId, 2);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, (std::vector<int>{2, 0}));
    // An upgrade keeps the current building in the view slot and draws the next level.
    EXPECT_EQ(GameManager::buildingTiles[2]->Level(), 3);
    EXPECT_EQ(GameManager::buildingTiles[2], game.m_Buildings[2]);
    // Finished buildings are drawn first, then each construction on top with finished set to
    // false: tile 2 goes from level 3 to level 4, and tile 0 from 4 to 5.
    EXPECT_EQ(drawn, (std::vector<std::string>{"0:1:4:true:false", "2:6:3:true:false",
                                               "2:6:4:false:false", "0:1:5:false:false"}));
    // Slot 1's counts are both 0: no entry for it.
    EXPECT_EQ(game.UserHelpRequests.Size(), 1u);
    EXPECT_EQ(game.UserHelpRequests.At(0)->Find("type")->Text(), "upgrade2");

    // A later login keeps an active tile that is already set, and empties the tile list.
    GameManager::activeTileId = 40;
    // An empty timer object means that the builder is idle. The list is rebuilt for each load, so
    // tiles 2 and 0 give way to 9 alone.
    Load(R"({"upgradeTimer": {"time_left": 5, "tile_id": 9, "type_id": 5, "level": 1},
             "upgrade2Timer": {}})");
    EXPECT_EQ(GameManager::activeTileId, 40);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, std::vector<int>{9});
}

TEST_F(InitDataCityTest, ATimerReplacesTheOneInItsSlotAndATileBeyondTheCityShowsNothing) {
    Game& game = Game::Instance();
    // Puts a running timer straight into slot 1, so the load has something to replace.
    auto old = std::make_shared<UpgradeBuildingTimer>(ParseJson(R"({"time_left": 500})"), 1);
    game.BuildingTimers[1] = old;
    LogCapture log;
    Load(R"({"upgradeTimer": {"time_left": 60, "tile_id": 60, "type_id": 6, "level": 2}})");
    // The replaced timer has been stopped as well, which matters to anyone who still holds a
    // pointer to it.
    EXPECT_LE(old->TimeLeft(), 0);
    ASSERT_NE(game.BuildingTimers[1], nullptr);
    // The timer itself is kept with its tile number, since the builder is busy wherever the
    // building stands; only the view is skipped.
    EXPECT_EQ(game.BuildingTimers[1]->TileId(), 60);
    EXPECT_EQ(log.Count("tile 60 is beyond the city's 53 tiles"), 1u);
    for (const auto& view : GameManager::buildingTiles) EXPECT_EQ(view, nullptr);
}

// The first running construction with a tile it can read names the active tile; one whose
// "tile_id" is no tile ("abc" once read as the castle's 0) names none and draws none.
TEST_F(InitDataCityTest, ATimerWithoutAReadableTileNamesNoActiveTileAndDrawsNone) {
    Game& game = Game::Instance();
    LogCapture log;
    // Slot 1 has a running timer without a usable tile, so the active tile has to come from slot
    // 2.
    Load(R"({"upgradeTimer": {"time_left": 60, "tile_id": "abc", "type_id": 6, "level": 2},
             "upgrade2Timer": {"time_left": 90, "tile_id": 7, "type_id": 5, "level": 1}})");
    EXPECT_EQ(GameManager::activeTileId, 7);
    ASSERT_NE(game.BuildingTimers[1], nullptr);
    // A value of its own marks the unreadable tile, because 0 is a real tile and would show the
    // construction on the castle.
    EXPECT_EQ(game.BuildingTimers[1]->TileId(), UpgradeBuildingTimer::kNoCityTile);
    EXPECT_EQ(game.BuildingTimers[1]->Level(), 2);
    // Tile 0 staying empty proves that "abc" was not taken as 0.
    EXPECT_EQ(GameManager::buildingTiles[0], nullptr);
    ASSERT_NE(GameManager::buildingTiles[7], nullptr);
    EXPECT_EQ(GameManager::buildingTiles[7]->Type(), 5);
    EXPECT_EQ(log.Count("builder 1: \"tile_id\" (\"abc\") names no tile of the city"), 1u);
}

TEST_F(InitDataCityTest, ANegativeCountOfCopiesOrPiecesReadsAsNone) {
    Game& game = Game::Instance();
    LogCapture log;
    // One negative count in each list, the second being the lowest 32-bit value, next to a normal
    // one that must come through unchanged.
    Load(R"({"equipment": [{"id": 11, "level": 2, "items": -3}, {"id": 12, "level": 1, "items": 4}],
             "supplies": [{"id": 1, "level": 1, "amount": -2147483648},
                          {"id": 2, "level": 3, "amount": 2}]})");
    const auto& pieces = game.HeroCurrentEquipment->CurrentEquipmentItems;
    ASSERT_EQ(pieces.size(), 2u);
    // Only the count is replaced by 0; the piece stays in the list with its level, and one line is
    // written for each such count.
    EXPECT_EQ(pieces[0]->ItemsOwned, 0);
    EXPECT_EQ(pieces[0]->CurrentLevel, 2);
    EXPECT_EQ(pieces[1]->ItemsOwned, 4);
    const auto& stacks = game.HeroCurrentSupplies->CurrentSuppliesItems;
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0]->ItemsOwned, 0);
    EXPECT_EQ(stacks[1]->ItemsOwned, 2);
    EXPECT_EQ(stacks[1]->CurrentLevel, 3);
    EXPECT_EQ(log.Count("; read as 0"), 2u);
}

TEST_F(InitDataCityTest, TheFreeBuilderBarFollowsTheIdleBuilders) {
    struct Case {
        const char* player;
        bool secondBuilder;
        bool shown;
    };
    // The bar shows while at least one builder the player owns is idle. With one builder only slot
    // 1 matters, so a timer in slot 2 leaves the bar up. With two builders, one busy slot still
    // shows it and two hide it.
    const Case cases[] = {
        {"{}", false, true},
        {R"({"upgradeTimer": {"time_left": 9, "tile_id": 3, "type_id": 6, "level": 2}})", false,
         false},
        {R"({"upgradeTimer": {"time_left": 9, "tile_id": 3, "type_id": 6, "level": 2}})", true,
         true},
        {R"({"upgrade2Timer": {"time_left": 9, "tile_id": 3, "type_id": 6, "level": 2}})", false,
         true},
        {R"({"upgradeTimer": {"time_left": 9, "tile_id": 3, "type_id": 6, "level": 2},
             "upgrade2Timer": {"time_left": 9, "tile_id": 4, "type_id": 6, "level": 2}})",
         true, false},
    };
    for (const Case& c : cases) {
        Game& game = Game::Instance();
        // Timers and perks from the previous case would change who counts as idle, so both are
        // cleared before the next load.
        game.InitUpgradeTimers();
        game.Perks = Perks();
        const auto perks = ParseJson(R"(["secondBuilder"])");
        if (c.secondBuilder) game.Perks.Add(&perks);
        std::vector<std::string> calls;
        CityViewHooks::SetBuildingAvailable = [&] { calls.push_back("shown"); };
        CityViewHooks::DestroyBuildingAvailable = [&] { calls.push_back("hidden"); };
        Load(c.player);
        // Comparing the whole list also requires that each load calls exactly one of the two
        // hooks, once.
        EXPECT_EQ(calls, std::vector<std::string>{c.shown ? "shown" : "hidden"}) << c.player;
    }
}

// ===== Help entries

TEST_F(InitDataCityTest, TheOwnHelpEntryIsMergedByPlayerAndType) {
    struct Case {
        const char* name;
        const char* entries;  // `Game.UserHelpRequests` before
        const char* timer;    // the supplies timer object
        const char* after;
        int events;
    };
    const char* kTimer = R"("time_left": 9, "details": {"id": 2, "level": 3})";
    // An entry matches when both player and type agree, and a userId sent as the number 7 matches
    // as well. A match gets its two counts changed in place and keeps its other keys; without one,
    // a full entry is appended at the end. Counts of 0 and 0 don't create an entry.
    const Case cases[] = {
        {"no counts, no entry: appended with 1 and 0", "[]", "",
         R"([{"helps_requested":"1","helps_received":"0","playerName":"Ann",)"
         R"("type":"upgradeSupply","userId":"7","level":"3"}])",
         1},
        {"both 0, no entry: nothing", "[]", R"(, "helps_requested": 0, "helps_received": 0)", "[]",
         0},
        {"both 0 with an entry: set to 0",
         R"([{"userId": 7, "type": "upgradeSupply", "helps_requested": "4", "helps_received": "1"}])",
         R"(, "helps_requested": 0, "helps_received": 0)",
         R"([{"userId":7,"type":"upgradeSupply","helps_requested":"0","helps_received":"0"}])", 1},
        {"another player's or another type's entry is no match",
         R"([{"userId": "8", "type": "upgradeSupply"}, {"userId": "7", "type": "research"},)"
         R"( {"type": "upgradeSupply"}])",
         R"(, "helps_requested": 5, "helps_received": 2)",
         R"([{"userId":"8","type":"upgradeSupply"},{"userId":"7","type":"research"},)"
         R"({"type":"upgradeSupply"},{"helps_requested":"5","helps_received":"2",)"
         R"("playerName":"Ann","type":"upgradeSupply","userId":"7","level":"3"}])",
         1},
    };
    for (const Case& c : cases) {
        // Replaces the entries and the event count, so that each row starts from its own state.
        Game::Instance().UserHelpRequests = ParseJson(c.entries);
        helpEvents = 0;
        // The timer's own fields and the row's help counts are joined into one object; the doubled
        // braces are literal ones in fmt.
        Load(fmt::format(R"({{"upgradeSupplyTimer": {{{}{}}}}})", kTimer, c.timer));
        // Both sides are in written form, so spacing doesn't matter, but the order of keys and
        // entries does.
        EXPECT_EQ(HelpEntries(), Canon(c.after)) << c.name;
        EXPECT_EQ(helpEvents, c.events) << c.name;
    }
}

// The entry needs the player's id and name. Without them it is left out with one line, while the
// upgrade itself is still registered.
TEST_F(InitDataCityTest, WithoutAPlayerRecordNoHelpEntryIsMade) {
    Game::Instance().User = nullptr;
    LogCapture log;
    Load(R"({"upgradeEquipmentTimer": {"time_left": 9}})");
    EXPECT_EQ(Game::Instance().UserHelpRequests.Size(), 0u);
    EXPECT_EQ(log.Count("no player record yet"), 1u);
    EXPECT_TRUE(GameManager::isEquipmentUpgradeInProgress);
}

// ===== Hero

TEST_F(InitDataCityTest, SuppliesOnASlotGetTheirSlotsBoost) {
    Game& game = Game::Instance();
    // finishAt is in seconds since the epoch and is measured against the server's clock, so the
    // test builds its times from ServerNow.
    const auto now = static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(Utils::ServerNow().time_since_epoch())
            .count());
    // Two stacks share slot 2 and finish at different times, one in slot 1 finished long ago, and
    // one has no slot. The null element is skipped, which leaves four stacks.
    Load(fmt::format(R"({{"supplies": [
        {{"id": 1, "level": 2, "amount": 3}},
        {{"id": 2, "level": 1, "amount": 1, "slot": 2, "finishAt": {}}},
        {{"id": 3, "level": 1, "amount": 1, "slot": 2, "finishAt": {}}},
        {{"id": 4, "level": 1, "amount": 1, "slot": 1, "finishAt": 5}},
        null]}})",
                     now + 100, now + 200));
    ASSERT_NE(game.HeroCurrentSupplies, nullptr);
    const auto& stacks = game.HeroCurrentSupplies->CurrentSuppliesItems;
    ASSERT_EQ(stacks.size(), 4u);
    EXPECT_EQ(stacks[0]->SlotId, 0);
    // A stack that isn't on a slot has slot 0 and -1 for its finish, and it gets no boost.
    EXPECT_EQ(stacks[0]->FinishAt, -1);
    EXPECT_EQ(stacks[0]->ItemsOwned, 3);
    // One boost per slot, the later one of a slot replacing the earlier; a past finish gives 0 s.
    ASSERT_EQ(game.ActiveBoosts.size(), 2u);
    EXPECT_EQ(game.ActiveBoosts[0]->BoosterName, "suppliesSlot2");
    EXPECT_NEAR(game.ActiveBoosts[0]->TimeLeft(), 200, 1);
    EXPECT_EQ(game.ActiveBoosts[1]->BoosterName, "suppliesSlot1");
    EXPECT_LE(game.ActiveBoosts[1]->TimeLeft(), 0);
}

TEST_F(InitDataCityTest, TheSuppliesUpgradeTimerMarksThePieceItProduces) {
    Game& game = Game::Instance();
    std::vector<std::shared_ptr<QueueTimer>> bars;
    CityViewHooks::DisplayTimer = [&](const std::shared_ptr<QueueTimer>& t) { bars.push_back(t); };
    // The stack list is empty on purpose: the piece being made must appear without any owned stack
    // of that id.
    Load(R"({"supplies": [], "upgradeSupplyTimer": {"time_left": 40,
             "details": {"id": 5, "level": 2}, "helps_requested": 2, "helps_received": 1}})");
    EXPECT_TRUE(GameManager::isSupplyUpgradeInProgress);
    ASSERT_NE(game.UpgradeSuppliesTimer, nullptr);
    // The bar is given the stored timer itself, not a copy.
    EXPECT_EQ(bars, std::vector<std::shared_ptr<QueueTimer>>{game.UpgradeSuppliesTimer});
    // The piece being produced is kept apart from the owned stacks. It counts as one item, sits on
    // no slot and has no finish time of its own.
    const auto& piece = game.HeroCurrentSupplies->UpgradingItem;
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->SuppliesId, 5);
    EXPECT_EQ(piece->CurrentLevel, 2);
    EXPECT_EQ(piece->ItemsOwned, 1);
    EXPECT_EQ(piece->SlotId, 0);
    EXPECT_EQ(piece->FinishAt, -1);
    // The counts sent with the timer are used as they are. A supplies entry has no "what", and its
    // level is the one being produced.
    EXPECT_EQ(HelpEntries(),
              Canon(R"([{"helps_requested":"2","helps_received":"1","playerName":"Ann",)"
                    R"("type":"upgradeSupply","userId":"7","level":"2"}])"));

    // An empty timer object clears the flag and changes no timer and no entry.
    helpEvents = 0;
    Load(R"({"upgradeSupplyTimer": {}})");
    EXPECT_FALSE(GameManager::isSupplyUpgradeInProgress);
    // Only the flag tells that no upgrade is running; the old timer object stays, so its presence
    // proves nothing.
    EXPECT_NE(game.UpgradeSuppliesTimer, nullptr);
    EXPECT_EQ(game.UserHelpRequests.Size(), 1u);
    EXPECT_EQ(helpEvents, 0);

    // Without a supplies state the timer is still stored and its help entry merged.
    game.HeroCurrentSupplies = nullptr;
    game.UserHelpRequests = Json::Array();
    LogCapture log;
    // There is nowhere to put the piece being produced, which costs one line; the flag, the timer
    // and the help entry don't depend on it.
    Load(R"({"upgradeSupplyTimer": {"time_left": 5, "details": {"id": 1, "level": 1}}})");
    EXPECT_TRUE(GameManager::isSupplyUpgradeInProgress);
    EXPECT_EQ(game.UpgradeSuppliesTimer->SuppliesId, 1);
    EXPECT_EQ(log.Count("no supplies state"), 1u);
    EXPECT_EQ(game.UserHelpRequests.Size(), 1u);
}

TEST_F(InitDataCityTest, EquipmentAndItsUpgradeTimer) {
    Game& game = Game::Instance();
    // A leftover skill of a piece the player doesn't own, to show that loading rebuilds the map
    // instead of adding to it.
    GameManager::equipmentSkills = {{99, 1.0f}};
    LogCapture log;
    // The third element repeats id 10 at a higher level and the fourth is no object, so two pieces
    // remain.
    Load(R"({"equipment": [{"id": 10, "level": 3, "items": 2, "equipped": true, "slot": 2},
                           {"id": 11, "level": 1}, {"id": 10, "level": 9}, "x"],
             "upgradeEquipmentTimer": {"time_left": 30, "details": {"id": 11, "level": 2}}})");
    ASSERT_NE(game.HeroCurrentEquipment, nullptr);
    const auto& pieces = game.HeroCurrentEquipment->CurrentEquipmentItems;
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(pieces[0]->IsEquipped);
    EXPECT_EQ(pieces[0]->SlotId, 2);
    EXPECT_EQ(pieces[0]->ItemsOwned, 2);
    // An equipment object without "slot" is placed in slot 1.
    EXPECT_EQ(pieces[1]->SlotId, 1);
    EXPECT_FALSE(pieces[1]->IsEquipped);
    // The repeated id is dropped (its bonuses would count twice).
    EXPECT_EQ(log.Count("equipment id 10 is repeated"), 1u);
    EXPECT_EQ(log.Count("\"equipment\" element 3 is not an object"), 1u);
    // Each kept piece gives its level under its own id. The 3.0 for id 10 shows that the repeated
    // element with level 9 did not overwrite the first, and id 99 is gone.
    EXPECT_EQ(GameManager::equipmentSkills,
              (std::map<std::int32_t, float>{{10, 3.0f}, {11, 1.0f}}));

    EXPECT_TRUE(GameManager::isEquipmentUpgradeInProgress);
    ASSERT_NE(game.UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(game.UpgradeEquipmentTimer->EquipmentId, 11);
    // For equipment "what" is the piece's id, and the level is the one being produced, 2, not the
    // current 1.
    EXPECT_EQ(HelpEntries(),
              Canon(R"([{"helps_requested":"1","helps_received":"0","playerName":"Ann",)"
                    R"("type":"upgradeEquipment","userId":"7","what":"11","level":"2"}])"));

    // Absent: the flag is cleared.
    Load("{}");
    EXPECT_FALSE(GameManager::isEquipmentUpgradeInProgress);
}

// Equipment and skills presets are added to the lists, whereas march presets are keyed by slot and
// only fill slots that are free.
TEST_F(InitDataCityTest, PresetsAreAppendedAndHeldMarchPresetsKept) {
    Game& game = Game::Instance();
    game.MarchPresets[2] = SharedJson(R"({"name": "held"})");
    Load(R"({"presets": {
        "equipment": {"1": {"name": "War", "preset": {"40": 1, "41": 2}}},
        "skills": {"1": {"name": "Eco", "preset": {"3": 2, "1": 5}}, "2": {"name": "Fight"}},
        "march": {"2": {"name": "new"}, "3": {"name": "Gather", "preset": {"hero": 1}}}}})");
    ASSERT_EQ(game.HeroPresets->AvailableEquipmentPresets.size(), 1u);
    EXPECT_EQ(game.HeroPresets->AvailableEquipmentPresets[0]->PresetValues.at(41), 2);
    ASSERT_EQ(game.HeroPresets->AvailableSkillsPresets.size(), 2u);
    // The skills stay in the order sent, 3 before 1, so they must not be put into a container
    // sorted by id.
    EXPECT_EQ(game.HeroPresets->AvailableSkillsPresets[0]->AvailablePresetsSkills,
              (SkillsPresetDefinition::SkillLevels{{3, 2}, {1, 5}}));
    // A preset without a "preset" object is still listed under its name.
    EXPECT_EQ(game.HeroPresets->AvailableSkillsPresets[1]->SlotName, "Fight");
    // Slot 2 was filled before the load, so the preset that came with the message is ignored.
    EXPECT_EQ(game.MarchPresets.at(2)->Find("name")->Text(), "held");
    EXPECT_EQ(game.MarchPresets.at(3)->Write(), Canon(R"({"name":"Gather","preset":{"hero":1}})"));
}

// Because a load keeps march presets that are already held, the reset must empty them: otherwise
// "A2" would stay in slot 2 and "B2" would be turned away.
TEST_F(InitDataCityTest, ASecondLoginHoldsOnlyThatAccountsMarchPresets) {
    Game& game = Game::Instance();
    Load(R"({"presets": {"march": {"1": {"name": "A1"}, "2": {"name": "A2"}, "3": {"name": "A3"}}}})");
    ASSERT_EQ(game.MarchPresets.size(), 3u);
    // The next account, with a preset in slot 2 only.
    game.ResetGameData();
    EXPECT_TRUE(game.MarchPresets.empty());
    // Gives the second login a player record after the reset.
    GiveUser();
    Load(R"({"presets": {"march": {"2": {"name": "B2"}}}})");
    ASSERT_EQ(game.MarchPresets.size(), 1u);
    EXPECT_EQ(game.MarchPresets.at(2)->Find("name")->Text(), "B2");
}

TEST_F(InitDataCityTest, TheHeroShowsItsLevelAndProgress) {
    UIComponents components;
    auto* label = MakeObject("level").AddComponent<engine::widgets::Label>();
    auto* bar = MakeObject("progress").AddComponent<engine::widgets::ProgressBar>();
    components.heroLevelLabel = label;
    components.heroLevelProgressBar = bar;
    // Only the UIComponents entry is needed for the hero's label and bar; the other hub entries
    // stay null.
    UIHooks::SetHub({nullptr, nullptr, nullptr, &components, nullptr});
    auto& handler = *Game::Instance().HeroHandler;
    // The cap for a level is the requiredXp of the next one, so a hero of level 1 needs the 400 of
    // row 2.
    handler.SetHeroLevelsDetails(
        ParseJson(R"({"1": {"requiredXp": 0}, "2": {"requiredXp": 400}, "3": {"requiredXp": 0}})"));

    struct Case {
        const char* hero;
        const char* label;
        float progress;
    };
    // 100 of 400 gives 0.25, and 5000 of the fallback cap of 10000 gives 0.5. Level 2 looks at row
    // 3, whose 0 would mean dividing by zero, so the bar is set to 0.
    const Case cases[] = {
        {R"({"level": 1, "xp": 100, "sp": 2})", "1", 0.25f},
        {R"({"level": 7, "xp": 5000})", "7", 0.5f},  // beyond the table: a cap of 10000
        {R"({"level": 2, "xp": 30})", "2", 0.0f},    // a cap of 0: an empty bar
    };
    for (const Case& c : cases) {
        Load(fmt::format(R"({{"hero": {}}})", c.hero));
        EXPECT_EQ(label->text(), c.label);
        EXPECT_FLOAT_EQ(bar->value(), c.progress) << c.hero;
        // The label holds just the number, which lets the same text serve as the expected level.
        EXPECT_EQ(handler.Hero->Level, std::stoi(c.label));
    }
}

// ===== Inventory, daily bonus, gold

TEST_F(InitDataCityTest, InventoryDailyBonusAndGold) {
    Game& game = Game::Instance();
    Load(R"({"items": {"12": 3}, "gold": {"amount": 1500}, "trainCapacity": 80,
             "dailyBonus": {"daysInARow": 4, "available": true, "rewards": [{"id": 1}],
                            "rewardId": 2}})");
    EXPECT_EQ(game.Items->PlayerItems.Write(), Canon(R"({"12":3})"));
    // One key, daysInARow, feeds both day counters.
    EXPECT_EQ(game.CurrentDayInARow, 4);
    EXPECT_EQ(game.CurrentDayInARowForDailyReward, 4);
    EXPECT_TRUE(game.isDailyBonusAvailable);
    ASSERT_NE(game.DailyRewards, nullptr);
    EXPECT_EQ(game.DailyRewards->Write(), Canon(R"([{"id":1}])"));
    EXPECT_EQ(game.CurrentRewardToBeCollectedForDailyReward, 2);
    EXPECT_EQ(game.GoldAmount, 1500u);
    // The event carries the new amount and is raised once for the load.
    EXPECT_EQ(golds, std::vector<std::uint32_t>{1500});
    EXPECT_EQ(game.TrainCapacity, 80u);

    // "gold" without "amount" (or not an object) changes nothing and raises nothing; a
    // "rewards" that is not an array leaves no rewards; absent bonus keys keep their values.
    Load(R"({"gold": {"total": 9}, "dailyBonus": {"rewards": {"id": 1}}})");
    Load(R"({"gold": 3})");
    EXPECT_EQ(game.GoldAmount, 1500u);
    // Still the one event from the first load.
    EXPECT_EQ(golds.size(), 1u);
    EXPECT_EQ(game.DailyRewards, nullptr);
    EXPECT_EQ(game.CurrentDayInARow, 4);
    EXPECT_TRUE(game.isDailyBonusAvailable);
}

TEST_F(InitDataCityTest, KeysOfTheWrongKindAreSkippedAndTheRestLands) {
    LogCapture log;
    // Held to compare the pointer afterwards: the supplies state must be the same object, not a
    // new empty one.
    const auto keptSupplies = Game::Instance().HeroCurrentSupplies;
    // Each key here holds the wrong kind of value except trainCapacity, which comes last and must
    // still be read.
    Load(R"({"buildings": {"0": {"type": 1, "level": 1}}, "supplies": 5, "equipment": {},
             "presets": [], "hero": [1], "items": "none", "dailyBonus": 1, "embassy": true,
             "upgradeTimer": [1], "upgradeSupplyTimer": 3, "gold": 5, "trainCapacity": 12})");
    Game& game = Game::Instance();
    // The searched text stops at "is not an" because some keys expect an array and others an
    // object, and both messages begin that way. Each key must be reported exactly once.
    for (const char* key : {"buildings", "supplies", "equipment", "presets", "hero", "items",
                            "dailyBonus", "embassy", "upgradeTimer", "upgradeSupplyTimer", "gold"})
        EXPECT_EQ(log.Count(fmt::format("\"{}\" is not an", key)), 1u) << key;
    // The buildings are an object keyed by tile here and the element in it would be valid, yet
    // only an array is accepted.
    EXPECT_EQ(game.m_Buildings[0], nullptr);
    EXPECT_EQ(game.HeroCurrentSupplies, keptSupplies);
    EXPECT_EQ(game.EmbassyDetails, nullptr);
    EXPECT_EQ(game.BuildingTimers[1], nullptr);
    EXPECT_FALSE(GameManager::isSupplyUpgradeInProgress);
    EXPECT_EQ(game.TrainCapacity, 12u);
}

// ===== A whole city twice

TEST_F(InitDataCityTest, ASecondLoginWithTheSameDataLeavesTheSameModel) {
    GiveCityTable();
    // Touches both steps with lists, timers, presets and reinforcements. The boost's finish time
    // is long past, but the boost is still counted.
    const std::string player = R"({
        "embassy": {"level": 3, "totalReinforcements": {"received": 10}},
        "supplies": [{"id": 1, "level": 1, "amount": 2, "slot": 1, "finishAt": 1}],
        "upgradeSupplyTimer": {"time_left": 9, "details": {"id": 1, "level": 2}},
        "presets": {"equipment": {"1": {"name": "A", "preset": {"1": 1}}},
                    "skills": {"1": {"name": "B"}}, "march": {"1": {"name": "C"}}},
        "equipment": [{"id": 3, "level": 2}],
        "upgradeEquipmentTimer": {"time_left": 9, "details": {"id": 3, "level": 3}},
        "hero": {"level": 4, "xp": 10},
        "buildings": [{"type": 1, "level": 5}, {"type": 10, "level": 2}, null,
                      {"type": 14, "level": 2}, {"type": 16, "level": 3}],
        "items": {"5": 1},
        "dailyBonus": {"daysInARow": 2},
        "upgradeTimer": {"time_left": 100, "tile_id": 1, "type_id": 10, "level": 3},
        "upgrade2Timer": {"time_left": 100, "tile_id": 7, "type_id": 11, "level": 1},
        "gold": {"amount": 10}})";
    // Gathers the sums, list sizes, help entries and active tiles into one string, so that a
    // single comparison covers them and a failure prints both versions.
    const auto snapshot = [] {
        Game& game = Game::Instance();
        std::string text = fmt::format(
            "train {} march {} market {} {} boosts {} help {} presets {}/{}/{} pieces {} "
            "stacks {} max {} tiles {} active {} embassy {} {}",
            game.TrainCapacity, game.MarchSize(), game.MarketplaceCapacity, game.MarketplaceTax,
            game.ActiveBoosts.size(), game.UserHelpRequests.Write(),
            game.HeroPresets->AvailableEquipmentPresets.size(),
            game.HeroPresets->AvailableSkillsPresets.size(), game.MarchPresets.size(),
            game.HeroCurrentEquipment->CurrentEquipmentItems.size(),
            game.HeroCurrentSupplies->CurrentSuppliesItems.size(), game.m_BuildingsMaxLevel.size(),
            fmt::join(GameManager::currentlyBuildingTileId, ","), GameManager::activeTileId,
            game.EmbassyDetails->Level, game.EmbassyDetails->TotalReinforcementsReceived);
        // Empty tiles are left out; each of the others is written with its index, so a building
        // that moved would show.
        for (std::size_t tile = 0; tile < GameManager::buildingTiles.size(); ++tile)
            if (const auto& view = GameManager::buildingTiles[tile])
                text += fmt::format(" {}:{}:{}", tile, view->Type(), view->Level());
        return text;
    };
    Load(player);
    const std::string first = snapshot();
    // A reset and a new player record stand between the loads, as with a second login.
    hub->ResetData();
    GiveUser();
    Load(player);
    EXPECT_EQ(snapshot(), first);
    // Two equally empty models would also compare equal, so these lines pin down real content. The
    // finished level 2 barracks gives 20 while its upgrade to level 3 is running, and the space
    // after the number keeps 200 from matching.
    EXPECT_NE(first.find("train 20 "), std::string::npos) << first;
    // Both constructions are listed in slot order, and slot 1's tile is the active one.
    EXPECT_NE(first.find("tiles 1,7 active 1"), std::string::npos) << first;
}

}  // namespace
}  // namespace zolt::test
