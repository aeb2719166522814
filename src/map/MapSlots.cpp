/*
 * Fills the slots through which the interface, the hub and other map code reach the 2D and the 3D
 * map. The functions capture nothing, and those that need a map look up its current instance on
 * each call, so they can be installed before a map exists. Where the instance is missing they do
 * nothing or give a neutral answer: null, false, or the view centre. Requests to start afresh only
 * raise flags, which take effect when a map is next enabled.
 */
#include "map/MapSlots.h"

#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "map/AR/CellSubscriptionManager.h"
#include "map/AR/MapController.h"
#include "map/AR/WorldTile.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHomeIndicator.h"
#include "map/MapHooks.h"
#include "map/MapTerrainTile.h"
#include "map/WorldTile.h"
#include "ui/UIHooks.h"
#include "ui/UIModalButton.h"
#include "ui/UIScripts.h"

namespace zolt {

void MapSlots::Install() {
    UIHooks::SetResubscribeMapCells([] {
        // The 2D flag is static and can be raised with no map present. The 3D flag belongs to the
        // instance, so it is raised only on a 3D map that exists.
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        if (AR::CellSubscriptionManager* cells = AR::CellSubscriptionManager::Instance())
            cells->unsubcribeOnEnableOrDisable = true;
    });
    UIHooks::SetRefreshMapGrid([] {
        KingdomGridHandler::refreshOnEnable = true;
        if (AR::MapController* map = AR::MapController::Instance()) map->refreshOnEnable = true;
    });
    UIHooks::SetMapHomeIndicator([](bool show) {
        GameManager* hub = GameManager::Instance();
        MapHomeIndicator* indicator =
            hub && hub->uiScripts ? hub->uiScripts->uiMapHomeIndicator.get() : nullptr;
        // Compares the indicator's own flag, so a repeated request with the same value does not
        // touch the object.
        if (indicator && indicator->gameObject().activeSelf() != show)
            indicator->gameObject().SetActive(show);
    });
    // The modal stack's reopening of the selected tile's window.
    UIHooks::SetSelectedMapTileButton([](ViewMapMode mode) -> UIModalButton* {
        const GameManager* hub = GameManager::Instance();
        if (!hub) return nullptr;
        // In 2D the button is looked up on the tile's object. Every other mode takes the 3D path,
        // where the cast gives null both for no selection and for a tile of another type.
        if (mode == ViewMapMode::Normal2D)
            return hub->activeKingdomTile
                       ? hub->activeKingdomTile->gameObject().GetComponent<UIModalButton>()
                       : nullptr;
        const auto* tile3D = dynamic_cast<const AR::WorldTile*>(hub->arActiveKingdomTile.get());
        return tile3D ? tile3D->modalButton.get() : nullptr;
    });
    // The same request as the interface's resubscribe slot, offered to the hub.
    HubHooks::RestartMapCellSubscription = [] {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
        if (AR::CellSubscriptionManager* cells = AR::CellSubscriptionManager::Instance())
            cells->unsubcribeOnEnableOrDisable = true;
    };
    HubHooks::RemoveMapMarches = [] { ActionExtensions::Fire(MapHooks::ClearMarches); };

    // The 2D grid and its tiles.
    MapHooks::GridReferencePoint = [] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance();
        // Without a grid the caller still gets a usable position, the centre of the view.
        return grid ? grid->currentGridRefferencePoint : CellSubscriptionManager::ViewCentre();
    };
    MapHooks::GetWorldTile = [](engine::Vector2 p) -> WorldTile* {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance();
        return grid ? grid->GetWorldTile(p) : nullptr;
    };
    MapHooks::ResetSpritesFromCellToDefault = [](engine::Vector2 cell) {
        if (KingdomGridHandler* grid = KingdomGridHandler::Instance())
            grid->ResetSpritesFromCellToDefault(cell);
    };
    // The sprite type arrives as a plain number and is cast unchecked, so callers must pass a
    // value of `TileSpriteType`. `SetTile` is static and needs no grid instance.
    MapHooks::SetTile = [](engine::Vector2 p, WorldTile& tile, std::int32_t type, bool outlander) {
        KingdomGridHandler::SetTile(p, tile, static_cast<KingdomTileResource::TileSpriteType>(type),
                                    outlander);
    };
    MapHooks::GetSpriteTileType = [](engine::Vector2 p) {
        return MapTerrainTile::GetSpriteTileType(p);
    };
    MapHooks::SetWonderFXOff = [](WorldTile& tile) { tile.SetWonderFXOff(); };
    MapHooks::SetLandmarkFXOff = [](WorldTile& tile) { tile.SetLandmarkFXOff(); };
    // These setters work on the tile they are given and never ask for the grid. `const auto&`
    // takes the resource type from the slot's own signature.
    MapHooks::SetCastleResource = [](WorldTile& tile, const auto& r) { tile.SetCastleResource(r); };
    MapHooks::SetGatherPointResource = [](WorldTile& tile, const auto& r) {
        tile.SetGatherPointResource(r);
    };
    MapHooks::SetGatheringResource = [](WorldTile& tile, const auto& r) {
        tile.SetGatheringResource(r);
    };
    MapHooks::SetMonsterResource = [](WorldTile& tile, const auto& r) {
        tile.SetMonsterResource(r);
    };
    MapHooks::SetMonsterFortResource = [](WorldTile& tile, const auto& r) {
        tile.SetMonsterFortResource(r);
    };
    MapHooks::SetWonderResource = [](WorldTile& tile, const auto& r) { tile.SetWonderResource(r); };

    // The 3D map, while it is shown and not about to rebuild around the castle.
    MapHooks::CenterGridPosition3D = [](std::int32_t x, std::int32_t y, std::int32_t k) {
        AR::MapController* map = AR::MapController::Instance();
        // False tells the caller that the 3D map did not move. Once the refresh slot has raised
        // `refreshOnEnable`, this stays false until the flag is cleared.
        if (!map || map->refreshOnEnable || !map->gameObject().activeInHierarchy()) return false;
        map->CenterGridPosition(x, y, k);
        return true;
    };
    MapHooks::HandleOnMapEvent = [](const engine::Json& content) {
        if (AR::MapController* map = AR::MapController::Instance()) map->HandleOnMapEvent(content);
    };
    MapHooks::TileDisplayName3D = [](const engine::Component& tile) {
        // The cast goes through a pointer, so a component that is not a 3D tile gives null, and
        // from it an empty name, instead of an exception.
        const auto* tile3D = dynamic_cast<const AR::WorldTile*>(&tile);
        return tile3D ? tile3D->GetTileDisplayLocalizedNameString() : std::string();
    };
    MapHooks::HandleOnRefreshTileEvent = [](const engine::Json& content) {
        if (AR::MapController* map = AR::MapController::Instance())
            map->HandleOnRefreshTileEvent(content);
    };
}

}  // namespace zolt
