// The game scene with the world map added, on a screen of 8 x 8 map tiles (1536 x 768), the
// player's castle at grid (700, 1500) and the 2D view mode. The 2D drawing slots record what
// they are asked to draw on a stand-in tile that `TileAt` places, in `draws` in order, with the
// marches handed to the march manager. `CentreOn` moves the map's scroll object so that the view
// centre is a grid position, `OpenMap` and `CloseMap` do what the view switch does. The scene's
// own 2D grid is switched off, so the view centre is the reference point. No connection:
// the cell requests end at once with code 0 (the server tests read them).
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "map/MapPushes.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt::test {

// Tile storage that stands for the 2D grid's tiles: the slots only pass them on.
struct FakeTiles {
    alignas(16) unsigned char storage[16][16] = {};
    std::map<std::pair<float, float>, int> placed;  // grid position to slot
    WorldTile* At(engine::Vector2 p) {
        const auto found = placed.find({p.x, p.y});
        return found == placed.end() ? nullptr
                                     : reinterpret_cast<WorldTile*>(storage[found->second]);
    }
};

class MapSceneTest : public PushTest {
protected:
    MapSceneTest()
        : width_(engine::Device::ScreenWidth()), height_(engine::Device::ScreenHeight()) {
        engine::Device::SetScreenSize(1536, 768);
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        GameManager::isOnboardingActive = false;
        GameManager::onboardingCellsSubscriptionNr = 0;
        hub->ZoneMapStatus.clear();
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 1, "name": "Me", "x": 700, "y": 1500})"));
        InstallDrawing();
    }
    ~MapSceneTest() override {
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        GameManager::isOnboardingActive = false;
        GameManager::onboardingCellsSubscriptionNr = 0;
        engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    void InstallDrawing() {
        if (auto* grid = MapView().GetComponent<KingdomGridHandler>()) grid->SetEnabled(false);
        MapHooks::GridReferencePoint = nullptr;
        MapHooks::SetLandmarkFXOff = [](WorldTile&) {};
        MapHooks::GetWorldTile = [this](engine::Vector2 p) { return tiles.At(p); };
        MapHooks::ResetSpritesFromCellToDefault = [this](engine::Vector2 cell) {
            draws.push_back("terrain cell " + Text(cell));
        };
        MapHooks::SetTile = [this](engine::Vector2 p, WorldTile&, std::int32_t type,
                                   bool outlander) {
            draws.push_back("tile " + Text(p) + " terrain " + std::to_string(type) +
                            (outlander ? " outlander" : ""));
        };
        MapHooks::GetSpriteTileType = [](engine::Vector2) { return 4; };
        MapHooks::SetWonderFXOff = [this](WorldTile&) { ++effectsOff; };
        MapHooks::SetCastleResource = [this](WorldTile&, const auto& r) { Drew("castle", *r); };
        MapHooks::SetGatherPointResource = [this](WorldTile&, const auto& r) { Drew("point", *r); };
        MapHooks::SetGatheringResource = [this](WorldTile&, const auto& r) {
            Drew("gathering", *r);
        };
        MapHooks::SetMonsterResource = [this](WorldTile&, const auto& r) { Drew("monster", *r); };
        MapHooks::SetMonsterFortResource = [this](WorldTile&, const auto& r) { Drew("fort", *r); };
        MapHooks::SetWonderResource = [this](WorldTile&, const auto& r) { Drew("wonder", *r); };
        MapHooks::AddMarch = [this](const engine::Json& m) {
            marches.push_back(m.Write());
            draws.push_back("march " + m.Write());
        };
        MapHooks::ClearMarches = [this] { ++marchClears; };
    }

    static std::string Text(engine::Vector2 v) { return fmt::format("{},{}", v.x, v.y); }
    void Drew(std::string_view kind, const MapCacheResource& r) {
        draws.push_back(std::string(kind) + " " + Text(r.GridPosition()));
    }
    void TileAt(engine::Vector2 p) {
        const int slot = static_cast<int>(tiles.placed.size());
        tiles.placed[{p.x, p.y}] = slot;
    }

    // The route's handler with the message, as the inbox runs it.
    void MapPush(std::string_view route, std::string_view message) {
        const engine::Json parsed = ParseJson(message);
        for (const auto& entry : MapPushes::Routes())
            if (entry.route == route) return entry.handler(parsed);
        ADD_FAILURE() << "no map route " << route;
    }

    void CentreOn(engine::Vector2 grid) {
        const engine::Vector3 world = GridHelperClass::GridToWorld(grid);
        hub->uiComponents->kindomScrollView->transform().SetLocalPosition(
            {-world.x, -world.y, -world.z});
    }
    engine::GameObject& MapView() { return *hub->uiComponents->kingdomView; }
    // What the view switch does: the pending reset, then the view shown or hidden.
    void OpenMap() {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        MapView().SetActive(true);
    }
    void CloseMap() {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        MapView().SetActive(false);
    }

    // The cell of a zone id listed as subscribed, as a subscribe request lists it (none is sent):
    // the map takes zone pushes only for the cells it subscribes.
    static void Watch(int zoneId) {
        CellSubscriptionManager::SubscribeTo(
            {static_cast<float>(zoneId % 2048), static_cast<float>(zoneId / 2048)});
    }

    static const MapCacheResource* Cached(engine::Vector2 p) {
        return CellSubscriptionManager::GetMapCachedResourceForGridPosition(p).get();
    }

    FakeTiles tiles;
    std::vector<std::string> draws;
    std::vector<std::string> marches;
    int effectsOff = 0;
    int marchClears = 0;

private:
    int width_, height_;
};

}  // namespace zolt::test
