// The chat window's hot path: a room opened with 500 history rows, then live messages of the
// shown channel with the view at the bottom, each adding a row, removing the room's oldest past 30,
// placing the table and keeping the view at the bottom. Time per opening and per live message
// (the frame between two messages, which ends the removed rows, untimed).
#include "comms/ChatMessage.h"
#include "comms/UIChat.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "ServerScene.h"

namespace {

using namespace zolt;

std::shared_ptr<ChatMessage> Message(std::uint64_t id) {
    return ChatMessage::Read(
        engine::Json::Parse(
            fmt::format(
                R"({{"channelId": "kingdomChannel", "message": {{"id": {}, "body": "Rally at #2:188:380 now",
             "timestamp": "2026-01-02T10:00:00.000Z", "playerName": "Bob", "playerId": 42,
             "playerDetails": {{"side": 1, "avatarId": 3, "vipLevel": 2, "allianceAcronym": "RED"}}}}}})",
                id))
            .value);
}

UIChat* OpenChat(engine::App& app, GameManager*& hub) {
    hub = bench::BuildServerScene(app);
    if (!hub || !hub->uiScripts || !hub->uiScripts->uiChat || !hub->uiWindows->chat) return nullptr;
    Game& game = Game::Instance();
    game.User = std::make_shared<User>(engine::Json::Parse(R"({"id": 1, "allianceId": 0})").value);
    game.IsKingdomChatJoined = true;
    game.KingdomChatHistory.clear();
    for (std::uint64_t i = 0; i < 500; ++i) game.KingdomChatHistory.push_back(Message(1000 + i));
    hub->uiWindows->chat->gameObject().SetActive(true);
    app.Step();
    return hub->uiScripts->uiChat.get();
}

void OpenRoomWith500Rows(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = nullptr;
    UIChat* chat = OpenChat(app, hub);
    if (!chat) {
        state.SkipWithError("no chat window");
        return;
    }
    for (auto _ : state) {
        chat->kingdomToggle->SetValue(false);
        chat->kingdomToggle->SetValue(true);
        bench::StepFrame(app, state, false);
    }
}

void LiveMessage(benchmark::State& state) {
    engine::App app(engine::ClockMode::Manual);
    GameManager* hub = nullptr;
    UIChat* chat = OpenChat(app, hub);
    if (!chat) {
        state.SkipWithError("no chat window");
        return;
    }
    chat->kingdomToggle->SetValue(true);
    // The opening's settling and reposition run out: the view rests at the bottom.
    app.RunFor(1);
    std::vector<std::shared_ptr<ChatMessage>> live;
    for (std::uint64_t i = 0; i < 1000; ++i) live.push_back(Message(100000 + i));
    std::size_t next = 0;
    for (auto _ : state) {
        chat->OnChatMessage(live[next]);
        next = (next + 1) % live.size();
        bench::StepFrame(app, state, false);
    }
    state.counters["rows"] = static_cast<double>(chat->activeMessages.size());
    state.counters["bar"] = chat->scrollBar ? chat->scrollBar->value() : -1;
}

BENCHMARK(OpenRoomWith500Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveMessage)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
