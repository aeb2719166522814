/*
 * Fills the empty-tile modal each time it is enabled and builds its widget tree. Enabling takes a
 * snapshot of the selected tile and keeps its record, which the bookmark click later reads, so the
 * click acts on the tile shown even if the selection has changed since. The tree puts the window
 * component on the modal object itself, and the component's references point at the widgets below
 * it.
 */
#include "map/TerrainTileDetailsWindow.h"

#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "map/Bookmark.h"
#include "map/MapCacheResource.h"
#include "map/MapHooks.h"
#include "map/TeleportCountLine.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "map/UILandmarkTileModal.h"
#include "services/MetricsManagerHandler.h"

#include <string>

namespace zolt {

using S = TileWindowSupport;

// Runs in two stages: the landmark bonus needs only the tile, while everything after the record
// test needs the record's grid position. The opening is logged before any test, so it counts even
// when no tile is selected.
void TerrainTileDetailsWindow::OnEnable() {
    MetricsManagerHandler::Log_ActionKingdomView({"Empty Tile", "Open Empty Tile Popup"});
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const S::SelectedTile tile = S::TakeSelectedTile(*hub);
    if (!tile.present) return;
    cacheResource = tile.record;
    // An area without an id gives an empty bonus, and an empty bonus hides its container, so a
    // bonus from an earlier showing does not stay visible.
    const std::string bonus =
        tile.landmarkAreaID ? UILandmarkTileModal::GetLandmarkTileBonus(*tile.landmarkAreaID)
                            : std::string();
    S::SetText(bonusLabel, bonus);
    S::SetActive(bonusContainer, !bonus.empty());
    if (!cacheResource) {
        if (teleportButton) teleportButton->SetIsEnabled(false);
        return;
    }
    const engine::Vector2 at = cacheResource->GridPosition();
    // Bookmarking is offered only for a position that has no bookmark yet.
    S::SetActive(bookmarkButton, !S::IsBookmarked(at));
    S::SetText(titleLabel, tile.displayName);
    S::SetText(kingdomLabel, S::KingdomText(at));
    S::SetText(coordinatesLabel, S::CoordinatesText(at));
    S::SetText(numberOfTeleportsLabel, TeleportCountLine::TerrainText(TeleportCountLine::Count()));
    if (teleportButton)
        teleportButton->SetIsEnabled(TeleportCountLine::CanTeleportTo(cacheResource.get()));
}

// The hook gets no position, so whoever handles it has to find the target tile itself.
void TerrainTileDetailsWindow::StartTeleport() {
    ActionExtensions::Fire(MapHooks::StartTeleport);
}

void TerrainTileDetailsWindow::OpenBookmarkModal() {
    if (cacheResource)
        S::OpenBookmarkModal(cacheResource->GridPosition(),
                             static_cast<std::int32_t>(Bookmark::AvatarType::Favourite));
}

// ===== The tree, built in code in place of the scene editor

TerrainTileDetailsWindow& TerrainTileDetailsWindow::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    // The component comes first because the two button clicks below bind to it.
    auto* window = modalObject.AddComponent<TerrainTileDetailsWindow>();
    // The panel reaches 350 to each side of the middle and 200 up and down; the positions below
    // are relative to it.
    engine::GameObject& root = WindowPanel(modalObject, 700, -200, 200).gameObject();
    window->titleLabel = &LabelAt(root, "Title", 0, 170);
    window->kingdomLabel = &LabelAt(root, "Kingdom", 0, 110);
    window->coordinatesLabel = &LabelAt(root, "Coordinates", 0, 70);
    window->numberOfTeleportsLabel = &LabelAt(root, "Teleports", 0, 30);
    engine::GameObject& bonus = At(root, "Bonus", 0, -20);
    window->bonusLabel = &LabelAt(bonus, "Label", 0, 0);
    bonus.SetActive(false);
    window->bonusContainer = &bonus;
    window->teleportButton = &ButtonAt(root, "Teleport", -100, -140,
                                       Bind(window, &TerrainTileDetailsWindow::StartTeleport),
                                       "btn_green");
    window->bookmarkButton = &ButtonAt(root, "Bookmark", 100, -140,
                                       Bind(window, &TerrainTileDetailsWindow::OpenBookmarkModal));
    return *window;
}

}  // namespace zolt
