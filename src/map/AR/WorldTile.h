// `WorldTile`: one pooled tile of the 3D map, on a staggered grid position (x + y even) of the
// controller's buffer square. It keeps its grid position and the map record it shows, and draws
// the record: pooled models (`usedAssets`, in the order attached, back to the pool whenever the
// tile is cleared), the ground marks under monsters and resources, the border of a gathered
// resource, a collider sized for the kind, the detail canvas with one of its five containers,
// and the modal its tap opens. A castle above level 21, a resource or monster of a kind the 3D
// map has no model for, and any other class of record leave a terrain tile that keeps the
// record. Returned to the pool it is parked off screen, inactive, marked as repooled.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/widgets/BoxCollider.h"
#include "map/AR/CanvasOrientation.h"
#include "map/AR/DetailsContainers.h"
#include "map/AR/IPoolable.h"
#include "map/AR/MapAsset.h"
#include "map/AR/TileKinds.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {
class CastleCacheResource;
class GatherPointCacheResource;
class GatheringCacheResource;
class MapCacheResource;
class MonsterCacheResource;
class UIModalButton;
class WonderCacheResource;
}

namespace zolt::AR {

class WorldTile : public engine::Component, public IPoolable {
public:
    // The collider's size before a kind's multiplier.
    static constexpr engine::Vector3 kBaseColliderSize{0.732f, 0.1f, 0.732f};
    static constexpr float kHighlightSeconds = 0.3f;

    MapAssetType m_MapAssetType = MapAssetType::EmptyTile;
    engine::Ref<engine::widgets::BoxCollider> boxCollider;
    engine::Ref<CanvasOrientation> canvasOrientation;
    engine::Ref<CastleDetailsContainer> castleDetailsContainer;
    engine::Ref<ResourcePointDetailsContainer> resourcePointDetailsContainer;
    engine::Ref<MonsterDetailsContainer> monsterDetailsContainer;
    engine::Ref<WonderDetailsContainer> wonderDetailsContainer;
    engine::Ref<GatheringResourceDetailsContainer> gatheringResourceDetailsContainer;
    std::vector<TileColliderSettings> collidersSettings;
    engine::Ref<UIModalButton> modalButton;
    engine::Ref<engine::MeshRenderer> tileBorderMeshRenderer;
    engine::Ref<engine::SpriteRenderer> monsterTileSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> resourceTileSpriteRenderer;
    engine::Color monsterSpriteColor{1, 0.35f, 0.35f, 1};
    engine::Color unoccupiedResourceTileColor{1, 1, 1, 1};
    engine::Color resourceTileOccupiedByMeColor{0, 1, 0, 1};
    engine::Color resourceTileOccupiedByAllyColor{0, 0.6f, 1, 1};
    engine::Color resourceTileOccupiedByEnemyColor{1, 0, 0, 1};
    std::shared_ptr<engine::Material> defaultResourceTileMaterial;
    std::shared_ptr<engine::Material> resourceTileOccupiedByMeMaterial;
    std::shared_ptr<engine::Material> resourceTileOccupiedByAllyMaterial;
    std::shared_ptr<engine::Material> resourceTileOccupiedByEnemyMaterial;
    bool markedForRepool = false;
    std::string localizedName;
    engine::Vector2 gridPosition;
    std::shared_ptr<MapCacheResource> cacheResource;
    std::optional<std::uint32_t> LandmarkAreaID;
    std::vector<engine::Ref<MapAsset>> usedAssets;
    engine::Color sameKingdomNormalColor = engine::Color::White();
    engine::Color sameKingdomHighlightColor{0, 1, 0, 1};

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
    // Cleared, then showing the record.
    void UpdateTile(std::shared_ptr<MapCacheResource> record);
    // No record, no name, every model back to the pool, marks and details hidden, the terrain
    // collider, and a tap opening the terrain window.
    void Reset() override;
    void Repool() override;
    void SetAsEmptyTile() { Reset(); }
    void SetVisibility(float) override {}
    // Every model tinted from the normal to the highlight colour and back, n times, 0.6 s each.
    void HighlightTile(int n);
    // The tap: the modal set up for the content.
    void OnClick();

    // A new tile under the parent (tagged as the map's tiles): the template of the pool's empty
    // tiles.
    static engine::GameObject* BuildTemplate(engine::GameObject& parent);

private:
    void AttachModel(MapAssetType kind);
    void setTileCollider(TileType kind);
    void SetModalView(engine::GameObject* view);
    void ShowCastle(const CastleCacheResource& castle);
    void ShowGatherPoint(const GatherPointCacheResource& point);
    void ShowGathering(const GatheringCacheResource& gathering);
    void ShowMonster(const MonsterCacheResource& monster);
    void ShowWonder(const WonderCacheResource& wonder);
};

}  // namespace zolt::AR
