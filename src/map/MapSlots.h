// `MapSlots`: fills the slots of the interface (ui/UIHooks.h) and of the hub (core/HubHooks.h)
// that the world map answers, when the game starts: the view switch's and the end of loading's
// requests that the cell subscription start afresh and the 2D grid refresh the next time the map
// shows (`CellSubscriptionManager.unsubscribeOnEnableOrDisable`,
// `KingdomGridHandler.refreshOnEnable`), and the removal of the drawn marches before every login
// (the march manager's `ClearMarches`), and the modal button of the selected 2D tile that the
// modal stack clicks to reopen its window. Main thread only.
#pragma once

namespace zolt {

class MapSlots {
public:
    static void Install();
};

}  // namespace zolt
