/*
 * Keeps the 3D map subscribed to the cells around the camera and holds the records that arrive for
 * them. `Update` watches how far the view has moved from the last reference point; past the limit,
 * the wanted rectangle is compared with `subscribedCells`, and only the difference goes to the
 * hub. Dropping a cell also drops its cached records, so the cache follows the subscription.
 * Arriving records are cached first and then drawn on the tile in use at their position. Opening
 * and closing the map replace or end the whole subscription, but only while
 * `unsubcribeOnEnableOrDisable` is set.
 */
#include "map/AR/CellSubscriptionManager.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/AR/GridHelperClass.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/CellRectangle.h"
#include "map/CellSubscriptionManager.h"
#include "map/GridMath.h"
#include "map/MapCacheResource.h"

#include <exception>
#include <utility>

namespace zolt::AR {

using engine::Json;
using engine::Vector2;

namespace {

// Every mode other than the 2D one counts, so a new mode is taken as 3D here.
bool In3DView() {
    return GameManager::ViewMapMode != ViewMapMode::Normal2D;
}

WorldTile* TileInUse(Vector2 gridPosition) {
    const MapController* controller = MapController::Instance();
    return controller ? controller->GetWorldTile(gridPosition) : nullptr;
}

Vector2 CastlePosition() {
    const auto& user = Game::Instance().User;
    return user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
}

}  // namespace

// ===== Cells

Vector2 CellSubscriptionManager::GridToCell(Vector2 gridPosition) {
    return zolt::CellSubscriptionManager::GridToCell(gridPosition);
}

Vector2 CellSubscriptionManager::GridToCell(std::int32_t x, std::int32_t y) {
    return zolt::CellSubscriptionManager::GridToCell(x, y);
}

std::int32_t CellSubscriptionManager::GetCellId(Vector2 cell) {
    return zolt::CellSubscriptionManager::GetCellId(cell);
}

// Twice the grid's tiles plus two cells along each axis. A grid of 20 x 30 tiles with cells of 10
// x 10 gives 60 x 80. Without a grid only the two cells remain.
Vector2 CellSubscriptionManager::BufferSize() const {
    const GridHelperClass* grid = GridHelperClass::Instance();
    const Vector2 tiles = grid ? grid->GridBufferSize() : Vector2{};
    return tiles * 2 + m_CellSize * 2;
}

// The first corner has the smaller x and the larger y, the second the reverse. Around (100.7,
// 50.2) with a buffer of 60 x 80, the position is cut to (100, 50) and the corners are the cells
// of (70, 90) and (130, 10), before the clamp to the world.
std::array<Vector2, 2> CellSubscriptionManager::rectForSubscriptionCells(Vector2 g) const {
    const Vector2 buffer = BufferSize();
    const auto ix = static_cast<float>(map::Truncate(g.x));
    const auto iy = static_cast<float>(map::Truncate(g.y));
    return map::ClampToWorld({GridToCell(Vector2{ix - buffer.x / 2, iy + buffer.y / 2}),
                              GridToCell(Vector2{ix + buffer.x / 2, iy - buffer.y / 2})});
}

// ===== Subscription

void CellSubscriptionManager::SubscribeAndUnsubscribeFromMap(Vector2 gridPosition,
                                                             bool firstSubscribe) {
    // Stored even if no cell changes, because `Update` measures the next move from here.
    currentGridReferencePoint = gridPosition;
    const auto [topLeft, bottomRight] = rectForSubscriptionCells(gridPosition);
    auto [dropped, added] = map::DiffCells(subscribedCells, topLeft, bottomRight);
    // Cells that left the rectangle go before new ones are added. Cells in both stay untouched, so
    // their records are kept and the hub is not asked for them again.
    if (!dropped.empty()) {
        for (const Vector2 cell : dropped) unsubscribeTo(cell);
        UnSubscribeToMapZone(dropped, false);
    }
    if (!added.empty()) {
        for (const Vector2 cell : added) subscribeTo(cell);
        SubscribeToMapZone(std::move(added), firstSubscribe);
    }
}

void CellSubscriptionManager::SubscribeToMapZone(std::vector<Vector2> cells, bool firstSubscribe) {
    // The cell list has already been changed by the caller; in the 2D mode only the request to the
    // hub is left out.
    if (!In3DView()) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("3D map cells not subscribed: there is no hub");
        return;
    }
    hub->SubscribeToMapZone(zolt::CellSubscriptionManager::SubscribeZoneIds(std::move(cells)),
                            firstSubscribe);
}

void CellSubscriptionManager::UnSubscribeToMapZone(const std::vector<Vector2>& cells,
                                                   bool lastUnsubscribe) {
    // An empty list sends nothing, even when this would be the last unsubscription.
    if (cells.empty() || !In3DView()) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("3D map cells not unsubscribed: there is no hub");
        return;
    }
    hub->UnsubscribeTpMapZone(zolt::CellSubscriptionManager::CellIds(cells), lastUnsubscribe);
}

void CellSubscriptionManager::subscribeTo(Vector2 cell) {
    subscribedCells.push_back(cell);
}

// The records go with the cell, since no updates are asked for it any more and they would grow
// stale.
void CellSubscriptionManager::unsubscribeTo(Vector2 cell) {
    std::erase(subscribedCells, cell);
    RemoveMapCacheResourceForCell(cell);
}

