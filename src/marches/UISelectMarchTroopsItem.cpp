/*
 * Turns a slider share or a typed amount into a troop count for one row and passes that count to
 * the window. Both inputs end at the slider: a submitted amount becomes a share, the slider's
 * change becomes a count, and `ApplyCount` writes the labels and then calls `CheckTroops`.
 * `ShowCount` is the way back, used by the window, and it skips that call so the two do not chase
 * each other. The slider listener must be bound, and the owned number and cap stored, before the
 * slider is first set.
 */
#include "marches/UISelectMarchTroopsItem.h"

#include "city/Troop.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "marches/TroopSelection.h"
#include "marches/UISelectMarchTroops.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

// The cap is the one given to `SetData`, so a later change of the window's cap does not move it.
// With a cap of 5,000 and 1,200 owned, a full slider means 1,200.
std::uint32_t UISelectMarchTroopsItem::RowMax() const {
    return std::min(_maxMarchSize, _totalSoldiers);
}

void UISelectMarchTroopsItem::Awake() { BindSlider(); }

// Bound before the row is filled: the fill's slider setting reaches the count and the window.
void UISelectMarchTroopsItem::BindSlider() {
    // `Awake` and `SetData` both come here; a nonzero id marks the listener as bound, so one
    // change is not counted twice.
    if (!slider || m_SliderListener) return;
    engine::Ref<UISelectMarchTroopsItem> self(this);
    m_SliderListener = slider->onChange.Add([self] {
        if (self) self->SliderChanged();
    });
}

engine::Routine UISelectMarchTroopsItem::IEnableForeground() {
    co_await engine::Seconds(0.3);
    if (slider)
        if (w::Widget* foreground = slider->foregroundWidget()) foreground->SetEnabled(true);
}

// Both are set without raising a change, so enabling a row does not reach the window.
void UISelectMarchTroopsItem::OnEnable() {
    if (selectedNrOfSoldiersLabel) selectedNrOfSoldiersLabel->Set("0", false);
    if (slider) slider->Set(0, false);
}

void UISelectMarchTroopsItem::Start() {
    AttachTypingCheck();
    engine::Ref<UISelectMarchTroopsItem> self(this);
    if (selectedNrOfSoldiersLabel)
        m_Submit = selectedNrOfSoldiersLabel->onSubmit.Add([self] {
            if (self) self->SetSliderInput();
        });
}

void UISelectMarchTroopsItem::AttachTypingCheck() {
    if (!selectedNrOfSoldiersLabel || m_TypingCheck) return;
    engine::Ref<UISelectMarchTroopsItem> self(this);
    m_TypingCheck = selectedNrOfSoldiersLabel->onChange.Add([self] {
        if (self) self->CheckSliderInput();
    });
}

// The id goes back to 0, or `AttachTypingCheck` would take the check for attached and never bind
// it again.
void UISelectMarchTroopsItem::DetachTypingCheck() {
    if (selectedNrOfSoldiersLabel && m_TypingCheck)
        selectedNrOfSoldiersLabel->onChange.Remove(m_TypingCheck);
    m_TypingCheck = 0;
}

