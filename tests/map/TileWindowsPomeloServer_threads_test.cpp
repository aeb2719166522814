// The resource tile's window against the real Pomelo test server: the map opened around the
// canned player's castle, the player's own gathering of the login data tapped through its tile,
// its progress shown, and its recall reaching the server.
#include "core/support/GameServerFixture.h"
#include "engine/Device.h"
#include "engine/widgets/Events.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatheringCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomTileGatheringWindow.h"
#include "map/WorldTile.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Vector2;
namespace w = engine::widgets;

// The player's own gathering of the login data, on the map's records too.
constexpr Vector2 kOwnGathering{742, 396};

class TileWindowsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        width_ = engine::Device::ScreenWidth();
        height_ = engine::Device::ScreenHeight();
        engine::Device::SetScreenSize(1536, 768);
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
    }
    void TearDown() override {
        UIModal::HideAll();
        hub->activeKingdomTile = nullptr;
        GameServerTest::TearDown();
        if (width_ > 0) engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    // The map opened and moved to `at`, waited for until the gathering there is drawn.
    WorldTile* OpenMapAt(Vector2 at) {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        KingdomGridHandler::refreshOnEnable = true;
        GameManager::inCityView = false;
        hub->uiComponents->kingdomView->SetActive(true);
        const engine::Vector3 world = GridHelperClass::GridToWorld(at);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
        WorldTile* tile = nullptr;
        const bool drawn = Step([&] {
            KingdomGridHandler* grid = KingdomGridHandler::Instance();
            tile = grid ? grid->GetWorldTile(at) : nullptr;
            return tile && dynamic_cast<GatheringCacheResource*>(tile->cacheResource.get());
        });
        EXPECT_TRUE(drawn) << "no gathering drawn at " << at.x << "," << at.y;
        return drawn ? tile : nullptr;
    }
    engine::GameObject& Modal() { return hub->uiModals->resourceGatherTileDetails->gameObject(); }
    KingdomTileGatheringWindow& Window() {
        return *Modal().GetComponent<KingdomTileGatheringWindow>();
    }

    int width_ = 0, height_ = 0;
};

TEST_F(TileWindowsPomeloServer, TheOwnGatheringShowsItsProgressAndIsCalledHome) {
    Connect();
    ASSERT_FALSE(hub->PlayerGatheringsInfo().empty());
    WorldTile* tile = OpenMapAt(kOwnGathering);
    ASSERT_NE(tile, nullptr);
    hub->activeKingdomTile = tile;
    auto* button =
        tile->gameObject().GetComponentInChildren<UIModalButton>(engine::Inactive::Include);
    ASSERT_NE(button, nullptr);
    button->OnClick();
    ASSERT_TRUE(Step([&] { return Modal().activeSelf(); }));
    ASSERT_TRUE(Step([&] { return !Window().progressBarLabel->text().empty(); }));
    EXPECT_TRUE(Modal().Find("Window/Progress")->activeInHierarchy());
    EXPECT_NE(Window().progressBarLabel->text().find(" / 180,000"), std::string::npos)
        << Window().progressBarLabel->text();
    EXPECT_TRUE(Modal().Find("Window/Buttons/Recall")->activeInHierarchy());
    EXPECT_FALSE(Modal().Find("Window/Buttons/Attack")->activeInHierarchy());

    ASSERT_EQ(w::Click(Modal(), "Window/Buttons/Recall"), w::ClickResult::Clicked);
    EXPECT_FALSE(Modal().activeSelf());
    ASSERT_TRUE(Step([&] { return !LastBody("city.cityHandler.goHome").empty(); }));
    EXPECT_EQ(LastBody("city.cityHandler.goHome"), R"({"gatheringId":7220913})");
}

}  // namespace
}  // namespace zolt::test