// Changes only the local list and the cache. The request to the hub needs the list, so
// `UnSubscribeToMapZone` has to be called before this. Each cell is passed by value, so erasing it
// from the list does not disturb the call.
void CellSubscriptionManager::UnsubscribeAll() {
    while (!subscribedCells.empty()) unsubscribeTo(subscribedCells.front());
}

// ===== The record cache

std::shared_ptr<MapCacheResource> CellSubscriptionManager::GetMapCacheResourceForPosition(
    Vector2 gridPosition) const {
    return cachedResources.Find(gridPosition);
}

void CellSubscriptionManager::AddMapCacheResource(std::shared_ptr<MapCacheResource> record) {
    if (!record) return;
    try {
        const Vector2 position = record->GridPosition();
        cachedResources.Add(record);
        // A position with no tile in use is normal: the record then just stays in the cache.
        if (WorldTile* tile = TileInUse(position)) UpdateTile(tile, record);
    } catch (const std::exception&) {
        // The cache as far as it got; a tile that failed to draw shows what it had.
    }
}

bool CellSubscriptionManager::UpdateMapCacheResource(const Json& details,
                                                     const std::type_info& kind) {
    // Details without a y are refused outright, while a missing x is read as -1. The record must
    // match both the position and the kind; nothing is created here for an unknown one.
    if (!details.Has("y")) return false;
    const Vector2 position{static_cast<float>(GetField<std::int32_t>(details, "x", -1)),
                           static_cast<float>(GetField<std::int32_t>(details, "y", -1))};
    std::shared_ptr<MapCacheResource> record = cachedResources.Find(position, kind);
    if (!record) return false;
    try {
        record->UpdateCacheResource(details);
        // The record was changed in place, so the cache is told to index the position again before
        // the tile is drawn from it.
        cachedResources.Reindex(position);
        if (WorldTile* tile = TileInUse(position)) UpdateTile(tile, record);
        return true;
    } catch (const std::exception&) {
        // False here does not mean that nothing changed: if the drawing threw, the record already
        // holds the new details.
        return false;
    }
}

void CellSubscriptionManager::RemoveMapCacheResourceForCell(Vector2 cell) {
    cachedResources.RemoveCell(cell);
}

void CellSubscriptionManager::RemoveMapCacheResourceForPosition(Vector2 gridPosition) {
    cachedResources.RemoveAt(gridPosition);
}

void CellSubscriptionManager::UpdateTile(WorldTile* tile,
                                         const std::shared_ptr<MapCacheResource>& record) {
    if (tile) tile->UpdateTile(record);
}

// ===== The component with the 3D map

Vector2 CellSubscriptionManager::ViewPosition() {
    const MapController* controller = MapController::Instance();
    return controller ? controller->GridPositionUnderCamera() : Vector2{};
}

void CellSubscriptionManager::Start() {
    // A starting value only; the first subscription replaces it with the position under the
    // camera.
    currentGridReferencePoint = CastlePosition();
}

void CellSubscriptionManager::OnEnable() {
    if (!unsubcribeOnEnableOrDisable) return;
    // On the first opening the grid starts after this step: the fresh subscription waits for
    // it (the first frame), or its rectangle would be that of no tiles, 3 x 3 cells.
    const GridHelperClass* grid = GridHelperClass::Instance();
    // The flag hands the work to `Update`, which does it on its first run.
    if (grid && !grid->HasStarted()) {
        subscribeOnFirstFrame = true;
        return;
    }
    SubscribeAfresh();
}

// The hub is told first, while the list still names the old cells; then the list is emptied, so
// that the comparison finds every cell of the new rectangle to be added. Lowering the flag at the
// end makes this happen once per request: whoever wants it on the next enable or disable has to
// raise it again.
void CellSubscriptionManager::SubscribeAfresh() {
    subscribeOnFirstFrame = false;
    UnSubscribeToMapZone(subscribedCells, false);
    UnsubscribeAll();
    SubscribeAndUnsubscribeFromMap(ViewPosition(), false);
    unsubcribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::OnDisable() {
    // A subscription still waiting for its first frame is called off even if the rest is skipped,
    // or it would run at the next opening.
    subscribeOnFirstFrame = false;
    if (GameManager::isShuttingDown || !unsubcribeOnEnableOrDisable) return;
    // The 3D marches go one frame later.
    zolt::CellSubscriptionManager::ClearMarchesLater(
        zolt::CellSubscriptionManager::MarchesClear::NextFrame);
    // The same order as in `SubscribeAfresh`, but marked as the last unsubscription, as no new
    // cells follow.
    UnSubscribeToMapZone(subscribedCells, true);
    UnsubscribeAll();
    unsubcribeOnEnableOrDisable = false;
}

void CellSubscriptionManager::Update() {
    const MapController* controller = MapController::Instance();
    const GridHelperClass* grid = GridHelperClass::Instance();
    // The waiting subscription comes before the distance check and replaces it for this frame,
    // since it sets a new reference point itself.
    if (subscribeOnFirstFrame) return SubscribeAfresh();
    if (!controller || !grid) return;
    // The controller's reference point is compared with the one of the last subscription, so small
    // movements send nothing to the hub.
    if (!map::MovedPastHalfCell(controller->currentGridRefencePoint, currentGridReferencePoint,
                                grid->GridBufferSize(), BufferSize(), m_CellSize))
        return;
    SubscribeAndUnsubscribeFromMap(ViewPosition(), false);
}

}  // namespace zolt::AR
