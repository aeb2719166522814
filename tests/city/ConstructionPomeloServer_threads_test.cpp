// The construction queue against the real Pomelo test server (tests/server): the canned city
// loaded from the server's own login data, then the road of one construction from the hub's
// start to level 1 and the "BuildingCompleted" toast, an instant build, an embassy demolish
// (its reinforcements sent home first), a free speed-up, a help request and the black market's
// day, each request body read back from the server; and the demolish's codes.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/HealTroopsTimer.h"
#include "city/support/CityFixture.h"
#include "core/Resource.h"
#include "core/support/GameServerFixture.h"
#include "data/Requirements.h"
#include "engine/Audio.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "ui/MainScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

class ConstructionPomeloServer : public GameServerTest {
protected:
    ConstructionPomeloServer() { testClock = TestClock::Moving; }
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        GiveCityTiles(drawn);
    }
    GameManager* BuildScene() override { return MainScene::Build(); }
    void ClearFeature() override { ClearCityState(); }

    // The city of the server's login data, drawn before the test looks.
    void Connect() {
        GameServerTest::Connect();
        drawn.clear();
    }
    void Push(std::string_view route, std::string_view extra = "") {
        const Json reply = Ask("city.testHandler.constructionPush",
                               fmt::format(R"({{"route": "{}"{}}})", route, extra));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
    static std::string Completed(const Building& building) {
        return fmt::format("{} {} {}", building.Name(), ScriptLocalization::Level(),
                           building.Level());
    }

    std::vector<std::string> drawn;
};

