/*
 * Stateless helpers around a construction: three act through the window stack, a notification hook
 * or the hub, and one only checks a tile number and logs a refusal.
 */
#include "city/ConstructionSupport.h"

#include "city/Building.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <fmt/format.h>

namespace zolt::construction {

void CloseAllWindows() {
    UIWindow::ShowClean(nullptr, true);
}

void ShowCompleted(const Building& building) {
    ActionExtensions::Fire(
        HubHooks::ShowNotification, ScriptLocalization::BuildingCompleted(),
        fmt::format("{} {} {}", building.Name(), ScriptLocalization::Level(), building.Level()),
        std::string("construction_icon"));
}

void AfterCompletion(GameManager& hub, const Building& building) {
    // The level is matched exactly, so a castle finishing level 6 sends the request and one
    // finishing level 7 does not.
    if (building.Tile() == 0 && building.Level() == 6)
        hub.RequestNewBlackMarketItem(/*inBackground=*/true, nullptr);
}

bool IsCityTile(int tile, std::string_view action) {
    // Tile 0, the castle's, passes; -1 fails the first test and takes the warning path.
    if (tile >= 0 && static_cast<std::size_t>(tile) < GameManager::kCityTiles) return true;
    engine::Log::Warning("GameManager.{}: the active tile {} is not a city tile; nothing sent",
                         action, tile);
    return false;
}

}  // namespace zolt::construction
