// `UIChangeUserName`: the smaller name field: it sends its text, blanks trimmed from both ends,
// with `GameManager.SetUserName` and shows a tick or a cross when the outcome arrives on
// `GameManager.UpdateUserName`. The counter reads the characters left of 12, below zero when
// more were let in. Fields not set by the scene are found by their names below. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Input;
class Label;
class Sprite;
}  // namespace engine::widgets

class UIChangeUserName : public engine::Component {
public:
    engine::Ref<engine::widgets::Input> input;            // the field; its label is "Type Label"
    engine::Ref<engine::widgets::Label> inputFieldLabel;  // "Type Label"
    engine::Ref<engine::widgets::Label> charsLeftLabel;   // "4. Chars Left Label"
    engine::Ref<engine::widgets::Sprite> showNameIsAcceptedSprite;  // "Show Name Accepted Sprite"

    void SubmitName();
    void OnValueChanged();
    void OnUpdateUserName(bool correct);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCharsLeft();
    void ShowAccepted(bool shown);
};

}  // namespace zolt
