// The 2D map's cell subscription against the real Pomelo test server (tests/server): opening the
// map sends one subscribe with "firstSubscribe" and the view's cells in their order, and the map
// backend's zones fill the cache with its canned records (tests/server/data/map.json); a
// half-cell move sends one unsubscribe and one subscribe; closing sends one unsubscribe with
// "lastUnsubscribe" and empties the cache; zones that come late for dropped cells, or after the
// close, leave nothing, over a scroll of a tile a frame and a go-to from the city alike; the
// rectangle stops at the world's edge; 200 tile refreshes handled in one frame, with the task
// queue full, all land.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "core/support/PushFixture.h"
#include "engine/Device.h"
#include "engine/RecordField.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "map/WorldTile.h"
#include "map/support/MapServerFixture.h"
#include "services/GameScene.h"
#include "session/PomeloClient.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using engine::Vector2;

constexpr std::string_view kSubscribe = "map.mapHandler.subscribe";
constexpr std::string_view kUnsubscribe = "map.mapHandler.unSubscribe";

// The castle of the canned player, (700, 380), is in cell (87, 23).
constexpr Vector2 kCastle{700, 380};

int Id(float x, float y) {
    return static_cast<int>(x) + 2048 * static_cast<int>(y);
}

// The ids of the 45 cells of an 8 x 8 view around the castle as a subscribe sends them: the
// castle cell's right, left, lower and upper neighbours, then column by column.
std::vector<int> ExpectedOpeningZones() {
    std::vector<int> ids = {Id(88, 23), Id(86, 23), Id(87, 22), Id(87, 24)};
    for (int x = 83; x <= 91; ++x)
        for (int y = 21; y <= 25; ++y) {
            const int id = Id(static_cast<float>(x), static_cast<float>(y));
            if (std::find(ids.begin(), ids.begin() + 4, id) == ids.begin() + 4) ids.push_back(id);
        }
    return ids;
}

const Json& CannedMap() {
    static const Json map = [] {
        std::ifstream in(std::string(ZOLT_TEST_DATA_DIR) + "/server/data/map.json");
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = Json::Parse(text.str());
        EXPECT_TRUE(parsed.ok());
        return std::move(parsed.value);
    }();
    return map;
}

class MapCellsPomeloServer : public MapServerTest {
protected:
    void SetUp() override {
        MapServerTest::SetUp();
        if (HasFatalFailure()) return;
        MapHooks::AddMarch = [this](const Json&) {
            ++marches;
            ++marchesListed;
        };
        MapHooks::ClearMarches = [this] {
            ++marchClears;
            marchesListed = 0;
        };
    }

    // The connection with, on the I/O thread, a count of the tile pushes as they arrive.
    void Connect() {
        PomeloClient::Options options;
        options.dispatch = Dispatch::IoThread;
        HubServerTest::Connect(options);
        if (HasFatalFailure()) return;
        client->on(
            "onRefreshTile", [this](const Json&) { ++tilePushes; }, Dispatch::IoThread);
        CountMapPushes();
    }

