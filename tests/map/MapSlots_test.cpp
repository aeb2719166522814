// The interface's slots that the world map fills: the view switch's requests reach the cell
// subscription's and the 2D grid's flags.
#include "map/MapSlots.h"
#include "map/CellSubscriptionManager.h"
#include "map/KingdomGridHandler.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

namespace zolt {

TEST(MapSlots, TheViewSwitchsRequestsSetTheMapsFlags) {
    UIHooks::Reset();
    KingdomGridHandler::refreshOnEnable = false;
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = false;
    UIHooks::RefreshMapGridOnEnable();
    UIHooks::ResubscribeMapCellsOnEnable();
    EXPECT_FALSE(KingdomGridHandler::refreshOnEnable);  // no map: nothing
    EXPECT_FALSE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
    MapSlots::Install();
    UIHooks::RefreshMapGridOnEnable();
    EXPECT_TRUE(KingdomGridHandler::refreshOnEnable);
    EXPECT_FALSE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
    UIHooks::ResubscribeMapCellsOnEnable();
    EXPECT_TRUE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);
    KingdomGridHandler::refreshOnEnable = false;
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = false;
    UIHooks::Reset();
}

}  // namespace zolt
