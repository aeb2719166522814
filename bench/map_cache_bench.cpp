// The 2D map's record cache under the map's main road, on the game scene in the 2D view with an
// 8 x 8 tile view around grid (700, 1500): the opening's 45 zone pushes of 64 records each, a
// half-cell move there and back (a column of 5 cells dropped, its records gone, and the new
// column's 5 zones pushed), and the lookup of every tile of the 2D grid's window. Each runs with
// the cache at 1, 4 and 10 times the opening's 2,880 records (the extra ones in far cells), so
// the time per record shows whether it grows with the cache. No connection: the requests end at
// once.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/MapPushes.h"
#include "services/GameScene.h"
#include "session/PomeloManager.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using zolt::CellSubscriptionManager;
using zolt::engine::Json;
using zolt::engine::Vector2;

constexpr int kRecordsPerZone = 64;

// The zone push of one cell: 64 records, one on every tile of the cell, of every kind in turn.
Json ZonePush(int cx, int cy) {
    static const char* kinds[] = {"castles", "resources", "gatherings", "monsters"};
    std::string lists[4];
    int n = 0;
    for (int x = cx * 8; x < cx * 8 + 8; ++x)
        for (int y = cy * 16; y < cy * 16 + 16; ++y) {
            if ((x + y) % 2 != 0) continue;
            std::string& list = lists[n++ % 4];
            if (!list.empty()) list += ",";
            list += fmt::format(R"({{"x":{},"y":{},"id":{},"name":"Player {}","level":7,"type":1,)"
                                R"("quantity":5000,"resourceType":2,"allianceAcronym":"WLF"}})",
                                x, y, x * 16384 + y, n);
        }
    std::string text = R"({"zoneSubscribe":{)";
    for (int k = 0; k < 4; ++k) text += fmt::format(R"("{}":[{}],)", kinds[k], lists[k]);
    text += fmt::format(R"("zoneId":{}}}}})", cx + 2048 * cy);
    return Json::Parse(text).value;
}

struct Map {
    Map() : app(zolt::engine::ClockMode::Manual) {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Error);
        zolt::engine::Device::SetScreenSize(1536, 768);
        zolt::GridHelperClass::Reset();
        // The session without a connection: the cell requests end at once.
        zolt::engine::GameObject::Create("Managers").AddComponent<zolt::PomeloManager>();
        hub = zolt::GameScene::Build();
        app.Step();
        zolt::Game::Instance().User =
            std::make_shared<zolt::User>(Json::Parse(R"({"id": 1, "x": 700, "y": 1500})").value);
        for (int cx = 83; cx <= 92; ++cx)
            for (int cy = 91; cy <= 95; ++cy) zones[{cx, cy}] = ZonePush(cx, cy);
    }

    // The cache holds the opening's cells and (multiple - 1) times as many records far away.
    void Fill(int multiple) {
        CellSubscriptionManager::Reset();
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, true);
        for (int cx = 83; cx <= 91; ++cx)
            for (int cy = 91; cy <= 95; ++cy) Push(cx, cy);
        for (int i = 0; i < 45 * (multiple - 1); ++i)
            zolt::MapPushes::OnMap(ZonePush(1000 + i % 100, 500 + i / 100));
    }
    void Push(int cx, int cy) { zolt::MapPushes::OnMap(zones.at({cx, cy})); }

    zolt::engine::App app;
    zolt::GameManager* hub = nullptr;
    std::map<std::pair<int, int>, Json> zones;
};

Map& TheMap() {
    static Map* map = new Map();  // kept to the end: the scene outlives every benchmark
    return *map;
}

void BM_OpeningZones(benchmark::State& state) {
    Map& map = TheMap();
    map.Fill(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int cx = 83; cx <= 91; ++cx)
            for (int cy = 91; cy <= 95; ++cy) map.Push(cx, cy);
    state.SetItemsProcessed(state.iterations() * 45 * kRecordsPerZone);
    state.counters["cache"] =
        static_cast<double>(CellSubscriptionManager::CachedResources().size());
}
BENCHMARK(BM_OpeningZones)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_HalfCellMove(benchmark::State& state) {
    Map& map = TheMap();
    map.Fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({708.5f, 1500}, false);
        for (int cy = 91; cy <= 95; ++cy) map.Push(92, cy);
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, false);
        for (int cy = 91; cy <= 95; ++cy) map.Push(83, cy);
    }
    // Records dropped and pushed per iteration: two columns out, two in.
    state.SetItemsProcessed(state.iterations() * 4 * 5 * kRecordsPerZone);
    state.counters["cache"] =
        static_cast<double>(CellSubscriptionManager::CachedResources().size());
}
BENCHMARK(BM_HalfCellMove)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_LookupEveryTileOfTheView(benchmark::State& state) {
    Map& map = TheMap();
    map.Fill(static_cast<int>(state.range(0)));
    // The 2D grid's window around (700, 1500): 25 x 16 grid units, the tiles where x + y is even.
    std::vector<Vector2> tiles;
    for (int y = 1492; y <= 1508; ++y)
        for (int x = 688; x <= 712; ++x)
            if ((x + y) % 2 == 0) tiles.push_back({static_cast<float>(x), static_cast<float>(y)});
    std::size_t found = 0;
    for (auto _ : state)
        for (const Vector2 tile : tiles) {
            auto record = CellSubscriptionManager::GetMapCachedResourceForGridPosition(tile);
            found += record != nullptr;
            benchmark::DoNotOptimize(record);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tiles.size()));
    state.counters["tiles"] = static_cast<double>(tiles.size());
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LookupEveryTileOfTheView)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
