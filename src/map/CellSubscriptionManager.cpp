/*
 * Keeps the list of subscribed cells matched to the view and holds the map records drawn on the
 * tiles. Update measures how far the view has moved and calls SubscribeAndUnsubscribeFromMap,
 * which compares the static list with the new rectangle, changes the list and then has GameManager
 * send the ids. Records enter through AddMapCacheResource or are merged by UpdateMapCacheResource,
 * and both redraw through UpdateTile and the MapHooks slots. UnsubscribeTo drops a cell's records
 * along with the cell, so a request that needs the old list must be built before UnsubscribeAll
 * empties it.
 */
#include "map/CellSubscriptionManager.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Routine.h"
#include "map/CastleCacheResource.h"
#include "map/CellRectangle.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/GridHelperClass.h"
#include "map/GridMath.h"
#include "map/MapHooks.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "ui/UIComponents.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace zolt {

using engine::Json;
using engine::Log;
using engine::Vector2;

namespace {

constexpr float kCellWidth = 8;
constexpr float kCellHeight = 16;
// Cells in one world row: (512 / 8) per kingdom, 32 kingdoms across.
constexpr float kCellsPerRow = (512 / 8.0f) * 32;

// One line per exception nested in `error`, outermost first.
void LogNested(const std::exception& error) {
    // rethrow_if_nested does nothing when the exception carries no other, which ends the
    // recursion; a nested one that is not a std::exception ends it silently in the last handler.
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        Log::Error("{}", inner.what());
        LogNested(inner);
    } catch (...) {
    }
}

// The error line of a failed add or merge, then the chain of its causes.
void LogCaught(std::string_view what, const std::exception& error) {
    Log::Error("catched error ---------------- {}; error {}", what, error.what());
    LogNested(error);
}

// Null while the slot is unset, so callers test the result, and a record can be cached without
// being drawn.
WorldTile* DisplayedTile(Vector2 gridPosition) {
    return MapHooks::GetWorldTile ? MapHooks::GetWorldTile(gridPosition) : nullptr;
}

// Whether the view is the 2D map, where this manager's requests belong.
bool In2DView() {
    return GameManager::ViewMapMode == ViewMapMode::Normal2D;
}

}  // namespace

// ===== Cells

