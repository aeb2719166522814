/*
 * Applies the server's map pushes to the 2D map or hands them on. `DefineGameEventDelegatesMap`
 * registers the `Routes` table, through which the handlers are called. `OnMap` and `OnRefreshTile`
 * unwrap the body, stop if there is none, and then branch on the view mode: outside Normal2D the
 * whole body goes to a MapHooks slot, in 2D its objects become records held by
 * CellSubscriptionManager. The checking helpers return null or none for a bad member, so the
 * members after it are still handled. March data bypasses the record cache and goes to hooks.
 */
#include "map/MapPushes.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PushSupport.h"
#include "data/ActionExtensions.h"
#include "data/Monsters.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "map/CastleCacheResource.h"
#include "map/CellSubscriptionManager.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/MapPushParts.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "session/RequestManager.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace zolt {

using engine::Json;
using engine::Log;
using engine::Vector2;

namespace {

// These names are passed to the push helpers as the route being handled. The table in `Routes`
// spells the same strings itself, so a renamed route has to change in both places.
constexpr std::string_view kOnMap = "onMap";
constexpr std::string_view kOnRefreshTile = "onRefreshTile";

// Tests for the one 2D mode, so a mode added to the enum later takes the hook path in `OnMap` and
// `OnRefreshTile` until it is named here.
bool In2DView() {
    return GameManager::ViewMapMode == ViewMapMode::Normal2D;
}

}  // namespace

