// `MarchMenuScene`: what the marches menu and the march windows add to the game scene, built by
// `MarchesScene`: the marches menu's window (`uiWindows.marchMenu`) with its row template, the
// main screen's marches button opening it, the march details' parts on the modal
// `uiModals.marchDetails` and the scout modal's parts on `uiModals.scoutModal`. `InstallSlots`
// fills the pushes' menu rebuild (PushHooks). Main thread only.
#pragma once

namespace zolt {

class GameManager;

class MarchMenuScene {
public:
    static void Build(GameManager& hub);
    static void InstallSlots();
};

}  // namespace zolt
