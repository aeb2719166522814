// The inbox's load of 200 conversations and 200 system messages (the test server's canned mail,
// repeated under new ids and times): the records, the rows from their templates, their texts and
// read looks, and the grid's order at the end of the frame, then select-all over the rows and
// back, the path of a long mail list. Time and allocations per load.
#include "comms/UIInbox.h"
#include "comms/UIMail.h"
#include "comms/UIInboxMessage.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "AllocationCounter.h"
#include "ServerScene.h"

namespace {

using namespace zolt;
using engine::Json;

constexpr int kEach = 200;

// `count` copies of the canned values of `key`, each under a new id and a new first timestamp.
Json Repeated(const Json& canned, std::string_view key, int count) {
    Json out = Json::Object();
    const Json* list = canned.Find(key);
    if (!list || list->Empty()) return out;
    const auto members = list->Members();
    for (int i = 0; i < count; ++i) {
        Json value = members[static_cast<std::size_t>(i) % members.size()].value.Clone();
        const std::string time = fmt::format("2026-{:02}-{:02}T{:02}:{:02}:00.000Z", 1 + i % 12,
                                             1 + i % 28, i % 24, i % 60);
        value.Set("id", Json::Number(1000 + i));
        value.Set("timestamp", Json::String(time));
        if (const Json* messages = value.Find("messages"); messages && !messages->Empty()) {
            const Json old = messages->Clone();
            Json first = old.At(0)->Clone();
            first.Set("timestamp", Json::String(time));
            Json rebuilt = Json::Array();
            rebuilt.Push(std::move(first));
            for (std::size_t m = 1; m < old.Size(); ++m) rebuilt.Push(old.At(m)->Clone());
            value.Set("messages", std::move(rebuilt));
        }
        out.Set(std::to_string(1000 + i), std::move(value));
    }
    return out;
}

void LoadInbox(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = bench::BuildServerScene(app);
    UIInbox* inbox = hub && hub->uiScripts ? hub->uiScripts->uiInbox.get() : nullptr;
    UIMail* mail = hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
    if (!inbox || !mail || !hub->uiWindows->inbox) {
        state.SkipWithError("no inbox");
        return;
    }
    hub->uiWindows->inbox->gameObject().SetActive(true);
    app.Step();
    const Json canned = bench::ReadServerData("mail.json");
    const Json conversations = Repeated(canned, "conversations", kEach);
    const Json systemMessages = Repeated(canned, "systemMessages", kEach);
    std::size_t rows = 0;
    const auto before = bench::Allocations();
    for (auto _ : state) {
        inbox->OnMessagesUpdate(conversations);
        inbox->OnSystemMessagesUpdate(systemMessages);
        app.Step(2);
        rows = inbox->conversationGrid->GetChildList().size();
        if (!mail->inboxMessages.empty()) mail->inboxMessages.front()->toggle->SetValue(true);
        mail->ToggleAllMessages();
        mail->ToggleAllMessages();
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_load"] = static_cast<double>(bench::Allocations() - before) / calls;
    state.counters["rows"] = static_cast<double>(rows);
}

BENCHMARK(LoadInbox)->Unit(benchmark::kMillisecond);

}  // namespace
