#include "map/MapSlots.h"

#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "ui/UIHooks.h"

namespace zolt {

void MapSlots::Install() {
    UIHooks::SetResubscribeMapCells(
        [] { CellSubscriptionManager::unsubscribeOnEnableOrDisable = true; });
    UIHooks::SetRefreshMapGrid([] { KingdomGridHandler::refreshOnEnable = true; });
}

}  // namespace zolt
