// Long lists and tables: one frame of a 1,000-row list under the placeholder optimiser with 8 rows
// on screen (every placeholder reads its corners at the end of the frame), with the heap
// allocations of a steady-state frame; and one relayout of a pivoted table of 200 children.
#include "AllocationCounter.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "ui/ContainerLoadOptimizer.h"
#include "ui/UITablePivot.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zolt;
using engine::GameObject;
namespace w = zolt::engine::widgets;

// Nothing moves the list between iterations, so each timed pass is one App::Step over a settled
// scene. Building the rows and the first ten frames stay outside the measurement.
void BM_LongListFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    engine::App app(engine::ClockMode::Manual, 1);
    app.SetTeardown(engine::Teardown::Silent);
    engine::Device::SetScreenSize(450, 800);
    ContainerLoadOptimizer::RegisterDummyTemplate();
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<w::Root>()->SetManualHeight(800);
    GameObject& container = GameObject::Create("Grid", &root);
    // With the root 800 units high, the view spans y from 400 down to -400. Row i is centred at
    // 350 - 100 * i, so row 0 covers 400 to 300, row 7 covers -300 to -400, and row 8 begins just
    // below the edge.
    container.transform().SetLocalPosition({0, 350, 0});
    for (int i = 0; i < 1000; ++i) {
        GameObject& row = GameObject::Create(std::to_string(i), &container);
        row.transform().SetLocalPosition({0, -100.0f * static_cast<float>(i), 0});
        row.AddComponent<w::Sprite>()->SetDimensions(400, 100);
    }
    container.AddComponent<ContainerLoadOptimizer>();
    app.Step(10);  // generation done, rows settled

    int active = 0;  // rows, not placeholders
    for (std::size_t i = 0; i < 1000; ++i) active += container.GetChild(i)->activeSelf();
    // Read after the setup and the count above, so that only the loop's own frames enter the
    // difference.
    const std::uint64_t before = bench::Allocations();
    for (auto _ : state) app.Step();
    // kAvgIterations divides the difference by the iteration count: 500 allocations over 100
    // frames report as 5.
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["children"] = static_cast<double>(container.childCount());
    state.counters["active"] = active;
    // The screen size is set through a static call, not on `app`, so it is put back here before
    // another benchmark runs.
    engine::Device::Reset();
}
BENCHMARK(BM_LongListFrame)->Unit(benchmark::kMicrosecond);

void BM_TablePivotReposition(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual, 1);
    app.SetTeardown(engine::Teardown::Silent);
    GameObject& root = GameObject::Create("Table");
    auto* table = root.AddComponent<UITablePivot>();
    table->columns = 4;
    table->pivot = UITablePivot::Pivot::Center;
    table->padding = {5, 5};
    for (int i = 0; i < 200; ++i) {
        GameObject& cell = GameObject::Create(std::to_string(i), &root);
        // Widths cycle through 80 to 140 and heights through 40 to 80. The periods 7 and 5 share
        // no factor, so sizes repeat only after 35 cells; cell 9 is 100 by 80.
        cell.AddComponent<w::Sprite>()->SetDimensions(80 + i % 7 * 10, 40 + i % 5 * 10);
        GameObject::Create("Label", &cell).AddComponent<w::Label>()->SetText("x");
    }
    // The first frame runs untimed; the loop then calls Reposition directly, with no frame in
    // between.
    app.Step();
    for (auto _ : state) {
        table->Reposition();
        // Makes the compiler treat memory as read here, so the relayout's writes can't be
        // optimised away.
        benchmark::ClobberMemory();
    }
    state.counters["children"] = static_cast<double>(table->children().size());
}
BENCHMARK(BM_TablePivotReposition)->Unit(benchmark::kMicrosecond);

}  // namespace
