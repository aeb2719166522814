// Long lists on the game scene as a player meets them: opening a ranking, an event's winners and
// an item tab of 100, 1,000 and 10,000 rows (the rows built and their first frame run), dragging
// each list (one drag event and its frame), closing each (its rows cleared and destroyed), a live
// chat message in an open room, and the idle city and map frames. Time per open, close or frame;
// after the table, the growth of each open, drag and close over the row counts: the exponent k of
// N^k fitted to all counts, and from one count to the next.
#include "alliance/AllianceMember.h"
#include "comms/ChatMessage.h"
#include "comms/UIChat.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "items/ItemsHandler.h"
#include "items/UIItems.h"
#include "quests/GameEventHistory.h"
#include "quests/UIEventHistory.h"
#include "quests/UILeaderboardDetails.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ServerScene.h"

namespace {

using namespace zolt;
using engine::GameObject;
namespace w = engine::widgets;

engine::JsonPtr Shared(const std::string& text) {
    return engine::Share(engine::Json::Parse(text).value);
}

void Give(const char* user) {
    Game::Instance().User = std::make_shared<User>(engine::Json::Parse(user).value);
}

// One drag event on `view` and the frame after it, up and down by turns so the list stays
// inside its bounds.
struct Dragger {
    w::ScrollView* view = nullptr;
    float y = 0;
    int step = 0;
    void Begin() {
        w::PointerEvent e;
        view->Press(true, e);
    }
    void Once(engine::App& app) {
        w::PointerEvent e;
        y += (step++ / 20) % 2 == 0 ? 4.0f : -4.0f;
        e.world = {0, y, 0};
        view->Drag(e);
        app.Step();
    }
};

// --- the ranking window ---

struct Ranking {
    engine::App app{engine::ClockMode::Manual};
    GameManager* hub = nullptr;
    UILeaderboardDetails* details = nullptr;
    std::vector<AllianceMember> rows;

    explicit Ranking(int n) {
        hub = bench::BuildServerScene(app);
        Give(R"({"id": 7, "name": "Tester", "allianceId": 0})");
        UIWindow::Show(hub->uiWindows->leaderboardDetails.get(), true);
        app.Step(2);
        details = hub->uiWindows->leaderboardDetails->gameObject().GetComponent<UILeaderboardDetails>();
        for (int i = 0; i < n; ++i) {
            AllianceMember m;
            m.Name = fmt::format("Player {}", i);
            m.Value = 1000000 - i;
            m.Rank = static_cast<std::uint32_t>(i + 1);
            rows.push_back(m);
        }
    }
    void Open() {
        GameManager::UpdateLeaderboardDetails.Raise(rows);
        app.Step();
    }
    void Clear() {
        Utils::ClearChildren(&details->grid->gameObject());
        app.Step();
    }
    w::ScrollView* View() { return details->scrollView.get(); }
};



// --- the event history tab ---

struct History {
    engine::App app{engine::ClockMode::Manual};
    GameManager* hub = nullptr;
    UIEventHistory* history = nullptr;
    engine::JsonPtr event;

    explicit History(int n) {
        hub = bench::BuildServerScene(app);
        UIWindow::Show(hub->uiWindows->eventWindow.get(), true);
        GameObject* tab = hub->uiWindows->eventWindow->gameObject().Find("Event History");
        tab->SetActive(true);
        app.Step(2);
        history = tab->GetComponent<UIEventHistory>();
        std::string winners;
        for (int i = 0; i < n; ++i)
            winners += fmt::format(R"({}{{"rank": {}, "allianceAcronym": "WLF", "name": "P{}",
                "kingdomName": "K1", "items": [{{"id": 3005, "amount": 2}}]}})",
                                   i ? "," : "", i + 1, i);
        event = Shared(R"({"id": 41, "type": "killTroops", "startAt": "2027-01-08T08:00:00.000Z",
            "finishAt": "2027-01-10T08:00:00.000Z", "winners": [)" +
                       winners + "]}");
    }
    void Open() {
        history->DisplayEventsHistory(GameEventHistory(event));
        history->holderTable->Reposition();
        app.Step();
    }
    void Clear() {
        Utils::ClearChildren(&history->holderTable->gameObject());
        app.Step();
    }
    w::ScrollView* View() { return history->scrollView.get(); }
};



// --- the items window's resource tab ---

struct Items {
    engine::App app{engine::ClockMode::Manual};
    GameManager* hub = nullptr;
    UIItems* window = nullptr;

