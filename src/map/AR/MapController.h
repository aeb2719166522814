// `MapController`: the 3D map. The camera (`arCamera`) never moves: scrolling and centring move
// the map parent under it, and centring on a grid position puts the map parent at minus that
// position's world coordinates. Every frame, unless closing, the controller rebuilds around the
// grid position under the camera: the tiles that left the keep square (half the grid buffer each
// way) go back to the pool, and the staggered positions (x + y even) of the buffer square that
// lie outside the box of the kept tiles get a tile from the pool, filled from the 3D cell
// subscription's cache (an empty record when it has none). With the 10 x 10 buffer that is an
// 11 x 11 square, 60 or 61 tiles; a still map costs one pass over them and no new tile.
//
// The rectangle is not clamped at the world's edges. One per scene (`Singleton`); the 3D marches
// and the tiles' pushes use its transforms. Main thread only.
#pragma once

#include "data/Singleton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt::AR {

class WorldTile;

class MapController : public Singleton<MapController> {
public:
    static constexpr std::int32_t KingdomsWidth = 512;
    static constexpr std::int32_t KingdomsHeight = 1024;
    static constexpr std::int32_t KingdomsOnX = 32;
    static constexpr std::int32_t KingdomsOnY = 16;

    engine::Vector2 currentGridRefencePoint{899, 600};
    bool refreshOnEnable = false;
    std::vector<engine::Ref<WorldTile>> usedTiles;
    engine::Ref<engine::GameObject> mapContainer;
    engine::Ref<engine::GameObject> unusedAssetsContainer;
    engine::Ref<engine::GameObject> mapParent;
    engine::Ref<engine::Camera> arCamera;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::int32_t rowMin = 0, rowMax = 0, colMin = 0, colMax = 0;
    bool isClosing = false;

    engine::Camera* ArCamera() const { return arCamera.get(); }
    engine::GameObject* MapContainer() const { return mapContainer.get(); }
    engine::GameObject* UnusedAssetsContainer() const { return unusedAssetsContainer.get(); }
    engine::GameObject* MapParent() const { return mapParent.get(); }
    engine::Transform* ArCameraTransform() const {
        return arCamera ? &arCamera->gameObject().transform() : nullptr;
    }

    // Rebuilds the tiles around a grid position.
    void updateMap(engine::Vector2 gridPosition);
    // One tile from the pool at the grid position (z unused), showing its cached record.
    void setupTile(engine::Vector3 worldPosition, engine::Vector3 gridPosition,
                   const std::string& extraText = {});
    // The map parent at minus the world position of the grid position, truncated.
    void CenterGridPosition(engine::Vector2 gridPosition);
    // The same for a kingdom-local position in the kingdom of that displayed number.
    void CenterGridPosition(std::int32_t displayX, std::int32_t displayY, std::int32_t displayK);
    void GoToPosition(engine::Vector3 localPosition);
    // The first tile in use at the grid position, or null.
    WorldTile* GetWorldTile(engine::Vector2 gridPosition) const;
    // Every tile back to the pool; frames and pushes change nothing until the next enabling.
    void PrepareToClose();
    // "onMap" in the 3D modes: a zone's castles, resources, gatherings, monsters and wonders
    // into the 3D cache (its marches, forts and id are the 2D map's), then "refreshMarch" to the
    // march manager. Nothing while closing.
    void HandleOnMapEvent(const engine::Json& content);
    // "onRefreshTile" in the 3D modes: "castle", "wonder", "resource" and "gathering" merged
    // into the cached record of their class or added anew, the onboarding monster, "monster"
    // likewise, and "emptyTile" {"x", "y"} clearing the cache and the tile there. Forts are not
    // shown in 3D. Nothing while closing.
    void HandleOnRefreshTileEvent(const engine::Json& content);
    // The object of the interface under a screen point (the 2D map's pick of the same
    // interface), or null.
    static engine::GameObject* CheckForMainUICollision(engine::Vector2 screenPoint);
    // The interface's object under the point, else the nearest 3D object of the "ARStuff" layer
    // that the 3D camera's ray through it meets within 1000 units (the collider's own object),
    // else null. The map's drag catcher is put aside meanwhile.
    engine::GameObject* CheckForKingdomCollision(engine::Vector2 screenPoint) const;
    static constexpr float kTouchRayLength = 1000;
    // The 3D map draws no kingdom tints.
    void UpdateTileTintsAfterTeleport() {}

    // The grid position under the camera: that of minus the map parent's local position.
    engine::Vector2 GridPositionUnderCamera() const;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace zolt::AR
