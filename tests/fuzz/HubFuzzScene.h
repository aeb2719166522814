// The game scene the hub's push fuzz targets feed: built once per process on a manual clock, its
// first frames run (every table the scene's frames touch exists from then on) and its App
// deleted at exit; and what the push handlers add to, emptied between inputs so the model stays
// small.
#pragma once

#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/GameScene.h"

#include <cstdlib>
#include <memory>

namespace zolt::fuzz {

inline engine::App*& HubFuzzApp() {
    static engine::App* app = nullptr;
    return app;
}

inline GameManager& HubFuzzScene() {
    static GameManager* hub = [] {
        engine::Log::SetConsole(false);
        HubFuzzApp() = new engine::App(engine::ClockMode::Manual);
        GameManager* built = GameScene::Build();
        HubFuzzApp()->Step();
        HubFuzzApp()->Step(30);
        // At exit the scene goes first, while the tables its objects leave are still there.
        std::atexit([] { delete HubFuzzApp(); });
        return built;
    }();
    return *hub;
}

inline void ClearPushAdditions() {
    Game& game = Game::Instance();
    game.getHelpRequests() = engine::Json::Array();
    game.UserHelpRequests = engine::Json::Array();
    game.GameEvents.clear();
    game.PlayerAllianceGifts.clear();
    game.ActiveReinforcements.clear();
    game.Rallies.clear();
    game.DefensiveRallies.clear();
    game.StartRallyTimers.clear();
    game.PlayerSubscriptions.clear();
    game.ActiveBoosts.clear();
    HubFuzzScene().fbGoldReceived.clear();
    HubFuzzScene().m_PlayerIncomingMarches.clear();
    GameManager::TaskQueue().Clear();
    game.TrainTimer = nullptr;
    GameManager::isTrainingTroopsInProgress = false;
    game.HealTimer = nullptr;
    GameManager::isHealingTroopsInProgress = false;
    game.InitUpgradeTimers();
    game.ResearchTimer = nullptr;
    GameManager::isResearchInProgress = false;
    game.m_Buildings = {};
    GameManager::buildingTiles = {};
    GameManager::currentlyBuildingTileId.clear();
}

// A running construction in each builder slot, read from the two timer messages.
inline void InstallConstructions(const char* const (&timers)[2]) {
    for (int slot = 1; slot <= 2; ++slot)
        GameManager::SetUpgradeTimer(std::make_shared<UpgradeBuildingTimer>(
            engine::Json::Parse(timers[slot - 1]).value, slot));
}

}  // namespace zolt::fuzz
