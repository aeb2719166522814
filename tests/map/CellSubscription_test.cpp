// The 2D map's cell subscription on the game scene: the rectangle around the view centre, the
// order of a subscribe request, the half-cell threshold of the frame check, the fresh start when
// the map opens after a view switch and the full stop when it closes, the rectangle cut at the
// world's edges, and the zone status that an unsubscription forgets with any late content. The requests themselves are read by the server tests; here each one
// leaves its "not sent" line (there is no connection).
#include "map/support/MapSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;

constexpr std::string_view kSubscribeSent = "Request to map.mapHandler.subscribe not sent";
constexpr std::string_view kUnsubscribeSent = "Request to map.mapHandler.unSubscribe not sent";

std::vector<int> Ids(const engine::Json& ids) {
    std::vector<int> out;
    for (const auto& id : ids.Elements()) out.push_back(std::stoi(id.Text()));
    return out;
}

// The 45 cells around grid (700, 1500), column by column, y ascending.
std::vector<Vector2> CellsAround700And1500() {
    std::vector<Vector2> cells;
    for (float x = 83; x <= 91; ++x)
        for (float y = 91; y <= 95; ++y) cells.push_back({x, y});
    return cells;
}

class CellSubscription : public MapSceneTest {};

TEST_F(CellSubscription, TheRectangleOfAnEightByEightViewHoldsFortyFiveCells) {
    EXPECT_EQ(CellSubscriptionManager::CellSize(), (Vector2{8, 16}));
    EXPECT_EQ(CellSubscriptionManager::BufferSize(), (Vector2{66, 64}));
    const auto rect = CellSubscriptionManager::RectForSubscriptionCells({700.9f, 1500.9f});
    EXPECT_EQ(rect[0], (Vector2{83, 95}));
    EXPECT_EQ(rect[1], (Vector2{91, 91}));

    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, true);
    EXPECT_EQ(CellSubscriptionManager::SubscribedCells(), CellsAround700And1500());
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 45);
    EXPECT_EQ(CellSubscriptionManager::currentGridRefferencePoint, (Vector2{700, 1500}));
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------fs"), 1u);
    EXPECT_EQ(log.Count(kUnsubscribeSent), 0u);

}

// Past an edge a cell's id names a cell of the far side ((-1, 23) is 47103, cell (2047, 22)), so
// the rectangle stops at the world's cells.
TEST_F(CellSubscription, AtTheWorldsEdgesTheRectangleStopsAtItsCells) {
    const struct {
        Vector2 at;
        Vector2 topLeft, bottomRight;
    } cases[] = {
        {{0, 0}, {0, 2}, {4, 0}},
        {{3, 380}, {0, 25}, {4, 21}},
        {{16383, 16383}, {2043, 1023}, {2047, 1021}},
        {{16380, 8}, {2043, 2}, {2047, 0}},
        {{700, 1500}, {83, 95}, {91, 91}},  // inside: as computed
    };
    for (const auto& c : cases) {
        CellSubscriptionManager::Reset();
        const auto rect = CellSubscriptionManager::RectForSubscriptionCells(c.at);
        EXPECT_EQ(rect[0], c.topLeft) << c.at.x << "," << c.at.y;
        EXPECT_EQ(rect[1], c.bottomRight) << c.at.x << "," << c.at.y;
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap(c.at, false);
        const auto& cells = CellSubscriptionManager::SubscribedCells();
        EXPECT_EQ(cells.size(), static_cast<std::size_t>((c.bottomRight.x - c.topLeft.x + 1) *
                                                         (c.topLeft.y - c.bottomRight.y + 1)));
        for (const Vector2 cell : cells) {
            EXPECT_TRUE(cell.x >= 0 && cell.x <= 2047 && cell.y >= 0 && cell.y <= 1023)
                << cell.x << "," << cell.y;
            const int id = CellSubscriptionManager::GetCellId(cell);
            EXPECT_TRUE(id >= 0 && id < 2048 * 1024) << id;
        }
    }
    // A view wholly outside the world (a wild position) holds no cell and drops what it had.
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({-5000, -5000}, false);
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0);
}

