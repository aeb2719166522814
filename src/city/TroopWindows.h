// `TroopWindows`: the barracks' windows in the game scene, built by the city's scene: the
// barracks window (`uiScripts.uiBarracks`) on the barracks panel of the building details window,
// with its troop grid, row template, total, timer area and the train troops menu over it; and
// the slots the training fills at start-up (the two training pushes, the troops' strong and weak
// tables). Main thread.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;

class TroopWindows {
public:
    // Builds the barracks window on the details window's barracks panel (nothing without one).
    static void Build(GameManager& hub);
    // The same under `panel`; the train troops menu finds its drag relay under `detailsPanel`.
    static void BuildBarracks(GameManager& hub, engine::GameObject& panel,
                              engine::GameObject& detailsPanel);
    // One barracks row, made as the last child of `parent`.
    static engine::GameObject* MakeTroopRow(engine::GameObject& parent);
    static void InstallSlots();
};

}  // namespace zolt
