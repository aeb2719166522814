// The report details of a large battle and a large fort rally, as a player opens them again and
// again from the list: a battle report with 50 items gained and both sides filled, and a won fort
// rally whose player share holds 30 loot rewards (31 cells with the experience), on the game
// scene with the test server's item catalogue; time and allocations per opening, and with the
// frame that destroys the rows the opening before made.
#include "comms/BattleReport.h"
#include "comms/FortReport.h"
#include "comms/UIReportDetails.h"
#include "comms/UIReports.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "ui/UIWindows.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "ServerScene.h"

namespace {

using namespace zolt;
using engine::Json;

// Ids cycle through 1000, 1001 and 1002 while the amounts rise from 1 to count, so a count of 4
// lists ids 1000, 1001, 1002, 1000 with amounts 1, 2, 3, 4. The comma is written before each entry
// but the first, and a count of 0 gives "[]".
std::string Entries(int count, const char* amountKey) {
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += fmt::format(R"({}{{"id": {}, "{}": {}}})", i ? "," : "", 1000 + i % 3, amountKey,
                            i + 1);
    return list + "]";
}

// Text that fails to parse becomes an empty object, so the report constructors get a value either
// way.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    return parsed.ok() ? std::move(parsed.value) : Json::Object();
}

// Shared body of the four benchmarks: fort picks which report is opened, and withFrame is handed
// on to the frame step. The scene and both records are built before the counting starts, so the
// loop holds just the opening and that step.
void Open(benchmark::State& state, bool fort, bool withFrame) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = bench::BuildServerScene(app);
    // Each link is tested before the next is followed, so a scene that came up without the tab
    // ends in SkipWithError below instead of a null dereference.
    UIReports* tab = hub && hub->uiWindows && hub->uiWindows->reports
                         ? hub->uiWindows->reports->gameObject().GetComponent<UIReports>()
                         : nullptr;
    UIReportDetails* details = tab ? tab->reportsScript.get() : nullptr;
    if (!details || !Game::Instance().User) {
        state.SkipWithError("no report details");
        return;
    }
    const int me = Game::Instance().User->Id();
    // Doubled braces are literal ones to fmt. {0} is used twice, for the attacker and for its one
    // member, so both carry the current user's id; {1} takes the 50 gained items.
    const auto battle = std::make_shared<const BattleReport>(Parse(fmt::format(
        R"({{"id": 1, "read": true, "type": "attack", "details": {{"battleAt": {{"x": 700, "y": 380}},
            "winner": "attacker", "targetType": "Player",
            "attacker": {{"id": {0}, "name": "Me", "location": {{"x": 600, "y": 300}},
              "initialTroopsAmount": 5000, "troopsLostAmount": 40, "powerLost": 12345,
              "hero": {{"level": 12, "xpEarned": 300, "xpBonus": 1}}, "itemsGained": {1},
              "resourcesGained": {{"1": 5000, "4": 1200}}, "members": [{{"player": {{"id": {0}}}}}]}},
            "defender": {{"id": 9, "name": "Foe", "allianceAcronym": "F",
              "location": {{"x": 700, "y": 380}}, "initialTroopsAmount": 800,
              "troopsKilledAmount": 300, "hero": {{"level": 4}}}}}}}})",
        me, Entries(50, "amount"))));
    // The two plain placeholders are filled in order: the user's id, then the 30 loot entries of
    // that same member.
    const auto rally = std::make_shared<const FortReport>(Parse(fmt::format(
        R"({{"id": 2, "read": true, "type": "rally", "details": {{"battleAt": {{"x": 760, "y": 420}},
            "winner": "attacker", "targetType": "Fort", "attacker": {{"powerLost": 300,
              "initialTroopsAmount": 100, "troopsInjuredAmount": 30, "members": [{{"player":
              {{"id": {}}}, "xpEarned": 100, "xpBonus": 1, "loot": {{"items": {}}}}}]}},
            "defender": {{"level": 3, "type": 1}}}}}})",
        me, Entries(30, "amount"))));
    std::size_t rows = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        if (fort) {
            details->ShowFortReport(rally);
            // Counted before the frame step, so the figure is what the opening itself leaves under
            // the grid; the last iteration's value is reported.
            rows = details->fortReport.lootItemsGrid->gameObject().childCount();
        } else {
            details->ShowBattleReport(battle);
            rows = details->battleReport.ItemsGainedGrid->gameObject().childCount();
        }
        bench::StepFrame(app, state, withFrame);
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_opening"] =
        static_cast<double>(bench::Allocations() - before) / calls;
    state.counters["rows"] = static_cast<double>(rows);
}

// BENCHMARK takes a function of the state alone, so these wrappers fix the two flags and give each
// variant its own name in the results.
void OpenBattleReport(benchmark::State& state) {
    Open(state, false, false);
}
void OpenBattleReportAndFrame(benchmark::State& state) {
    Open(state, false, true);
}
void OpenFortReport(benchmark::State& state) {
    Open(state, true, false);
}
void OpenFortReportAndFrame(benchmark::State& state) {
    Open(state, true, true);
}

BENCHMARK(OpenBattleReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenBattleReportAndFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenFortReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenFortReportAndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
