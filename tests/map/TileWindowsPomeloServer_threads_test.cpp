// The resource tile's window against the real Pomelo test server: the map opened around the
// canned player's castle, the player's own gathering of the login data tapped through its tile,
// its progress shown, and its recall reaching the server.
#include "engine/widgets/Events.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomTileGatheringWindow.h"
#include "map/support/MapServerFixture.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Vector2;
namespace w = engine::widgets;

// The player's own gathering of the login data, on the map's records too.
constexpr Vector2 kOwnGathering{742, 396};

class TileWindowsPomeloServer : public MapGameServerTest {
protected:
    engine::GameObject& Modal() { return hub->uiModals->resourceGatherTileDetails->gameObject(); }
    KingdomTileGatheringWindow& Window() {
        return *Modal().GetComponent<KingdomTileGatheringWindow>();
    }
};

TEST_F(TileWindowsPomeloServer, TheOwnGatheringShowsItsProgressAndIsCalledHome) {
    Connect();
    ASSERT_FALSE(hub->PlayerGatheringsInfo().empty());
    WorldTile* tile = OpenMapAt<GatheringCacheResource>(kOwnGathering);
    ASSERT_NE(tile, nullptr);
    TapTile(*tile, Modal());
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
