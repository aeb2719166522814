// `UIModalChangePresetName`: the rename modal of an unsaved preset row
// (`uiModals.modalChangePresetName`): an input of at most 15 characters starting from the row's
// name and a counter of the characters shown. The name confirmed is stripped of markup, shown by
// the row and kept as the slot's typed name; the modal closes half a second later (a close still
// pending stops when the modal is disabled). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine::widgets {
class Input;
class Label;
}  // namespace engine::widgets

class UIHeroPresetItem;

class UIModalChangePresetName : public engine::Component {
public:
    engine::Ref<engine::widgets::Input> nameInput;
    engine::Ref<UIHeroPresetItem> presetNameLabel;  // the row whose name is edited
    engine::Ref<engine::widgets::Label> charsLeftLabel;
    std::int32_t _slotIndex = 0;
    std::string strippedText;

    void SetDetails(std::int32_t slotIndex, UIHeroPresetItem* row);
    void OnValueChanged();
    void UpdateCharsLeftLabel();
    void SubmitPresetName();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ICloseModal();
    engine::RoutineHandle closeModal_;
};

}  // namespace zolt