TEST_F(CellSubscription, ASubscribeSendsTheCastlesNeighboursFirst) {
    const struct {
        Vector2 castle;
        std::vector<int> first;
    } cases[] = {
        // Right, left, lower, upper neighbour of cell (87, 93), then the cells in column order.
        {{700, 1500}, {190552, 190550, 188503, 192599, 186451, 188499}},
        // At the rectangle's left edge the left neighbour is not there.
        {{664, 1500}, {190548, 188499, 192595, 186451, 190547, 194643}},
    };
    for (const auto& c : cases) {
        Game::Instance().User = std::make_shared<User>(
            ParseJson(fmt::format(R"({{"id": 1, "x": {}, "y": {}}})", c.castle.x, c.castle.y)));
        const std::vector<int> ids =
            Ids(CellSubscriptionManager::SubscribeZoneIds(CellsAround700And1500()));
        ASSERT_EQ(ids.size(), 45u);
        EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + c.first.size()), c.first)
            << c.castle.x;
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 45u);  // each cell once
    }
    // The castle's own cell keeps its column position: 22 cells stood before cell (87, 93), and
    // two neighbours came from behind it to the front.
    Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 1, "x": 700, "y": 1500})"));
    const auto ids = Ids(CellSubscriptionManager::SubscribeZoneIds(CellsAround700And1500()));
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 87 + 93 * 2048) - ids.begin(), 24);
}

TEST_F(CellSubscription, TheFrameCheckResubscribesPastHalfACell) {
    MapView().SetActive(true);  // no view switch pending: nothing sent on the opening
    std::vector<std::pair<Vector2, Vector2>> cleaned;
    MapHooks::CleanMarchesNotInView = [&](Vector2 topLeft, Vector2 bottomRight) {
        cleaned.push_back({topLeft, bottomRight});
    };
    const struct {
        Vector2 move;
        bool resubscribes;
    } cases[] = {
        {{4, 0}, false},  {{4.5f, 0}, true}, {{-4, 0}, false}, {{-4.5f, 0}, true},
        {{0, 8}, false},  {{0, 8.5f}, true}, {{0, -8}, false}, {{0, -8.5f}, true},
        {{3, -7}, false}, {{-5, 7}, true},
    };
    for (const auto& c : cases) {
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, false);
        cleaned.clear();
        const Vector2 centre = Vector2{700, 1500} + c.move;
        CentreOn(centre);
        Step();
        EXPECT_EQ(CellSubscriptionManager::currentGridRefferencePoint,
                  c.resubscribes ? centre : (Vector2{700, 1500}))
            << c.move.x << "," << c.move.y;
        ASSERT_EQ(cleaned.size(), c.resubscribes ? 1u : 0u);
        if (c.resubscribes) {
            const auto rect = CellSubscriptionManager::RectForSubscriptionCells(centre);
            EXPECT_EQ(cleaned[0], std::make_pair(rect[0], rect[1]));
        }
    }
    // The 2D grid's reference point, when there is one, decides instead of the view centre.
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, false);
    MapHooks::GridReferencePoint = [] { return Vector2{700, 1500}; };
    CentreOn({720, 1500});
    Step();
    EXPECT_EQ(CellSubscriptionManager::currentGridRefferencePoint, (Vector2{700, 1500}));
}

TEST_F(CellSubscription, AHalfCellMoveSendsOneUnsubscribeAndOneSubscribe) {
    CentreOn({700, 1500});
    OpenMap();
    log.Clear();
    CentreOn({708.5f, 1500});  // column 83 leaves, column 92 comes
    Step();
    EXPECT_EQ(log.Count(kUnsubscribeSent), 1u);
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------"), 0u);  // neither flag
    const auto& cells = CellSubscriptionManager::SubscribedCells();
    EXPECT_EQ(cells.size(), 45u);
    EXPECT_EQ(cells.front(), (Vector2{84, 91}));
    EXPECT_EQ(cells.back(), (Vector2{92, 95}));
    EXPECT_EQ(std::count(draws.begin(), draws.end(), "terrain cell 83,93"), 1);

    // Back again: column 83 is sent again, and no cell still inside is sent twice.
    CentreOn({700, 1500});
    Step();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector2{83, 91}), 1);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector2{92, 91}), 0);
    for (const Vector2 cell : CellsAround700And1500())
        EXPECT_EQ(std::count(cells.begin(), cells.end(), cell), 1) << cell.x << "," << cell.y;
}

