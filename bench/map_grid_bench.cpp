// The 2D map's tile window on a 1280 x 720 screen against a full cache of the cell subscription
// (the opening's 45 zones of 64 records around grid (700, 1500)): the first build of the window,
// a rebuild after the view moved 2 grid units (and back), and a still frame. The counters give
// the time and the heap allocations per placed tile (cache look-up, terrain rule, landmark
// distances, the drawing of its record) and how many tile objects a rebuild made.
#include "AllocationCounter.h"
#include "MapZones.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapPushes.h"
#include "services/GameScene.h"
#include "ui/UIComponents.h"
#include "session/PomeloManager.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

using zolt::CellSubscriptionManager;
using zolt::KingdomGridHandler;
using zolt::engine::Json;
using zolt::engine::Vector2;

using zolt::bench::ZonePush;

struct Map {
    Map() : app(zolt::engine::ClockMode::Manual) {
        zolt::engine::Log::SetLevel(zolt::engine::LogLevel::Error);
        zolt::engine::Device::SetScreenSize(1280, 720);
        zolt::GridHelperClass::Reset();
        zolt::engine::GameObject::Create("Managers").AddComponent<zolt::PomeloManager>();
        hub = zolt::GameScene::Build();
        app.Step();
        zolt::Game::Instance().User = std::make_shared<zolt::User>(
            Json::Parse(R"({"id": 1, "name": "Me", "x": 700, "y": 1500})").value);
        CellSubscriptionManager::SubscribeAndUnsubscribeFromMap({700, 1500}, true);
        const auto& routes = zolt::MapPushes::Routes();
        for (int cx = 83; cx <= 91; ++cx)
            for (int cy = 91; cy <= 95; ++cy)
                for (const auto& entry : routes)
                    if (entry.route == "onMap") entry.handler(ZonePush(cx, cy));
        grid = hub->uiComponents->kingdomView->GetComponent<KingdomGridHandler>();
        grid->SetEnabled(false);  // the benchmark moves the window itself
    }
    zolt::engine::App app;
    zolt::GameManager* hub = nullptr;
    KingdomGridHandler* grid = nullptr;
};

Map& TheMap() {
    static Map map;
    return map;
}

std::size_t TileObjects() {
    return zolt::engine::ObjectPool::Named(KingdomGridHandler::kPoolName).spawnedCount();
}

void BM_FirstBuild(benchmark::State& state) {
    Map& map = TheMap();
    std::size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A far-away window first: every tile of the next one is placed anew.
        map.grid->UpdateKingdomMap({5000, 5000});
        state.ResumeTiming();
        map.grid->UpdateKingdomMap({700, 1500});
        placed += map.grid->DisplayedTiles().size();
    }
    state.counters["tiles"] = static_cast<double>(map.grid->DisplayedTiles().size());
    state.counters["per_tile"] =
        benchmark::Counter(static_cast<double>(placed), benchmark::Counter::kIsRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMicrosecond);

void BM_RebuildAfterTwoUnits(benchmark::State& state) {
    Map& map = TheMap();
    map.grid->UpdateKingdomMap({700, 1500});
    const std::size_t objects = TileObjects();
    std::uint64_t allocations = 0;
    std::int64_t placed = 0;
    bool east = true;
    for (auto _ : state) {
        const std::uint64_t before = zolt::bench::Allocations();
        map.grid->UpdateKingdomMap({east ? 702.0f : 700.0f, 1500});
        allocations += zolt::bench::Allocations() - before;
        placed += 17;  // one column of each parity moves: 9 + 8 tiles
        east = !east;
    }
    state.counters["new_tile_objects"] = static_cast<double>(TileObjects() - objects);
    state.counters["allocs_per_tile"] =
        static_cast<double>(allocations) / static_cast<double>(placed > 0 ? placed : 1);
    state.counters["per_tile"] = benchmark::Counter(
        static_cast<double>(placed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildAfterTwoUnits)->Unit(benchmark::kMicrosecond);

void BM_StillFrame(benchmark::State& state) {
    Map& map = TheMap();
    map.grid->UpdateKingdomMap({700, 1500});
    map.grid->CenterGridPosition({700, 1500});
    map.grid->SetEnabled(true);
    for (auto _ : state) map.app.Step();
    map.grid->SetEnabled(false);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
