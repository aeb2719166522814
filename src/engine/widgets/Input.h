// `Input`: a text field the player types into. Main thread only.
//
// `value()` is the text as typed, never escaped; the field's `label` shows it (escaped when that
// label reads markup, so typed brackets show as typed), stars in place of each character for a
// password, or the `defaultText` placeholder while the value is empty and the field is not
// selected. A label given without a placeholder lends its text as the placeholder.
//
// Typing (`Type`, or `Events::Type` to the selected field) works as a keyboard does: each character
// passes the `validation` (and may be changed by it, such as lower-casing a user name) or is
// dropped; nothing is added past `characterLimit` characters (code points; 0 for no limit); a line
// break submits, unless the return key makes new lines. Setting the value from code skips the
// validation but keeps the limit. Every change of the value runs `onChange`, with
// `Input::current()` naming the field; so a change callback that rewrites the value runs once more
// with the rewritten text, and stops when the text no longer changes (at most 8 nested rounds).
// `Submit` runs `onSubmit`. The field is selected when a tap selects it (Events.h) or by
// `SetSelected`; `RemoveFocus` deselects it.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"

#include <string>
#include <string_view>

namespace zolt::engine::widgets {

class Label;

// `Digits`: 0 to 9 only, no sign.
enum class Validation { None, Integer, Float, Alphanumeric, Username, Name, Email, Digits };
enum class InputType { Standard, AutoCorrect, Password };
enum class OnReturnKey { Default, Submit, NewLine };

class Input : public Component, public EventReceiver, public Describable {
public:
    Callbacks<> onChange;
    Callbacks<> onSubmit;
    static Input* current();

    const std::string& value() const { return value_; }
    void SetValue(std::string value) { Set(std::move(value), true); }
    void Set(std::string value, bool notify);

    const std::string& defaultText() const { return defaultText_; }
    void SetDefaultText(std::string text);
    int characterLimit() const { return characterLimit_; }
    // Also shortens the current value (with onChange) when it is longer.
    void SetCharacterLimit(int limit);
    Validation validation() const { return validation_; }
    void SetValidation(Validation validation) { validation_ = validation; }
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType type);
    OnReturnKey onReturnKey() const { return onReturnKey_; }
    void SetOnReturnKey(OnReturnKey key) { onReturnKey_ = key; }

    Label* label() const { return label_.get(); }
    void SetLabel(Label* label);

    bool isSelected() const { return selected_; }
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }

    void Type(std::string_view text);
    // Removes the last `count` characters.
    void Backspace(int count = 1);
    void Submit();

    // The character typed at `position` of `text`, as the validation lets it in, or 0 to drop it.
    static char32_t Validate(Validation validation, std::u32string_view text, std::size_t position,
                             char32_t ch);

    void OnSelect(bool selected) override;
    void OnType(std::string_view text) override { Type(text); }
    void OnSubmitKey() override;
    void Describe(std::string& line) const override;

protected:
    void OnDisable() override;

private:
    void UpdateLabel();

    std::string value_;
    std::string defaultText_;
    int characterLimit_ = 0;
    Validation validation_ = Validation::None;
    InputType inputType_ = InputType::Standard;
    OnReturnKey onReturnKey_ = OnReturnKey::Default;
    Ref<Label> label_;
    bool selected_ = false;
    int changeDepth_ = 0;
};

}  // namespace zolt::engine::widgets
