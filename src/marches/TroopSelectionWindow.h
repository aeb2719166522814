// `TroopSelectionWindow`: the march troop selection in the game scene, built by the marches'
// scene: the window panel `uiWindows.marchTroopSelector` with `UISelectMarchTroops`
// (`uiScripts.uiSelectMarchTroops`), its caption bars (the knight panel and the march preset
// buttons come through `MarchHooks::BuildKnightPanel` and `MarchHooks::BuildMarchPresetsHolder`),
// the troop list with its row template, the no-troops overlay and the start, auto-select, save and
// reset buttons. `InstallSlots` fills `MarchHooks::ShowSelectMarchTroops` with the window's
// opening. Main thread.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;
class UISelectMarchTroops;

class TroopSelectionWindow {
public:
    // Builds the window under the hub's window holder (nothing without one, or when built).
    static UISelectMarchTroops* Build(GameManager& hub);
    // One troop row, made as the last child of `grid`.
    static engine::GameObject* MakeRow(engine::GameObject& grid);
    static void InstallSlots();
};

}  // namespace zolt
