/*
 * Fills the rename input from the edited row, recounts the characters on each change, and on
 * submit writes one stripped name to both the row and the slot's local name table. SetDetails has
 * to come before the modal is enabled, since OnEnable reads the name from the row stored there.
 */
#include "heroes/UIModalChangePresetName.h"

#include "core/Game.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroPresetItem.h"
#include "marches/UIMarchPresetName.h"
#include "ui/UIModal.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

namespace {

constexpr double kCloseDelay = 0.5;

}  // namespace

void UIModalChangePresetName::SetDetails(std::int32_t slotIndex, UIHeroPresetItem* row) {
    _slotIndex = slotIndex;
    presetNameLabel = row;
}

void UIModalChangePresetName::OnEnable() {
    if (!nameInput) return;
    const std::string name = presetNameLabel ? presetNameLabel->GetHeroPresetName() : std::string();
    nameInput->SetDefaultText(name);
    nameInput->SetValue(name);
    nameInput->SetSelected(true);
    UpdateCharsLeftLabel();
}

void UIModalChangePresetName::OnDisable() {
    // UIModal::HideAll is not tied to this modal, so a close left waiting could hide whatever is
    // open by then.
    StopRoutine(closeModal_);
    closeModal_ = {};
}

void UIModalChangePresetName::OnValueChanged() { UpdateCharsLeftLabel(); }

void UIModalChangePresetName::UpdateCharsLeftLabel() {
    if (!charsLeftLabel || !nameInput) return;
    charsLeftLabel->SetText(UIMarchPresetName::CounterText(nameInput->value()));
}

void UIModalChangePresetName::SubmitPresetName() {
    if (!nameInput) return;
    strippedText = w::StripSymbols(nameInput->value());
    if (presetNameLabel) presetNameLabel->SetHeroPresetName(strippedText);
    if (HeroPresets* presets = Game::Instance().HeroPresets.get())
        presets->LocalEquipmentPresetsNames[_slotIndex] = strippedText;
    // A second submit within the half second restarts the delay, so one close at most is pending.
    StopRoutine(closeModal_);
    closeModal_ = StartRoutine(ICloseModal());
}

engine::Routine UIModalChangePresetName::ICloseModal() {
    co_await engine::Seconds(kCloseDelay);
    UIModal::HideAll();
}

}  // namespace zolt
