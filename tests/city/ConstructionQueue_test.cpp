// The construction queue without a server: the builder slots and their queries, the timer
// pushes (what lands at once, what the window task does, what a full queue keeps), the mends of
// an unknown building kind and of a request that never reached the server, and the routes of the
// other queues.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/HealTroopsTimer.h"
#include "city/support/CityFixture.h"
#include "city/support/CityTables.h"
#include "core/Resource.h"
#include "core/UIResources.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

class ConstructionQueueTest : public CityTest {
protected:
    ConstructionQueueTest() { UseMovingClock(); }  // a clock that moves between two reads

    static std::string Completed(int type, int level) {
        return fmt::format("{} {} {}", BuildingFactory::make(type, 0)->Name(),
                           ScriptLocalization::Level(), level);
    }
    // A window of the scene shown over the city.
    void OpenStore() {
        UIWindow::Show(UIHooks::Hub()->uiWindows->store.get(), true);
        Step();
        ASSERT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->store.get());
    }
    bool WindowsClosed() const {
        return UIWindow::current() == UIHooks::Hub()->uiWindows->cityView.get();
    }
    static std::size_t Count(const std::vector<std::string>& lines, std::string_view line) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
    Game& game = Game::Instance();
};

TEST_F(ConstructionQueueTest, OnlyTheBuildersInUseCount) {
    auto slot2 = Install(2, 11, 13, 1);
    // Without the second builder a timer of slot 2 is held and shown, but not counted.
    EXPECT_EQ(game.BuildingTimers.at(2), slot2);
    EXPECT_EQ(game.GetFreeBuilder(), 1);
    EXPECT_FALSE(game.IsBuilding());
    EXPECT_EQ(game.IsBuildingOnTile(11), nullptr);
    EXPECT_EQ(game.GetFastestBuildTimer(), nullptr);
    auto slot1 = Install(1, 0, 1, 6, 300);
    EXPECT_EQ(game.GetFreeBuilder(), 0);

    GiveSecondBuilder();
    game.FreeUpgradeTimer(2);
    EXPECT_EQ(slot2->TimeLeft(), 0);
    EXPECT_EQ(game.GetFreeBuilder(), 2);
    slot2 = Install(2, 11, 13, 1, 300);
    EXPECT_EQ(game.GetFastestBuildTimer(), slot1);  // a tie goes to the lower slot
    EXPECT_EQ(game.IsBuildingOnTile(11), slot2);
    EXPECT_EQ(game.IsBuildingType(1), slot1);
    EXPECT_EQ(game.IsBuildingType(6), nullptr);
    slot1->SetTimeLeft(301);
    EXPECT_EQ(game.GetFastestBuildTimer(), slot2);
    game.FreeUpgradeTimer(1);
    game.FreeUpgradeTimer(1);  // an empty slot: nothing
    EXPECT_EQ(game.GetFreeBuilder(), 1);
    EXPECT_TRUE(game.IsBuilding());
}

