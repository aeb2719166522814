// Any JSON document as the init data's "player" object, through the hub's hero and city steps:
// wrong kinds, odd indexes and counts are skipped, and nothing crashes or grows without bound.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/HeroPresets.h"

using zolt::engine::Json;

namespace {

struct Scene {
    Scene() : app(zolt::engine::ClockMode::Manual, 0) {
        zolt::engine::Log::SetConsole(false);
        app.SetTeardown(zolt::engine::Teardown::Silent);
        hub = zolt::engine::GameObject::Create("hub").AddComponent<zolt::GameManager>();
        // The castle's marches capacity would wait on the hub for a castle that may never come.
        zolt::ModelHooks::Hub = nullptr;
    }
    zolt::engine::App app;
    zolt::GameManager* hub = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Scene* scene = new Scene();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed || !parsed.value.IsObject()) return 0;

    // What a login's reset empties of these steps' lists (the preferences stay untouched).
    zolt::Game& game = zolt::Game::Instance();
    game.m_Buildings = {};
    game.InitUpgradeTimers();
    game.ActiveBoosts.clear();
    game.UserHelpRequests = Json::Array();
    game.HeroPresets->AvailableEquipmentPresets.clear();
    game.HeroPresets->AvailableSkillsPresets.clear();
    zolt::GameManager::buildingTiles = {};
    zolt::GameManager::currentlyBuildingTileId.clear();
    zolt::GameManager::activeTileId = -1;
    game.User = std::make_shared<zolt::User>(Json::Parse(R"({"id": 7, "name": "Ann"})").value);
    game.MarchPresets.clear();
    scene->hub->LoadInitHero(parsed.value);
    scene->hub->LoadInitCity(parsed.value);
    return 0;
}