TEST_F(CellSubscription, OpeningAfterAViewSwitchStartsAfreshAndClosingEndsIt) {
    // Left over from before the last loading: cells around (100, 100).
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({100, 100}, false);
    CellSubscriptionManager::AddMapCacheResource(
        std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 100, "y": 100})")));
    log.Clear();

    CentreOn({700, 1500});
    OpenMap();
    EXPECT_FALSE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
    EXPECT_EQ(CellSubscriptionManager::SubscribedCells(), CellsAround700And1500());
    EXPECT_EQ(Cached({100, 100}), nullptr);
    EXPECT_EQ(log.Count(kUnsubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------lu"), 0u);
    EXPECT_EQ(log.Count(kSubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------fs"), 1u);
    EXPECT_EQ(CellSubscriptionManager::Instance(),
              MapView().GetComponent<CellSubscriptionManager>());

    // Closed and opened without a view switch pending: the subscription stays, nothing is sent.
    log.Clear();
    MapView().SetActive(false);
    MapView().SetActive(true);
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 45);
    EXPECT_EQ(log.Count("Request to map."), 0u);

    CellSubscriptionManager::AddMapCacheResource(
        std::make_shared<CastleCacheResource>(ParseJson(R"({"x": 700, "y": 1500})")));
    draws.clear();
    CloseMap();
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0);
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
    EXPECT_EQ(draws.size(), 45u);  // every cell's tiles back to terrain
    EXPECT_EQ(log.Count(kUnsubscribeSent), 1u);
    EXPECT_EQ(log.Count("map-------lu"), 1u);
    EXPECT_FALSE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
    EXPECT_EQ(marchClears, 0);  // at the end of the frame
    Step();
    EXPECT_EQ(marchClears, 1);

    // The bottom loader counted up and down for every request.
    EXPECT_FALSE(hub->uiComponents->bottomLeftPreloader->activeSelf());
}

TEST_F(CellSubscription, OnlyThe2DViewSendsRequests) {
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, true);
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 45);
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({900, 1500}, false);
    EXPECT_EQ(log.Count("Request to map."), 0u);
    // The end of loading sets the pending reset.
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = false;
    hub->FinishedLoadingGameRoutine();
    EXPECT_TRUE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
}

TEST_F(CellSubscription, AnUnsubscribedCellsZoneIsForgottenAndItsLateContentDropped) {
    CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, true);
    const Vector2 cell{88, 93};
    const int id = CellSubscriptionManager::GetCellId(cell);
    MapPush("onMap", fmt::format(R"({{"zoneSubscribe": {{"castles": [{{"x": 705, "y": 1490}}],
                                                        "zoneId": {}}}}})",
                                 id));
    EXPECT_TRUE(hub->ZoneMapStatus.at(id));
    ASSERT_NE(Cached({705, 1490}), nullptr);

    CellSubscriptionManager::UnsubscribeTo(cell);
    EXPECT_FALSE(hub->ZoneMapStatus.contains(id));
    EXPECT_EQ(Cached({705, 1490}), nullptr);
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 44);

    // The same zone arriving late, after its cell was dropped: nothing of it stays, and the cell
    // does not read delivered. A march refresh beside it still lands.
    log.Clear();
    draws.clear();
    MapPush("onMap", fmt::format(R"({{"zoneSubscribe": {{"castles": [{{"x": 705, "y": 1490}}],
                                     "marches": [{{"id": 3}}], "zoneId": {}}},
                                     "refreshMarch": {{"id": 4}}}})",
                                 id));
    EXPECT_EQ(Cached({705, 1490}), nullptr);
    EXPECT_FALSE(hub->ZoneMapStatus.contains(id));
    EXPECT_EQ(marches, (std::vector<std::string>{R"({"id":4})"}));
    EXPECT_EQ(log.Count(fmt::format(
                  "Push onMap: zone {} is not subscribed by the 2D map; its content dropped", id)),
              1u);
    // A zone that names no cell is not a watched cell's either.
    MapPush("onMap", R"({"zoneSubscribe": {"castles": [{"x": 700, "y": 1500}]}})");
    EXPECT_EQ(Cached({700, 1500}), nullptr);
    EXPECT_EQ(log.Count(R"(Push onMap: a zone without "zoneId" for the 2D map)"), 1u);
    // A cell never delivered gets no entry.
    CellSubscriptionManager::UnsubscribeTo({87, 93});
    EXPECT_FALSE(hub->ZoneMapStatus.contains(CellSubscriptionManager::GetCellId({87, 93})));
}

}  // namespace
}  // namespace zolt::test
