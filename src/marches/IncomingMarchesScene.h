// `IncomingMarchesScene`: what the incoming marches and the reinforcements add to the game scene,
// built by `MarchesScene`: the incoming-march details window (`uiWindows.incomingMarchDetails`),
// the incoming-marches button's parts on the main screen's button object, the screen frame with
// its handler, the reinforce-status modal (`uiModals.reinforceStatusModal`) and the reinforce
// view's window (`uiWindows.memberReinforceView`). `InstallSlots` fills the watchtower's row
// (CityHooks) and the reinforce-status slots of the castle tile window and the rally slots.
// Main thread only.
#pragma once

namespace zolt {

class GameManager;

class IncomingMarchesScene {
public:
    static void Build(GameManager& hub);
    static void InstallSlots();
};

}  // namespace zolt