    // The map opened around the castle, as the view switch opens it, with every zone in.
    void OpenAroundTheCastle() {
        CentreOn(kCastle);
        SwitchMap(true);
        ASSERT_TRUE(StepUntil(
            app->app(), [&] { return Delivered(ExpectedOpeningZones()); }, 20));
    }
    // A closed map holds nothing: no cell, no record, no delivered zone, no march.
    void ExpectTheClosedMapEmpty() const {
        EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0);
        EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
        EXPECT_TRUE(hub->ZoneMapStatus.empty());
        EXPECT_EQ(marchesListed, 0);
    }

    static std::set<int> ClientZones() {
        std::set<int> ids;
        for (const Vector2 cell : CellSubscriptionManager::SubscribedCells())
            ids.insert(CellSubscriptionManager::GetCellId(cell));
        return ids;
    }
    std::set<int> ServerZones() {
        const std::vector<int> ids = Zones(Requests(kSubscribe));
        return {ids.begin(), ids.end()};
    }
    // The cells of the rectangle around the last subscription point, as the client computes it.
    static std::set<int> RectangleZones() {
        const auto [topLeft, bottomRight] = CellSubscriptionManager::RectForSubscriptionCells(
            CellSubscriptionManager::currentGridRefferencePoint);
        std::set<int> ids;
        for (float x = topLeft.x; x <= bottomRight.x; ++x)
            for (float y = bottomRight.y; y <= topLeft.y; ++y) ids.insert(Id(x, y));
        return ids;
    }
    // No cached record, and no zone marked delivered, outside the subscribed cells.
    static int StrayRecords() {
        const auto& cells = CellSubscriptionManager::SubscribedCells();
        int stray = 0;
        for (const auto& record : CellSubscriptionManager::CachedResources())
            if (std::find(cells.begin(), cells.end(), record->Cell()) == cells.end()) ++stray;
        return stray;
    }
    int StrayDeliveries() const {
        const std::set<int> watched = ClientZones();
        int stray = 0;
        for (const auto& [id, delivered] : hub->ZoneMapStatus)
            if (!watched.contains(id)) ++stray;
        return stray;
    }


    void CentreOn(Vector2 grid) {
        const engine::Vector3 world = GridHelperClass::GridToWorld(grid);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
    }
    void SwitchMap(bool open) {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        KingdomGridHandler::refreshOnEnable = open;
        hub->uiComponents->kingdomView->SetActive(open);
    }
    // Every zone in `ids` delivered.
    bool Delivered(const std::vector<int>& ids) const {
        for (const int id : ids) {
            const auto found = hub->ZoneMapStatus.find(id);
            if (found == hub->ZoneMapStatus.end() || !found->second) return false;
        }
        return true;
    }

    // Every record of the canned zones in the cache at its position, of its kind; the count of
    // the zones' marches.
    int ExpectCannedRecords(const std::vector<int>& ids) {
        const Json* zones = CannedMap().Find("zones");
        const std::pair<std::string_view, std::type_index> kinds[] = {
            {"castles", typeid(CastleCacheResource)},
            {"resources", typeid(GatherPointCacheResource)},
            {"gatherings", typeid(GatheringCacheResource)},
            {"monsters", typeid(MonsterCacheResource)},
            {"forts", typeid(MonsterFortCacheResource)},
            {"wonders", typeid(WonderCacheResource)}};
        int zoneMarches = 0;
        for (const int id : ids) {
            const Json* zone = zones ? zones->Find(std::to_string(id)) : nullptr;
            if (!zone) continue;
            if (const Json* list = zone->Find("marches"))
                zoneMarches += static_cast<int>(list->Size());
            for (const auto& [key, kind] : kinds) {
                const Json* list = zone->Find(key);
                if (!list) continue;
                for (const Json& record : list->Elements()) {
                    const Vector2 at{static_cast<float>(GetField<std::int32_t>(record, "x")),
                                     static_cast<float>(GetField<std::int32_t>(record, "y"))};
                    const auto cached =
                        CellSubscriptionManager::GetMapCachedResourceForGridPosition(at);
                    ++records;
                    if (!cached) {
                        ADD_FAILURE() << key << " at " << at.x << "," << at.y << " not cached";
                        continue;
                    }
                    const MapCacheResource& held = *cached;
                    EXPECT_EQ(std::type_index(typeid(held)), kind) << key << " " << at.x;
                }
            }
        }
        return zoneMarches;
    }

    std::atomic<int> tilePushes{0};
    int marches = 0;
    int marchesListed = 0;  // since the last clearing
    int marchClears = 0;
    int records = 0;
    engine::LogCapture log;
};

