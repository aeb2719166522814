// The road of one construction on the city's widgets against the real Pomelo test server
// (tests/server): the server's city drawn on the 53 tiles with the two builders' bars, a farm
// started on an empty tile (the tile under scaffold, its bar counting down each second on the
// manual clock, in the free state with the tile's free button), that button tapped, and the
// finished farm on its tile with its bar gone.
#include "city/CityScene.h"
#include "city/UICityTile.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;

class CityViewPomeloServer : public GameServerTest {
protected:
    static UIQueue& Queue() { return *UIHooks::Hub()->uiScripts->uiQueue; }
    static UICityTile& TileView(int tile) { return *UICityTile::Of(*GameManager::cityTiles[tile]); }
    // The bar of the timer, or null.
    static UIQueueTimer* BarOf(const QueueTimer* timer) {
        for (GameObject* child : Queue().Children())
            if (auto* bar = child->GetComponent<UIQueueTimer>();
                bar && bar->QueueTimer().get() == timer)
                return bar;
        return nullptr;
    }
    static bool Scaffolded(int tile) { return TileView(tile).scaffoldFx->activeSelf(); }
};

TEST_F(CityViewPomeloServer, AConstructionOnTheTilesAndTheQueue) {
    Connect();
    app->Step(2);
    // The login's city: the castle's upgrade and the hospital raised on the empty tile 14.
    ASSERT_EQ(GameManager::cityTiles.size(), 53u);
    EXPECT_EQ(TileView(22).buildingIcon->spriteName(), "farm_4");
    EXPECT_EQ(TileView(19).buildingIcon->spriteName(), "_empty");
    EXPECT_TRUE(Scaffolded(0));
    EXPECT_TRUE(Scaffolded(14));
    EXPECT_EQ(TileView(14).buildingIcon->spriteName(), "hospital_1");
    const std::string tiles = CityScene::TilesText();
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), '\n'), 53);
    ASSERT_NE(BarOf(game.BuildingTimers.at(1).get()), nullptr);
    const QueueTimer* hospital = game.BuildingTimers.at(2).get();
    ASSERT_NE(BarOf(hospital), nullptr);

    // The hospital finishes: its tile is drawn finished, its bar goes, the building row comes.
    ASSERT_TRUE(Ask("city.testHandler.constructionPush", R"({"route": "onUpgrade2TimerFinished"})")
                    .Find("code"));
    ASSERT_TRUE(Until([&] {
        return game.BuildingTimers.at(2) == nullptr && !Scaffolded(14) &&
               Queue().Child(UIQueue::kBuildRow);
    }));
    app->RunFor(1.1);
    EXPECT_EQ(BarOf(hospital), nullptr);

    // A farm on the empty tile 19: under scaffold, and its bar of 16 s in the free state.
    GameManager::activeTileId = 19;
    hub->CreateBuilding(6);
    ASSERT_TRUE(
        Until([&] { return game.BuildingTimers.at(2) != nullptr && !GameManager::isUIBlocked; }));
    const auto farm = game.BuildingTimers.at(2);
    EXPECT_TRUE(Scaffolded(19));
    EXPECT_EQ(TileView(19).buildingIcon->spriteName(), "farm_1");
    app->RunFor(0.1);
    UIQueueTimer* bar = BarOf(farm.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->queueTimerState, UIQueueTimer::TimerState::FreeSpeedUp);
    EXPECT_EQ(bar->gameObject().name(), "1");
    EXPECT_EQ(Queue().queueGrid->GetChildList().front(), &bar->gameObject());  // first
    const std::string before = bar->progressBarLabel->text();
    app->RunFor(1.0);
    const std::string after = bar->progressBarLabel->text();
    EXPECT_EQ(before, Utils::FormatTime(static_cast<float>(farm->TimeLeft() + 1)));
    EXPECT_EQ(after, Utils::FormatTime(static_cast<float>(farm->TimeLeft())));
    GameObject& free = TileView(19).freeUpgradeButton->gameObject();
    ASSERT_TRUE(free.activeSelf());

    // The tile's free button finishes it, once the tile is scrolled out from under the queue's
    // bars, which the main screen shows over the city's left.
    hub->uiScripts->uiCenterChildCityView->CenterOn(*GameManager::cityTiles[19]);
    app->Step();
    ASSERT_EQ(engine::widgets::Click(free), engine::widgets::ClickResult::Clicked);
    ASSERT_TRUE(
        Until([&] { return game.GetBuilding(19) != nullptr && !GameManager::isUIBlocked; }));
    app->RunFor(1.1);
    EXPECT_FALSE(Scaffolded(19));
    EXPECT_FALSE(free.activeSelf());
    EXPECT_EQ(TileView(19).buildingIcon->spriteName(), "farm_1");
    EXPECT_EQ(TileView(19).level->Find("Label")->GetComponent<engine::widgets::Label>()->text(),
              "1");
    EXPECT_EQ(BarOf(farm.get()), nullptr);
}

}  // namespace
}  // namespace zolt::test