TEST_F(ConstructionQueueTest, ARefreshMovesTheTimerAndItsHelpAtOnce) {
    GiveUser(7);
    const auto timer = Install(1, 5, 6, 2);
    struct Case {
        std::string_view message;
        int timeLeft;
        int realTime;
        std::string_view helps;  // the own entry's "helps_requested"
        bool closesWindows;
    };
    const Case cases[] = {
        {R"({})", 1, 1, "1", false},
        {R"({"time_left": 90, "real_time": 400, "helps_requested": 4, "helps_received": 2})", 90,
         400, "4", false},
        {R"({"time_left": 0, "real_time": 400, "helps_requested": 4})", 0, 400, "4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OpenStore();
        Dispatch("onRefreshUpgradeTimer", c.message);
        EXPECT_EQ(timer->TimeLeft(), c.timeLeft);
        EXPECT_EQ(timer->RealTime(), c.realTime);
        ASSERT_EQ(game.UserHelpRequests.Size(), 1u);
        EXPECT_EQ(game.UserHelpRequests.Elements()[0].Find("helps_requested")->Text(), c.helps);
        EXPECT_FALSE(WindowsClosed());  // a later frame closes them
        Drain();
        EXPECT_EQ(WindowsClosed(), c.closesWindows);
    }
    // Nothing for an empty slot, nor for a message that is no object.
    Dispatch("onRefreshUpgrade2Timer", R"({"time_left": 5})");
    Dispatch("onRefreshUpgradeTimer", "[1]");
    EXPECT_EQ(timer->TimeLeft(), 0);
    EXPECT_EQ(log.Count("Push onRefreshUpgradeTimer dropped"), 1u);
}

TEST_F(ConstructionQueueTest, AFinishFreesItsSlotAndCompletesTheBuildingOnALaterFrame) {
    GiveCityTable();
    GiveCityTiles();
    GiveSecondBuilder();
    int idleBars = 0;
    CityViewHooks::SetBuildingAvailable = [&] { ++idleBars; };
    const auto slot1 = Install(1, 0, 1, 5, 900);
    const auto slot2 = Install(2, 14, 12, 1, 30);
    drawn.clear();
    GameManager::BlockUI();

    Dispatch("onUpgrade2TimerFinished", R"({"resource": {"type": 4, "amount": 777,
        "updated_at": "2024-01-01T00:00:00.000Z", "production": 0, "productionBonus": 0,
        "capacity": 100000, "capacityBonus": 0}})");
    // At once: the slot, the tile list, the model, the view slot and the resource.
    EXPECT_EQ(game.BuildingTimers.at(2), nullptr);
    EXPECT_EQ(slot2->TimeLeft(), 0);
    EXPECT_EQ(game.BuildingTimers.at(1), slot1);
    EXPECT_EQ(slot1->TimeLeft(), 900);
    EXPECT_EQ(GameManager::currentlyBuildingTileId, std::vector<int>{0});
    ASSERT_NE(game.GetBuilding(14), nullptr);
    EXPECT_EQ(game.GetBuilding(14)->Type(), 12);
    EXPECT_EQ(game.GetBuilding(14)->Level(), 1);
    EXPECT_EQ(GameManager::buildingTiles[14], game.GetBuilding(14));
    ASSERT_NE(game.getResource(4), nullptr);
    EXPECT_EQ(game.getResource(4)->Amount(), 777u);
    EXPECT_EQ(idleBars, 1);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(GameManager::isUIBlocked);

    Drain();
    EXPECT_EQ(drawn, (std::vector<std::string>{"14:12:1:true:false", "free:14:false"}));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::BuildingCompleted());
    EXPECT_EQ(toasts[0].text, Completed(12, 1));
    EXPECT_EQ(toasts[0].icon, "construction_icon");
    EXPECT_FALSE(GameManager::isUIBlocked);
    // No black-market request below the castle's level 6.
    EXPECT_EQ(log.Count("city.blackMarketHandler.init"), 0u);

    // A second finish of the freed slot changes nothing.
    Dispatch("onUpgrade2TimerFinished", "{}");
    Drain();
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(ConstructionQueueTest, TheCastleAtLevelSixAsksForANewBlackMarket) {
    GiveCityTiles(1);
    for (const int level : {6, 7}) {
        SCOPED_TRACE(level);
        log.Clear();
        GameManager::buildingTiles[0] = BuildingFactory::make(1, 0);
        Install(1, 0, 1, level);
        Dispatch("onUpgradeTimerFinished", "{}");
        Drain();
        EXPECT_EQ(game.GetBuilding(0)->Level(), level);
        // There is no connection: the background request ends with code 0 at once.
        EXPECT_EQ(log.Count("Request to city.blackMarketHandler.init not sent"),
                  level == 6 ? 1u : 0u);
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
}

TEST_F(ConstructionQueueTest, AnUnknownKindKeepsItsBuilderButTouchesNoTile) {
    GiveCityTable();
    GiveCityTiles();
    Install(2, 0, 1, 5);  // a castle of level 5 is the city's march size
    game.AddBuilding(GameManager::buildingTiles[0]);
    drawn.clear();
    const auto timer = Install(1, 4, 99, 1);
    EXPECT_EQ(game.BuildingTimers.at(1), timer);
    EXPECT_EQ(GameManager::buildingTiles[4], nullptr);
    EXPECT_EQ(log.Count("type 99 is none of the city's kinds"), 1u);

    Dispatch("onUpgradeTimerFinished", "{}");
    Drain();
    EXPECT_EQ(game.BuildingTimers.at(1), nullptr);
    EXPECT_EQ(GameManager::buildingTiles[4], nullptr);
    EXPECT_EQ(game.GetBuilding(4), nullptr);
    EXPECT_EQ(game.MarchSize(), 5000u);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(log.Count("the city has no such kind"), 1u);
    EXPECT_EQ(log.Count("Building type does not exist."), 0u);

    // A tile beyond the city: the builder is busy, and its finish touches neither slot array.
    Install(1, 60, 6, 1);
    Dispatch("onUpgradeTimerFinished", "{}");
    EXPECT_EQ(game.GetBuilding(60), nullptr);
    EXPECT_EQ(game.BuildingTimers.at(1), nullptr);
}

// A "tile_id" that is no integer from 0 to 255 once read as tile 0: the castle's tile drew the
// other building under scaffold, and the finish replaced the castle.
TEST_F(ConstructionQueueTest, ATileIdThatNamesNoCityTileLeavesTheCastleAlone) {
    struct Case {
        const char* tile;  // the member's JSON text; null: no member
        int read;          // the tile the timer holds
        bool drawn;        // whether the tile is drawn under scaffold
    };
    const Case cases[] = {
        {"-1", UpgradeBuildingTimer::kNoCityTile, false},
        {"300", UpgradeBuildingTimer::kNoCityTile, false},
        {"2147483648", UpgradeBuildingTimer::kNoCityTile, false},
        {R"("abc")", UpgradeBuildingTimer::kNoCityTile, false},
        {R"("")", UpgradeBuildingTimer::kNoCityTile, false},
        {"1.5", UpgradeBuildingTimer::kNoCityTile, false},
        {"0.4", UpgradeBuildingTimer::kNoCityTile, false},
        {"1e1", UpgradeBuildingTimer::kNoCityTile, false},
        {"null", UpgradeBuildingTimer::kNoCityTile, false},
        {"{}", UpgradeBuildingTimer::kNoCityTile, false},
        {"true", UpgradeBuildingTimer::kNoCityTile, false},
        {nullptr, UpgradeBuildingTimer::kNoCityTile, false},
        {"60", 60, false},
        {"255", 255, false},
        {"1", 1, true},
        {R"("52")", 52, true},
        {"0", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile ? c.tile : "absent");
        ClearCityState();
        game.m_Buildings = {};
        GiveCityTable();
        GiveCityTiles();
        auto castle = BuildingFactory::make(1, 0);
        castle->SetLevel(5);
        game.AddBuilding(castle);
        GameManager::buildingTiles[0] = castle;
        drawn.clear();
        log.Clear();
        const std::string member = c.tile ? fmt::format(R"("tile_id": {}, )", c.tile) : "";
        auto timer = std::make_shared<UpgradeBuildingTimer>(
            ParseJson(fmt::format(
                R"({{{}"time_left": 300, "real_time": 600, "type_id": 6, "level": 3}})", member)),
            1);
        GameManager::SetUpgradeTimer(timer);
        EXPECT_EQ(timer->TileId(), c.read);
        // The rest of the timer lands, and it holds its builder.
        EXPECT_EQ(timer->TypeId(), 6);
        EXPECT_EQ(timer->Level(), 3);
        EXPECT_EQ(timer->TimeLeft(), 300);
        EXPECT_EQ(game.BuildingTimers.at(1), timer);
        EXPECT_EQ(game.GetFreeBuilder(), 0);
        // One line names the value that is no tile; a byte beyond the city is quietly beyond.
        const bool named = c.read == UpgradeBuildingTimer::kNoCityTile &&
                           (!c.tile || std::string_view(c.tile) != "255");
        EXPECT_EQ(log.Count("names no tile of the city"), named ? 1u : 0u);
        if (c.drawn)
            EXPECT_EQ(drawn, std::vector<std::string>{fmt::format("{}:6:3:false:false", c.read)});
        else
            EXPECT_TRUE(drawn.empty());

        Dispatch("onUpgradeTimerFinished", "{}");
        Drain();
        EXPECT_EQ(game.BuildingTimers.at(1), nullptr);
        if (c.read == 0) {
            // A real tile 0: the castle's own upgrade completes there.
            EXPECT_EQ(game.GetBuilding(0)->Type(), 6);
            continue;
        }
        EXPECT_EQ(game.GetBuilding(0), castle);
        EXPECT_EQ(GameManager::buildingTiles[0], castle);
        EXPECT_EQ(castle->Level(), 5);
        EXPECT_EQ(game.MarchSize(), 5000u);
    }
    game.m_Buildings = {};
}

TEST_F(ConstructionQueueTest, AFullQueueStillCompletesTheModelAndKeepsEachSlotsDrawing) {
    GiveCityTiles();
    GiveSecondBuilder();
    GameManager::buildingTiles[3] = BuildingFactory::make(6, 3);
    GameManager::buildingTiles[3]->SetLevel(1);
    Install(1, 3, 6, 2);
    Install(2, 9, 5, 1);
    drawn.clear();
    FillQueue();
    Dispatch("onUpgradeTimerFinished", "{}");
    Dispatch("onUpgrade2TimerFinished", "{}");
    EXPECT_EQ(game.GetBuilding(3)->Level(), 2);
    EXPECT_EQ(game.GetBuilding(9)->Type(), 5);
    EXPECT_TRUE(game.BuildingTimers.at(1) == nullptr && game.BuildingTimers.at(2) == nullptr);
    // The frame step runs both kept drawings, whatever the queue still holds.
    Step();
    EXPECT_EQ(Count(drawn, "3:6:2:true:false"), 1u);
    EXPECT_EQ(Count(drawn, "9:5:1:true:false"), 1u);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, Completed(6, 2));
    EXPECT_EQ(toasts[1].text, Completed(5, 1));
}

