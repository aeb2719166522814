// The report tab's rebuild of 500 mixed reports (the test server's 23 canned reports of all
// twenty types, repeated under new ids and times): the records, the rows from their templates,
// their texts and read looks, and the grid's order, which every unread update repeats while the
// tab is open. Alone, and with the frame that destroys the previous rows; time and allocations
// per rebuild.
#include "comms/UIReports.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "ui/UIWindows.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "ServerScene.h"

namespace {

using namespace zolt;
using engine::Json;

constexpr int kReports = 500;

Json MixedReports() {
    const Json canned = bench::ReadServerData("reports.json");
    Json reports = Json::Array();
    const Json* list = canned.Find("reports");
    if (!list || list->Empty()) return reports;
    for (int i = 0; i < kReports; ++i) {
        Json report = list->At(static_cast<std::size_t>(i) % list->Size())->Clone();
        report.Set("id", Json::Number(1000 + i));
        report.Set("timestamp", Json::String(fmt::format("2026-{:02}-{:02}T{:02}:{:02}:00.000Z",
                                                         1 + i % 12, 1 + i % 28, i % 24, i % 60)));
        reports.Push(std::move(report));
    }
    return reports;
}

void Rebuild(benchmark::State& state, bool withFrame) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = bench::BuildServerScene(app);
    UIReports* tab = hub && hub->uiWindows && hub->uiWindows->reports
                         ? hub->uiWindows->reports->gameObject().GetComponent<UIReports>()
                         : nullptr;
    if (!tab) {
        state.SkipWithError("no report tab");
        return;
    }
    hub->uiWindows->reports->gameObject().SetActive(true);
    app.Step();
    const Json reports = MixedReports();
    std::size_t rows = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        tab->OnUpdateReports(reports);
        rows = tab->grid->GetChildList().size();
        bench::StepFrame(app, state, withFrame);
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_rebuild"] =
        static_cast<double>(bench::Allocations() - before) / calls;
    state.counters["rows"] = static_cast<double>(rows);
}

void RebuildReports(benchmark::State& state) {
    Rebuild(state, false);
}
void RebuildReportsAndFrame(benchmark::State& state) {
    Rebuild(state, true);
}

BENCHMARK(RebuildReports)->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildReportsAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
