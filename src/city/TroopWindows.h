// `TroopWindows`: the barracks' windows in the game scene, built by the city's scene: the
// barracks window (`uiScripts.uiBarracks`) on the barracks panel of the building details window,
// with its troop grid, row template, total, timer area and the train troops menu over it; and
// the slots the training fills at start-up (the two training pushes, the troops' strong and weak
// tables). `BarracksText` and `TrainMenuText` are what the client's console shows of them.
// Main thread.
#pragma once

#include <string>

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;

class TroopWindows {
public:
    // Builds the barracks window under `barracksPanel` (a content panel of the building details
    // window); null builds it under the details window's own panel.
    static void Build(GameManager& hub, engine::GameObject* barracksPanel = nullptr);
    // One barracks row, made as the last child of `parent`.
    static engine::GameObject* MakeTroopRow(engine::GameObject& parent);
    static void InstallSlots();

    static std::string BarracksText();
    static std::string TrainMenuText();
};

}  // namespace zolt
