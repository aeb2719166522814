// `CellSubscriptionManager`: the 3D map's own subscription of map cells and its own record cache,
// apart from the 2D map's: the same cells of 8 x 16 tiles, ids and hub requests, sent only while
// the view-map mode is one of the 3D ones, and never with "firstSubscribe". As the map moves more
// than half a cell from where the cells were last chosen (over 4 tiles across, over 8 up or
// down), it subscribes the cells of the rectangle of +-18 x +-26 tiles around the view (5 x 5
// cells) and drops those left behind with their records; the tiles of a dropped cell keep what
// they show. With `unsubcribeOnEnableOrDisable` set, enabling subscribes afresh and disabling
// ends the subscription ("lastUnsubscribe") and clears the 3D marches one frame later; on the
// first opening, before the 3D grid has measured the view, the fresh subscription waits for the
// first frame, when it has. In the 2D
// mode the bookkeeping still runs, so cells and cache stay in step, but nothing is sent.
//
// The cache holds at most one record per grid position, in arrival order; each record added or
// updated is shown on the 3D tile in use at its position. Failures while adding or updating a
// record are swallowed. One per scene (`Singleton`). Main thread only.
#pragma once

#include "data/Singleton.h"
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
}

namespace zolt::AR {

class WorldTile;

class CellSubscriptionManager : public Singleton<CellSubscriptionManager> {
public:
    bool unsubcribeOnEnableOrDisable = false;
    engine::Vector2 m_CellSize{8, 16};
    engine::Vector2 currentGridReferencePoint;

    // The cells and ids of the 2D map's subscription.
    static engine::Vector2 GridToCell(engine::Vector2 gridPosition);
    static engine::Vector2 GridToCell(std::int32_t x, std::int32_t y);
    static std::int32_t GetCellId(engine::Vector2 cell);
    engine::Vector2 CellSize() const { return m_CellSize; }
    // 2 x the 3D grid buffer + 2 x the cell: (36, 52) once the grid has started.
    engine::Vector2 BufferSize() const;
    // [top-left cell, bottom-right cell] of the rectangle of `BufferSize` around the point.
    std::array<engine::Vector2, 2> rectForSubscriptionCells(engine::Vector2 gridPosition) const;

    void SubscribeAndUnsubscribeFromMap(engine::Vector2 gridPosition, bool firstSubscribe);
    // In the 3D modes: the castle cell's neighbours first, the ids through the hub.
    void SubscribeToMapZone(std::vector<engine::Vector2> cells, bool firstSubscribe);
    void UnSubscribeToMapZone(const std::vector<engine::Vector2>& cells, bool lastUnsubscribe);
    void subscribeTo(engine::Vector2 cell);
    // The cell off the list, then its records.
    void unsubscribeTo(engine::Vector2 cell);
    const std::vector<engine::Vector2>& SubscribedCells() const { return subscribedCells; }

    std::shared_ptr<MapCacheResource> GetMapCacheResourceForPosition(
        engine::Vector2 gridPosition) const;
    // Replaces the records at its position and shows it on the tile in use there.
    void AddMapCacheResource(std::shared_ptr<MapCacheResource> record);
    // The cached record at the details' "x", "y" (-1 when absent) updated in place when it is
    // exactly of class `kind`, and shown again; false without "y", without such a record, for
    // another class or on a failure.
    bool UpdateMapCacheResource(const engine::Json& details, const std::type_info& kind);
    template <typename Kind>
    bool UpdateMapCacheResource(const engine::Json& details) {
        return UpdateMapCacheResource(details, typeid(Kind));
    }
    void RemoveMapCacheResourceForCell(engine::Vector2 cell);
    // Every cached record at the position dropped.
    void RemoveMapCacheResourceForPosition(engine::Vector2 gridPosition);
    void UpdateTile(WorldTile* tile, const std::shared_ptr<MapCacheResource>& record);
    const MapRecordCache& CachedResources() const { return cachedResources; }

    // The grid position under the 3D camera; (0, 0) without a controller.
    static engine::Vector2 ViewPosition();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UnsubscribeAll();
    // Everything subscribed dropped, then the rectangle around the view subscribed.
    void SubscribeAfresh();

    MapRecordCache cachedResources;
    std::vector<engine::Vector2> subscribedCells;
    bool subscribeOnFirstFrame = false;
};

}  // namespace zolt::AR
