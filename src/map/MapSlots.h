// `MapSlots`: fills the interface's slots (ui/UIHooks.h) that the world map answers, when the game
// starts: the view switch's requests that the cell subscription start afresh and the 2D grid
// refresh the next time the map shows (`CellSubscriptionManager.unsubscribeOnEnableOrDisable`,
// `KingdomGridHandler.refreshOnEnable`). Main thread only.
#pragma once

namespace zolt {

class MapSlots {
public:
    static void Install();
};

}  // namespace zolt
