// The 3D map around grid (100, 200) with its cache holding the 25 cells of the subscription,
// 64 records each (1,600): one controller frame on a still map and on a one-column move (each
// frame the map parent steps one grid unit east or back, so a column goes back to the pool and
// one comes from it), and the adding of one zone of 64 records into that cache (each replacing
// the record at its position). Counters: heap allocations per frame or per record, and tile
// objects made after the first build.
#include "AllocationCounter.h"
#include "MapZones.h"
#include "core/Game.h"
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapController.h"
#include "map/AR/PoolManager.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MonsterCacheResource.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace zolt;
using engine::GameObject;
using engine::Json;

// The records of one zone push, by kind.
std::vector<std::shared_ptr<MapCacheResource>> ZoneRecords(int cx, int cy) {
    // Kept in a named variable because zone and the lists read below point into it.
    const Json push = bench::ZonePush(cx, cy);
    const Json& zone = *push.Find("zoneSubscribe");
    std::vector<std::shared_ptr<MapCacheResource>> records;
    // A kind missing from the push is skipped. The make argument picks the record class, so the
    // result holds castles first, then resources, gatherings and monsters.
    const auto read = [&](std::string_view key, auto make) {
        if (const Json* list = zone.Find(key))
            for (const Json& element : list->Elements()) records.push_back(make(element));
    };
    read("castles", [](const Json& j) { return std::make_shared<CastleCacheResource>(j); });
    read("resources", [](const Json& j) { return std::make_shared<GatherPointCacheResource>(j); });
    read("gatherings", [](const Json& j) { return std::make_shared<GatheringCacheResource>(j); });
    read("monsters", [](const Json& j) { return std::make_shared<MonsterCacheResource>(j); });
    return records;
}

struct Map3D {
    // The app is the first member, so it exists before any object is created here and is destroyed
    // after the other members, which are plain pointers that own nothing.
    Map3D() : app(engine::ClockMode::Manual) {
        engine::Log::SetLevel(engine::LogLevel::Error);
        GameObject& root = GameObject::Create("AR Map");
        // The root stays inactive while components are added and wired, so the controller's
        // references and the pool's prefabs are all set before the tree becomes active.
        root.SetActive(false);
        auto* camera = root.AddChild("AR Camera").AddComponent<engine::Camera>();
        GameObject& container = root.AddChild("Map Container");
        parent = &container.AddChild("Map Parent");
        controller = root.AddComponent<AR::MapController>();
        controller->arCamera = camera;
        controller->mapContainer = &container;
        controller->mapParent = parent;
        controller->unusedAssetsContainer = &root.AddChild("Unused Assets");
        root.AddComponent<AR::GridHelperClass>();
        pool = root.AddComponent<AR::PoolManager>();
        pool->prefabs = {&AR::WorldTile::BuildTemplate};
        pool->prefabDetails = {{"Tile", "", AR::MapAssetType::EmptyTile}};
        cells = root.AddComponent<AR::CellSubscriptionManager>();
        root.SetActive(true);
        // Centred before the first frame, so that the first build of tiles already happens around
        // the place the benchmarks use.
        controller->CenterGridPosition({100, 200});
        app.Step();
        // With cells of 8 by 16 grid units, as in map_cache_bench.cpp, (100, 200) falls in cell
        // (12, 12), since 100 / 8 and 200 / 16 are both 12.5. The loops cover two cells on each
        // side of it.
        for (int cx = 10; cx <= 14; ++cx)
            for (int cy = 10; cy <= 14; ++cy)
                for (auto& record : ZoneRecords(cx, cy)) cells->AddMapCacheResource(record);
        // A further frame runs with the records in the cache, so the first frame after filling is
        // not measured.
        app.Step();
    }
    engine::App app;
    GameObject* parent = nullptr;
    AR::MapController* controller = nullptr;
    AR::PoolManager* pool = nullptr;
    AR::CellSubscriptionManager* cells = nullptr;
};

// Built on first use and shared by the three benchmarks, so each starts from whatever centre and
// cache the one before left.
Map3D& TheMap() {
    static Map3D map;
    return map;
}

void BM_StillFrame(benchmark::State& state) {
    Map3D& map = TheMap();
    // The column benchmark can leave the map at x = 101. Centring again and stepping once outside
    // the loop keeps that move out of the still frames.
    map.controller->CenterGridPosition({100, 200});
    map.app.Step();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The difference between two readings of a running count, so allocations made outside the
        // step are left out.
        const std::uint64_t before = bench::Allocations();
        map.app.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["tiles"] = static_cast<double>(map.controller->usedTiles.size());
    state.counters["cached"] = static_cast<double>(map.cells->CachedResources().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

void BM_OneColumnMove(benchmark::State& state) {
    Map3D& map = TheMap();
    map.controller->CenterGridPosition({100, 200});
    map.app.Step();
    // Remembered after the settling frame. If the pool has to clone during the loop, its last
    // clone becomes a different object.
    const GameObject* made = map.pool->LastClone();
    std::uint64_t allocations = 0;
    bool east = true;
    for (auto _ : state) {
        // The centre alternates between 101 and 100, so every pass is a real move of one column
        // and the map never drifts away from the cached cells. Centring is timed, but its
        // allocations are not counted, because the count is read after it.
        map.controller->CenterGridPosition({east ? 101.0f : 100.0f, 200});
        const std::uint64_t before = bench::Allocations();
        map.app.Step();
        allocations += bench::Allocations() - before;
        east = !east;
    }
    // A yes or no answer, not a number of objects: 0 means the last clone is still the same one.
    state.counters["new_tile_objects"] = map.pool->LastClone() == made ? 0 : 1;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneColumnMove)->Unit(benchmark::kMicrosecond);

void BM_AddZoneOf64(benchmark::State& state) {
    Map3D& map = TheMap();
    // Cell (12, 12) is already loaded, so the cache should not grow during the loop. The records
    // are made once, outside the timing, and the same pointers are added on every pass.
    const auto zone = ZoneRecords(12, 12);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        for (const auto& record : zone) map.cells->AddMapCacheResource(record);
        allocations += bench::Allocations() - before;
    }
    state.counters["cached"] = static_cast<double>(map.cells->CachedResources().size());
    state.counters["allocs_per_record"] = static_cast<double>(allocations) /
                                          static_cast<double>(state.iterations() * zone.size());
    // The rate is records per second, and inverting it gives seconds per record: 64,000 records in
    // 6.4 ms come out as 100 ns each.
    state.counters["per_record"] = benchmark::Counter(
        static_cast<double>(state.iterations() * zone.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AddZoneOf64)->Unit(benchmark::kMicrosecond);

}  // namespace
