// The 3D map's cell subscription against the real Pomelo test server (tests/server): in the 3D
// mode, opening the 3D view sends one subscribe of the cells around the castle without
// "firstSubscribe", castle neighbours first, and the zones come back to the 3D map (not to the
// 2D cache); closing sends one unsubscribe of them all with "lastUnsubscribe" and clears the 3D
// marches a frame later; the zones' castles and monsters are drawn on the 3D tiles, and a march
// travels over them to a castle that shines when it arrives. Zones that come after the close, or
// late for a dropped cell, leave nothing; a go-to after a close starts the 3D map afresh. In the
// 2D mode the 3D view sends nothing.
#include "core/GameManager.h"
#include "core/support/HubServerFixture.h"
#include "engine/RecordField.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/MapAsset.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/MapSlots.h"
#include "map/MonsterCacheResource.h"
#include "map/support/MapServerFixture.h"
#include "marches/AR/MarchObject.h"
#include "marches/MarchManager.h"
#include "marches/MarchesScene.h"
#include "session/PomeloClient.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"
#include "ui/UISwitchViewButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

constexpr std::string_view kSubscribe = "map.mapHandler.subscribe";
constexpr std::string_view kUnsubscribe = "map.mapHandler.unSubscribe";

int Id(int x, int y) {
    return x + 2048 * y;
}

// The canned castle (700, 380) is in cell (87, 23); the 3D rectangle of +-18 x +-26 tiles around
// it runs over cells 85 to 89 across and 22 to 25 down: its right, left, lower and upper
// neighbours first, then column by column.
std::vector<int> ExpectedZones() {
    std::vector<int> ids = {Id(88, 23), Id(86, 23), Id(87, 22), Id(87, 24)};
    for (int x = 85; x <= 89; ++x)
        for (int y = 22; y <= 25; ++y)
            if (std::find(ids.begin(), ids.begin() + 4, Id(x, y)) == ids.begin() + 4)
                ids.push_back(Id(x, y));
    return ids;
}

class Map3DCellsPomeloServer : public MapServerTest {
protected:
    void SetUp() override {
        MapServerTest::SetUp();
        if (HasFatalFailure()) return;
        MapHooks::ClearMarches = [this] { ++marchClears; };
        // The zone pushes the 3D map receives, by id.
        MapHooks::HandleOnMapEvent = [this](const Json& body) {
            if (const Json* zone = body.Find("zoneSubscribe"))
                zones3D.insert(GetField<std::int32_t>(*zone, "zoneId", -1));
        };
        engine::GameObject* root = hub->uiComponents->arKingdomView->FindDescendant("AR Map");
        ASSERT_NE(root, nullptr);
        cells = root->GetComponent<AR::CellSubscriptionManager>();
        ASSERT_NE(cells, nullptr);
    }
    void TearDown() override {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        MapServerTest::TearDown();
    }

    void Connect() {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        HubServerTest::Connect(options);
        if (HasFatalFailure()) return;
        CountMapPushes();
    }
    // The tile in use at the position shows the record the 3D cache holds there.
    bool Shown(engine::Vector2 at) const {
        const AR::MapController* controller = AR::MapController::Instance();
        const AR::WorldTile* tile = controller ? controller->GetWorldTile(at) : nullptr;
        const auto record = cells->GetMapCacheResourceForPosition(at);
        return tile && record && tile->GetCacheResource() == record;
    }
    UISwitchViewButton* ViewSwitch() const {
        engine::GameObject* button = hub->uiComponents->switchViewButton.get();
        return button ? button->GetComponent<UISwitchViewButton>() : nullptr;
    }
    void Switch3D(bool open) {
        cells->unsubcribeOnEnableOrDisable = true;
        hub->uiComponents->arKingdomView->SetActive(open);
    }

    AR::CellSubscriptionManager* cells = nullptr;
    std::set<int> zones3D;
    int marchClears = 0;
    engine::LogCapture log;
};

