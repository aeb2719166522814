// `HospitalWindows`: the hospital's windows in the game scene, built by the city's scene: the
// hospital window (`uiScripts.uiHospital`) on the hospital panel of the building details window,
// with its list, row template, header and buttons and the heal menu over it
// (`uiScripts.uiHealTroopsTypeMenu`); the troop stats modal (`uiModals.troopStats`) in the modal
// holder; and the slots they fill at start-up (the two healing pushes, the stats buttons' hook).
// Main thread.
#pragma once

namespace zolt {

namespace engine {
class GameObject;
}

class GameManager;

class HospitalWindows {
public:
    // The hospital window on the details window's hospital panel and the troop stats modal
    // (each nothing without its parent).
    static void Build(GameManager& hub);
    // The same under `panel`; the heal menu finds its drag relay under `detailsPanel`.
    static void BuildHospital(GameManager& hub, engine::GameObject& panel,
                              engine::GameObject& detailsPanel);
    static void BuildTroopStats(GameManager& hub, engine::GameObject& modals);
    // One hospital row, made as the last child of `parent`.
    static engine::GameObject* MakeInjuredRow(engine::GameObject& parent);
    static void InstallSlots();
};

}  // namespace zolt
