// The 3D map's own cell subscription on the game scene: the rectangle of 5 x 5 cells around the
// view, the castle's neighbours first, the half-cell thresholds of the frame check, the fresh
// start when the 3D view opens and the full stop when it closes, nothing sent in the 2D mode,
// and its record cache apart from the 2D map's. Without a connection each request leaves its
// "not sent" line; the server test reads the requests themselves.
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/support/MapSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;

constexpr std::string_view kSubscribeSent = "Request to map.mapHandler.subscribe not sent";
constexpr std::string_view kUnsubscribeSent = "Request to map.mapHandler.unSubscribe not sent";

// The 25 cells around grid (100, 200), column by column, y ascending.
std::vector<Vector2> CellsAround100And200() {
    std::vector<Vector2> cells;
    for (float x = 10; x <= 14; ++x)
        for (float y = 10; y <= 14; ++y) cells.push_back({x, y});
    return cells;
}

class CellSubscription3D : public MapSceneTest {
protected:
    CellSubscription3D() {
        GameManager::ViewMapMode = ViewMapMode::Normal3D;
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 1, "name": "Me", "x": 100, "y": 200})"));
        engine::GameObject* root = View().FindDescendant("AR Map");
        EXPECT_NE(root, nullptr);
        if (!root) return;
        controller = root->GetComponent<AR::MapController>();
        cells = root->GetComponent<AR::CellSubscriptionManager>();
    }

    engine::GameObject& View() { return *hub->uiComponents->arKingdomView; }
    // What the view switch does in the 3D modes.
    void Open3D() {
        cells->unsubcribeOnEnableOrDisable = true;
        View().SetActive(true);
    }
    void Close3D() {
        cells->unsubcribeOnEnableOrDisable = true;
        View().SetActive(false);
    }

    AR::MapController* controller = nullptr;
    AR::CellSubscriptionManager* cells = nullptr;
};

TEST_F(CellSubscription3D, TheRectangleHoldsTwentyFiveCellsWithTheCastlesNeighboursFirst) {
    ASSERT_NE(cells, nullptr);
    controller->CenterGridPosition({100, 200});
    cells->unsubcribeOnEnableOrDisable = false;
    View().SetActive(true);  // no switch pending: nothing sent on the opening
    Step();
    EXPECT_EQ(log.Count("not sent"), 0u);
    EXPECT_EQ(cells->BufferSize(), (Vector2{36, 52}));
    const auto rect = cells->rectForSubscriptionCells({100.9f, 200.9f});
    EXPECT_EQ(rect[0], (Vector2{10, 14}));
    EXPECT_EQ(rect[1], (Vector2{14, 10}));
    EXPECT_EQ(AR::CellSubscriptionManager::GridToCell(100, 200), (Vector2{12, 12}));
    EXPECT_EQ(AR::CellSubscriptionManager::GetCellId({12, 12}), 24588);

    cells->SubscribeAndUnsubscribeFromMap({100, 200}, false);
    EXPECT_EQ(cells->SubscribedCells(), CellsAround100And200());
    EXPECT_EQ(cells->currentGridReferencePoint, (Vector2{100, 200}));
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------fs"), 0u);
    EXPECT_EQ(log.Count(kUnsubscribeSent), 0u);

    // The ids as sent: right, left, lower, upper neighbour of cell (12, 12), then column order;
    // (12, 12) keeps its place among the others.
    const engine::Json ids = CellSubscriptionManager::SubscribeZoneIds(CellsAround100And200());
    std::vector<int> sent;
    for (const auto& id : ids.Elements()) sent.push_back(std::stoi(id.Text()));
    const auto id = [](int x, int y) { return x + 2048 * y; };
    ASSERT_EQ(sent.size(), 25u);
    EXPECT_EQ(std::vector<int>(sent.begin(), sent.begin() + 5),
              (std::vector<int>{id(13, 12), id(11, 12), id(12, 11), id(12, 13), id(10, 10)}));
    EXPECT_EQ(std::find(sent.begin(), sent.end(), 24588) - sent.begin(), 14);

    // At the world's corner the rectangle stops at its cells: no id names a cell outside it.
    cells->SubscribeAndUnsubscribeFromMap({0, 0}, false);
    EXPECT_EQ(cells->SubscribedCells().front(), (Vector2{0, 0}));
    EXPECT_EQ(cells->SubscribedCells().size(), 3u * 2u);  // cells 0 to 2 across, 0 to 1 down
    EXPECT_EQ(log.Count(kUnsubscribeSent), 1u);
}

TEST_F(CellSubscription3D, TheFrameCheckResubscribesPastHalfACell) {
    ASSERT_NE(cells, nullptr);
    cells->unsubcribeOnEnableOrDisable = false;
    View().SetActive(true);
    Step();
    const struct {
        Vector2 move;
        bool resubscribes;
    } cases[] = {
        {{4, 0}, false},  {{5, 0}, true},  {{-4, 0}, false}, {{-5, 0}, true},
        {{0, 8}, false},  {{0, 9}, true},  {{0, -8}, false}, {{0, -9}, true},
        {{4, -8}, false}, {{-5, 8}, true},
    };
    for (const auto& c : cases) {
        controller->CenterGridPosition({100, 200});
        Step();
        cells->SubscribeAndUnsubscribeFromMap({100, 200}, false);
        log.Clear();
        const Vector2 view = Vector2{100, 200} + c.move;
        controller->CenterGridPosition(view);
        Step();
        EXPECT_EQ(cells->currentGridReferencePoint, c.resubscribes ? view : (Vector2{100, 200}))
            << c.move.x << "," << c.move.y;
        // A request (a subscribe, an unsubscribe or both) only with a new reference.
        EXPECT_EQ(log.Count("not sent") > 0, c.resubscribes) << c.move.x << "," << c.move.y;
    }
}