TEST_F(Map3DCellsPomeloServer, OpeningAndClosingTheThreeDimensionalMap) {
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    Connect();
    Switch3D(true);
    const std::vector<int> expected = ExpectedZones();
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return zones3D.size() == expected.size(); }, 20));
    EXPECT_EQ(zones3D, std::set<int>(expected.begin(), expected.end()));

    const Json subscribes = Requests(kSubscribe);
    ASSERT_EQ(subscribes.Find("requests")->Size(), 1u);
    const Json& first = *subscribes.Find("requests")->At(0);
    EXPECT_EQ(Zones(first), expected);
    EXPECT_EQ(first.Find("firstSubscribe"), nullptr);
    EXPECT_EQ(Requests(kUnsubscribe).Find("requests")->Size(), 0u);
    // The zones went to the 3D map, not to the 2D cache.
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
    EXPECT_EQ(cells->SubscribedCells().size(), expected.size());

    Switch3D(false);
    EXPECT_EQ(marchClears, 0);
    app->Step();
    EXPECT_EQ(marchClears, 1);
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Requests(kUnsubscribe).Find("requests")->Size() == 1u; }, 10));
    const Json unsubscribes = Requests(kUnsubscribe);
    const Json& last = *unsubscribes.Find("requests")->At(0);
    std::vector<int> dropped = Zones(last);
    std::vector<int> sorted = expected;
    std::sort(dropped.begin(), dropped.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(dropped, sorted);
    ASSERT_NE(last.Find("lastUnsubscribe"), nullptr);
    EXPECT_TRUE(last.Find("lastUnsubscribe")->IsTrue());
    EXPECT_EQ(unsubscribes.Find("zones")->Size(), 0u);
    EXPECT_TRUE(cells->SubscribedCells().empty());
    EXPECT_EQ(Requests(kSubscribe).Find("requests")->Size(), 1u);
}

// The zones reach the 3D cache and tiles through the controller's own handler.
TEST_F(Map3DCellsPomeloServer, TheZonesDrawTheirCastlesAndMonstersOnTheThreeDimensionalTiles) {
    MapSlots::Install();
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    Connect();
    Switch3D(true);
    AR::MapController* controller = AR::MapController::Instance();
    ASSERT_NE(controller, nullptr);
    // The canned castles near the player's: its own (700, 380), (696, 382) and (700, 382).
    const auto shown = [&](engine::Vector2 at) {
        const AR::WorldTile* tile = controller->GetWorldTile(at);
        const auto record = cells->GetMapCacheResourceForPosition(at);
        return tile && record && tile->GetCacheResource() == record;
    };
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return shown({700, 380}) && shown({696, 382}) && shown({700, 382}); },
        20));
    EXPECT_NE(std::dynamic_pointer_cast<CastleCacheResource>(
                  cells->GetMapCacheResourceForPosition({696, 382})),
              nullptr);
    // Level 10: the backdrop and the third castle model.
    const AR::WorldTile* castleTile = controller->GetWorldTile({696, 382});
    ASSERT_EQ(castleTile->usedAssets.size(), 2u);
    EXPECT_EQ(castleTile->usedAssets[1]->m_MapAssetType, AR::MapAssetType::Castle3);
    EXPECT_EQ(castleTile->castleDetailsContainer->playerLevel->text(), "10");
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
    // The monster at (702, 374), outside the first square, is drawn once the map moves to it.
    controller->CenterGridPosition({700, 376});
    app->Step();
    ASSERT_TRUE(shown({702, 374}));
    EXPECT_NE(std::dynamic_pointer_cast<MonsterCacheResource>(
                  cells->GetMapCacheResourceForPosition({702, 374})),
              nullptr);
    Switch3D(false);
}

// A march pushed with the map travels over the 3D tiles; when it arrives it goes back to the
// pool and the castle it went to shines three times.
TEST_F(Map3DCellsPomeloServer, AMarchTravelsOnTheThreeDimensionalMapAndItsTargetShines) {
    MapSlots::Install();
    MarchesScene::InstallSlots();
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    Connect();
    Switch3D(true);
    AR::MapController* controller = AR::MapController::Instance();
    ASSERT_NE(controller, nullptr);
    const auto target = [&]() -> AR::WorldTile* {
        AR::WorldTile* tile = controller->GetWorldTile({696, 382});
        return tile && !tile->usedAssets.empty() ? tile : nullptr;
    };
    ASSERT_TRUE(StepUntil(app->app(), [&] { return target() != nullptr; }, 20));
    Ask("map.testHandler.push",
        R"({"route": "onMap", "body": {"refreshMarch": {"id": 4242, "type": 1, "xStart": 700,
            "yStart": 380, "xFinish": 696, "yFinish": 382, "time_left": 2, "real_time": 2,
            "userId": 1048213, "updatedAt": "t1"}}})");
    MarchManager* manager = MarchManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(StepUntil(app->app(), [&] { return manager->FindMarch3D(4242) != nullptr; }, 20));
    AR::MarchObject* march = manager->FindMarch3D(4242);
    EXPECT_EQ(march->mapAssetType(), AR::MapAssetType::MarchAttack);
    EXPECT_EQ(march->gameObject().parent(), controller->MapParent());
    const engine::Vector3 start = march->gameObject().transform().localPosition();
    app->Step(15);
    EXPECT_TRUE(march->IsActive());
    EXPECT_NE(march->gameObject().transform().localPosition(), start);
    // Arrived and returned to the pool; then the target's models blink green three times.
    ASSERT_TRUE(StepUntil(app->app(), [&] { return manager->FindMarch3D(4242) == nullptr; }, 20));
    EXPECT_FALSE(march->gameObject().activeSelf());
    const auto green = [&] {
        const auto& materials = target()->usedAssets.front()->ObjectMaterials();
        return !materials.empty() && materials.front()->GetColor(AR::MapAsset::kColor).r < 0.2f;
    };
    int blinks = 0;
    bool wasGreen = false;
    for (int frame = 0; frame < 75; ++frame) {
        app->Step();
        if (green() && !wasGreen) ++blinks;
        wasGreen = green();
    }
    EXPECT_EQ(blinks, 3);
    Switch3D(false);
}

