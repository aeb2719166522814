// The march manager of the game scene in the 2D view with 100, 1,000 and 10,000 moving marches,
// the five forest travel types in turn (never reaching the forest, through it, out of it, into it,
// inside it) and the seven drawn march kinds: one frame of the scene (the manager's move and the
// lines' flowing dashes) per iteration, with its heap allocations and the time per march; and a
// burst of refreshes (a new "updatedAt" for every listed march) through `AddMarch`, per call.
// The same frame in the 3D view with 1,000 pooled 3D marches of the four kinds over the 3D map.
#include "AllocationCounter.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/WarZone.h"
#include "marches/MarchManager.h"
#include "marches/AR/MarchObject.h"
#include "services/GameScene.h"
#include "ui/UIComponents.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zolt;
using engine::Vector2;

struct Way {
    Vector2 from, to;
};

// Relative to the forest centre of the start's kingdom.
constexpr std::array<Way, 5> kWays = {{
    {{200, 200}, {260, 240}},   // never in the forest
    {{-120, 0}, {120, 10}},     // through it
    {{0, 0}, {120, 30}},        // out of it
    {{120, -30}, {0, 0}},       // into it
    {{-10, 5}, {10, -5}},       // inside it
}};
constexpr std::array<int, 7> kKinds = {1, 3, 4, 7, 11, 14, 6};

std::string MarchText(std::uint64_t id, int stamp) {
    const Vector2 centre = WarZone::GetCenterGridCoordinates(static_cast<std::int32_t>(id % 3));
    const Way& way = kWays[id % kWays.size()];
    return fmt::format(
        R"({{"id": {}, "type": {}, "xStart": {}, "yStart": {}, "xFinish": {}, "yFinish": {},
            "time_left": 1000000, "real_time": 1000000, "userId": 3, "updatedAt": "s{}"}})",
        id, kKinds[id % kKinds.size()], centre.x + way.from.x, centre.y + way.from.y,
        centre.x + way.to.x, centre.y + way.to.y, stamp);
}

struct Scene {
    explicit Scene(int marches, ViewMapMode mode = ViewMapMode::Normal2D)
        : app(engine::ClockMode::Manual) {
        engine::Log::SetConsole(false);
        app.SetTeardown(engine::Teardown::Silent);
        GameManager* hub = GameScene::Build();
        GameManager::ViewMapMode = mode;
        Game::Instance().User =
            std::make_shared<User>(engine::Json::Parse(R"({"id": 1, "name": "Me"})").value);
        if (mode != ViewMapMode::Normal2D && hub && hub->uiComponents &&
            hub->uiComponents->arKingdomView)
            hub->uiComponents->arKingdomView->SetActive(true);
        app.Step();
        manager = MarchManager::Instance();
        for (int i = 0; i < marches; ++i) {
            bodies.push_back(engine::Json::Parse(MarchText(static_cast<std::uint64_t>(i), 0)).value);
            refreshes.push_back(
                engine::Json::Parse(MarchText(static_cast<std::uint64_t>(i), 1)).value);
        }
        for (const engine::Json& body : bodies) manager->AddMarch(body);
        app.Step();
    }
    engine::App app;
    MarchManager* manager = nullptr;
    std::vector<engine::Json> bodies, refreshes;
};

// One frame of the scene per iteration; the heap allocations of them all.
std::uint64_t StepFrames(benchmark::State& state, Scene& scene) {
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        scene.app.Step();
        allocations += bench::Allocations() - before;
    }
    return allocations;
}

void BM_MarchesFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const std::uint64_t allocations = StepFrames(state, scene);
    const double frames = static_cast<double>(state.iterations());
    state.counters["marches"] = static_cast<double>(scene.manager->Marches().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_march"] = benchmark::Counter(
        frames * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MarchesFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AddMarchRefreshBurst(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        // Every listed march restarted from a record with a new stamp, then back.
        for (const engine::Json& body : flip ? scene.bodies : scene.refreshes)
            scene.manager->AddMarch(body);
        flip = !flip;
    }
    state.counters["per_add"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AddMarchRefreshBurst)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Marches3DFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), ViewMapMode::Normal3D);
    const std::uint64_t allocations = StepFrames(state, scene);
    const double frames = static_cast<double>(state.iterations());
    std::size_t travelling = 0;
    for (const auto& march : scene.manager->MArMarches())
        if (march && march->IsActive()) ++travelling;
    state.counters["marches"] = static_cast<double>(travelling);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_march"] = benchmark::Counter(
        frames * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Marches3DFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
