/*
 * Empties the map's program-wide callback slots by name, so that callbacks set earlier no longer
 * run.
 */
#include "map/MapHooks.h"

namespace zolt {

// Assigning nullptr destroys the stored callable along with whatever it captured. Calling an empty
// std::function throws, so code that uses a slot must test it first. There is no loop over the
// slots: each one is emptied by its own assignment.
void MapHooks::Reset() {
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
    NrOfAvailableMarchesLeft = nullptr;
    ShowReinforceModal = nullptr;
    SendResourcesSetMarch = nullptr;
    ShowItemsAmountBookmarks = nullptr;
    TileDisplayName3D = nullptr;
    CenterGridPosition3D = nullptr;
    HandleOnMapEvent = nullptr;
    HandleOnRefreshTileEvent = nullptr;
}

}  // namespace zolt
