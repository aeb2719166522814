/*
 * Fills the window from the selected tile each time it is enabled, and builds its widgets in code.
 * BuildView creates the tree and stores the references that OnEnable writes to. OnEnable takes the
 * tile from GameManager, sets the teleport count, shield warning, kingdom and coordinates, and
 * lets TeleportCountLine decide whether the button works. A click on the button runs
 * StartTeleport, which fires a MapHooks slot.
 */
#include "map/ForestTileDetailsWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ActionExtensions.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Markup.h"
#include "items/Booster.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "map/MapHooks.h"
#include "map/TeleportCountLine.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "services/MetricsManagerHandler.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

using S = TileWindowSupport;

namespace {

// The player's peace shield: the first boost that is one.
const Booster* PeaceShield() {
    // Null entries are skipped. The pointer returned is borrowed from ActiveBoosts, so it must be
    // used before that list changes; OnEnable reads it at once and keeps just a bool.
    for (const auto& boost : Game::Instance().ActiveBoosts)
        if (boost && boost->IsPeaceShield()) return boost.get();
    return nullptr;
}

}  // namespace

void ForestTileDetailsWindow::OnEnable() {
    MetricsManagerHandler::Log_ActionKingdomView({"Empty Tile", "Open Empty Tile Popup"});
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    cacheResource = hub->GetActiveTileCacheResource();
    // With no tile selected the button is turned off and the method stops here, because everything
    // below reads the tile.
    if (!cacheResource) {
        if (teleportButton) teleportButton->SetIsEnabled(false);
        return;
    }
    const engine::Vector2 at = cacheResource->GridPosition();
    S::SetText(numberOfTeleportsLabel, TeleportCountLine::ForestText(TeleportCountLine::Count()));
    const Booster* shield = PeaceShield();
    // Being in the list is not enough: a shield with no time left counts as none.
    const bool shielded = shield && shield->TimeLeft() > 0;
    S::SetActive(activeShieldWarning, shielded);
    if (content) {
        const int warning = activeShieldWarning ? activeShieldWarning->height() : 0;
        content->bottomAnchor.absolute = shielded ? kContentBottom : warning + kContentBottom;
        content->UpdateAnchors();
    }
    // The name is escaped so that symbols in it are shown as text and not read as markup like the
    // bold and colour tags around it.
    S::SetText(kingdomLabel, "[b]" + ScriptLocalization::Kingdom() + ": [/b][FFFFAAFF]" +
                                 engine::widgets::EscapeSymbols(
                                     KingdomsHandler::GetDisplayKingdomName(at)) +
                                 "[-]");
    S::SetText(coordinatesLabel, "[b]" + ScriptLocalization::KingdomCoord() + " [/b][FFFFAAFF]" +
                                     KingdomsHandler::GetDisplayCoordinatesWithKingdomString(at) +
                                     "[-]");
    if (teleportButton)
        teleportButton->SetIsEnabled(TeleportCountLine::CanTeleportTo(cacheResource.get()));
}

void ForestTileDetailsWindow::StartTeleport() {
    ActionExtensions::Fire(MapHooks::StartTeleport);
}

// ===== The tree, built in code in place of the scene editor

ForestTileDetailsWindow& ForestTileDetailsWindow::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    namespace w = engine::widgets;
    auto* window = modalObject.AddComponent<ForestTileDetailsWindow>();
    engine::GameObject& root = WindowPanel(modalObject, 700, -200, 200).gameObject();
    engine::GameObject& content = At(root, "Content", 0, 0);
    auto& contentWidget = WidgetOn<w::Widget>(content, 680, 300, 2);
    contentWidget.bottomAnchor.Set(&root, 0.0f, kContentBottom);
    window->content = &contentWidget;
    window->kingdomLabel = &LabelAt(content, "Kingdom", 0, 110);
    window->coordinatesLabel = &LabelAt(content, "Coordinates", 0, 70);
    window->numberOfTeleportsLabel = &LabelAt(content, "Teleports", 0, 30);
    window->teleportButton = &ButtonAt(content, "Teleport", 0, -60,
                                       Bind(window, &ForestTileDetailsWindow::StartTeleport),
                                       "btn_green");
    engine::GameObject& warning = At(root, "Shield Warning", 0, -160);
    window->activeShieldWarning = &WidgetOn<w::Widget>(warning, 680, 60, 3);
    // The text comes from the term, so OnEnable has only to show or hide the warning.
    LabelAt(warning, "Label", 0, 0).gameObject().AddComponent<w::Localize>()->SetTerm(
        "NoShieldInForestPopupText");
    // Hidden until OnEnable finds a running shield.
    warning.SetActive(false);
    return *window;
}

}  // namespace zolt