void UISelectMarchTroopsItem::SetData(std::uint32_t totalTroops,
                                      std::shared_ptr<const Troop> ttroop,
                                      UISelectMarchTroops* handler, std::uint32_t maxMarchSize,
                                      std::uint32_t selectedTroops, bool isPresetSaved) {
    BindSlider();
    // A saved preset is only looked at.
    const bool touchable = !isPresetSaved;
    if (selectedNrOfSoldiersLabel)
        if (auto* collider = selectedNrOfSoldiersLabel->gameObject().GetComponent<w::BoxCollider>())
            collider->SetEnabled(touchable);
    if (slider)
        for (w::BoxCollider* collider : slider->gameObject().GetComponentsInChildren<w::BoxCollider>())
            collider->SetEnabled(touchable);

    // These fields come before the slider: its change runs `SliderChanged`, which reads the row
    // maximum and the window from them.
    _troopDisplayHandler = handler;
    _totalSoldiers = totalTroops;
    _maxMarchSize = maxMarchSize;
    _troop = std::move(ttroop);
    troopType = _troop ? static_cast<std::int32_t>(_troop->Type()) : 0;
    troopTier = _troop ? static_cast<std::int32_t>(_troop->Tier()) : 0;

    // The slider's change turns the preset's count into the row's and reaches the window.
    if (slider)
        slider->SetValue(selectedTroops == 0 || RowMax() == 0
                             ? 0.0f
                             : TroopSelection::ShareOf(selectedTroops, RowMax()));
    if (tierIcon) tierIcon->SetSpriteName("icon-tier-" + std::to_string(troopTier));
    // The labels are written here as well, because setting the slider to the value it already has
    // may raise no change. The inner minimum keeps the unsigned subtraction from wrapping.
    if (availableNrOfSoldiersLabel)
        availableNrOfSoldiersLabel->SetText(Utils::FormatNumber(totalTroops - std::min(
                                                                    totalTroops, _selectedSoldiers)));
    if (selectedNrOfSoldiersLabel)
        selectedNrOfSoldiersLabel->Set(Utils::FormatNumber(_selectedSoldiers), false);
    if (nameLabel) nameLabel->SetText(_troop ? _troop->Name() : std::string());
    if (typeLabel) typeLabel->SetText(_troop ? _troop->TypeName() : std::string());
    if (troopIcon)
        troopIcon->SetSpriteName("troop_tier_" + std::to_string(troopTier) + "_" +
                                 std::to_string(troopType));
    if (gameObject().activeInHierarchy()) StartRoutine(IEnableForeground());
}

// Works from the slider that raised the change: a share of 0.25 in a row of 1,200 gives 300.
void UISelectMarchTroopsItem::SliderChanged() {
    const w::Slider* raised = w::Slider::current();
    ApplyCount(TroopSelection::CountFromShare(RowMax(), raised ? raised->value() : 1.0f));
}

void UISelectMarchTroopsItem::ShowLabels(std::uint32_t count) {
    // The window reads this signed copy, so the count is capped before the cast and cannot turn
    // negative.
    currentSliderValue = static_cast<std::int32_t>(std::min<std::uint32_t>(count, INT32_MAX));
    _selectedSoldiers = count;
    // Shown without the typing check: the count is the row's own.
    if (selectedNrOfSoldiersLabel)
        selectedNrOfSoldiersLabel->Set(Utils::FormatNumber(count), false);
    if (availableNrOfSoldiersLabel)
        availableNrOfSoldiersLabel->SetText(
            Utils::FormatNumber(_totalSoldiers - std::min(_totalSoldiers, count)));
}

void UISelectMarchTroopsItem::ApplyCount(std::uint32_t count) {
    ShowLabels(count);
    if (_troopDisplayHandler) _troopDisplayHandler->CheckTroops(*this);
}

void UISelectMarchTroopsItem::SetSliderShare(float share) {
    if (!slider) return;
    if (RowMax() == 0) share = 0;  // nothing to share out: the slider stays at 0
    const float before = slider->value();
    slider->SetValue(share);
    // The same share again (a full row submitted twice) still applies its count.
    if (slider->value() == before)
        ApplyCount(TroopSelection::CountFromShare(RowMax(), slider->value()));
}

// `CheckTroops` calls this while it spreads the excess; a slider change raised here would lead
// straight back into it.
void UISelectMarchTroopsItem::ShowCount(std::uint32_t count) {
    count = std::min(count, RowMax());
    ShowLabels(count);
    if (slider) slider->Set(TroopSelection::ShareOf(count, RowMax()), false);
}

void UISelectMarchTroopsItem::CheckSliderInput() {
    if (!selectedNrOfSoldiersLabel) return;
    const std::string text = w::StripSymbols(selectedNrOfSoldiersLabel->value());
    if (std::optional<std::string> replaced = TroopSelection::CheckTypedCount(text, RowMax()))
        selectedNrOfSoldiersLabel->SetValue(std::move(*replaced));
}

// The typing check is off while the slider's change rewrites the field, and goes back on at the
// end. The one early return comes before the detaching, so the check is not left off.
void UISelectMarchTroopsItem::SetSliderInput() {
    if (!selectedNrOfSoldiersLabel) return;
    DetachTypingCheck();
    const std::string text = w::StripSymbols(selectedNrOfSoldiersLabel->value());
    SetSliderShare(TroopSelection::SubmittedShare(text, RowMax()));
    AttachTypingCheck();
}

}  // namespace zolt