TEST_F(CellSubscription3D, OpeningAndClosingTheViewStartAndEndTheSubscription) {
    ASSERT_NE(cells, nullptr);
    Open3D();
    // The controller centred on the castle; the cells around it go out in the first frame, once
    // the grid has measured the view.
    EXPECT_TRUE(cells->SubscribedCells().empty());
    Step();
    EXPECT_EQ(cells->SubscribedCells(), CellsAround100And200());
    EXPECT_FALSE(cells->unsubcribeOnEnableOrDisable);
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);
    EXPECT_EQ(log.Count(kUnsubscribeSent), 0u);
    EXPECT_EQ(log.Count("map-------fs"), 0u);
    Step();
    EXPECT_EQ(controller->usedTiles.size(), 61u);
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);

    auto castle = std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 100, "y": 200})"));
    cells->AddMapCacheResource(castle);
    EXPECT_EQ(controller->GetWorldTile({100, 200})->GetCacheResource(), castle);
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), 0u);  // not the 2D cache

    log.Clear();
    Close3D();
    EXPECT_TRUE(cells->SubscribedCells().empty());
    EXPECT_EQ(cells->CachedResources().size(), 0u);
    EXPECT_EQ(log.Count(kUnsubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------lu"), 1u);
    // The tile keeps what it showed; the marches go one frame later.
    EXPECT_EQ(controller->GetWorldTile({100, 200})->GetCacheResource(), castle);
    EXPECT_EQ(marchClears, 0);
    Step();
    EXPECT_EQ(marchClears, 1);

    // Reopened and closed without the flag: nothing.
    log.Clear();
    marchClears = 0;
    View().SetActive(true);
    View().SetActive(false);
    Step();
    EXPECT_EQ(log.Count("not sent"), 0u);
    EXPECT_EQ(marchClears, 0);
}

TEST_F(CellSubscription3D, TheTwoDimensionalModeSendsNothingButKeepsTheBooks) {
    ASSERT_NE(cells, nullptr);
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    Open3D();
    Step();
    EXPECT_EQ(cells->SubscribedCells(), CellsAround100And200());
    cells->AddMapCacheResource(
        std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 81, "y": 200})")));
    controller->CenterGridPosition({108, 200});
    Step();
    // Column 10 went with its record, column 15 came.
    EXPECT_EQ(cells->SubscribedCells().front(), (Vector2{11, 10}));
    EXPECT_EQ(cells->SubscribedCells().back(), (Vector2{15, 14}));
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({81, 200}), nullptr);
    Close3D();
    EXPECT_TRUE(cells->SubscribedCells().empty());
    EXPECT_EQ(log.Count("not sent"), 0u);
    EXPECT_EQ(log.Count("map-------"), 0u);
}

TEST_F(CellSubscription3D, RecordsReplaceAndUpdateOnlyTheirOwnClass) {
    ASSERT_NE(cells, nullptr);
    View().SetActive(true);
    Step();
    auto point = std::make_shared<GatherPointCacheResource>(
        ParseJson(R"({"x": 100, "y": 200, "type": 1, "level": 2})"));
    cells->AddMapCacheResource(point);
    auto castle = std::make_shared<CastleCacheResource>(
        ParseJson(R"({"x": 100, "y": 200, "name": "Knight", "level": 4})"));
    cells->AddMapCacheResource(castle);
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({100, 200}), castle);
    EXPECT_EQ(cells->CachedResources().size(), 1u);

    const struct {
        const char* details;
        bool castleClass;
        bool updated;
    } cases[] = {
        {R"({"x": 100, "y": 200, "level": 3})", false, false},  // a gather point's update
        {R"({"x": 100, "level": 5})", true, false},             // no "y"
        {R"({"x": 101, "y": 200, "level": 5})", true, false},   // no record there
        {R"({"y": 200, "level": 5})", true, false},             // "x" read as -1
        {R"({"x": 100, "y": 200, "level": 7})", true, true},
    };
    for (const auto& c : cases) {
        const engine::Json details = ParseJson(c.details);
        const bool result = c.castleClass
                                ? cells->UpdateMapCacheResource<CastleCacheResource>(details)
                                : cells->UpdateMapCacheResource<GatherPointCacheResource>(details);
        EXPECT_EQ(result, c.updated) << c.details;
    }
    EXPECT_EQ(castle->Level, 7);
    EXPECT_EQ(controller->GetWorldTile({100, 200})->GetCacheResource(), castle);
    cells->RemoveMapCacheResourceForCell({12, 12});
    EXPECT_EQ(cells->GetMapCacheResourceForPosition({100, 200}), nullptr);
}

}  // namespace
}  // namespace zolt::test