namespace MapPushParts {

void EachObject(const Json& zone, std::string_view key,
                const std::function<void(const Json&)>& use) {
    const Json* list = zone.Find(key);
    // An absent or null array is an ordinary empty list, so it gets no log line.
    if (!list || list->IsNull()) return;
    if (!list->IsArray()) {
        Log::Warning("Push onMap: \"zoneSubscribe\".\"{}\" is {}, not an array; skipped", key,
                     push::KindName(*list));
        return;
    }
    // Bad elements are counted and reported once after the loop, not one by one: of 5 elements
    // with 2 strings among them, the 3 objects are used and the line says 2 of the 5.
    std::size_t skipped = 0;
    for (const Json& element : list->Elements()) {
        if (element.IsObject())
            use(element);
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning(
            "Push onMap: {} of the {} elements of \"zoneSubscribe\".\"{}\" are not "
            "objects; skipped",
            skipped, list->Size(), key);
}

std::optional<std::int32_t> WatchedZone(const Json& zone, const std::vector<Vector2>& subscribed,
                                        std::string_view mapName) {
    const Json* id = push::Value(kOnMap, zone, "zoneId");
    if (!id) {
        // An id that is an object or an array has had its line.
        const Json* given = zone.Find("zoneId");
        if (!given || given->IsNull())
            Log::Info("Push onMap: a zone without \"zoneId\" for the {} map; its content dropped",
                      mapName);
        return std::nullopt;
    }
    const auto zoneId = GetValue<std::int32_t>(id, "zoneId", -1);
    // The subscription list holds cell positions while the push carries a cell id, so each cell is
    // converted until one matches.
    const bool watched = std::any_of(subscribed.begin(), subscribed.end(), [&](Vector2 cell) {
        return CellSubscriptionManager::GetCellId(cell) == zoneId;
    });
    if (watched) return zoneId;
    Log::Info("Push onMap: zone {} is not subscribed by the {} map; its content dropped", zoneId,
              mapName);
    return std::nullopt;
}

const Json* TileMember(const Json& message, std::string_view key, Needs needs) {
    const Json* member = message.Find(key);
    if (!member || member->IsNull()) return nullptr;
    // An empty object under "resource" ends here, while under "castle", which asks for AnyObject,
    // it passes and still refreshes a record.
    if (needs == Needs::Members && !ConvertJson::HasChildNodes(member)) return nullptr;
    if (member->IsObject()) return member;
    Log::Warning("Push onRefreshTile: \"{}\" is {}, not a tile object; skipped", key,
                 push::KindName(*member));
    return nullptr;
}

void OnboardingMonster(const Json& message) {
    const Json* type = message.Find("type");
    // Both marks must be present, "type" equal to "monster" and a true "onboarding"; other tile
    // refreshes leave the preferences and the pointer alone.
    if (!type || ConvertJson::ToString(type) != "monster") return;
    const Json* onboarding = message.Find("onboarding");
    if (!onboarding || !ConvertJson::ToBoolean(onboarding)) return;
    // A coordinate the message lacks stays 0 for the pointer, and its stored preference is not
    // touched. With x 12, y 7 and no "k", two preferences are written and the position is computed
    // from (12, 7, 0).
    std::int32_t coordinates[3] = {0, 0, 0};
    const std::string_view keys[3] = {"x", "y", "k"};
    const std::string_view preferences[3] = {Game::kOnboardingMonsterX, Game::kOnboardingMonsterY,
                                             Game::kOnboardingMonsterK};
    for (int i = 0; i < 3; ++i) {
        const Json* value = message.Find(keys[i]);
        if (!value) continue;
        coordinates[i] = GetValue<std::int32_t>(value, keys[i]);
        engine::Preferences::SetInt(preferences[i], coordinates[i]);
    }
    Game::Instance().ClosestLowLevelMonsterPosition =
        KingdomsHandler::GetGridPositionFromRealKingdom(coordinates[0], coordinates[1],
                                                        coordinates[2]);
}

}  // namespace MapPushParts

namespace {

using MapPushParts::EachObject;
using MapPushParts::Needs;
using MapPushParts::OnboardingMonster;
using MapPushParts::TileMember;

template <typename Kind>
void AddRecords(const Json& zone, std::string_view key) {
    // The record is built from the element's JSON and handed over as a shared pointer.
    EachObject(zone, key, [](const Json& details) {
        CellSubscriptionManager::AddMapCacheResource(std::make_shared<Kind>(details));
    });
}

// A zone's content replaces what the cache holds at its positions, in the order the server
// lists its kinds; then the zone counts as delivered. Only for a cell still subscribed.
void LoadZone(const Json& zone) {
#ifndef NDEBUG
    if (Log::Level() <= engine::LogLevel::Debug)
        Log::Debug("[XXX] Zone subscribe event: {}", zone.Write());
#endif
    // This check comes before anything is added, so a refused zone changes neither the cache nor
    // the marches nor the zone status.
    const std::optional<std::int32_t> zoneId =
        MapPushParts::WatchedZone(zone, CellSubscriptionManager::SubscribedCells(), "2D");
    if (!zoneId) return;
    // The order matters when two kinds list the same position: the later record replaces the
    // earlier one, so a monster at a castle's position would win.
    AddRecords<CastleCacheResource>(zone, "castles");
    EachObject(zone, "marches",
               [](const Json& march) { ActionExtensions::Fire(MapHooks::AddMarch, march); });
    AddRecords<GatherPointCacheResource>(zone, "resources");
    AddRecords<GatheringCacheResource>(zone, "gatherings");
    AddRecords<MonsterCacheResource>(zone, "monsters");
    AddRecords<MonsterFortCacheResource>(zone, "forts");
    AddRecords<WonderCacheResource>(zone, "wonders");
    // Set last, when the zone's records and marches have been handed over, so a reader of the
    // status does not see a zone marked before its content. Without a hub the records stay and the
    // mark is skipped.
    if (GameManager* hub = GameManager::Instance()) hub->ZoneMapStatus[*zoneId] = true;
}

// Merged into the cached record of exactly this kind at its position, or else a new record
// that replaces whatever the position holds.
template <typename Kind>
void RefreshRecord(const Json& details) {
    // The update fails unless the position holds a record of exactly this kind. A castle push on a
    // cached castle is merged; on a cached monster it falls through and takes the monster's place.
    if (CellSubscriptionManager::UpdateMapCacheResource<Kind>(details)) return;
    CellSubscriptionManager::AddMapCacheResource(std::make_shared<Kind>(details));
}

template <typename Kind>
void RefreshMember(const Json& message, std::string_view key, Needs needs) {
    if (const Json* details = TileMember(message, key, needs)) RefreshRecord<Kind>(*details);
}

// The tile is empty now: its record goes, and the displayed tile shows its terrain again
// (keeping the record it holds).
void EmptyTile(const Json& details) {
    const Vector2 position{static_cast<float>(GetField<std::int32_t>(details, "x", -1)),
                           static_cast<float>(GetField<std::int32_t>(details, "y", -1))};
    // The record goes first, and whether or not a tile is displayed there, so the cache is right
    // even when the tile is off screen.
    CellSubscriptionManager::RemoveMapCacheResourceFromGridPosition(position);
    // These two hooks are tested by hand because their results are needed: without a tile there is
    // nothing to redraw, and without a terrain lookup the type is 0.
    WorldTile* tile = MapHooks::GetWorldTile ? MapHooks::GetWorldTile(position) : nullptr;
    if (!tile) return;
    const std::int32_t terrain =
        MapHooks::GetSpriteTileType ? MapHooks::GetSpriteTileType(position) : 0;
    ActionExtensions::Fire(MapHooks::SetTile, position, *tile, terrain, false);
}

// A march route's handler: the message to the slot of the march part that handles it.
template <std::function<void(const Json&)>* Slot>
void Forward(const Json& message) {
    // The slot is a template argument, so each use is a plain function that fits `Handler`. The
    // slot is read when a message arrives, so a hook set or replaced after registration is the one
    // that gets called.
    ActionExtensions::Fire(*Slot, message);
}

}  // namespace

const std::vector<MapPushes::Route>& MapPushes::Routes() {
    // Built on the first call and kept for the rest of the run. The route views point at string
    // literals, so they stay valid as long as the table.
    static const std::vector<Route> routes = {
        {"onRefreshGathering", &MapPushes::OnRefreshGathering},
        {"onRefreshTile", &MapPushes::OnRefreshTile},
        {"onMap", &MapPushes::OnMap},
        {"onRefreshKilledMonster", &MapPushes::OnRefreshKilledMonster},
        {"onRefreshMarch", &Forward<&MapHooks::OnRefreshMarch>},
        {"onRefreshIncomingMarch", &Forward<&MapHooks::OnRefreshIncomingMarch>},
        {"onFinishIncomingMarch", &Forward<&MapHooks::OnFinishIncomingMarch>},
        {"onStartGathering", &Forward<&MapHooks::OnStartGathering>},
        {"onFinishGathering", &Forward<&MapHooks::OnFinishGathering>},
        {"onFinishAttack", &Forward<&MapHooks::OnFinishAttack>},
    };
    return routes;
}

void MapPushes::OnMap(const Json& message) {
    // Counted before the body is checked and before the view mode is read, so a push without a
    // usable body and one sent on to the 3D map count too.
    if (GameManager::isOnboardingActive) ++GameManager::onboardingCellsSubscriptionNr;
    const Json* body = push::Message(kOnMap, message);
    if (!body) return;
    if (!In2DView()) {
        ActionExtensions::Fire(MapHooks::HandleOnMapEvent, *body);
        return;
    }
    if (const Json* zone = push::Record(kOnMap, *body, "zoneSubscribe")) LoadZone(*zone);
    // Independent of the zone: a march in the same message is still added when the zone was absent
    // or refused.
    if (const Json* march = push::Record(kOnMap, *body, "refreshMarch"))
        ActionExtensions::Fire(MapHooks::AddMarch, *march);
}

void MapPushes::OnRefreshTile(const Json& message) {
    const Json* body = push::Message(kOnRefreshTile, message);
    if (!body) return;
    if (!In2DView()) {
        ActionExtensions::Fire(MapHooks::HandleOnRefreshTileEvent, *body);
        return;
    }
    // Castle and wonder accept an empty object; the kinds below treat one as nothing to do.
    RefreshMember<CastleCacheResource>(*body, "castle", Needs::AnyObject);
    RefreshMember<WonderCacheResource>(*body, "wonder", Needs::AnyObject);
    RefreshMember<GatherPointCacheResource>(*body, "resource", Needs::Members);
    RefreshMember<GatheringCacheResource>(*body, "gathering", Needs::Members);
    // Reads the top level of the body, where "type", "x", "y" and "k" stand beside the tile
    // members, so it does not depend on a "monster" member being present.
    OnboardingMonster(*body);
    RefreshMember<MonsterCacheResource>(*body, "monster", Needs::Members);
    if (const Json* fort = TileMember(*body, "fort", Needs::Members)) {
        Log::Info("--->> {}", fort->Write());
        RefreshRecord<MonsterFortCacheResource>(*fort);
    }
    // Handled last, so if the same message also refreshes a record at this position, the tile ends
    // up empty.
    if (const Json* empty = TileMember(*body, "emptyTile", Needs::Members)) EmptyTile(*empty);
}

void MapPushes::OnRefreshKilledMonster(const Json& message) {
    const Json* body = push::Message("onRefreshKilledMonster", message);
    if (!body) return;
    const Json* level = push::Value("onRefreshKilledMonster", *body, "level");
    if (!level) return;
    // The level is recorded in any view mode, and dropped while the game has no monster data.
    if (const auto& monsters = Game::Instance().Monsters)
        monsters->SetLastKilledMonsterLevel(GetValue<std::int32_t>(level, "level"),
                                            KingdomType::Normal);
}

// The route stays registered with a handler that does nothing.
void MapPushes::OnRefreshGathering(const Json& /*message*/) {}

void GameManager::DefineGameEventDelegatesMap() {
    // Registers in table order, copying each route name into a string.
    RequestManager& requests = RequestManager::Instance();
    for (const MapPushes::Route& entry : MapPushes::Routes())
        requests.On(std::string(entry.route), entry.handler);
}

}  // namespace zolt