TEST_F(ConstructionQueueTest, AWaitingResourcesPushDoesNotUndoTheFinishsFood) {
    MakeObject("TopBar").AddComponent<UIResources>();  // the one that stores pushed resources
    const auto resource = [](int type, int amount) {
        return fmt::format(R"({{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
                               "production": 0, "productionBonus": 0, "capacity": 100000,
                               "capacityBonus": 0}})",
                           type, amount);
    };
    Install(1, 3, 6, 2);
    Push("onRefreshResources",
         fmt::format(R"({{"4": {}, "2": {}}})", resource(4, 100), resource(2, 200)));
    Dispatch("onUpgradeTimerFinished", fmt::format(R"({{"resource": {}}})", resource(4, 777)));
    EXPECT_EQ(game.getResource(4)->Amount(), 777u);
    Drain();
    EXPECT_EQ(game.getResource(4)->Amount(), 777u);
    EXPECT_EQ(game.getResource(2)->Amount(), 200u);

    // A "resource" that is no resource record is left out, and the finish still lands.
    Install(1, 3, 6, 3);
    Dispatch("onUpgradeTimerFinished", R"({"resource": [4]})");
    EXPECT_EQ(game.BuildingTimers.at(1), nullptr);
    EXPECT_EQ(log.Count("\"resource\" is not a resource record"), 1u);
}