// Opened and closed in consecutive frames: the zones all arrive after the close and none stays.
TEST_F(Map3DCellsPomeloServer, OpeningAndClosingInConsecutiveFramesLeavesTheCacheEmpty) {
    MapSlots::Install();
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    Connect();
    Switch3D(true);
    app->Step();
    Switch3D(false);
    HandleEveryZoneAskedFor();
    app->Step(2);
    EXPECT_EQ(mapPushes.load(), static_cast<int>(ExpectedZones().size()));
    EXPECT_TRUE(cells->CachedResources().empty());
    EXPECT_TRUE(cells->SubscribedCells().empty());
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
    EXPECT_TRUE(log.Count("is not subscribed by the 3D map") > 0);

    // A zone late for a cell the open map has dropped is not kept either.
    Switch3D(true);
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return cells->SubscribedCells().size() == ExpectedZones().size(); },
        20));
    HandleEveryZoneAskedFor();
    PushLateZone(Id(83, 21));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({666, 342}), nullptr);
    for (const auto& record : cells->CachedResources()) {
        const auto& watched = cells->SubscribedCells();
        EXPECT_NE(std::find(watched.begin(), watched.end(), record->Cell()), watched.end());
    }
    Switch3D(false);
}

// After one open and close, a go-to near the castle (within half a cell of where the cells were
// last chosen) subscribes afresh, and the tiles show the fresh zones.
TEST_F(Map3DCellsPomeloServer, AGoToNearTheCastleAfterTheMapWasClosedShowsFreshZones) {
    MapSlots::Install();
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    Connect();
    UISwitchViewButton* views = ViewSwitch();
    ASSERT_NE(views, nullptr);
    ASSERT_TRUE(GameManager::inCityView);
    views->SwitchGameView();
    ASSERT_TRUE(StepUntil(app->app(), [&] { return Shown({700, 380}); }, 20));
    views->SwitchGameView();
    ASSERT_TRUE(StepUntil(
        app->app(),
        [&] { return GameManager::inCityView && cells->SubscribedCells().empty(); }, 20));
    EXPECT_TRUE(cells->CachedResources().empty());

    KnowTheCastlesKingdom();
    const engine::Vector3 display = Display({702, 384});
    hub->GoToMapCoordinates(static_cast<int>(display.x), static_cast<int>(display.y),
                            static_cast<int>(display.z));
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Shown({700, 380}) && Shown({700, 382}); }, 20));
    EXPECT_EQ(cells->SubscribedCells().size(), ExpectedZones().size());
    EXPECT_EQ(Requests(kSubscribe).Find("requests")->Size(), 2u);
    views->SwitchGameView();
    app->Step(3);
}

TEST_F(Map3DCellsPomeloServer, InTheTwoDimensionalModeTheThreeDimensionalMapSendsNothing) {
    Connect();
    Switch3D(true);
    app->Step(10);
    Switch3D(false);
    app->Step(10);
    EXPECT_EQ(Requests(kSubscribe).Find("requests")->Size(), 0u);
    EXPECT_EQ(Requests(kUnsubscribe).Find("requests")->Size(), 0u);
    EXPECT_TRUE(zones3D.empty());
}

}  // namespace
}  // namespace zolt::test