TEST_F(MapCellsPomeloServer, OpeningMovingAndClosingTheMap) {
    Connect();
    CentreOn(kCastle);
    SwitchMap(true);
    const std::vector<int> opening = ExpectedOpeningZones();
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Delivered(opening); }, 20));

    Json subscribes = Requests(kSubscribe);
    ASSERT_EQ(subscribes.Find("requests")->Size(), 1u);
    const Json& first = *subscribes.Find("requests")->At(0);
    EXPECT_EQ(Zones(first), opening);
    ASSERT_NE(first.Find("firstSubscribe"), nullptr);
    EXPECT_TRUE(first.Find("firstSubscribe")->IsTrue());
    EXPECT_EQ(Requests(kUnsubscribe).Find("requests")->Size(), 0u);
    const int zoneMarches = ExpectCannedRecords(opening);
    EXPECT_GT(records, 100);  // the canned map is not empty around the castle
    EXPECT_EQ(marches, zoneMarches);
    EXPECT_EQ(CellSubscriptionManager::CachedResources().size(), static_cast<std::size_t>(records));
    // The player's own castle, as the map backend has it.
    const auto castle = std::dynamic_pointer_cast<CastleCacheResource>(
        CellSubscriptionManager::GetMapCachedResourceForGridPosition(kCastle));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->OwnerID(), 1048213);
    EXPECT_TRUE(castle->HasShield);
    // The 2D grid drew it on the castle's tile.
    ASSERT_NE(KingdomGridHandler::Instance(), nullptr);
    const WorldTile* tile = KingdomGridHandler::Instance()->GetWorldTile(kCastle);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsKingdom());
    EXPECT_EQ(tile->cacheResource, castle);
    EXPECT_TRUE(tile->shieldSprite->gameObject().activeSelf());

    // Half a cell and a bit east: column 83 leaves, column 92 comes.
    CentreOn({708.5f, 380});
    std::vector<int> column92;
    for (int y = 21; y <= 25; ++y) column92.push_back(Id(92, static_cast<float>(y)));
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Delivered(column92); }, 20));
    subscribes = Requests(kSubscribe);
    ASSERT_EQ(subscribes.Find("requests")->Size(), 2u);
    const Json& second = *subscribes.Find("requests")->At(1);
    EXPECT_EQ(Zones(second), column92);
    EXPECT_EQ(second.Find("firstSubscribe"), nullptr);
    Json unsubscribes = Requests(kUnsubscribe);
    ASSERT_EQ(unsubscribes.Find("requests")->Size(), 1u);
    const Json& dropped = *unsubscribes.Find("requests")->At(0);
    std::vector<int> column83;
    for (int y = 21; y <= 25; ++y) column83.push_back(Id(83, static_cast<float>(y)));
    EXPECT_EQ(Zones(dropped), column83);
    EXPECT_EQ(dropped.Find("lastUnsubscribe"), nullptr);
    for (const auto& record : CellSubscriptionManager::CachedResources())
        EXPECT_NE(record->Cell().x, 83.0f);
    for (const int id : column83) EXPECT_FALSE(hub->ZoneMapStatus.contains(id));

    // A zone of the dropped column arriving late (its castle, resource and march were in flight
    // as the cell left): nothing of it is kept, and the cell does not read delivered.
    const int marchesBefore = marches;
    PushLateZone(Id(83, 21));
    EXPECT_EQ(StrayRecords(), 0);
    EXPECT_FALSE(hub->ZoneMapStatus.contains(Id(83, 21)));
    EXPECT_EQ(marches, marchesBefore);
    EXPECT_EQ(log.Count(fmt::format(
                  "Push onMap: zone {} is not subscribed by the 2D map; its content dropped",
                  Id(83, 21))),
              1u);

    // Closing: one unsubscribe of all 45 with "lastUnsubscribe"; nothing is left.
    SwitchMap(false);
    app->Step();
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return Requests(kUnsubscribe).Find("requests")->Size() == 2u; }, 10));
    unsubscribes = Requests(kUnsubscribe);
    const Json& last = *unsubscribes.Find("requests")->At(1);
    EXPECT_EQ(Zones(last).size(), 45u);
    ASSERT_NE(last.Find("lastUnsubscribe"), nullptr);
    EXPECT_TRUE(last.Find("lastUnsubscribe")->IsTrue());
    EXPECT_EQ(unsubscribes.Find("zones")->Size(), 0u);
    EXPECT_TRUE(CellSubscriptionManager::CachedResources().empty());
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0);
    EXPECT_EQ(marchClears, 1);
    EXPECT_EQ(log.Count("map-------fs"), 1u);
    EXPECT_EQ(log.Count("map-------lu"), 1u);
    EXPECT_TRUE(hub->ZoneMapStatus.empty());

    // The castle's zone arriving after the close leaves the closed map empty.
    PushLateZone(Id(87, 23));
    ExpectTheClosedMapEmpty();
}

// Opened and closed in consecutive frames: every zone of the opening arrives after the close,
// and none of them is kept.
TEST_F(MapCellsPomeloServer, OpeningAndClosingInConsecutiveFramesLeavesTheMapEmpty) {
    Connect();
    CentreOn(kCastle);
    SwitchMap(true);
    app->Step();
    SwitchMap(false);
    HandleEveryZoneAskedFor();
    app->Step(2);
    EXPECT_EQ(mapPushes.load(), 45);
    EXPECT_EQ(marchClears, 1);
    ExpectTheClosedMapEmpty();
}