TEST_F(ConstructionPomeloServer, TheRoadOfOneConstructionAndTheOtherActions) {
    Connect();
    ASSERT_EQ(game.NrOfBuilders(), 2);  // the subscription's second builder
    ASSERT_NE(game.BuildingTimers.at(1), nullptr);
    ASSERT_NE(game.BuildingTimers.at(2), nullptr);
    EXPECT_EQ(game.GetFreeBuilder(), 0);

    // The second builder's hospital on tile 14 finishes: the builder is free.
    Push("onUpgrade2TimerFinished");
    ASSERT_TRUE(Step([&] { return game.BuildingTimers.at(2) == nullptr && !toasts.empty(); }));
    ASSERT_NE(game.GetBuilding(14), nullptr);
    EXPECT_EQ(game.GetBuilding(14)->Type(), 12);
    EXPECT_EQ(toasts.back().text, Completed(*game.GetBuilding(14)));
    ASSERT_NE(game.getResource(4), nullptr);
    EXPECT_GE(game.getResource(4)->Amount(), 500001u);
    EXPECT_EQ(game.GetFreeBuilder(), 2);

    // A farm on the empty tile 19: the start, the scaffold, the refresh, the finish.
    toasts.clear();
    drawn.clear();
    GameManager::activeTileId = 19;
    hub->CreateBuilding(6);
    ASSERT_TRUE(
        Step([&] { return game.BuildingTimers.at(2) != nullptr && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.startUpgrade"), R"({"tile_id":19,"type_id":6,"slot":2})");
    const auto timer = game.BuildingTimers.at(2);
    EXPECT_EQ(timer->TileId(), 19);
    EXPECT_EQ(timer->Level(), 1);
    EXPECT_EQ(timer->RealTime(), 16);  // the farm's first level
    EXPECT_EQ(drawn, (std::vector<std::string>{"19:6:1:false:false", "19:6:0:true:true"}));
    EXPECT_EQ(GameManager::currentlyBuildingTileId.back(), 19);
    EXPECT_EQ(game.GetBuilding(19), nullptr);
    EXPECT_EQ(game.GetFreeBuilder(), 0);

    Push("onRefreshUpgrade2Timer", R"(, "time_left": 5)");
    ASSERT_TRUE(Step([&] { return timer->TimeLeft() <= 5; }));
    const std::uint64_t foodBefore = game.getResource(4)->Amount();
    Push("onUpgrade2TimerFinished");
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    ASSERT_NE(game.GetBuilding(19), nullptr);
    EXPECT_EQ(game.GetBuilding(19)->Type(), 6);
    EXPECT_EQ(game.GetBuilding(19)->Level(), 1);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 2], "19:6:1:true:false");
    EXPECT_EQ(drawn.back(), "free:19:false");
    EXPECT_EQ(toasts.back().title, ScriptLocalization::BuildingCompleted());
    EXPECT_EQ(toasts.back().text, Completed(*game.GetBuilding(19)));
    EXPECT_EQ(toasts.back().icon, "construction_icon");
    EXPECT_EQ(game.getResource(4)->Amount(), foodBefore + 1);
    EXPECT_FALSE(GameManager::isUIBlocked);

    // An instant build of a house on tile 20.
    toasts.clear();
    GameManager::activeTileId = 20;
    hub->InstantBuild(5);
    ASSERT_TRUE(Step([&] { return game.GetBuilding(20) != nullptr; }));
    const std::int32_t realTime = game.Bonuses.GetNewConstructionRealTime(
        game.Requirements->getTimeNeeded(Requirements::RequirementType::Construction, 5, 1));
    EXPECT_EQ(LastBody("city.cityHandler.instantBuild"),
              fmt::format(R"({{"tile_id":20,"type_id":5,"level":1,"realTime":{}}})", realTime));
    EXPECT_EQ(game.GetBuilding(20)->Level(), 1);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Completed(*game.GetBuilding(20)));
    EXPECT_EQ(engine::Audio::CountPlayed("completeActionSound"), 1);
    // On a level-4 building the next level is 5.
    auto house = BuildingFactory::make(5, 20);
    house->SetLevel(4);
    GameManager::buildingTiles[20] = house;
    hub->InstantBuild(5);
    ASSERT_TRUE(Step([&] { return game.GetBuilding(20)->Level() == 5; }));
    EXPECT_EQ(LastBody("city.cityHandler.instantBuild"),
              fmt::format(R"({{"tile_id":20,"type_id":5,"level":5,"realTime":{}}})",
                          game.Bonuses.GetNewConstructionRealTime(game.Requirements->getTimeNeeded(
                              Requirements::RequirementType::Construction, 5, 5))));

    // The embassy on tile 17: its reinforcements go home first, then it is demolished.
    ASSERT_NE(game.EmbassyDetails, nullptr);
    ASSERT_TRUE(game.EmbassyDetails->AreReinforcementsPresent());
    GameManager::activeTileId = 17;
    hub->InstantDemolish();
    ASSERT_TRUE(Step([&] { return game.GetBuilding(17) == nullptr && !GameManager::isUIBlocked; }));
    const auto release = LastRequest("city.cityHandler.releaseReinforcements");
    const auto demolish = LastRequest("city.cityHandler.instantDemolish");
    EXPECT_EQ(release.first, "{}");
    EXPECT_EQ(demolish.first, R"({"tileId":17})");
    EXPECT_LT(release.second, demolish.second);
    EXPECT_EQ(GameManager::buildingTiles[17], nullptr);
    EXPECT_FALSE(game.hasEmbassyBuilding);
    EXPECT_EQ(drawn.back(), "empty:17");
    EXPECT_FALSE(game.EmbassyDetails->AreReinforcementsPresent());
    // A new embassy there counts as present from the start reply on.
    hub->CreateBuilding(16);
    ASSERT_TRUE(
        Step([&] { return game.BuildingTimers.at(2) != nullptr && !GameManager::isUIBlocked; }));
    EXPECT_TRUE(game.hasEmbassyBuilding);
    EXPECT_EQ(game.GetBuilding(17), nullptr);

    // A help request on the castle's construction, then its free speed-up.
    const auto castle = game.BuildingTimers.at(1);
    ASSERT_NE(castle, nullptr);
    hub->RequestHelp(castle);
    ASSERT_TRUE(Step([&] { return castle->HelpsRequested() != 0 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.requestHelp"), R"({"type":"upgrade"})");
    EXPECT_EQ(castle->HelpsRequested(), 13);  // the castle level's alliance help

    // Taken from the building details window, which closes.
    UIWindows& windows = *UIHooks::Hub()->uiWindows;
    engine::GameObject& details =
        engine::GameObject::Create("BuildingDetails", &windows.windowHolder->gameObject());
    windows.buildingDetails = details.AddComponent<engine::widgets::Panel>();
    details.SetActive(false);
    UIWindow::Show(windows.buildingDetails.get(), true);
    toasts.clear();
    hub->UseFreeSpeedUp(castle);
    ASSERT_TRUE(Step([&] { return game.BuildingTimers.at(1) == nullptr && !toasts.empty(); }));
    EXPECT_EQ(LastBody("city.cityHandler.useFreeSpeedUp"), R"({"slot":1})");
    EXPECT_EQ(game.GetBuilding(0)->Level(), 18);
    EXPECT_EQ(UIWindow::current(), windows.cityView.get());
    // Any other timer's free speed-up names no slot.
    hub->UseFreeSpeedUp(std::make_shared<HealTroopsTimer>(ParseJson(R"({"time_left": 60})")));
    ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.useFreeSpeedUp"), "{}");

    // The black market's day, in the foreground.
    game.BlackMarketRefreshesCount = 9;
    bool completed = false;
    hub->RequestNewBlackMarketItem(false, [&] { completed = true; });
    ASSERT_TRUE(Step([&] { return completed && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.blackMarketHandler.init"), "{}");
    EXPECT_EQ(game.BlackMarketRefreshesCount, 0u);
    ASSERT_EQ(game.BlackMarketItem.size(), 4u);
    EXPECT_EQ(game.BlackMarketItem[0]->Id, "6402");
    EXPECT_EQ(game.BlackMarketItem[0]->blackMarketPosition, BlackMarketPosition::secondItem);
}

TEST_F(ConstructionPomeloServer, ADemolishIsDoneOnlyOnACodeTheServerCountsAsDone) {
    Connect();
    struct Case {
        int tile;
        int code;
        bool removed;
    };
    // Tiles 3 and 4 hold houses, which may go.
    for (const Case& c : {Case{3, 500, false}, Case{4, 1001, true}}) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(game.GetBuilding(c.tile), nullptr);
        const Json scripted = Ask("city.testHandler.scriptReply",
                                  fmt::format(R"({{"route": "city.cityHandler.instantDemolish",
                                                 "reply": {{"code": {}}}}})",
                                              c.code));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200);
        GameManager::activeTileId = c.tile;
        hub->InstantDemolish();
        ASSERT_TRUE(GameManager::isUIBlocked);
        ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
        EXPECT_EQ(LastBody("city.cityHandler.instantDemolish"),
                  fmt::format(R"({{"tileId":{}}})", c.tile));
        EXPECT_EQ(game.GetBuilding(c.tile) == nullptr, c.removed);
        EXPECT_EQ(GameManager::buildingTiles[c.tile] == nullptr, c.removed);
    }
}

}  // namespace
}  // namespace zolt::test
