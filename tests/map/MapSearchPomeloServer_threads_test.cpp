// The quick map search against the real Pomelo test server (tests/server): a monster search over
// the map backend's canned zones centres the 2D map on the nearest canned monster of the level
// and sends the tracking request with its body; a search while the castle's cell has not come
// waits for that cell's zone push and then runs.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/canvas/Slider.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/UISearchMapButton.h"
#include "map/UISearchMapElement.h"
#include "map/UISearchMapPopup.h"
#include "map/UISearchMapSliderPopup.h"
#include "map/support/MapServerFixture.h"
#include "session/PomeloClient.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Json;
using engine::Vector2;
using Type = MapCacheResource::ResourceType;

constexpr std::string_view kTracking = "city.trackingHandler.tapSearchMapResources";
// The castle of the canned player, (700, 380), in cell (87, 23); the nearest canned monster is
// at (702, 374), of level 21.
constexpr Vector2 kCastle{700, 380};
constexpr int kCastleCell = 87 + 2048 * 23;
constexpr Vector2 kNearestMonster{702, 374};
constexpr int kNearestLevel = 21;

class MapSearchPomeloServer : public MapServerTest {
protected:
    void SetUp() override {
        MapServerTest::SetUp();
        if (HasFatalFailure()) return;
        GameManager::LoadDataFromConfig(engine::Share(ReadServerData("config.json")));
        MapHooks::AddMarch = [](const Json&) {};
        MapHooks::ClearMarches = [] {};
        // The city view keeps the search hidden while it shows.
        hub->uiWindows->cityView->gameObject().SetActive(false);
        Connect();
    }

    // Opens the 2D map with its view centred on `centre`.
    void OpenMapAt(Vector2 centre) {
        const engine::Vector3 world = GridHelperClass::GridToWorld(centre);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        KingdomGridHandler::refreshOnEnable = false;
        hub->uiComponents->kingdomView->SetActive(true);
        app->Step();
    }
    bool Delivered(int cell) const {
        const auto found = hub->ZoneMapStatus.find(cell);
        return found != hub->ZoneMapStatus.end() && found->second;
    }
    Vector2 ViewCentre() const {
        const engine::Vector3 p = hub->uiComponents->kindomScrollView->transform().localPosition();
        return GridHelperClass::WorldToGrid({-p.x, -p.y, -p.z});
    }
    // Opens the search, picks the monsters at the level and presses search.
    UISearchMapPopup& SearchMonsters(int level) {
        auto* button = hub->uiComponents->quickSearchOnMapButton->GetComponent<UISearchMapButton>();
        auto* popup = hub->uiComponents->quickSearchOnMapPopup->GetComponent<UISearchMapPopup>();
        EXPECT_TRUE(button && popup);
        button->OnTap();
        EXPECT_TRUE(Until([&] { return popup->slider->IsShown(); }));
        EXPECT_EQ(popup->lastSelectedType, Type::Monster);
        popup->slider->slider->SetValue(static_cast<float>(level));
        popup->OnClickedSearch();
        return *popup;
    }

};

TEST_F(MapSearchPomeloServer, AMonsterSearchCentresOnTheNearestAndTracksIt) {
    OpenMapAt(kCastle);
    ASSERT_TRUE(Until([&] { return Delivered(kCastleCell); }));
    UISearchMapPopup& popup = SearchMonsters(kNearestLevel);
    ASSERT_TRUE(Until([&] { return popup.firstSearchResultsNumber >= 0; }));
    EXPECT_GE(popup.firstSearchResultsNumber, 1);
    EXPECT_EQ(ViewCentre(), kNearestMonster);
    const std::string expected =
        fmt::format(R"({{"searchType":8,"searchLevel":{},"searchResults":{}}})", kNearestLevel,
                    popup.firstSearchResultsNumber);
    std::string body;
    ASSERT_TRUE(Until([&] { return (body = LastBody(kTracking)) == expected; })) << body;
}

TEST_F(MapSearchPomeloServer, ASearchWaitsForTheCastlesCellToArrive) {
    OpenMapAt({2000, 900});  // far from the castle: its cell is not subscribed
    ASSERT_TRUE(Until([&] { return !hub->ZoneMapStatus.empty(); }));
    ASSERT_FALSE(Delivered(kCastleCell));
    UISearchMapPopup& popup = SearchMonsters(kNearestLevel);
    app->Step(2);
    EXPECT_EQ(popup.firstSearchResultsNumber, -1);  // waiting, centred on the castle
    EXPECT_EQ(ViewCentre(), kCastle);
    ASSERT_TRUE(Until([&] { return popup.firstSearchResultsNumber >= 0; }));
    EXPECT_TRUE(Delivered(kCastleCell));
    EXPECT_GE(popup.firstSearchResultsNumber, 1);
    EXPECT_EQ(ViewCentre(), kNearestMonster);
}

}  // namespace
}  // namespace zolt::test