TEST_F(ConstructionQueueTest, TheOtherQueuesRoutesGoToTheirSlots) {
    std::vector<std::string> routes;
    for (const auto& entry : GameManager::TimerPushRoutes()) routes.emplace_back(entry.route);
    EXPECT_EQ(routes,
              (std::vector<std::string>{"onRefreshUpgradeTimer", "onUpgradeTimerFinished",
                                        "onRefreshUpgrade2Timer", "onUpgrade2TimerFinished",
                                        "onRefreshResearchTimer", "onFinishResearchTimer",
                                        "onFinishTrainTimer", "onRefreshTrainTimer",
                                        "onRefreshHealTroopsTimer", "onFinishHealTroopsTimer"}));
    // Research has handlers of its own; training and healing go to their slots, which the scene
    // fills.
    for (std::size_t i = 6; i < routes.size(); ++i) Dispatch(routes[i], "{}");
    EXPECT_EQ(log.Count("dropped: its handler is not built yet"), 0u);
    std::vector<std::string> handled;
    PushHooks::OnFinishTrainTimer = [&](const engine::Json& message) {
        handled.push_back(message.Write());
    };
    Dispatch("onFinishTrainTimer", R"({"a":1})");
    EXPECT_EQ(handled, std::vector<std::string>{R"({"a":1})"});
}

