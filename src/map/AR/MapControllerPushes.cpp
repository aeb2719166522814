/*
 * Turns the server's map pushes into records of the 3D cell cache. A zone push counts only for a
 * cell that is still subscribed and adds new records list by list; a tile push first tries to
 * merge into the cached record and adds a new one only when that fails. Both handlers stop at once
 * while the controller is closing, and neither touches the cache without a subscription manager.
 * Marches skip the cache and leave through a hook.
 */
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "engine/RecordField.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MapHooks.h"
#include "map/MapPushParts.h"
#include "map/MonsterCacheResource.h"
#include "map/WonderCacheResource.h"

#include <memory>
#include <string_view>

namespace zolt::AR {

using engine::Json;
using engine::Vector2;
using MapPushParts::Needs;

namespace {

template <typename Kind>
void AddRecords(CellSubscriptionManager& cells, const Json& zone, std::string_view key) {
    MapPushParts::EachObject(zone, key, [&cells](const Json& details) {
        cells.AddMapCacheResource(std::make_shared<Kind>(details));
    });
}

// Merged into the cached record of exactly this kind at its position, or else a new record
// that replaces whatever the position holds.
template <typename Kind>
void RefreshMember(CellSubscriptionManager& cells, const Json& content, std::string_view key,
                   Needs needs) {
    const Json* details = MapPushParts::TileMember(content, key, needs);
    // The order of the tests matters: a missing member ends here before it is dereferenced, and a
    // successful merge ends here so that no new record replaces the merged one.
    if (!details || cells.UpdateMapCacheResource<Kind>(*details)) return;
    cells.AddMapCacheResource(std::make_shared<Kind>(*details));
}

}  // namespace

void MapController::HandleOnMapEvent(const Json& content) {
    if (isClosing) return;
    if (const Json* zone = push::Record("onMap", content, "zoneSubscribe")) {
        CellSubscriptionManager* cells = CellSubscriptionManager::Instance();
        // Only the content of a cell the 3D map still subscribes.
        if (cells && MapPushParts::WatchedZone(*zone, cells->SubscribedCells(), "3D")) {
            AddRecords<CastleCacheResource>(*cells, *zone, "castles");
            AddRecords<GatherPointCacheResource>(*cells, *zone, "resources");
            AddRecords<GatheringCacheResource>(*cells, *zone, "gatherings");
            AddRecords<MonsterCacheResource>(*cells, *zone, "monsters");
            AddRecords<WonderCacheResource>(*cells, *zone, "wonders");
        }
    }
    // Independent of the zone part: a march is passed on even when the zone was refused or there
    // is no subscription manager.
    if (const Json* march = push::Record("onMap", content, "refreshMarch"))
        ActionExtensions::Fire(MapHooks::AddMarch, *march);
}

void MapController::HandleOnRefreshTileEvent(const Json& content) {
    if (isClosing) return;
    CellSubscriptionManager* cells = CellSubscriptionManager::Instance();
    if (!cells) return;
    // One push may carry several members. They are applied in this order with "emptyTile" last, so
    // a position named under both "castle" and "emptyTile" ends up cleared.
    RefreshMember<CastleCacheResource>(*cells, content, "castle", Needs::AnyObject);
    RefreshMember<WonderCacheResource>(*cells, content, "wonder", Needs::AnyObject);
    RefreshMember<GatherPointCacheResource>(*cells, content, "resource", Needs::AnyObject);
    RefreshMember<GatheringCacheResource>(*cells, content, "gathering", Needs::AnyObject);
    MapPushParts::OnboardingMonster(content);
    RefreshMember<MonsterCacheResource>(*cells, content, "monster", Needs::Members);
    if (const Json* empty = MapPushParts::TileMember(content, "emptyTile", Needs::Members)) {
        // A coordinate that is absent reads as -1, not as column or row 0.
        const Vector2 position{static_cast<float>(GetField<std::int32_t>(*empty, "x", -1)),
                               static_cast<float>(GetField<std::int32_t>(*empty, "y", -1))};
        cells->RemoveMapCacheResourceForPosition(position);
        // A position with no tile in use changes the cache alone.
        if (WorldTile* tile = GetWorldTile(position)) tile->SetAsEmptyTile();
    }
}

}  // namespace zolt::AR
