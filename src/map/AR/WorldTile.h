// `WorldTile`: one pooled tile of the 3D map, on a staggered grid position (x + y even) of the
// controller's buffer square. It keeps its grid position and the map record it shows; the models
// it carries (`usedAssets`) go back to the pool whenever it is cleared. The models, details and
// collider of each kind of record are drawn by the 3D tiles' own code; until then a tile holds
// the record undrawn. Returned to the pool it is parked off screen, inactive, marked as repooled.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "map/AR/IPoolable.h"
#include "map/AR/MapAsset.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {
class MapCacheResource;
}

namespace zolt::AR {

class WorldTile : public engine::Component, public IPoolable {
public:
    MapAssetType m_MapAssetType = MapAssetType::EmptyTile;
    bool markedForRepool = false;
    std::string localizedName;
    engine::Vector2 gridPosition;
    std::shared_ptr<MapCacheResource> cacheResource;
    std::optional<std::uint32_t> LandmarkAreaID;
    std::vector<engine::Ref<MapAsset>> usedAssets;

    MapAssetType mapAssetType() const override { return m_MapAssetType; }
    engine::Vector2 GetGridPosition() const { return gridPosition; }
    const std::shared_ptr<MapCacheResource>& GetCacheResource() const { return cacheResource; }
    const std::string& GetTileDisplayLocalizedNameString() const { return localizedName; }
    void SetGridPosition(engine::Vector2 position) { gridPosition = position; }
    void SetMapCacheResource(std::shared_ptr<MapCacheResource> record) {
        cacheResource = std::move(record);
    }

    // Cleared, then placed: the grid position's x and y, the extra text (when not empty) as the
    // name, and the record shown when there is one.
    void Set(engine::GameObject& parent, engine::Vector3 gridPosition3, engine::Vector3 localPosition,
             std::shared_ptr<MapCacheResource> record, const std::string& extraText);
    // Under the parent at the local position, turned as every tile is, active.
    void Set(engine::GameObject& parent, engine::Vector3 localPosition) override;
    // Cleared, then holding the record.
    void UpdateTile(std::shared_ptr<MapCacheResource> record);
    // No record, no name, every model back to the pool.
    void Reset() override;
    void Repool() override;
    void SetAsEmptyTile() { Reset(); }
    void SetVisibility(float) override {}

    // A new tile under the parent (tagged as the map's tiles): the template of the pool's empty
    // tiles.
    static engine::GameObject* BuildTemplate(engine::GameObject& parent);
};

}  // namespace zolt::AR
