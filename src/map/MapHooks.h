// What the map's cell subscription, record cache, pushes and tile windows call of the parts of the
// map and the marches built after them: the 2D grid and its tiles, the march manager, the march
// pushes, the tile actions and the windows they open, and the 3D map controller. Each slot is filled when the game starts by the part it stands for (or
// by a test) and named after the operation it stands for; an empty slot does nothing, except
// where its comment names a default. Main thread only.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zolt {

namespace engine {
class Component;
class GameObject;
}

class AllianceMember;
class WorldTile;
class CastleCacheResource;
class GatherPointCacheResource;
class GatheringCacheResource;
class MonsterCacheResource;
class MonsterFortCacheResource;
class WonderCacheResource;

class MapHooks {
public:
    // --- the 2D grid (`KingdomGridHandler`)
    // `KingdomGridHandler.Instance.currentGridRefferencePoint`: the grid position the tile window
    // was last built around. Empty: the view centre, which the window follows closely.
    static inline std::function<engine::Vector2()> GridReferencePoint;
    // `KingdomGridHandler.GetWorldTile`: the displayed tile at a grid position. Empty: none.
    static inline std::function<WorldTile*(engine::Vector2 gridPosition)> GetWorldTile;
    // `KingdomGridHandler.ResetSpritesFromCellToDefault`: the displayed tiles whose record lies in
    // the cell drawn as terrain again.
    static inline std::function<void(engine::Vector2 cell)> ResetSpritesFromCellToDefault;
    // `KingdomGridHandler.SetTile`: the common drawing step of a tile with a terrain sprite kind
    // (`KingdomTileResource.TileSpriteType`).
    static inline std::function<void(engine::Vector2 gridPosition, WorldTile& tile,
                                     std::int32_t spriteType, bool outlander)>
        SetTile;
    // `MapTerrainTile.GetSpriteTileType`: the terrain sprite kind of a grid position. Empty: 0.
    static inline std::function<std::int32_t(engine::Vector2 gridPosition)> GetSpriteTileType;

