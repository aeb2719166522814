// `MapSlots`: fills the interface's slots (ui/UIHooks.h) that the world map answers, when the game
// starts: for now the view switch's request that the 2D grid refresh the next time it shows
// (`KingdomGridHandler.refreshOnEnable`). Main thread only.
#pragma once

namespace zolt {

class MapSlots {
public:
    static void Install();
};

}  // namespace zolt
