// `UIHealTroopsTypeMenu`: the panel over the hospital list where the player chooses how many
// troops of the tapped injured kind to heal. The range is the row's current selection when it has
// one, else the least of the injured count, the beds left and the hospital beds; a shortage of
// resources does not narrow it, it only draws the short lines red and disables the queue button.
// A slider (0 to 1 of the range), minus and plus (one injured troop's share each) and a typed
// amount choose it. Each resource line shows the amount's cost against the stock (64-bit, so a
// large amount never wraps below the stock), and its button opens the resource-items window for
// the shortfall. Queue records the amount in the hospital's selection.
//
// While shown, the building details window's drag relay is off and the lines and the queue button
// are redrawn every second. Main thread only.
#pragma once

#include "city/TroopAmountDisplay.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>

namespace zolt {

class Troop;
class UIHospital;
class UIInjuredTroopButton;

// The menu's widgets.
struct HealTroopsDisplay : TroopAmountDisplay {
    engine::Ref<engine::widgets::Label> healDuration;
    engine::Ref<engine::widgets::Button> queueHealButton;
};

class UIHealTroopsTypeMenu : public engine::Component {
public:
    HealTroopsDisplay troopsDisplay;
    engine::Ref<UIHospital> hospital;
    // The building details window's panel, under which `dragObject` is found on waking.
    engine::Ref<engine::GameObject> detailsPanel;

    std::shared_ptr<Troop> selectedTroop;
    engine::Ref<UIInjuredTroopButton> injuredTroops;
    std::uint32_t foodRequired = 0;
    std::uint32_t woodRequired = 0;
    std::uint32_t ironRequired = 0;
    std::uint32_t stoneRequired = 0;
    std::uint32_t silverRequired = 0;
    std::uint32_t troopNumber = 0;
    engine::Ref<engine::widgets::DragScrollView> dragObject;

    // The menu's range now (see above); 0 without a row.
    std::uint64_t Range() const;

    // The tap of a hospital row: fills the menu for the row's kind (when the current button is a
    // listed row) and toggles the menu.
    void ShowHealTroopTypeMenu();
    void SetRequirements();
    void LessTroops();
    void MoreTroops();
    void CheckSliderInput();
    void SetSliderInput();
    void UpdateResources();
    void UpdateResourceLabelColors();
    bool CheckIfResourcesAreEnoughForTrain() const;
    void QueueHeal();
    void ShowTroopStats();
    void ShowResourcesWindowFood();
    void ShowResourcesWindowWood();
    void ShowResourcesWindowIron();
    void ShowResourcesWindowStone();
    void ShowResourcesWindowSilver();
    void ShowResourcesWindowForResource(std::int32_t resource, std::uint32_t neededQuantity);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ResourceLine;
    static const ResourceLine (&Lines())[5];

    engine::Routine Check();
    void ApplyAmount(std::uint32_t amount);
    void SetQueueButton();
    void MoveSlider(int direction);
    std::uint32_t InjuredCount() const;
    void ShowResourcesWindow(std::size_t line);
    void RepositionResources();
    void ListenToInput();

    engine::widgets::CallbackId m_InputListener = 0;
};

}  // namespace zolt
