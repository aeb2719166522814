// The interface's slots that the world map fills: the view switch's refresh request reaches the
// 2D grid's flag.
#include "map/KingdomGridHandler.h"
#include "map/MapSlots.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

namespace zolt {

TEST(MapSlots, TheViewSwitchsRefreshRequestSetsTheGridFlag) {
    UIHooks::Reset();
    KingdomGridHandler::refreshOnEnable = false;
    UIHooks::RefreshMapGridOnEnable();
    EXPECT_FALSE(KingdomGridHandler::refreshOnEnable);  // no map: nothing
    MapSlots::Install();
    UIHooks::RefreshMapGridOnEnable();
    EXPECT_TRUE(KingdomGridHandler::refreshOnEnable);
    KingdomGridHandler::refreshOnEnable = false;
    UIHooks::Reset();
}

}  // namespace zolt
