// `CellSubscriptionManager`: the 2D world map's subscription of map cells and its record cache.
// The server sends map content only for the cells a client has subscribed to: one zone push per
// newly subscribed cell, then tile refreshes while it stays subscribed. A cell is 8 tiles across
// and 16 down, 2048 cells to a world row and 1024 rows; its id is cx + 2048 cy.
//
// The state is static, one per process, and nothing else clears it. The component sits on the 2D
// map view and drives it: each frame it follows the grid's reference point and, once that lies
// more than half a cell from the last subscription point, subscribes the cells of the new
// rectangle and unsubscribes those left behind (one request each); when the view opens or closes
// with `unsubscribeOnEnableOrDisable` set (by the end of loading and by every switch between city
// and map) it subscribes afresh ("firstSubscribe") or ends the subscription ("lastUnsubscribe").
// Requests go out in the 2D view mode only. A cell counts as subscribed from the moment its
// request is issued; an unsubscribed cell's records are dropped before its request leaves, its
// tiles go back to terrain and its zone counts as not delivered again. A zone push that arrives
// for a cell no longer subscribed is dropped (MapPushes), so the cache only ever holds the records
// of watched cells. The rectangle stops at the world's edges.
//
// The cache holds at most one record per grid position (a new one replaces whatever was there),
// in the order added; it is indexed by position and by cell (see MapRecordCache). Drawing goes
// through the slots of MapHooks, so the cache works before the 2D grid exists.
//
// Main thread only: the frame step, the enable and disable steps, the hub's request routines and
// the push handlers that fill the cache.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "map/MapRecordCache.h"

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace zolt {

class MapCacheResource;
class WorldTile;

class CellSubscriptionManager : public engine::Component {
public:
    // The first enabled component; null before, and again once it is destroyed.
    static CellSubscriptionManager* Instance() { return instance_; }

    // (floor(x / 8), floor(y / 16)): the cell that holds a grid position.
    static engine::Vector2 GridToCell(std::int32_t x, std::int32_t y);
    static engine::Vector2 GridToCell(engine::Vector2 gridPosition);
    // trunc(cx) + trunc(cy * 2048): 0 to 2,097,151 for the cells of the world. Cells outside it
    // give ids by the same formula (negative, or a cell of the next row), which is why the
    // subscription rectangle stops at the world's edges.
    static std::int32_t GetCellId(engine::Vector2 cell);

    // (8, 16) tiles.
    static engine::Vector2 CellSize() { return m_CellSize; }
    // 2 `GridHelperClass.GridBufferSize` + 2 `CellSize`: (66, 64) for a view of 8 x 8 tiles.
    static engine::Vector2 BufferSize();
    // [top-left cell, bottom-right cell] of the rectangle of `BufferSize` around the grid point
    // (truncated), cut to the cells of the world.
    static std::array<engine::Vector2, 2> RectForSubscriptionCells(engine::Vector2 gridPoint);

    // Makes `gridPosition` the subscription point: the subscribed cells outside its rectangle are
    // dropped and sent in one unsubscribe, the missing ones inside it added and sent in one
    // subscribe (column by column, x then y ascending; "firstSubscribe" when asked).
    static void SubscribeAndUnsubscribeFromMap(engine::Vector2 gridPosition, bool isFirstSubscribe);
    // Lists the cell as subscribed.
    static void SubscribeTo(engine::Vector2 cell);
    // The cell's tiles back to terrain, the cell off the list, its records dropped, and its zone
    // forgotten (`GameManager.ZoneMapStatus` holds only watched cells), so a search waits for it
    // again.
    static void UnsubscribeTo(engine::Vector2 cell);
    // In the 2D view only: `SubscribeZoneIds` through `GameManager.SubscribeToMapZone`.
    static void SubscribeToMapZone(std::vector<engine::Vector2> cells, bool isFirstSubscribe);
    // The ids of a subscribe request: the listed neighbours of the castle's cell first (right,
    // left, lower, upper), then the other cells in their order; the castle's cell is not moved.
    static engine::Json SubscribeZoneIds(std::vector<engine::Vector2> cells);
    // The cells' ids in list order, as a request sends them.
    static engine::Json CellIds(const std::vector<engine::Vector2>& cells);
    // In the 2D view only, for a non-empty list: the ids in list order, through
    // `GameManager.UnsubscribeTpMapZone`.
    static void UnSubscribeToMapZone(const std::vector<engine::Vector2>& cells,
                                     bool isLastUnsubscribe);
    static std::int32_t GetSubscribedCellsCount();
    static const std::vector<engine::Vector2>& SubscribedCells() { return m_SubscribedCells; }

    // Replaces the record at the record's position and draws it on the displayed tile there.
    static void AddMapCacheResource(std::shared_ptr<MapCacheResource> record);
    // Merges a tile object into the cached record at its "x", "y" when that record is exactly of
    // class `kind` (a subclass does not count), and redraws it; false (nothing changed) without
    // "x" or "y", without such a record, or when the record is of another class.
    static bool UpdateMapCacheResource(const engine::Json& details, const std::type_info& kind);
    template <typename Kind>
    static bool UpdateMapCacheResource(const engine::Json& details) {
        return UpdateMapCacheResource(details, typeid(Kind));
    }
    static std::shared_ptr<MapCacheResource> GetMapCachedResourceForGridPosition(
        engine::Vector2 gridPosition);
    static void RemoveMapCacheResourceFromGridPosition(engine::Vector2 gridPosition);
    static void RemoveMapCacheResourceForCell(engine::Vector2 cell);
    // Draws the record on the tile by its class, after switching the tile's wonder and landmark
    // effects off; a record of no drawn class (or none) draws nothing more. No tile: nothing.
    static void UpdateTile(WorldTile* tile, const std::shared_ptr<MapCacheResource>& record);
    static const MapRecordCache& CachedResources() { return cachedResources; }

    // A view switch is pending: the next enable or disable of the map resets the subscription.
    static inline bool unsubscribeOnEnableOrDisable = false;
    // The grid position of the last subscription, not truncated.
    static inline engine::Vector2 currentGridRefferencePoint;

    // Forgets the subscription, the cache, the flag and the instance, without requests (tests).
    static void Reset();

    // Every march of the current view removed (`MapHooks.ClearMarches`) at the end of this frame
    // or on the next one, through a routine of the hub; at once without a running hub.
    enum class MarchesClear { EndOfFrame, NextFrame };
    static void ClearMarchesLater(MarchesClear when);

    // The grid position at the centre of the 2D map view: that of the negated local position of
    // the map's scroll object (`UIComponents.kindomScrollView`); (0, 0) without one.
    static engine::Vector2 ViewCentre();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Cells compare exactly (whole numbers).
    static bool IsSubscribed(engine::Vector2 cell);
    static void UnsubscribeAll();

    static inline CellSubscriptionManager* instance_ = nullptr;
    static constexpr engine::Vector2 m_CellSize{8, 16};
    static inline MapRecordCache cachedResources;
    static inline std::vector<engine::Vector2> m_SubscribedCells;
};

}  // namespace zolt
