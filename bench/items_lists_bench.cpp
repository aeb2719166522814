// The item lists over the test server's catalogue (273 items, the canned player's 94 owned kinds
// and the store's prices) and over one ten times as wide (every item, price and count copied
// under nine more ids), time and allocations per call. Every item window's refresh asks for its
// lists again, and each list walks the whole catalogue, so their cost grows with its width.
#include "items/Item.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHandler.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "AllocationCounter.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

using namespace zolt;
using engine::Json;
using Category = ItemsHandler::ItemCategory;

Json ReadJson(const std::string& name) {
    std::ifstream in(std::string(ZOLT_TEST_DATA_DIR) + "/server/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = Json::Parse(text.str());
    return std::move(parsed.value);
}

// The table `width` times over: the copies under the ids plus 100000, 200000, ...
Json Widen(const Json* table, int width) {
    Json wide = Json::Object();
    if (!table) return wide;
    for (int copy = 0; copy < width; ++copy)
        for (const auto& member : table->Members())
            wide.Set(std::to_string(std::stoll(member.key) + 100000LL * copy),
                     member.value.Clone());
    return wide;
}

// The catalogue of the test server, `width` times as wide.
const ItemsHandler& Catalogue(int width) {
    static std::unique_ptr<ItemsHandler> made[11];
    auto& items = made[width];
    if (items) return *items;
    engine::Log::SetConsole(false);
    const Json config = ReadJson("config.json");
    const Json init = ReadJson("initGame.json");
    items = std::make_unique<ItemsHandler>();
    // The chests name their contents by the first copy's ids, as the catalogue's own do.
    items->ItemDetails(engine::Share(Widen(config.Find("gameItems"), width)));
    items->StoreItems(engine::Share(Widen(config.Find("storeItems"), width)));
    items->PlayerBlackMarketItems(
        engine::Share(Widen(config.Find("blackMarketStoreItems"), width)));
    items->PlayerItems = Widen(init.Find("msg")->Find("player")->Find("items"), width);
    return *items;
}

void Run(benchmark::State& state, const std::function<std::size_t(const ItemsHandler&)>& list) {
    const ItemsHandler& items = Catalogue(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        found = list(items);
        benchmark::DoNotOptimize(found);
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(bench::Allocations() - before) / calls;
    state.counters["items"] = static_cast<double>(found);
}

void OwnedSpecial(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) { return i.GetMyItems(Category::Special).size(); });
}
void OwnedByName(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) { return i.GetMyItems("lordXp").size(); });
}
void StoreSpeedUps(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) { return i.GetStoreItems(Category::Speedup).size(); });
}
void OwnedAndStoreResources(benchmark::State& state) {
    Run(state,
        [](const ItemsHandler& i) { return i.GetMyAndStoreItems(Category::Resource).size(); });
}
void OwnedAndStoreTreasures(benchmark::State& state) {
    Run(state,
        [](const ItemsHandler& i) { return i.GetMyAndStoreItems(Category::Tresure).size(); });
}
void ResearchSpeedUps(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) {
        return i.GetMyAndStoreItemsSpeedUp(SpeedUpItemType::Research).size();
    });
}
void BlackMarket(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) { return i.GetBlackMarketItems().size(); });
}
void TeleportItem(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) { return i.GetTeleportItem() ? std::size_t{1} : 0; });
}
void FoodForGold(benchmark::State& state) {
    Run(state, [](const ItemsHandler& i) {
        return static_cast<std::size_t>(i.GetResourceItemsForGold(4, 12850) > 0);
    });
}

}  // namespace

BENCHMARK(OwnedSpecial)->Arg(1)->Arg(10);
BENCHMARK(OwnedByName)->Arg(1)->Arg(10);
BENCHMARK(StoreSpeedUps)->Arg(1)->Arg(10);
BENCHMARK(OwnedAndStoreResources)->Arg(1)->Arg(10);
BENCHMARK(OwnedAndStoreTreasures)->Arg(1)->Arg(10);
BENCHMARK(ResearchSpeedUps)->Arg(1)->Arg(10);
BENCHMARK(BlackMarket)->Arg(1)->Arg(10);
BENCHMARK(TeleportItem)->Arg(1)->Arg(10);
BENCHMARK(FoodForGold)->Arg(1)->Arg(10);
