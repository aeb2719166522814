#include "map/MapSlots.h"

#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "map/MapHooks.h"
#include "ui/UIHooks.h"

namespace zolt {

void MapSlots::Install() {
    UIHooks::SetResubscribeMapCells(
        [] { CellSubscriptionManager::unsubscribeOnEnableOrDisable = true; });
    UIHooks::SetRefreshMapGrid([] { KingdomGridHandler::refreshOnEnable = true; });
    HubHooks::RestartMapCellSubscription = [] {
        CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
    };
    HubHooks::RemoveMapMarches = [] { ActionExtensions::Fire(MapHooks::ClearMarches); };
}

}  // namespace zolt
