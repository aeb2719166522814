// `UISelectMarchTroopsItem`: one row of the march troop selection: one troop kind the player
// owns, with a slider (0 to 1 of the row maximum) and an amount field. The row maximum is the
// smaller of the window's cap when the row was built and the number owned. Moving the slider, or
// submitting an amount, sets the row's count (`currentSliderValue`) and tells the window
// (`UISelectMarchTroops.CheckTroops`). A row of a saved preset is read-only: its slider and field
// take no touches. A row maximum of 0 keeps the slider at 0. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/widgets/Callbacks.h"

#include <cstdint>
#include <memory>

namespace zolt {

namespace engine::widgets {
class Input;
class Label;
class Slider;
class Sprite;
}  // namespace engine::widgets

class Troop;
class UISelectMarchTroops;

class UISelectMarchTroopsItem : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> availableNrOfSoldiersLabel;
    engine::Ref<engine::widgets::Input> selectedNrOfSoldiersLabel;
    engine::Ref<engine::widgets::Label> nameLabel;
    engine::Ref<engine::widgets::Label> typeLabel;
    engine::Ref<engine::widgets::Sprite> troopIcon;
    engine::Ref<engine::widgets::Sprite> tierIcon;
    engine::Ref<engine::widgets::Slider> slider;

    std::int32_t troopType = 0;
    std::int32_t troopTier = 0;
    std::uint32_t _totalSoldiers = 0;
    std::uint32_t _selectedSoldiers = 0;
    std::uint32_t _maxMarchSize = 0;
    bool blockSlider = false;
    std::shared_ptr<const Troop> _troop;
    engine::Ref<UISelectMarchTroops> _troopDisplayHandler;
    std::int32_t currentSliderValue = 0;

    // min(`_maxMarchSize`, `_totalSoldiers`).
    std::uint32_t RowMax() const;

    // Fills the row: `totalTroops` owned of `ttroop`, `maxMarchSize` the window's cap, the
    // slider at `selectedTroops` of the row maximum (a preset's count; 0 for none), read-only
    // when `isPresetSaved`.
    void SetData(std::uint32_t totalTroops, std::shared_ptr<const Troop> ttroop,
                 UISelectMarchTroops* handler, std::uint32_t maxMarchSize,
                 std::uint32_t selectedTroops, bool isPresetSaved);
    // The slider moved: the count from its share (the whole row when no slider raised it).
    void SliderChanged();
    // The typing check of the amount field.
    void CheckSliderInput();
    // The submitted amount: the slider set to its share.
    void SetSliderInput();
    // Sets the slider to `share` of the row, which runs the slider change (applied even when the
    // share is the slider's already).
    void SetSliderShare(float share);
    // The count set from outside (the excess spread): the labels and the slider follow, quietly.
    void ShowCount(std::uint32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void BindSlider();
    engine::Routine IEnableForeground();
    void ShowLabels(std::uint32_t count);
    void ApplyCount(std::uint32_t count);
    void AttachTypingCheck();
    void DetachTypingCheck();

    engine::widgets::CallbackId m_TypingCheck = 0;
    engine::widgets::CallbackId m_Submit = 0;
    engine::widgets::CallbackId m_SliderListener = 0;
};

}  // namespace zolt
