/*
 * Keeps the counter label in step with the input box, on enabling and on each change; a missing
 * box counts as an empty name, shown as 0/15.
 */
#include "marches/UIMarchPresetName.h"

#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"

namespace zolt {

// Counts code points, not bytes: "né" gives 2/15, though it can take 3 bytes in UTF-8.
std::string UIMarchPresetName::CounterText(std::string_view name) {
    return std::to_string(engine::widgets::CodePointCount(name)) + "/" + std::to_string(kLimit);
}

void UIMarchPresetName::UpdateCharsLeftLabel() {
    if (charsLeftLabel) charsLeftLabel->SetText(CounterText(inputBox ? inputBox->value() : ""));
}

void UIMarchPresetName::OnValueChanged() { UpdateCharsLeftLabel(); }

void UIMarchPresetName::OnEnable() { UpdateCharsLeftLabel(); }

}  // namespace zolt