Vector2 CellSubscriptionManager::GridToCell(std::int32_t x, std::int32_t y) {
    return GridToCell(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

// Floor, not truncation, keeps the cells equally wide on both sides of zero: x = -1 gives column
// -1, where truncation would give 0 and count it in the world's first column.
Vector2 CellSubscriptionManager::GridToCell(Vector2 gridPosition) {
    return {std::floor(gridPosition.x / kCellWidth), std::floor(gridPosition.y / kCellHeight)};
}

// The sum is formed in 64 bits and then saturated, so a far-off cell cannot overflow the 32-bit
// id. Cell (3, 2) gives 3 + 2 * 2048 = 4099.
std::int32_t CellSubscriptionManager::GetCellId(Vector2 cell) {
    return map::SaturateToInt32(static_cast<std::int64_t>(map::Truncate(cell.x)) +
                                map::Truncate(cell.y * kCellsPerRow));
}

Json CellSubscriptionManager::CellIds(const std::vector<Vector2>& cells) {
    Json ids = Json::Array();
    ids.Reserve(cells.size());
    for (const Vector2 cell : cells) ids.Push(Json::Number(GetCellId(cell)));
    return ids;
}

Vector2 CellSubscriptionManager::BufferSize() {
    const Vector2 grid = GridHelperClass::Instance().GridBufferSize();
    return grid * 2 + m_CellSize * 2;
}

// With a buffer of (66, 64), grid point (100.7, 100.2) is truncated to (100, 100), the corners are
// (67, 132) and (133, 68), and the cells run from (8, 8) to (16, 4): 9 columns by 5 rows, both
// ends included. Half the height is added for the top-left corner because y grows upwards.
std::array<Vector2, 2> CellSubscriptionManager::RectForSubscriptionCells(Vector2 gridPoint) {
    const Vector2 buffer = BufferSize();
    const auto px = static_cast<float>(map::Truncate(gridPoint.x));
    const auto py = static_cast<float>(map::Truncate(gridPoint.y));
    return map::ClampToWorld({GridToCell(Vector2{px - buffer.x / 2, py + buffer.y / 2}),
                              GridToCell(Vector2{px + buffer.x / 2, py - buffer.y / 2})});
}

// ===== Subscription

bool CellSubscriptionManager::IsSubscribed(Vector2 cell) {
    return std::find(m_SubscribedCells.begin(), m_SubscribedCells.end(), cell) !=
           m_SubscribedCells.end();
}

// DiffCells returns lists of its own, so the loops may change m_SubscribedCells while they walk
// them. The unsubscribe goes out before the subscribe. A rectangle with the same cells sends
// nothing, yet the reference point still moves.
void CellSubscriptionManager::SubscribeAndUnsubscribeFromMap(Vector2 gridPosition,
                                                             bool isFirstSubscribe) {
    currentGridRefferencePoint = gridPosition;
    const auto [topLeft, bottomRight] = RectForSubscriptionCells(gridPosition);

    auto [dropped, added] = map::DiffCells(m_SubscribedCells, topLeft, bottomRight);

    if (!dropped.empty()) {
        for (const Vector2 cell : dropped) UnsubscribeTo(cell);
        UnSubscribeToMapZone(dropped, false);
    }
    if (!added.empty()) {
        for (const Vector2 cell : added) SubscribeTo(cell);
        SubscribeToMapZone(std::move(added), isFirstSubscribe);
    }
}

void CellSubscriptionManager::SubscribeTo(Vector2 cell) {
    m_SubscribedCells.push_back(cell);
}

// The cell is taken by value because UnsubscribeAll passes the list's own front element, which a
// reference would see change during the erase. The sprite hook fires while the cell's records are
// still cached.
void CellSubscriptionManager::UnsubscribeTo(Vector2 cell) {
    ActionExtensions::Fire(MapHooks::ResetSpritesFromCellToDefault, cell);
    std::erase(m_SubscribedCells, cell);
    RemoveMapCacheResourceForCell(cell);
    // Its zone is no longer delivered: the map search waits for the next zone push of the cell
    // instead of reading the records just dropped. Forgotten, so the map keeps only what it
    // watches however far the player scrolls.
    if (GameManager* hub = GameManager::Instance()) hub->ZoneMapStatus.erase(GetCellId(cell));
}

// Each call erases at least the front entry, so the loop ends. No request is sent from here:
// OnEnable and OnDisable hand the full list to UnSubscribeToMapZone first.
void CellSubscriptionManager::UnsubscribeAll() {
    while (!m_SubscribedCells.empty()) UnsubscribeTo(m_SubscribedCells.front());
}

Json CellSubscriptionManager::SubscribeZoneIds(std::vector<Vector2> cells) {
    // Without a user there is no castle position, and the ids keep the order given.
    if (const auto& user = Game::Instance().User) {
        // Each neighbour found moves to the front, so the last moved leads.
        const Vector2 castle = GridToCell(user->X(), user->Y());
        // With the castle in cell (10, 10) the steps look for (10, 11), (10, 9), (9, 10) and (11,
        // 10), so the request starts (11, 10), (9, 10), (10, 9), (10, 11). The rotate shifts the
        // cells ahead of the found one back by one and keeps their order; a neighbour not in the
        // list is skipped.
        for (const Vector2 step : {Vector2{0, 1}, Vector2{0, -1}, Vector2{-1, 0}, Vector2{1, 0}}) {
            const auto found = std::find(cells.begin(), cells.end(), castle + step);
            if (found != cells.end()) std::rotate(cells.begin(), found, found + 1);
        }
    }
    return CellIds(cells);
}

void CellSubscriptionManager::SubscribeToMapZone(std::vector<Vector2> cells,
                                                 bool isFirstSubscribe) {
    if (!In2DView()) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        Log::Warning("Map cells not subscribed: there is no hub");
        return;
    }
    hub->SubscribeToMapZone(SubscribeZoneIds(std::move(cells)), isFirstSubscribe);
}

void CellSubscriptionManager::UnSubscribeToMapZone(const std::vector<Vector2>& cells,
                                                   bool isLastUnsubscribe) {
    // OnEnable and OnDisable pass the list without looking at its size, so the empty case is
    // stopped here.
    if (!In2DView() || cells.empty()) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        Log::Warning("Map cells not unsubscribed: there is no hub");
        return;
    }
    hub->UnsubscribeTpMapZone(CellIds(cells), isLastUnsubscribe);
}

