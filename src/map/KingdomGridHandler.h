// `KingdomGridHandler`: the 2D world map. Only a window of tiles around one grid position, the
// reference point, exists: (buffer width) x (buffer height) grid units of `GridHelperClass`, 212
// or 213 tiles on a 1280 x 720 screen, on the positions where x + y is even. Each frame the view
// centre (minus the scroll object's local position) is checked against the bounds around the
// reference point; once outside, the window is rebuilt around it: tiles that left it go to a
// reuse list (first in, first out), the positions that hold no tile are filled from that list,
// and only an empty list makes a new tile object (from the pool "WorldTiles"). A placed tile
// draws the record of the map cache at its position, or the generated terrain where there is
// none. The handler also centres the view on request, draws the two kingdom border lines near
// the view, re-tints the tiles after a teleport and searches the cached records.
//
// One handler, on the 2D map view, reached as `Instance()`; it sits on the view object itself,
// ahead of the cell subscription, so an enabling centres the view before the subscription reads
// it, and places its tiles under the scroll object, which moves them. `refreshOnEnable` (set by
// the view switch, the go-to routine and the random teleport) makes the next enabling rebuild
// and centre the window on the castle. The lists and placement marks live as long as the
// handler; tile objects are never given back to the pool. Main thread only: pushes reach it
// through the map cache.
//
// Touch (KingdomGridHandlerTouch.cpp): what lies under a screen point. The tiles' and marches'
// colliders stay off but for the length of one hit test, and then only around the view centre;
// the map's drag catcher (tagged `kDragCatcherTag`) is put aside for that moment. The interface
// (the main camera's rays on the layers "Main UI", then "UI", then "Over UI") comes before the
// map (the kingdom camera's ray on every other layer); the object found is the parent of the
// collider hit. The rays pass where the toolkit maps the screen point (the map is laid out in the
// interface's space), along each camera's view.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Sprite.h"
#include "map/KingdomTileResource.h"
#include "map/MapCacheResource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zolt {

class WorldTile;

class KingdomGridHandler : public engine::Component {
public:
    enum class WarZoneArea : std::int32_t { None = 0, Forest = 1, Wonder = 2, WonderMargin = 3 };

    static constexpr std::string_view kPoolName = "WorldTiles";
    static constexpr std::string_view kTemplatePath = "UI/worldTile";
    static constexpr engine::Vector2 kStartReferencePoint{899, 600};

    engine::ObjectTemplate WorldTilePrefab;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::widgets::Sprite> boarderOnXSprite;
    engine::Ref<engine::widgets::Sprite> boarderOnYSprite;
    engine::Ref<engine::Camera> KingdomCamera;
    engine::Vector2 currentGridRefferencePoint = kStartReferencePoint;
    std::int32_t boarderOnX = -1;
    std::int32_t boarderOnY = -1;

    ~KingdomGridHandler() override;

    static KingdomGridHandler* Instance() { return instance_; }
    static bool refreshOnEnable;

    void Init();
    // Rebuilds the window around the position and makes it the reference point.
    void UpdateKingdomMap(engine::Vector2 gridPosition, bool ignored = false);
    void GetReusableSprites(engine::Vector2 topLeft, engine::Vector2 bottomRight);
    void SetupOrReuseTile(engine::Vector3 worldPosition, engine::Vector2 gridPosition);
    engine::GameObject* AddPooledChild(engine::GameObject& parent,
                                       const engine::ObjectTemplate& objectTemplate);
    void CenterGridPosition(engine::Vector2 gridPosition);
    void CenterGridPosition(std::int32_t displayedX, std::int32_t displayedY,
                            std::int32_t displayedKingdom);
    void UpdateBoarders(engine::Vector2 gridPosition);
    // The first displayed tile at the position; null for none (and for x + y odd).
    WorldTile* GetWorldTile(engine::Vector2 gridPosition) const;
    void ResetSpritesFromCellToDefault(engine::Vector2 cell);
    void UpdateTileTintsAfterTeleport();
    // The cached records of a kind, nearest the castle first; null when none (never empty).
    std::unique_ptr<std::vector<std::shared_ptr<MapCacheResource>>> GetAllResourcesOfType(
        MapCacheResource::ResourceType kind, std::int32_t level, std::int32_t kingdom) const;

    // --- Touch
    static constexpr std::string_view kDragCatcherTag = "DragBoxColliderWorldTerrain";
    static constexpr float kTouchRayLength = 10000;
    // The interface object, tile object or march object under the point; null for none.
    engine::GameObject* CheckForKingdomCollision(engine::Vector2 screenPoint);
    // The interface object under the point, on one of the three interface layers; null for none.
    static engine::GameObject* CheckForMainUICollision(engine::Vector2 screenPoint);
    // The colliders of the displayed tiles around `centre` (under the scroll object) on or off.
    void SetSpriteCollidersState(bool on, engine::Vector2 centre);
    // "Main UI", "UI" or "Over UI".
    static bool IsInterfaceLayer(int layer);
    // The object or its first descendant, depth first, with the tag; null when none has it.
    static engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag);

    // The common drawing step of one tile.
    static void SetTile(engine::Vector2 gridPosition, WorldTile& tile,
                        KingdomTileResource::TileSpriteType type, bool outlander);
    // The first landmark of the player's kingdom within `Game.LandmarkRadius`.
    static std::optional<std::uint32_t> GetClosestLandmark(engine::Vector2 gridPosition);
    static WarZoneArea IsWarZoneForest(engine::Vector2 gridPosition);

    const std::vector<WorldTile*>& DisplayedTiles() const { return m_ListOfDisplayedTerrainTiles; }
    std::size_t ReusableTileCount() const { return m_ListOfReusableTerrainTiles.size() - reuseHead_; }
    engine::Vector2 TopLeftCorner() const { return m_TilePlacementTopLeftCorner; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject& TileParent();

    static inline KingdomGridHandler* instance_ = nullptr;
    // Tiles are components of objects the scroll object owns; the lists only refer to them.
    std::vector<WorldTile*> m_ListOfDisplayedTerrainTiles;
    // First in, first out from `reuseHead_`: a vector that keeps its room, so a rebuild allocates
    // nothing.
    std::vector<WorldTile*> m_ListOfReusableTerrainTiles;
    std::size_t reuseHead_ = 0;
    std::vector<std::vector<bool>> m_TilesPlacement;
    engine::Vector2 m_TilePlacementTopLeftCorner;
    std::vector<WorldTile*> kept_;  // scratch of the reuse pass
};

}  // namespace zolt
