// `MoreScene`: the more menu's part of the game scene. It builds the menu's window (its entries and
// the main screen's "More Button" pointed at it), fills the more-windows host (`UIMoreWindows`,
// with its title) with the options (with the button of the push settings window), about and
// support sub-windows beside the blocked-users and connectivity ones, the FAQ overlay, and the
// city's snow effect; it fills the building jump of
// the marches (`MarchHooks::OpenBuildingView`), the connectivity button's way into the menu
// (`AccountHooks::OpenMoreWindow`) and the language list of the interface
// (`UIHooks::SetLanguageNameList`), and puts the gesture trackers on the city and map views. The
// windows of features not built yet are reached through `MoreMenuHooks`. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MoreScene {
public:
    // After the comms and connectivity scenes (their sub-windows go into the host).
    static void Build(GameManager& hub);
};

}  // namespace zolt