std::int32_t CellSubscriptionManager::GetSubscribedCellsCount() {
    return static_cast<std::int32_t>(m_SubscribedCells.size());
}

// ===== The record cache

void CellSubscriptionManager::AddMapCacheResource(std::shared_ptr<MapCacheResource> record) {
    if (!record) return;
    try {
        const Vector2 position = record->GridPosition();
        // Cached before it is drawn, so a failure in UpdateTile is logged and leaves the record in
        // the cache for later look-ups.
        cachedResources.Add(record);
        if (WorldTile* tile = DisplayedTile(position)) UpdateTile(tile, record);
    } catch (const std::exception& error) {
        LogCaught("Add Map Cache Resources", error);
    }
}

bool CellSubscriptionManager::UpdateMapCacheResource(const Json& details,
                                                     const std::type_info& kind) {
    // Tested before the read, since the fallback of -1 would otherwise turn a missing key into a
    // look-up at a false position.
    if (!details.Has("x") || !details.Has("y")) return false;
    // Read as the records read them.
    const Vector2 position{static_cast<float>(GetField<std::int32_t>(details, "x", -1)),
                           static_cast<float>(GetField<std::int32_t>(details, "y", -1))};
    std::shared_ptr<MapCacheResource> record = cachedResources.Find(position, kind);
    if (!record) return false;
    try {
        record->UpdateCacheResource(details);
        // The merge may change the record's own position, so the index is refreshed from the
        // position it was found under, while the tile below is looked up from the one it has now.
        cachedResources.Reindex(position);
        if (WorldTile* tile = DisplayedTile(record->GridPosition())) UpdateTile(tile, record);
        return true;
    } catch (const std::exception& error) {
        LogCaught("Update Map Cache Resources", error);
        return false;
    }
}

std::shared_ptr<MapCacheResource> CellSubscriptionManager::GetMapCachedResourceForGridPosition(
    Vector2 gridPosition) {
    return cachedResources.Find(gridPosition);
}

void CellSubscriptionManager::RemoveMapCacheResourceFromGridPosition(Vector2 gridPosition) {
    cachedResources.RemoveAt(gridPosition);
}

void CellSubscriptionManager::RemoveMapCacheResourceForCell(Vector2 cell) {
    cachedResources.RemoveCell(cell);
}

void CellSubscriptionManager::UpdateTile(WorldTile* tile,
                                         const std::shared_ptr<MapCacheResource>& record) {
    if (!tile) return;
    // Switched off even for a null record, so the effects of an earlier wonder or landmark do not
    // stay on a tile that now shows something else.
    ActionExtensions::Fire(MapHooks::SetWonderFXOff, *tile);
    ActionExtensions::Fire(MapHooks::SetLandmarkFXOff, *tile);
    if (!record) return;
    // The first cast that succeeds wins, and a cast also accepts subclasses, so a new class
    // derived from one in this chain must be tested ahead of its base.
    if (auto castle = std::dynamic_pointer_cast<CastleCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetCastleResource, *tile, castle);
    else if (auto point = std::dynamic_pointer_cast<GatherPointCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetGatherPointResource, *tile, point);
    else if (auto gathering = std::dynamic_pointer_cast<GatheringCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetGatheringResource, *tile, gathering);
    else if (auto monster = std::dynamic_pointer_cast<MonsterCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetMonsterResource, *tile, monster);
    else if (auto fort = std::dynamic_pointer_cast<MonsterFortCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetMonsterFortResource, *tile, fort);
    else if (auto wonder = std::dynamic_pointer_cast<WonderCacheResource>(record))
        ActionExtensions::Fire(MapHooks::SetWonderResource, *tile, wonder);
}

