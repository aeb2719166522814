// The level plates' upgrade arrows (`GameManager::SetUpgradeArrowsForAvailableUpgrade`), which
// every refresh of the resources runs while the city shows: the game scene's 53 tiles all built
// (the test server's login city, its empty tiles given farms), on the test server's
// configuration. Time and heap allocations per call, once with every plate already right (the
// common case: no sprite changes, nothing allocated) and once with the builder taken and given
// back between calls, so that every plate changes each time.
#include "AllocationCounter.h"
#include "ServerScene.h"
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/BuildingsTypes.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/widgets/Sprite.h"
#include "services/GameScene.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace zolt;

// The game scene with the server's city logged in and every tile built.
struct City {
    City() : app(engine::ClockMode::Manual) {
        Game& game = Game::Instance();
        hub = bench::BuildServerScene(app);
        for (int tile = 0; tile < static_cast<int>(GameManager::kCityTiles); ++tile) {
            if (GameManager::buildingTiles[tile]) continue;
            auto farm = BuildingFactory::make(BuildingsTypes::FARM, tile);
            farm->SetLevel(3);
            GameManager::buildingTiles[tile] = farm;
            GameManager::SetBuildingTile(farm, tile, true, false);
        }
        // Resources enough for any level, so the buildings the next levels need decide.
        for (int type = 1; type <= 5; ++type) {
            auto amount = engine::Json::Parse(fmt::format(
                R"({{"type": {}, "amount": 2000000000, "updated_at": "2026-01-01T00:00:00.000Z",
                    "production": 0, "productionBonus": 0, "capacity": 4000000000,
                    "capacityBonus": 0}})",
                type));
            game.setResource(std::make_shared<Resource>(amount.value));
        }
        app.Step();
        // Both builders free, so the plates whose next level can be paid show the arrow; the
        // login's two constructions are kept to take them again.
        busy[0] = game.BuildingTimers[1];
        busy[1] = game.BuildingTimers[2];
        game.InitUpgradeTimers();
    }

    engine::App app;
    GameManager* hub = nullptr;
    std::shared_ptr<UpgradeBuildingTimer> busy[2];
};

City& TheCity() {
    static City* city = new City();
    return *city;
}

// The plates showing the arrow now.
int Arrows() {
    int arrows = 0;
    for (engine::GameObject* tile : GameManager::cityTiles)
        if (engine::GameObject* plate = tile ? tile->Find("Level") : nullptr)
            if (auto* sprite = plate->GetComponent<engine::widgets::Sprite>())
                arrows += sprite->spriteName() == "level_display_panel_arrow";
    return arrows;
}

void BM_UpgradeArrowsUnchanged(benchmark::State& state) {
    TheCity();
    GameManager::SetUpgradeArrowsForAvailableUpgrade();
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) GameManager::SetUpgradeArrowsForAvailableUpgrade();
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["arrows"] = Arrows();
}
BENCHMARK(BM_UpgradeArrowsUnchanged);

void BM_UpgradeArrowsAllChanging(benchmark::State& state) {
    const City& city = TheCity();
    Game& game = Game::Instance();
    bool taken = false;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        taken = !taken;
        game.BuildingTimers[1] = taken ? city.busy[0] : nullptr;
        game.BuildingTimers[2] = taken ? city.busy[1] : nullptr;
        const std::uint64_t before = bench::Allocations();
        state.ResumeTiming();
        GameManager::SetUpgradeArrowsForAvailableUpgrade();
        allocations += bench::Allocations() - before;
    }
    game.InitUpgradeTimers();
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UpgradeArrowsAllChanging);

}  // namespace
