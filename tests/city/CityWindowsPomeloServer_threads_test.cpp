// The road of one construction through the city's windows, driven like a player against the real
// Pomelo test server (tests/server): a tap on an empty urban tile opens the construct-building
// list, a tap on the house its requirements (met once a resources push brought wood), the build
// button starts it; the windows close, the tile is under scaffold with its bar, and after the finish
// push the tile shows the finished house with the completion toast.
#include "city/CityScene.h"
#include "city/CityWindows.h"
#include "city/UIBuildingRequirements.h"
#include "city/UICityTile.h"
#include "city/UIConstructBuilding.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Resource.h"
#include "city/support/CityFixture.h"
#include "core/support/GameServerFixture.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIComponents.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

class CityWindowsPomeloServer : public GameServerTest {
protected:
    static UICityTile& TileView(int tile) { return *UICityTile::Of(*GameManager::cityTiles[tile]); }
    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
};

TEST_F(CityWindowsPomeloServer, AHouseFromAnEmptyTileToItsCompletion) {
    Connect();
    app->Step(2);
    CityWindows::InstallSlots();
    // The login's second builder finishes the hospital first, so a builder is free.
    ASSERT_TRUE(Ask("city.testHandler.constructionPush", R"({"route": "onUpgrade2TimerFinished"})")
                    .Find("code"));
    ASSERT_TRUE(Until([&] { return game.BuildingTimers.at(2) == nullptr; }));
    // The login's first screens out of the way.
    UIModal::HideAll();
    UIWindow::CloseAll();
    UIWindow::Add(Windows().cityView.get());  // the city the root window again
    Windows().cityView->gameObject().SetActive(true);
    app->RunFor(1.1);
    toasts.clear();
    // An empty urban tile that nothing covers.
    int tile = -1;
    for (int t = 1; t < CityScene::kUrbanTiles && tile < 0; ++t) {
        GameObject* collider = GameManager::cityTiles[t]->Find("Collider");
        if (TileView(t).buildingIcon->spriteName() == "_empty" &&
            w::Events::HitTest(collider->GetComponent<w::BoxCollider>()->worldCenter()) == collider)
            tile = t;
    }
    ASSERT_GE(tile, 0);
    // The login left no wood; a resources push (which the shown top bar takes into the model)
    // brings some.
    UIHooks::Hub()->uiComponents->cityViewTopMenu->SetActive(true);
    ASSERT_TRUE(Ask("connector.testHandler.gamePushes",
                    R"({"count": 1, "routes": ["onRefreshResources"]})")
                    .Find("code"));
    ASSERT_TRUE(Until([&] {
        const auto wood = game.getResource(2);
        return wood && wood->Amount() > 0;
    }));
    // The tile: the urban list; the house: its requirements, all met.
    ASSERT_EQ(w::Click(*GameManager::cityTiles[tile]->Find("Collider")), w::ClickResult::Clicked);
    app->Step(2);
    UIConstructBuilding& list = *UIHooks::Hub()->uiScripts->uiConstructBuilding;
    EXPECT_EQ(UIWindow::current(), Windows().constructBuildingList.get());
    ASSERT_TRUE(list.urbanBuildings.gridHolder->activeSelf());
    ASSERT_EQ(w::Click(*list.urbanBuildings.gridHolder->Find("house")), w::ClickResult::Clicked);
    app->Step(2);
    UIBuildingRequirements& requirements = *UIHooks::Hub()->uiScripts->uiBuildingRequirements;
    EXPECT_EQ(UIWindow::current(), Windows().buildingRequirements.get());
    EXPECT_FALSE(Windows().constructBuildingList->gameObject().activeSelf());
    EXPECT_EQ(requirements.selectedType, 5);
    EXPECT_EQ(requirements.selectedTypeLevel, 1);
    const std::string shown = CityWindows::RequirementsText();
    EXPECT_NE(shown.find("[FFFFAAFF][FFFFAAFF]20,001 / 100"), std::string::npos) << shown;
    ASSERT_TRUE(requirements.areRequirementsMet) << shown;
    ASSERT_TRUE(requirements.header.buildButton->isEnabled());

    // Build: the windows close, the tile is under scaffold with its bar.
    ASSERT_EQ(w::Click(requirements.header.buildButton->gameObject()), w::ClickResult::Clicked);
    ASSERT_TRUE(Until([&] { return game.BuildingTimers.at(2) != nullptr && !GameManager::isUIBlocked; }));
    app->RunFor(0.5);
    const auto house = game.BuildingTimers.at(2);
    EXPECT_EQ(house->TypeId(), 5);
    EXPECT_EQ(house->TileId(), tile);
    EXPECT_FALSE(Windows().buildingRequirements->gameObject().activeSelf());
    EXPECT_FALSE(Windows().constructBuildingList->gameObject().activeSelf())
        << w::Dump(UIWindow::keeper()->gameObject());
    EXPECT_TRUE(TileView(tile).scaffoldFx->activeSelf());
    EXPECT_EQ(TileView(tile).buildingIcon->spriteName(), "house_1");
    EXPECT_TRUE(HasQueueBar(house.get()));

    // The finish push: the house finished on its tile, the completion toast.
    ASSERT_TRUE(Ask("city.testHandler.constructionPush", R"({"route": "onUpgrade2TimerFinished"})")
                    .Find("code"));
    ASSERT_TRUE(Until([&] { return game.GetBuilding(tile) != nullptr; }));
    app->RunFor(1.1);
    EXPECT_FALSE(TileView(tile).scaffoldFx->activeSelf());
    EXPECT_EQ(TileView(tile).buildingIcon->spriteName(), "house_1");
    EXPECT_FALSE(HasQueueBar(house.get()));
    bool completed = false;
    for (const auto& toast : toasts) completed |= toast.title == ScriptLocalization::BuildingCompleted();
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace zolt::test
