// `UITrainTroopsMenu`: the panel over the barracks list where the player chooses how many troops
// of the tapped row to train. The amount is bounded by the batch size (`Game.TrainCapacity`) and
// by what the player's resources pay for (`maxTroops`, the smaller of the two); a slider (0 to 1
// of `maxTroops`), minus and plus (one troop each) and a typed amount choose it. Each resource
// row shows the batch's cost against the stock, red when short; the first short resource's
// button opens the resource-items window for the missing amount. The train button starts the
// batch, or, while one runs, offers to speed that one up.
//
// While shown, the building details window's drag relay is off and a check refreshes the
// resource rows and the train button every second. With `maxTroops` 0 the steps and a submitted
// amount leave the slider where it is. Main thread only.
#pragma once

#include "city/TroopAmountDisplay.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Label.h"

#include <cstdint>
#include <memory>

namespace zolt {

class Troop;

// The menu's widgets.
struct TrainTroopsDisplay : TroopAmountDisplay {
    engine::Ref<engine::widgets::Label> trainDuration;
    engine::Ref<engine::widgets::Button> trainButton;
};

class UITrainTroopsMenu : public engine::Component {
public:
    TrainTroopsDisplay troops;
    engine::Ref<engine::GameObject> foodButton;
    engine::Ref<engine::GameObject> woodButton;
    engine::Ref<engine::GameObject> ironButton;
    engine::Ref<engine::GameObject> silverButton;
    engine::Ref<engine::GameObject> stoneButton;
    // The building details window's panel, under which `dragObject` is found on waking.
    engine::Ref<engine::GameObject> detailsPanel;

    std::shared_ptr<Troop> selectedTroop;
    std::uint32_t foodRequired = 0;
    std::uint32_t stoneRequired = 0;
    std::uint32_t woodRequired = 0;
    std::uint32_t ironRequired = 0;
    std::uint32_t silverRequired = 0;
    std::uint32_t troopNumber = 0;
    std::uint64_t maxTroopsResources = 0;
    engine::Ref<engine::widgets::DragScrollView> dragObject;

    std::uint64_t maxTroops() const;

    // The tap of an unlocked barracks row: fills the menu for the row's troop (when the current
    // button is a listed row) and toggles the menu.
    void ShowTrainMenu();
    void LessTroops();
    void MoreTroops();
    void StartTrain();
    void ShowTroopStats();
    // Applies the amount: `maxTroops`, or its share at the slider when the slider's change calls.
    void SetRequirements();
    void CheckSliderInput();
    void SetSliderInput();
    float GetInputValue() const;
    void GetMaxTroopsResources();
    void UpdateResources();
    void UpdateResourceLabelColors();
    bool CheckIfResourcesAreEnoughForTrain();
    void AddButtonForNotEnoughResources(engine::GameObject* go, std::int32_t resourceType,
                                        std::int32_t quantityNeeded);
    void ShowResourcesWindowForNotEnoughResources(std::int32_t resourceType,
                                                  std::int32_t neededQuantity);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ResourceRow;
    static const ResourceRow (&Rows())[5];

    engine::Routine Check();
    void MoveSlider(int direction);
    // `maxTroops` times the slider's value, in single precision.
    float SliderShare() const;
    // `troopNumber` from `n` and everything shown from it.
    void ApplyAmount(float n);
    void ShowSpeedUpTraining();
    void RepositionResources();

    engine::widgets::CallbackId m_SliderListener = 0;
};

}  // namespace zolt