    // --- the 2D tiles (`KingdomTileResource`, `WorldTile`)
    static inline std::function<void(WorldTile& tile)> SetWonderFXOff;
    static inline std::function<void(WorldTile& tile)> SetLandmarkFXOff;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<CastleCacheResource>& record)>
        SetCastleResource;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<GatherPointCacheResource>& record)>
        SetGatherPointResource;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<GatheringCacheResource>& record)>
        SetGatheringResource;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<MonsterCacheResource>& record)>
        SetMonsterResource;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<MonsterFortCacheResource>& record)>
        SetMonsterFortResource;
    static inline std::function<void(WorldTile& tile,
                                     const std::shared_ptr<WonderCacheResource>& record)>
        SetWonderResource;

    // --- the march manager (`MarchManager`)
    // Builds or refreshes a march from a march object, in the current renderer.
    static inline std::function<void(const engine::Json& march)> AddMarch;
    // Removes the 2D marches outside the rectangle of cells [top-left, bottom-right].
    static inline std::function<void(engine::Vector2 topLeftCell, engine::Vector2 bottomRightCell)>
        CleanMarchesNotInView;
    // Removes every march of the current view.
    static inline std::function<void()> ClearMarches;
    // `MarchManager.SetSpriteCollidersState`: the touch colliders of the 2D marches in view of
    // the centre (a position under the map's scroll object) on or off, for one hit test.
    static inline std::function<void(bool on, engine::Vector2 viewCentre)> SetMarchCollidersState;

    // --- the march pushes, each with its message
    static inline std::function<void(const engine::Json& message)> OnRefreshMarch;
    static inline std::function<void(const engine::Json& message)> OnRefreshIncomingMarch;
    static inline std::function<void(const engine::Json& message)> OnFinishIncomingMarch;
    static inline std::function<void(const engine::Json& message)> OnStartGathering;
    static inline std::function<void(const engine::Json& message)> OnFinishGathering;
    static inline std::function<void(const engine::Json& message)> OnFinishAttack;

    // --- the tile windows' actions (`MilitaryManager` and the march windows)
    static inline std::function<void()> ShowAttackWindow;
    static inline std::function<void()> StartScout;
    static inline std::function<void()> ShowRallyWindow;
    // `MilitaryManager.ShowRallyFortWindow`: the rally start on the selected monster fort.
    static inline std::function<void(std::int32_t fortLevel)> ShowRallyFortWindow;
    // `MilitaryManager.StartTeleport`: the castle's teleport to the selected tile.
    static inline std::function<void()> StartTeleport;
    // `MarchManager.NrOfAvailableMarchesLeft`: the free march slots. Empty: 0.
    static inline std::function<std::int32_t()> NrOfAvailableMarchesLeft;
    // `UIReinforceStatusModal.ShowReinforceModal`: the reinforcement status of the castle or
    // wonder at the grid position.
    static inline std::function<void(engine::Vector2 targetCoordinates)> ShowReinforceModal;
    // `UISendResources.SetMarch`: the send-resources window for an alliance member's castle.
    static inline std::function<void(const AllianceMember& member)> SendResourcesSetMarch;
    // `UIResourcesItemsAmountSpecific.ShowItemsAmountBookmarks` (items): the chooser of
    // bookmark-slot items.
    static inline std::function<void()> ShowItemsAmountBookmarks;
    // The name the selected 3D tile shows for its record (`GameManager.arActiveKingdomTile`).
    // Empty: the empty text.
    static inline std::function<std::string(const engine::Component& tile)> TileDisplayName3D;

    // --- the 3D map controller (`zolt.AR.MapController`), while it exists
    // `MapController.CenterGridPosition` with display coordinates; false while there is no 3D
    // map to centre (the go-to waits a frame and asks again). Empty: the 3D map is not part of
    // the game, and a go-to in the 3D modes moves nothing.
    static inline std::function<bool(std::int32_t displayX, std::int32_t displayY,
                                     std::int32_t displayK)>
        CenterGridPosition3D;
    static inline std::function<void(const engine::Json& message)> HandleOnMapEvent;
    // A tap on a 3D march object (tagged as a march): it becomes `GameManager.arLastSelectedMarch`
    // and opens its details. Empty: the tap only sounds.
    static inline std::function<void(engine::GameObject& march)> TapMarch3D;
    static inline std::function<void(const engine::Json& message)> HandleOnRefreshTileEvent;

    // Empties every slot (tests).
    static void Reset() {
        GridReferencePoint = nullptr;
        GetWorldTile = nullptr;
        ResetSpritesFromCellToDefault = nullptr;
        SetTile = nullptr;
        GetSpriteTileType = nullptr;
        SetWonderFXOff = nullptr;
        SetLandmarkFXOff = nullptr;
        SetCastleResource = nullptr;
        SetGatherPointResource = nullptr;
        SetGatheringResource = nullptr;
        SetMonsterResource = nullptr;
        SetMonsterFortResource = nullptr;
        SetWonderResource = nullptr;
        AddMarch = nullptr;
        CleanMarchesNotInView = nullptr;
        ClearMarches = nullptr;
        SetMarchCollidersState = nullptr;
        OnRefreshMarch = nullptr;
        OnRefreshIncomingMarch = nullptr;
        OnFinishIncomingMarch = nullptr;
        OnStartGathering = nullptr;
        OnFinishGathering = nullptr;
        OnFinishAttack = nullptr;
        ShowAttackWindow = nullptr;
        StartScout = nullptr;
        ShowRallyWindow = nullptr;
        ShowRallyFortWindow = nullptr;
        StartTeleport = nullptr;
        NrOfAvailableMarchesLeft = nullptr;
        ShowReinforceModal = nullptr;
        SendResourcesSetMarch = nullptr;
        ShowItemsAmountBookmarks = nullptr;
        TileDisplayName3D = nullptr;
        CenterGridPosition3D = nullptr;
        HandleOnMapEvent = nullptr;
        TapMarch3D = nullptr;
        HandleOnRefreshTileEvent = nullptr;
    }
};

}  // namespace zolt
