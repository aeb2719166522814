// The game scene the map and march fuzz targets feed: built once per process on a manual clock
// (its App deleted at exit), with `setUp` run once after its first frame; and, for each input,
// the player's record reset and the 2D view chosen.
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>

namespace zolt::fuzz {

inline engine::App*& MapFuzzApp() {
    static engine::App* app = nullptr;
    return app;
}

template <typename SetUp>
engine::App& MapFuzzScene(SetUp setUp) {
    if (!MapFuzzApp()) {
        engine::Log::SetConsole(false);
        MapFuzzApp() = new engine::App(engine::ClockMode::Manual);
        GameScene::Build();
        MapFuzzApp()->Step();
        setUp();
        std::atexit([] { delete MapFuzzApp(); });
    }
    return *MapFuzzApp();
}

inline void MapFuzzInput() {
    Game::Instance().User = std::make_shared<User>(
        engine::Json::Parse(R"({"id": 7, "name": "Me", "x": 10, "y": 20, "k": 1})").value);
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
}

}  // namespace zolt::fuzz
