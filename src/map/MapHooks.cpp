#include "map/MapHooks.h"

namespace zolt {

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
    CenterGridPosition3D = nullptr;
    HandleOnMapEvent = nullptr;
    HandleOnRefreshTileEvent = nullptr;
}

}  // namespace zolt
