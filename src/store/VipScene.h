// `VipScene`: the VIP part of the game scene: the VIP window (`UIVIPView`) on the VIP activation
// modal `uiModals.activateVIPModal` (so `GameManager::LaunchActivateVIPWindow` shows it), with
// its level list, benefit list and the two buttons that buy VIP points and VIP time, and the
// VIP badge of the main screen (`uiScripts.uiVipIndicator`), whose tap opens that modal and
// which fills the badge's slot of the VIP displays' redraw. Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;

class VipScene {
public:
    static void Build(GameManager& hub);
};

}  // namespace zolt
