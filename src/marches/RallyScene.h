// `RallyScene`: the rally window's part of the game scene, built by the marches' part: the window
// panel under the window holder (`uiWindows.rally`, `uiScripts.uiRally`) with its slot rows
// made from a template, and the rally time picker on the troop selection window's rally-time bar
// (that window is built first). `InstallSlots` fills the slots that reach the window: the queue bar's
// details button and the pushes' question whether the window is current. Main thread only.
#pragma once

namespace zolt {

class GameManager;

class RallyScene {
public:
    static void Build(GameManager& hub);
    static void InstallSlots();
};

}  // namespace zolt