void CellSubscriptionManager::Reset() {
    instance_ = nullptr;
    unsubscribeOnEnableOrDisable = false;
    currentGridRefferencePoint = {};
    cachedResources.Clear();
    m_SubscribedCells.clear();
}

// ===== The component on the 2D map view

Vector2 CellSubscriptionManager::ViewCentre() {
    const GameManager* hub = GameManager::Instance();
    const engine::GameObject* scroll =
        hub && hub->uiComponents ? hub->uiComponents->kindomScrollView.get() : nullptr;
    if (!scroll) return {};
    // The scroll object moves against the view: at local position (-300, 50, 0) the view is
    // centred on (300, -50, 0), which is then converted to the grid.
    const engine::Vector3 local = scroll->transform().localPosition();
    return GridHelperClass::WorldToGrid({-local.x, -local.y, -local.z});
}

void CellSubscriptionManager::OnEnable() {
    if (!instance_) instance_ = this;
    if (!unsubscribeOnEnableOrDisable) return;
    // The request reads m_SubscribedCells, so it must come before UnsubscribeAll. With the list
    // then empty there is nothing to drop and the whole rectangle is new, so it goes out as one
    // first subscribe.
    UnSubscribeToMapZone(m_SubscribedCells, false);
    UnsubscribeAll();
    SubscribeAndUnsubscribeFromMap(ViewCentre(), true);
    unsubscribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::OnDisable() {
    // Without the flag a disable keeps both subscription and cache, so hiding and showing the map
    // sends no requests.
    if (GameManager::isShuttingDown || !unsubscribeOnEnableOrDisable) return;
    // The marches of the view go at the end of this frame, after whatever draws them in it.
    ClearMarchesLater(MarchesClear::EndOfFrame);
    UnSubscribeToMapZone(m_SubscribedCells, true);
    UnsubscribeAll();
    unsubscribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::ClearMarchesLater(MarchesClear when) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->gameObject().activeInHierarchy())
        return ActionExtensions::Fire(MapHooks::ClearMarches);
    // The moment is passed as a parameter, not captured: a coroutine copies its parameters into
    // its own frame, while captures would die with this temporary lambda before the routine
    // resumes.
    hub->StartRoutine([](MarchesClear at) -> engine::Routine {
        if (at == MarchesClear::EndOfFrame)
            co_await engine::EndOfFrame();
        else
            co_await engine::NextFrame();
        ActionExtensions::Fire(MapHooks::ClearMarches);
    }(when));
}

void CellSubscriptionManager::Update() {
    if (!Game::Instance().User) return;
    const Vector2 p = MapHooks::GridReferencePoint ? MapHooks::GridReferencePoint() : ViewCentre();
    // The distance is taken from the last subscription point, not from the last frame, so slow
    // scrolling adds up until it passes half a cell (4 tiles across or 8 down).
    const Vector2 q = currentGridRefferencePoint;
    const Vector2 g = GridHelperClass::Instance().GridBufferSize();
    const Vector2 b = BufferSize();
    // More than half a cell from the subscription point: B / 2 = g + s.
    if (!map::MovedPastHalfCell(p, q, g, b, m_CellSize)) return;
    const Vector2 centre = ViewCentre();
    SubscribeAndUnsubscribeFromMap(centre, false);
    // The centre is the one just subscribed, so the marches are cut to the same rectangle as the
    // cells.
    const auto [topLeft, bottomRight] = RectForSubscriptionCells(centre);
    ActionExtensions::Fire(MapHooks::CleanMarchesNotInView, topLeft, bottomRight);
}

void CellSubscriptionManager::OnDestroy() {
    // A later component does not replace the first one in OnEnable, so its destruction must leave
    // the pointer alone.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace zolt
