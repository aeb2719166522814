// The game scene on the test server's data, for the benchmarks that need windows or the model
// as a player would have it: the server's configuration, user and login data loaded into the hub
// of a freshly built game scene. Main thread; the caller owns the app.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/GameScene.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace zolt::bench {

// Runs one frame of `app`: inside the timing when `timed`, else outside it (the frame's end still
// destroys what the timed step let go).
inline void StepFrame(engine::App& app, benchmark::State& state, bool timed) {
    if (timed) {
        app.Step();
        return;
    }
    state.PauseTiming();
    app.Step();
    state.ResumeTiming();
}

// A file of the test server's canned data; an empty object when it cannot be read.
inline engine::Json ReadServerData(const char* name) {
    std::ifstream in(std::string(ZOLT_TEST_DATA_DIR) + "/server/data/" + name, std::ios::binary);
    auto parsed = engine::Json::Parse(
        std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    return parsed.ok() ? std::move(parsed.value) : engine::Json::Object();
}

// The game scene built in `app`, one frame run, and the server's configuration, user and login
// data loaded; its hub.
inline GameManager* BuildServerScene(engine::App& app) {
    engine::Log::SetConsole(false);
    app.SetTeardown(engine::Teardown::Silent);
    GameManager* hub = GameScene::Build();
    app.Step();
    GameManager::LoadDataFromConfig(engine::Share(ReadServerData("config.json")));
    const engine::Json entry = ReadServerData("entry.json");
    if (const auto* user = entry.Find("default") ? entry.Find("default")->Find("msg") : nullptr)
        if (const auto* record = user->Find("user"))
            Game::Instance().User = std::make_shared<User>(*record);
    const engine::Json init = ReadServerData("initGame.json");
    if (const auto* msg = init.Find("msg"); msg && hub) hub->LoadInitData(*msg);
    return hub;
}

}  // namespace zolt::bench