// ===== The hub's operations without a connection: every request ends at once with code 0.

TEST_F(ConstructionQueueTest, NothingIsSentWithoutABuilderOrOutsideTheCity) {
    GiveCityTiles();
    Install(1, 2, 6, 2);
    GameManager::activeTileId = 5;
    hub->CreateBuilding(6);  // no free builder
    Step();
    EXPECT_EQ(log.Count("Request to"), 0u);
    EXPECT_FALSE(GameManager::isUIBlocked);
    game.InitUpgradeTimers();

    for (const int tile : {-1, 53}) {
        SCOPED_TRACE(tile);
        log.Clear();
        GameManager::activeTileId = tile;
        hub->CreateBuilding(6);
        hub->InstantBuild(6);
        hub->InstantDemolish();
        Step();
        EXPECT_EQ(log.Count("Request to"), 0u);
        EXPECT_EQ(log.Count("is not a city tile; nothing sent"), 3u);
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
}

TEST_F(ConstructionQueueTest, AnAnswerThatNeverCameChangesNothing) {
    GiveCityTable();
    GiveCityTiles();
    game.AddBuilding(BuildingFactory::make(16, 17));
    GameManager::buildingTiles[17] = game.GetBuilding(17);
    game.EmbassyDetails->TotalReinforcementsReceived = 400;
    GameManager::activeTileId = 17;
    OpenStore();

    hub->InstantDemolish();
    RunFor(0.5);
    // The embassy's troops are sent home first; neither request was answered.
    const auto lines = log.Lines();
    const auto release = std::find_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.text.find("city.cityHandler.releaseReinforcements not sent") !=
               std::string::npos;
    });
    const auto demolish = std::find_if(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.text.find("city.cityHandler.instantDemolish not sent") != std::string::npos;
    });
    ASSERT_NE(release, lines.end());
    ASSERT_NE(demolish, lines.end());
    EXPECT_LT(release - lines.begin(), demolish - lines.begin());
    EXPECT_EQ(toasts.size(), 1u);  // the send-home failed
    EXPECT_EQ(game.EmbassyDetails->TotalReinforcementsReceived, 400u);
    // The building stays in both slot arrays; the windows stay; the blocker is lifted.
    EXPECT_NE(game.GetBuilding(17), nullptr);
    EXPECT_NE(GameManager::buildingTiles[17], nullptr);
    EXPECT_TRUE(game.hasEmbassyBuilding);
    EXPECT_FALSE(WindowsClosed());
    EXPECT_FALSE(GameManager::isUIBlocked);

    // A help request and a free speed-up: no count, no window change.
    GiveUser(7);
    const auto timer = Install(1, 17, 16, 2);
    hub->RequestHelp(timer);
    hub->UseFreeSpeedUp(timer);
    RunFor(0.5);
    EXPECT_EQ(timer->HelpsRequested(), 0);
    EXPECT_FALSE(WindowsClosed());
    EXPECT_FALSE(GameManager::isUIBlocked);

    // A black-market request in the background: the offers stay, the blocker is not touched,
    // the completion runs.
    game.BlackMarketRefreshesCount = 3;
    int completions = 0;
    GameManager::BlockUI();
    hub->RequestNewBlackMarketItem(true, [&] { ++completions; });
    RunFor(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game.BlackMarketRefreshesCount, 3u);
    EXPECT_TRUE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("Request new Item not working null"), 1u);
}

}  // namespace
}  // namespace zolt::test