// A scroll of one tile a frame over 400 tiles, around the castle where the canned map is full:
// after every frame the cache holds only records of subscribed cells, and once the view rests
// the client's cells, the server's zones and the rectangle are one set. Nothing is left after
// the close.
TEST_F(MapCellsPomeloServer, AOneTilePerFrameScrollKeepsOnlyTheWatchedCellsRecords) {
    Connect();
    OpenAroundTheCastle();
    Vector2 at = kCastle;
    const Vector2 legs[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int strayFrames = 0;
    for (int tile = 0; tile < 400; ++tile) {
        at = at + legs[(tile / 50) % 4];
        CentreOn(at);
        app->Step();
        if (StrayRecords() > 0 || StrayDeliveries() > 0) ++strayFrames;
    }
    EXPECT_EQ(strayFrames, 0);
    EXPECT_GT(Requests(kUnsubscribe).Find("requests")->Size(), 10u);  // it did move cells
    HandleEveryZoneAskedFor();
    EXPECT_EQ(StrayRecords(), 0);
    EXPECT_EQ(ClientZones(), RectangleZones());
    EXPECT_EQ(ServerZones(), ClientZones());
    EXPECT_GT(CellSubscriptionManager::CachedResources().size(), 0u);

    SwitchMap(false);
    app->Step();
    HandleEveryZoneAskedFor();
    ExpectTheClosedMapEmpty();
}

// At the world's left edge the view's rectangle runs past column 0; what is subscribed stops
// there, so no id names a cell of the far side.
TEST_F(MapCellsPomeloServer, AViewAtTheWorldsEdgeSubscribesNoCellOutsideIt) {
    Connect();
    OpenAroundTheCastle();
    CentreOn({3, 380});
    app->Step(2);
    HandleEveryZoneAskedFor();
    std::set<int> expected;
    for (int x = 0; x <= 4; ++x)
        for (int y = 21; y <= 25; ++y) expected.insert(Id(static_cast<float>(x), static_cast<float>(y)));
    EXPECT_EQ(ClientZones(), expected);
    EXPECT_EQ(ServerZones(), expected);
    const Json subscribes = Requests(kSubscribe);
    for (const Json& request : subscribes.Find("requests")->Elements())
        for (const int id : Zones(request)) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 2048 * 1024);
        }
    EXPECT_FALSE(ServerZones().contains(Id(2047, 22)));  // what cell (-1, 23) would name
    SwitchMap(false);
}

// A coordinate link tapped in the city: the map opens around the castle and jumps away before
// the castle's zones arrive. Only the records of the cells around the target stay.
TEST_F(MapCellsPomeloServer, AGoToFromTheCityKeepsOnlyTheTargetsRecords) {
    Connect();
    KnowTheCastlesKingdom();
    ASSERT_TRUE(GameManager::inCityView);
    const Vector2 target{532, 360};
    const engine::Vector3 display = Display(target);
    hub->GoToMapCoordinates(static_cast<int>(display.x), static_cast<int>(display.y),
                            static_cast<int>(display.z));
    ASSERT_TRUE(StepUntil(
        app->app(), [&] { return CellSubscriptionManager::currentGridRefferencePoint == target; },
        20));
    HandleEveryZoneAskedFor();
    app->Step(2);
    EXPECT_EQ(StrayRecords(), 0);
    EXPECT_EQ(StrayDeliveries(), 0);
    EXPECT_EQ(ClientZones(), RectangleZones());
    EXPECT_EQ(ServerZones(), ClientZones());
    EXPECT_GT(CellSubscriptionManager::CachedResources().size(), 0u);  // the target's records
    EXPECT_GT(Requests(kUnsubscribe).Find("requests")->Size(), 0u);   // the castle's cells left
    const std::set<int> watched = ClientZones();
    EXPECT_TRUE(Delivered({watched.begin(), watched.end()}));
    SwitchMap(false);
}

TEST_F(MapCellsPomeloServer, TwoHundredTileRefreshesInOneFrameWithAFullQueueAllLand) {
    Connect();
    constexpr int kPushes = 200;
    for (int i = 0; i < kPushes; ++i)
        client->request(
            "map.testHandler.push",
            ParseJson(fmt::format(
                R"({{"route": "onRefreshTile", "body": {{"castle": {{"x": {}, "y": 1000, "id": {}, "level": 3}}}}}})",
                2 * i, i + 1)),
            {}, Dispatch::IoThread);
    // No frame runs until every push has arrived: their handlers all run in one frame's drain.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tilePushes.load() < kPushes && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(tilePushes.load(), kPushes);
    while (GameManager::TaskQueue().Count() < GameManager::TaskQueue().limit())
        GameManager::TaskQueue().Schedule([] {});
    app->Step();
    ASSERT_EQ(CellSubscriptionManager::CachedResources().size(), static_cast<std::size_t>(kPushes));
    for (int i = 0; i < kPushes; ++i) {
        const auto record = CellSubscriptionManager::GetMapCachedResourceForGridPosition(
            {static_cast<float>(2 * i), 1000});
        ASSERT_NE(record, nullptr) << i;
        EXPECT_EQ(record->OwnerID(), i + 1);
    }
}

}  // namespace
}  // namespace zolt::test
