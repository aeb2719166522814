// The item combination search (`ItemsArranger::GetArrangement`) that the amount choosers run at
// most once a frame while the slider moves:
// - on the test server's inventories (each resource: nine store items from 1,000 to 1,500,000 and
//   six owned kinds with 2 to 30 units; lord experience, stamina and bookmark-slot items), for
//   wanted amounts from 1,000 to 5,000,000, owned searches and store searches within the canned
//   gold: thread CPU time per call (p50, p99, max), stop checks, levels and candidates per call (the caps are
//   1001 checks and 800 candidates), and a whole `ComputeList` of the resource chooser (both
//   searches and the preview rows) against a 16 ms frame;
// - on wide inventories (up to 50 kinds, counts up to 10,000, amounts up to 2,000,000,000), which
//   shows the bound that does not grow with the amount;
// - against an exact search over a seeded corpus of small inventories: overshoot, item count,
//   shortfall and amounts it could have covered but did not, reported, not asserted.
#include "ServerScene.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "items/ItemResource.h"
#include "items/ItemsArranger.h"
#include "items/ItemsHandler.h"
#include "items/UIResourcesItemsAmount.h"
#include "services/GameScene.h"
#include "ui/UIScripts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zolt;
using ItemList = ItemsHandler::ItemList;

// The calling thread's CPU time, in microseconds: per-call figures that a loaded, shared machine
// does not inflate with the time other programs take.
double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

constexpr std::int32_t kCannedGold = 12850;

// The game scene with the test server's configuration and player loaded.
struct Scene {
    Scene() : app(engine::ClockMode::Manual) {
        hub = bench::BuildServerScene(app);
        app.Step();
    }
    engine::App app;
    GameManager* hub = nullptr;
};

Scene& TheScene() {
    static Scene* scene = new Scene();
    return *scene;
}

ItemList Sorted(ItemList items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Quantity > b->Quantity; });
    return items;
}

ItemList OfResource(ItemList items, int type) {
    std::erase_if(items, [type](const auto& item) {
        const auto* typed = dynamic_cast<const ItemResource*>(item.get());
        return !typed || typed->Type != type;
    });
    return Sorted(std::move(items));
}

// The kinds of the server's data: owned and store lists of each.
struct Kind {
    ItemList owned, store;
};

std::vector<Kind> RealisticKinds() {
    TheScene();
    const ItemsHandler& handler = *Game::Instance().Items;
    std::vector<Kind> kinds;
    for (int type = 1; type <= 5; ++type)
        kinds.push_back({OfResource(handler.GetMyItems(ItemsHandler::ItemCategory::Resource), type),
                         OfResource(handler.GetStoreItems(ItemsHandler::ItemCategory::Resource), type)});
    for (const char* category : {"lordXp", "heroStamina", "bookmarkSlots"})
        kinds.push_back({Sorted(handler.GetMyItems(category)), Sorted(handler.GetStoreItems(category))});
    return kinds;
}

// 1,000 to 5,000,000, evenly on a log scale.
std::vector<std::uint32_t> RealisticAmounts() {
    std::vector<std::uint32_t> amounts;
    for (int i = 0; i < 48; ++i)
        amounts.push_back(static_cast<std::uint32_t>(std::lround(1000.0 * std::pow(5000.0, i / 47.0))));
    return amounts;
}

struct Figures {
    std::vector<double> micros;
    double checks = 0, nodes = 0, candidates = 0;
    double maxChecks = 0, maxCandidates = 0;
    std::size_t calls = 0;

