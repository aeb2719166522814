// Any JSON document as the message of "onMap", "onRefreshTile" and "onRefreshKilledMonster" on
// the map of a built game scene in the 2D view, with a displayed tile at every position near the
// origin: nothing crashes or hangs, and the cache keeps one record per position.
#include <cstdint>
#include <string_view>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/MapHooks.h"
#include "map/MapPushes.h"
#include "services/GameScene.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

using zolt::engine::Json;

namespace {

zolt::engine::App* g_app = nullptr;
alignas(16) unsigned char g_tile[64];

void Scene() {
    static const bool built = [] {
        zolt::engine::Log::SetConsole(false);
        g_app = new zolt::engine::App(zolt::engine::ClockMode::Manual);
        zolt::GameScene::Build();
        g_app->Step();
        // A displayed tile wherever both coordinates are small: the drawing slots run.
        zolt::MapHooks::GetWorldTile = [](zolt::engine::Vector2 p) -> zolt::WorldTile* {
            return std::fabs(p.x) < 64 && std::fabs(p.y) < 64
                       ? reinterpret_cast<zolt::WorldTile*>(g_tile)
                       : nullptr;
        };
        zolt::MapHooks::GetSpriteTileType = [](zolt::engine::Vector2) { return 1; };
        zolt::MapHooks::SetTile = [](zolt::engine::Vector2, zolt::WorldTile&, std::int32_t, bool) {
        };
        zolt::MapHooks::SetCastleResource = [](zolt::WorldTile&, const auto& r) { (void)r->Level; };
        zolt::MapHooks::AddMarch = [](const Json& march) { (void)march.Size(); };
        std::atexit([] { delete g_app; });
        return true;
    }();
    (void)built;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scene();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    zolt::Game::Instance().User = std::make_shared<zolt::User>(
        Json::Parse(R"({"id": 7, "name": "Me", "x": 10, "y": 20, "k": 1})").value);
    zolt::GameManager::ViewMapMode = zolt::ViewMapMode::Normal2D;
    zolt::MapPushes::OnMap(doc);
    zolt::MapPushes::OnRefreshTile(doc);
    zolt::MapPushes::OnRefreshKilledMonster(doc);
    if (const Json* zone = doc.Find("zoneSubscribe")) zolt::MapPushes::OnRefreshTile(*zone);

    std::set<std::pair<float, float>> positions;
    for (const auto& record : zolt::CellSubscriptionManager::CachedResources()) {
        const auto p = record->GridPosition();
        if (!positions.insert({p.x + 0.0f, p.y + 0.0f}).second) std::abort();
    }
    zolt::CellSubscriptionManager::Reset();
    if (zolt::GameManager* hub = zolt::GameManager::Instance()) hub->ZoneMapStatus.clear();
    return 0;
}
