// Any JSON document as the message of "onMap", "onRefreshTile" and "onRefreshKilledMonster" on
// the map of a built game scene in the 2D view, with a displayed tile at every position near the
// origin, then of "onMap" and "onRefreshTile" in the 3D view, whose map is open around the
// origin, with its marches shown, moved and cleared as 3D objects; the cell a zone names is
// subscribed by both maps: nothing crashes or hangs, and each cache keeps one record per position.
#include <cstdint>
#include <string_view>

#include "MapFuzzScene.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/MapController.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/MapHooks.h"
#include "map/MapPushes.h"
#include "map/WorldTile.h"
#include "marches/MarchManager.h"
#include "services/GameScene.h"
#include "ui/UIComponents.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using zolt::engine::Json;

namespace {

zolt::WorldTile* g_tile = nullptr;

void Scene() {
    zolt::fuzz::MapFuzzScene([] {
        // One real tile, displayed wherever both coordinates are small: every record kind is
        // drawn on it.
        g_tile = zolt::WorldTile::BuildTemplate(zolt::engine::GameObject::Create("Fuzz Tiles"))
                     ->GetComponent<zolt::WorldTile>();
        zolt::MapHooks::GetWorldTile = [](zolt::engine::Vector2 p) -> zolt::WorldTile* {
            return std::fabs(p.x) < 64 && std::fabs(p.y) < 64 ? g_tile : nullptr;
        };
        zolt::MapHooks::AddMarch = [](const Json& march) { (void)march.Size(); };
        // The 3D map open (nothing is sent outside the 3D modes), its tiles around the origin.
        if (zolt::GameManager* hub = zolt::GameManager::Instance())
            if (hub->uiComponents && hub->uiComponents->arKingdomView)
                hub->uiComponents->arKingdomView->SetActive(true);
        zolt::fuzz::MapFuzzApp()->Step();
        if (!zolt::AR::MapController::Instance()) std::abort();
    });
}

template <typename Records>
void CheckOnePerPosition(const Records& records) {
    std::set<std::pair<float, float>> positions;
    for (const auto& record : records) {
        const auto p = record->GridPosition();
        if (!positions.insert({p.x + 0.0f, p.y + 0.0f}).second) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scene();
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    zolt::fuzz::MapFuzzInput();
    // The cell the zone names subscribed by both maps, so its content is read as a live zone's.
    std::vector<zolt::engine::Vector2> watched;
    if (const Json* zone = doc.Find("zoneSubscribe"))
        if (const Json* id = zone->Find("zoneId"); id && !id->IsObject() && !id->IsArray()) {
            const auto zoneId = zolt::GetValue<std::int32_t>(id, "zoneId", -1);
            if (zoneId >= 0) watched.push_back({static_cast<float>(zoneId % 2048),
                                                static_cast<float>(zoneId / 2048)});
        }
    auto* cells3D = zolt::AR::CellSubscriptionManager::Instance();
    for (const auto cell : watched) {
        zolt::CellSubscriptionManager::SubscribeTo(cell);
        if (cells3D) cells3D->subscribeTo(cell);
    }
    zolt::MapPushes::OnMap(doc);
    zolt::MapPushes::OnRefreshTile(doc);
    zolt::MapPushes::OnRefreshKilledMonster(doc);
    if (const Json* zone = doc.Find("zoneSubscribe")) zolt::MapPushes::OnRefreshTile(*zone);

    zolt::GameManager::ViewMapMode = zolt::ViewMapMode::Normal3D;
    // In 3D the marches go to the scene's manager as pooled 3D objects: set up, moved, cleared.
    zolt::MarchManager* marches = zolt::MarchManager::Instance();
    const auto stub = std::exchange(zolt::MapHooks::AddMarch, [marches](const Json& march) {
        if (marches) marches->AddMarch(march);
    });
    zolt::MapPushes::OnMap(doc);
    zolt::MapPushes::OnRefreshTile(doc);
    if (marches) {
        marches->UpdateMarches3D(1);
        marches->UpdateMarches3D(1e9f);
        marches->UpdateMarches3D(0);
        marches->ClearMarches3D();
    }
    zolt::MapHooks::AddMarch = stub;
    zolt::GameManager::ViewMapMode = zolt::ViewMapMode::Normal2D;

    CheckOnePerPosition(zolt::CellSubscriptionManager::CachedResources());
    zolt::CellSubscriptionManager::Reset();
    if (auto* cells = zolt::AR::CellSubscriptionManager::Instance()) {
        CheckOnePerPosition(cells->CachedResources());
        for (const auto cell : watched) cells->unsubscribeTo(cell);
        std::vector<zolt::engine::Vector2> held;
        for (const auto& record : cells->CachedResources()) held.push_back(record->GridPosition());
        for (const auto& p : held) cells->RemoveMapCacheResourceForPosition(p);
    }
    if (zolt::GameManager* hub = zolt::GameManager::Instance()) hub->ZoneMapStatus.clear();
    return 0;
}