    void Add(double us, const ItemsArranger& arranger) {
        micros.push_back(us);
        ++calls;
        checks += arranger.solveRuns();
        nodes += static_cast<double>(arranger.nodes());
        candidates += static_cast<double>(arranger.arrangements().size());
        maxChecks = std::max(maxChecks, static_cast<double>(arranger.solveRuns()));
        maxCandidates =
            std::max(maxCandidates, static_cast<double>(arranger.arrangements().size()));
    }
    void Report(benchmark::State& state) {
        if (micros.empty()) return;
        std::sort(micros.begin(), micros.end());
        const auto at = [&](double q) {
            return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = micros.back();
        const double n = static_cast<double>(calls);
        state.counters["checks_per_call"] = checks / n;
        state.counters["nodes_per_call"] = nodes / n;
        state.counters["candidates_per_call"] = candidates / n;
        state.counters["max_checks"] = maxChecks;
        state.counters["max_candidates"] = maxCandidates;
    }
};

// One search per iteration, cycling through every (kind, amount) pair.
void Searches(benchmark::State& state, const std::vector<Kind>& kinds,
              const std::vector<std::uint32_t>& amounts, bool buy, std::int32_t gold) {
    std::vector<std::unique_ptr<ItemsArranger>> arrangers;
    for (const Kind& kind : kinds)
        arrangers.push_back(std::make_unique<ItemsArranger>(buy ? kind.store : kind.owned, buy));
    Figures figures;
    std::size_t i = 0;
    for (auto _ : state) {
        ItemsArranger& arranger = *arrangers[i % arrangers.size()];
        const std::uint32_t wanted = amounts[(i / arrangers.size()) % amounts.size()];
        const double start = ThreadMicros();
        auto result = arranger.GetArrangement(wanted, buy ? gold : -1);
        const double end = ThreadMicros();
        benchmark::DoNotOptimize(result);
        figures.Add(end - start, arranger);
        ++i;
    }
    figures.Report(state);
}

void BM_SearchOwnedRealistic(benchmark::State& state) {
    Searches(state, RealisticKinds(), RealisticAmounts(), false, -1);
}
BENCHMARK(BM_SearchOwnedRealistic)->Iterations(48 * 8 * 10);

void BM_SearchStoreRealistic(benchmark::State& state) {
    Searches(state, RealisticKinds(), RealisticAmounts(), true, kCannedGold);
}
BENCHMARK(BM_SearchStoreRealistic)->Iterations(48 * 8 * 10);

// The chooser's whole search and rows, on the server's wood items.
void BM_ComputeListWood(benchmark::State& state) {
    Scene& scene = TheScene();
    UIResourcesItemsAmount* chooser = scene.hub->uiScripts->uiResourcesAmount.get();
    if (!chooser) {
        state.SkipWithError("no resource chooser in the scene");
        return;
    }
    chooser->selectedResource = 2;
    chooser->ShowResourcesAmount();
    const auto amounts = RealisticAmounts();
    std::vector<double> micros;
    std::size_t i = 0;
    for (auto _ : state) {
        const double start = ThreadMicros();
        chooser->ComputeList(amounts[i++ % amounts.size()]);
        micros.push_back(ThreadMicros() - start);
        state.PauseTiming();
        scene.app.Step();  // the old rows go at the frame's end
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
    state.counters["max_share_of_16ms_frame"] = micros.back() / 16000.0;
}
BENCHMARK(BM_ComputeListWood)->Iterations(48 * 5);

// --- wide inventories

ItemList MakeItems(const std::vector<std::uint32_t>& units, const std::vector<std::int32_t>& counts,
                   const std::vector<std::int32_t>& prices) {
    ItemList items;
    for (std::size_t k = 0; k < units.size(); ++k) {
        auto item = std::make_shared<Item>();
        item->Id = std::to_string(100 + k);
        item->Quantity = units[k];
        item->Amount = counts[k];
        item->GoldCost = prices[k];
        items.push_back(item);
    }
    return Sorted(std::move(items));
}

std::vector<Kind> WideKinds(int kinds, int width) {
    std::mt19937 random(20261228u + static_cast<unsigned>(width));
    std::vector<Kind> out;
    for (int n = 0; n < kinds; ++n) {
        std::vector<std::uint32_t> units;
        std::vector<std::int32_t> counts, prices;
        for (int k = 0; k < width; ++k) {
            units.push_back(std::uniform_int_distribution<std::uint32_t>(1, 2000000)(random));
            counts.push_back(std::uniform_int_distribution<std::int32_t>(1, 10000)(random));
            prices.push_back(std::uniform_int_distribution<std::int32_t>(1, 5000)(random));
        }
        const ItemList items = MakeItems(units, counts, prices);
        out.push_back({items, items});
    }
    return out;
}

std::vector<std::uint32_t> WideAmounts() {
    std::vector<std::uint32_t> amounts;
    for (int i = 0; i < 32; ++i)
        amounts.push_back(static_cast<std::uint32_t>(std::lround(1000.0 * std::pow(2000000.0, i / 31.0))));
    return amounts;
}

void BM_SearchOwnedWide(benchmark::State& state) {
    Searches(state, WideKinds(8, static_cast<int>(state.range(0))), WideAmounts(), false, -1);
}
BENCHMARK(BM_SearchOwnedWide)->Arg(10)->Arg(25)->Arg(50)->Iterations(32 * 8 * 2);

void BM_SearchStoreWide(benchmark::State& state) {
    Searches(state, WideKinds(8, static_cast<int>(state.range(0))), WideAmounts(), true,
             2000000000);
}
BENCHMARK(BM_SearchStoreWide)->Arg(10)->Arg(25)->Arg(50)->Iterations(32 * 8 * 2);

// --- against an exact search

struct Best {
    std::uint64_t total = 0;
    std::uint64_t items = 0;
    bool found = false;
};

// The exact best of owned items: the least overshoot among covering combinations (then the
// fewest items); without one, the largest total.
Best Exact(const std::vector<std::uint32_t>& units, const std::vector<std::int32_t>& counts,
           std::uint32_t wanted) {
    Best best;
    std::vector<std::int32_t> take(units.size(), 0);
    while (true) {
        std::uint64_t total = 0, items = 0;
        for (std::size_t k = 0; k < units.size(); ++k) {
            total += static_cast<std::uint64_t>(units[k]) * static_cast<std::uint64_t>(take[k]);
            items += static_cast<std::uint64_t>(take[k]);
        }
        const bool covers = total >= wanted;
        const bool bestCovers = best.found && best.total >= wanted;
        bool better = !best.found;
        if (!better && covers && !bestCovers) better = true;
        if (!better && covers && bestCovers)
            better = total < best.total || (total == best.total && items < best.items);
        if (!better && !covers && !bestCovers) better = total > best.total;
        if (better) best = {total, items, true};
        std::size_t k = 0;
        while (k < take.size() && take[k] == counts[k]) take[k++] = 0;
        if (k == take.size()) break;
        ++take[k];
    }
    return best;
}

void BM_QualityAgainstExact(benchmark::State& state) {
    static constexpr std::uint32_t kLadder[] = {1000,   5000,   10000,  50000,  100000,
                                                250000, 500000, 1000000, 1500000};
    double overshoot = 0, exactOvershoot = 0, itemsMore = 0, shortfall = 0;
    double missed = 0, cases = 0, worseOvershoot = 0;
    for (auto _ : state) {
        std::mt19937 random(7u);
        overshoot = exactOvershoot = itemsMore = shortfall = missed = cases = worseOvershoot = 0;
        for (int c = 0; c < 300; ++c) {
            const int width = std::uniform_int_distribution<int>(2, 5)(random);
            std::vector<std::uint32_t> units(std::begin(kLadder), std::end(kLadder));
            std::shuffle(units.begin(), units.end(), random);
            units.resize(static_cast<std::size_t>(width));
            std::vector<std::int32_t> counts;
            std::uint64_t all = 0;
            for (std::uint32_t unit : units) {
                counts.push_back(std::uniform_int_distribution<std::int32_t>(1, 8)(random));
                all += static_cast<std::uint64_t>(unit) * static_cast<std::uint64_t>(counts.back());
            }
            const auto wanted = static_cast<std::uint32_t>(std::uniform_int_distribution<std::uint64_t>(
                1000, std::min<std::uint64_t>(all + all / 10, 4000000000u))(random));
            ItemsArranger arranger(MakeItems(units, counts, std::vector<std::int32_t>(units.size(), 0)),
                                   false);
            const auto got = arranger.GetArrangement(wanted, -1);
            const Best exact = Exact(units, counts, wanted);
            std::uint64_t used = 0;
            for (const auto& step : got.Steps) used += step.AmountUsed;
            const bool gotCovers = got.TotalQuantity >= wanted;
            const bool exactCovers = exact.total >= wanted;
            cases += 1;
            if (exactCovers && !gotCovers) {
                missed += 1;
                shortfall += static_cast<double>(wanted - got.TotalQuantity) / wanted;
                continue;
            }
            if (gotCovers && exactCovers) {
                overshoot += static_cast<double>(got.TotalQuantity - wanted) / wanted;
                exactOvershoot += static_cast<double>(exact.total - wanted) / wanted;
                if (got.TotalQuantity > exact.total) worseOvershoot += 1;
                itemsMore += static_cast<double>(used) - static_cast<double>(exact.items);
            }
        }
        benchmark::DoNotOptimize(overshoot);
    }
    const double covered = cases - missed;
    state.counters["cases"] = cases;
    state.counters["covers_missed"] = missed;
    state.counters["mean_shortfall_when_missed_pct"] = missed > 0 ? 100 * shortfall / missed : 0;
    state.counters["mean_overshoot_pct"] = covered > 0 ? 100 * overshoot / covered : 0;
    state.counters["exact_mean_overshoot_pct"] = covered > 0 ? 100 * exactOvershoot / covered : 0;
    state.counters["cases_with_more_overshoot"] = worseOvershoot;
    state.counters["mean_items_more_than_exact"] = covered > 0 ? itemsMore / covered : 0;
}
BENCHMARK(BM_QualityAgainstExact)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
