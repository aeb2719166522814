/*
 * Reads the selected tile for the map's tile windows and holds the checks, toasts and texts they
 * have in common. The tile is copied into one plain struct whatever the map mode, so a window need
 * not know whether a 2D or a 3D tile lies behind it. Nothing is kept here between calls: the state
 * comes from the hub and the game each time. Notices and item offers go out through hooks, while
 * the bookmark dialogs are reached through the hub's modals.
 */
#include "map/TileWindowSupport.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "engine/widgets/Markup.h"
#include "map/Bookmark.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MapHooks.h"
#include "map/UIBookmarksModal.h"
#include "map/WorldTile.h"
#include "marches/Rally.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <algorithm>

namespace zolt {

// A selected tile and its record are separate facts: `present` can be true while `record` is null,
// so callers test both. With nothing selected in the current mode the struct keeps its defaults.
TileWindowSupport::SelectedTile TileWindowSupport::TakeSelectedTile(const GameManager& hub) {
    SelectedTile tile;
    switch (GameManager::ViewMapMode) {
        case ViewMapMode::Normal2D:
            if (WorldTile* world = hub.activeKingdomTile.get()) {
                tile.present = true;
                tile.record = world->cacheResource;
                tile.landmarkAreaID = world->LandmarkAreaID;
                tile.displayName = world->GetTileDisplayLocalizedNameString();
                tile.gridPosition = world->GetGridPosition();
            }
            break;
        case ViewMapMode::Normal3D:
        case ViewMapMode::AugmentedReality:
            // The 3D tiles carry no landmark.
            if (engine::Component* tile3D = hub.arActiveKingdomTile.get()) {
                tile.present = true;
                tile.record = hub.GetActiveTileCacheResource();
                tile.gridPosition = hub.GetActiveTileGridPosition();
                // The name stays empty while no hook is set.
                if (MapHooks::TileDisplayName3D)
                    tile.displayName = MapHooks::TileDisplayName3D(*tile3D);
            }
            break;
    }
    return tile;
}

// Compares positions in their one-number form, the form a bookmark stores. Null entries are
// skipped, and an empty list gives false.
bool TileWindowSupport::IsBookmarked(engine::Vector2 gridPosition) {
    const std::int32_t at = KingdomsHandler::GetGridPositionAsInt(gridPosition);
    const auto& bookmarks = Game::Instance().Bookmarks;
    return std::any_of(bookmarks.begin(), bookmarks.end(),
                       [&](const auto& b) { return b && b->Coordinates1D == at; });
}

void TileWindowSupport::OpenBookmarkModal(engine::Vector2 gridPosition, std::int32_t category) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiModals) return;
    Game& game = Game::Instance();
    // With 5 bookmarks and a capacity of 5 the offer opens and the bookmark modal does not; with 4
    // the bookmark modal opens.
    if (game.Bookmarks.size() == game.BookmarksCapacity) {
        UIGeneralModalWithConfirmation* dialog = hub->uiModals->generalModalWithConfirmation.get();
        if (!dialog) return;
        // The dialog's own button keeps this reference and tests it on the click, so a dialog
        // destroyed in the meantime is not touched.
        engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
        dialog->SetValues([] { ActionExtensions::Fire(MapHooks::ShowItemsAmountBookmarks); },
                          [held] {
                              if (held) held->CloseModal();
                          },
                          ScriptLocalization::BookmarkWindowTitle(),
                          ScriptLocalization::NoBookmarkItemAvailableInformation());
        // The values are set before the dialog is shown, so it does not appear with the texts of
        // an earlier use.
        UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
        return;
    }
    if (UIBookmarksModal* modal = hub->uiModals->bookmarksModal.get())
        modal->SetBookmarkModal(gridPosition, "", category, 0, false);
}

// Stops at the first refusal, so a player with neither building nor alliance sees only the
// building's toast. Passing shows nothing and starts nothing; the caller goes on with the rally.
bool TileWindowSupport::CheckRallyStarter() {
    using L = ScriptLocalization;
    Game& game = Game::Instance();
    const User* user = game.User.get();
    if (!game.hasHallOfWarBuilding) {
        ErrorToast(L::RallyPointNoBuildingTitle(), L::RallyPointNoBuildingMessage());
        return false;
    }
    if (!user || !user->IsInAlliance()) {
        ErrorToast(L::RallyJoinAlliancePopUpTitle(), L::RallyJoinAlliancePopUpMessage());
        return false;
    }
    // The rallies are looked up by an unsigned user id. A negative id has to be kept out before
    // the cast, since -1 would become 4294967295 and could be looked up as a real key.
    if (user->Id() >= 0 && game.Rallies.contains(static_cast<std::uint32_t>(user->Id()))) {
        ErrorToast(L::OneRallyPerPlayerTitle(), L::OneRallyPerPlayerMessage());
        return false;
    }
    return true;
}

void TileWindowSupport::ErrorToast(const std::string& title, const std::string& text) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, std::string("error_icon"));
}

// The name is escaped because the label reads markup: brackets in a name would otherwise act as
// tags.
std::string TileWindowSupport::KingdomText(engine::Vector2 gridPosition) {
    return ScriptLocalization::Kingdom() + ": " +
           engine::widgets::EscapeSymbols(KingdomsHandler::GetDisplayKingdomName(gridPosition));
}

std::string TileWindowSupport::CoordinatesText(engine::Vector2 gridPosition) {
    return ScriptLocalization::KingdomCoord() + " " +
           KingdomsHandler::GetDisplayCoordinatesWithKingdomString(gridPosition);
}

}  // namespace zolt