    explicit Items(int n) {
        hub = bench::BuildServerScene(app);
        std::string catalogue, owned;
        for (int i = 0; i < n; ++i) {
            catalogue += fmt::format(R"({}"{}": {{"category": "resources", "resourceType": {},
                "quantity": {}}})",
                                     i ? "," : "", 90000 + i, 1 + i % 5, 100 * (1 + i % 50));
            owned += fmt::format(R"({}"{}": {})", i ? "," : "", 90000 + i, 1 + i % 9);
        }
        Game& game = Game::Instance();
        game.Items->ItemDetails(Shared("{" + catalogue + "}"));
        game.Items->PlayerItems = engine::Json::Parse("{" + owned + "}").value;
        window = UIItems::instance.get();
        window->OpenStoreSide({});
        app.Step(4);
        Press(window->myItemsToggle.get());
        app.Step(3);
    }
    static void Press(w::Toggle* toggle) { toggle->OnClick(w::PointerEvent{}); }
    void Open() {
        Press(window->myItems->resourceItemsButton.get());
        app.Step(3);
    }
    void Clear() {
        Press(window->myItems->specialItemsButton.get());
        app.Step(3);
        // The rows go too, so that every open builds them as the tab's first showing does.
        if (auto* tab = window->TabLists(window->myItems.get())[1]; tab && tab->grid) {
            Utils::ClearChildren(&tab->grid->gameObject());
            app.Step();
        }
    }
    w::ScrollView* View() {
        auto* tab = window->TabLists(window->myItems.get())[1];
        return tab ? tab->scrollView.get() : nullptr;
    }
};



// --- the same measures for each list ---

// Rounds of one untimed step that sets the list up, then the timed one.
template <typename List>
void Rounds(benchmark::State& state, void (List::*setUp)(), void (List::*timed)()) {
    List list(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        (list.*setUp)();
        state.ResumeTiming();
        (list.*timed)();
    }
    state.SetComplexityN(state.range(0));
}

// Building the rows and their first frame; the clearing between two opens is not timed.
template <typename List>
void Open(benchmark::State& state) {
    Rounds<List>(state, &List::Clear, &List::Open);
}

// The list's clearing and its frame (the rows leave and are destroyed); the opening between two
// clears is not timed.
template <typename List>
void Close(benchmark::State& state) {
    Rounds<List>(state, &List::Open, &List::Clear);
}

template <typename List>
void Drag(benchmark::State& state) {
    List list(static_cast<int>(state.range(0)));
    list.Open();
    w::ScrollView* view = list.View();
    if (!view) {
        state.SkipWithError("no scroll view over the rows");
        return;
    }
    Dragger d{view};
    d.Begin();
    for (auto _ : state) d.Once(list.app);
    state.SetComplexityN(state.range(0));
}

// --- chat, idle frames ---

void LiveChatMessage(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = bench::BuildServerScene(app);
    Game& game = Game::Instance();
    Give(R"({"id": 1, "allianceId": 0})");
    game.IsKingdomChatJoined = true;
    auto message = [](std::uint64_t id) {
        return ChatMessage::Read(engine::Json::Parse(fmt::format(
            R"({{"channelId": "kingdomChannel", "message": {{"id": {}, "body": "Rally at #2:188:380",
            "timestamp": "2026-01-02T10:00:00.000Z", "playerName": "Bob", "playerId": 42}}}})", id)).value);
    };
    for (std::uint64_t i = 0; i < 30; ++i) game.KingdomChatHistory.push_back(message(1000 + i));
    hub->uiWindows->chat->gameObject().SetActive(true);
    app.Step();
    UIChat* chat = hub->uiScripts->uiChat.get();
    chat->kingdomToggle->SetValue(true);
    app.RunFor(1);
    std::uint64_t next = 100000;
    for (auto _ : state) {
        chat->OnChatMessage(message(next++));
        app.Step();
    }
}

void IdleCity(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    bench::BuildServerScene(app);
    app.Step(10);
    for (auto _ : state) app.Step();
}

void IdleMap(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = bench::BuildServerScene(app);
    Give(R"({"id": 1, "name": "Me", "x": 700, "y": 1500})");
    GameObject* switcher = hub->uiComponents->uiRoot->FindDescendant("Switch View Button");
    if (auto* view = switcher ? switcher->GetComponent<UISwitchViewButton>() : nullptr)
        view->OpenKingdomView();
    app.Step(10);
    for (auto _ : state) app.Step();
}

#define ROWS Arg(100)->Arg(1000)->Arg(10000)->Complexity()
BENCHMARK_TEMPLATE(Open, Ranking)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Drag, Ranking)->ROWS->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Close, Ranking)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Open, History)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Drag, History)->ROWS->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Close, History)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Open, Items)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Drag, Items)->ROWS->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Close, Items)->ROWS->Unit(benchmark::kMillisecond);
BENCHMARK(LiveChatMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleCity)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleMap)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The console table, then the growth of each benchmark run over several row counts.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    GrowthReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.complexity_n > 0 && !r.error_occurred)
                times_[r.run_name.function_name][static_cast<double>(r.complexity_n)] =
                    r.GetAdjustedRealTime();
    }
    void Finalize() override {
        std::ostream& out = GetOutputStream();
        for (const auto& [name, byRows] : times_) {
            if (byRows.size() < 2) continue;
            // Least squares on log time against log rows.
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            const double n = static_cast<double>(byRows.size());
            std::string steps;
            const std::pair<const double, double>* last = nullptr;
            for (const auto& point : byRows) {
                const double x = std::log(point.first), y = std::log(point.second);
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
                if (last)
                    steps += fmt::format("{}{:g} to {:g}: N^{:.2f}", steps.empty() ? "" : ", ",
                                         last->first, point.first,
                                         std::log(point.second / last->second) /
                                             std::log(point.first / last->first));
                last = &point;
            }
            const double k = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            out << fmt::format("growth {:<16} N^{:.2f} ({})\n", name, k, steps);
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, std::map<double, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
