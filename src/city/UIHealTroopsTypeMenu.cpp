/*
 * Lets the player choose how many injured troops of one kind to heal and shows what that costs.
 * Opening the menu from a troop row stores the troop and its cost per unit; the slider and the
 * typed amount then both end in `ApplyAmount`, which sets `troopNumber` and redraws duration,
 * upkeep, costs and the queue button from it. A routine repeats the cost and button part every
 * second, as the held resources can change meanwhile. `QueueHeal` passes the chosen number to the
 * hospital, whose remaining beds in turn limit the next choice.
 */
#include "city/UIHealTroopsTypeMenu.h"

#include "city/CityDialogs.h"
#include "city/CityHooks.h"
#include "city/Troop.h"
#include "city/TroopTypes.h"
#include "city/UIHospital.h"
#include "city/UIInjuredTroopButton.h"
#include "data/NumberExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "engine/widgets/Markup.h"
#include "services/MetricsManagerHandler.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;

// Colour codes for the label markup: "[00FF00]" before a text draws it green.
constexpr const char* kRed = "FF0000";
constexpr const char* kGreen = "00FF00";

}  // namespace

// Ties one resource's cost field to its label and to its place in the hospital's arrays, so that
// the loops below treat all five alike.
struct UIHealTroopsTypeMenu::ResourceLine {
    std::size_t index;  // in the hospital's order
    std::uint32_t UIHealTroopsTypeMenu::*cost;
    engine::Ref<w::Label> HealTroopsDisplay::*label;
};

// `index` must match the order of the hospital's amounts, keys and resource ids. The position in
// the table matters too, as the `ShowResourcesWindow...` methods pick their line by it.
const UIHealTroopsTypeMenu::ResourceLine (&UIHealTroopsTypeMenu::Lines())[5] {
    static const ResourceLine lines[5] = {
        {0, &UIHealTroopsTypeMenu::foodRequired, &HealTroopsDisplay::foodResourceAmount},
        {1, &UIHealTroopsTypeMenu::woodRequired, &HealTroopsDisplay::woodResourceAmount},
        {2, &UIHealTroopsTypeMenu::ironRequired, &HealTroopsDisplay::ironResourceAmount},
        {3, &UIHealTroopsTypeMenu::stoneRequired, &HealTroopsDisplay::stoneResourceAmount},
        {4, &UIHealTroopsTypeMenu::silverRequired, &HealTroopsDisplay::silverResourceAmount},
    };
    return lines;
}

void UIHealTroopsTypeMenu::Awake() { dragObject = troopmenu::FirstActiveRelay(detailsPanel.get()); }

void UIHealTroopsTypeMenu::Start() {
    engine::Ref<UIHealTroopsTypeMenu> self(this);
    if (troopsDisplay.amountSlider)
        troopsDisplay.amountSlider->onChange.Add([self] {
            if (self) self->SetRequirements();
        });
    if (troopsDisplay.amount) {
        // Registered through a method of its own because `SetSliderInput` removes this listener
        // for a while and adds it again.
        ListenToInput();
        troopsDisplay.amount->onSubmit.Add([self] {
            if (self) self->SetSliderInput();
        });
    }
}

// Needs `troopsDisplay.amount` to be set; both callers test it first. The handle is kept for the
// later removal.
void UIHealTroopsTypeMenu::ListenToInput() {
    engine::Ref<UIHealTroopsTypeMenu> self(this);
    m_InputListener = troopsDisplay.amount->onChange.Add([self] {
        if (self) self->CheckSliderInput();
    });
}

void UIHealTroopsTypeMenu::OnEnable() {
    // The relay of the panel behind is switched off while this menu is open, and `OnDisable`
    // switches it on again.
    if (dragObject) dragObject->SetEnabled(false);
    StartRoutine(Check());
}

void UIHealTroopsTypeMenu::OnDisable() {
    if (dragObject) dragObject->SetEnabled(true);
}

// Refreshes costs and button only; the chosen amount is left alone, so a player's selection is not
// disturbed.
engine::Routine UIHealTroopsTypeMenu::Check() {
    while (true) {
        co_await engine::Seconds(1);
        co_await engine::EndOfFrame();
        UpdateResources();
        SetQueueButton();
    }
}

void UIHealTroopsTypeMenu::ShowHealTroopTypeMenu() {
    w::Button* tapped = w::Button::current();
    engine::GameObject* row = tapped ? &tapped->gameObject() : nullptr;
    // When the tapped object stands for no troop, the selection stays as it was and only the
    // menu's visibility is toggled below.
    if (std::shared_ptr<Troop> troop = UIHospital::TroopOf(row)) {
        selectedTroop = std::move(troop);
        injuredTroops = row->GetComponent<UIInjuredTroopButton>();
        const Troop& t = *selectedTroop;
        HealTroopsDisplay& d = troopsDisplay;
        if (d.name) d.name->SetText(t.Name());
        if (d.type) d.type->SetText(ScriptLocalization::TroopsType() + " " + t.TypeName());
        if (d.amountSlider) d.amountSlider->Set(1, false);
        if (d.troopIcon) d.troopIcon->SetSpriteName(TroopTypes::IconSprite(t.Tier(), t.Type()));
        if (d.troopStrong)
            d.troopStrong->SetText(ScriptLocalization::TroopsStrongPoints() + ": [" + kGreen + "]" +
                                   troopmenu::StrongAgainst(t.Type()));
        if (d.troopWeak)
            d.troopWeak->SetText(ScriptLocalization::TroopsWeakPoints() + ": [" + kRed + "]" +
                                 troopmenu::WeakAgainst(t.Type()));
        MetricsManagerHandler::Log_ActionCityView(
            {"Heal", "Tier " + std::to_string(t.Tier()) + " Troops Window"});
        const UIHospital::Amounts each = UIHospital::GetCostToHealPerTroop(t);
        const engine::JsonPtr& node = t.ResourcesNeededToHeal();
        for (const ResourceLine& line : Lines()) {
            // Costs arrive in 64 bits and are kept in 32: 5000000000 is stored as 4294967295
            // instead of wrapping to a small, cheap number.
            const auto clamp = std::min<std::uint64_t>(each[line.index],
                                                       std::numeric_limits<std::uint32_t>::max());
            this->*line.cost = static_cast<std::uint32_t>(clamp);
            const engine::Ref<w::Label>& label = d.*line.label;
            engine::GameObject* lineObject = label ? label->gameObject().parent() : nullptr;
            // Presence of the key decides, not the amount, so a resource listed with a cost of 0
            // keeps its line.
            const bool present =
                node && node->IsObject() && node->Find(UIHospital::kResourceKeys[line.index]);
            if (lineObject) lineObject->SetActive(present);
        }
        // Comes after the loop because it multiplies the unit costs just stored.
        SetRequirements();
        RepositionResources();
    }
    // A toggle: the same call closes the menu when it is open.
    gameObject().SetActive(!gameObject().activeSelf());
    RepositionResources();
}

void UIHealTroopsTypeMenu::RepositionResources() {
    if (troopsDisplay.resourceGrid) troopsDisplay.resourceGrid->Reposition();
}

std::uint32_t UIHealTroopsTypeMenu::InjuredCount() const {
    return injuredTroops ? injuredTroops->totalAmount : 0;
}

// The amount that a full slider stands for. A number already selected for the row wins; otherwise
// the smallest of three limits counts: with 500 injured, 120 beds left and 1000 beds in all it is
// 120. Without a row it is 0.
std::uint64_t UIHealTroopsTypeMenu::Range() const {
    if (!injuredTroops) return 0;
    if (injuredTroops->selectedAmount != 0) return injuredTroops->selectedAmount;
    const std::uint64_t bedsLeft = hospital ? hospital->bedsLeftInHospital : 0;
    return std::min<std::uint64_t>({injuredTroops->totalAmount, bedsLeft, UIHospital::HospitalBeds()});
}

void UIHealTroopsTypeMenu::SetRequirements() {
    const std::uint64_t range = Range();
    w::Slider* slider = troopsDisplay.amountSlider.get();
    // Only during the slider's own change event does its position count; any other call, such as
    // the one on opening, applies the whole range. With a range of 5 and the slider at 0.5, 2.5
    // rounds to 2; with a range of 7, 3.5 rounds to 4.
    if (slider && w::ProgressBar::current() == slider) {
        // Halves to even, in the default rounding mode.
        const float share = std::nearbyint(static_cast<float>(range) * slider->value());
        // 4294967040 is the largest float below 2^32; converting a larger one to 32 bits would be
        // undefined.
        ApplyAmount(share <= 0 ? 0 : static_cast<std::uint32_t>(std::min<float>(share, 4294967040.0f)));
    } else {
        ApplyAmount(static_cast<std::uint32_t>(range));
    }
}

void UIHealTroopsTypeMenu::ApplyAmount(std::uint32_t amount) {
    // Set first, since everything below, including the two calls at the end, reads it.
    troopNumber = amount;
    HealTroopsDisplay& d = troopsDisplay;
    if (d.healDuration && selectedTroop) {
        const float seconds = static_cast<float>(troopNumber) *
                              static_cast<float>(selectedTroop->TimeNeededToHeal());
        d.healDuration->SetText(Utils::FormatTime(std::trunc(seconds)));
    }
    // The field gets formatted text, which is why the input handlers strip symbols before parsing.
    if (d.amount) d.amount->SetValue(Utils::FormatNumber(troopNumber));
    if (d.upkeep)
        d.upkeep->SetText(ScriptLocalization::Upkeep() + ": " +
                          Utils::FormatNumber(static_cast<std::uint64_t>(troopNumber) *
                                              (selectedTroop ? selectedTroop->Upkeep() : 0)));
    UpdateResources();
    SetQueueButton();
}

void UIHealTroopsTypeMenu::SetQueueButton() {
    // Zero troops cost nothing and would pass the resource check, so the amount is tested as well.
    if (troopsDisplay.queueHealButton)
        troopsDisplay.queueHealButton->SetIsEnabled(CheckIfResourcesAreEnoughForTrain() &&
                                                    troopNumber != 0);
}

void UIHealTroopsTypeMenu::UpdateResources() {
    const UIHospital::Amounts held = UIHospital::HeldResources();
    for (const ResourceLine& line : Lines()) {
        const engine::Ref<w::Label>& label = troopsDisplay.*line.label;
        if (!label) continue;
        // Widened before multiplying: 100000 per troop times 50000 troops is 5000000000, more than
        // 32 bits hold.
        const std::uint64_t cost = static_cast<std::uint64_t>(this->*line.cost) * troopNumber;
        label->SetText(Utils::FormatNumberKilo(cost) + "/" +
                       Utils::FormatNumberKilo(held[line.index]));
    }
    UpdateResourceLabelColors();
}

void UIHealTroopsTypeMenu::UpdateResourceLabelColors() {
    const UIHospital::Amounts held = UIHospital::HeldResources();
    for (const ResourceLine& line : Lines()) {
        const engine::Ref<w::Label>& label = troopsDisplay.*line.label;
        if (!label) continue;
        const std::uint64_t cost = static_cast<std::uint64_t>(this->*line.cost) * troopNumber;
        // Holding exactly the cost counts as enough and shows green, in line with the test for the
        // queue button.
        label->SetColor(held[line.index] < cost ? engine::Color{1, 0, 0, 1}
                                                : engine::Color{0, 1, 0, 1});
    }
}

// Goes through all five resources, whether or not their label is set, and stops at the first
// shortage.
bool UIHealTroopsTypeMenu::CheckIfResourcesAreEnoughForTrain() const {
    const UIHospital::Amounts held = UIHospital::HeldResources();
    for (const ResourceLine& line : Lines())
        if (held[line.index] < static_cast<std::uint64_t>(this->*line.cost) * troopNumber)
            return false;
    return true;
}

void UIHealTroopsTypeMenu::MoveSlider(int direction) {
    const std::uint32_t injured = InjuredCount();
    w::Slider* slider = troopsDisplay.amountSlider.get();
    // Also keeps the division below from dividing by zero.
    if (injured == 0 || !slider) return;
    // One step is one injured troop's share of the slider: with 200 injured it moves by 0.005.
    slider->SetValue(slider->value() + static_cast<float>(direction) / static_cast<float>(injured));
}

void UIHealTroopsTypeMenu::LessTroops() { MoveSlider(-1); }

void UIHealTroopsTypeMenu::MoreTroops() { MoveSlider(1); }

// Corrects the field while the player types. An empty field is left alone so that the number can
// be cleared and retyped; text that is no number, or 0, becomes "1", and with 200 injured "350"
// becomes "200".
void UIHealTroopsTypeMenu::CheckSliderInput() {
    w::Input* input = troopsDisplay.amount.get();
    if (!input) return;
    const std::string text = w::StripSymbols(input->value());
    if (text.empty()) return;
    const std::optional<double> typed = DoubleExtensions::TryDoubleParse(text);
    if (!typed || *typed == 0) {
        input->SetValue("1");
    } else if (*typed > static_cast<double>(InjuredCount())) {
        input->SetValue(std::to_string(InjuredCount()));
    }
}

void UIHealTroopsTypeMenu::SetSliderInput() {
    w::Input* input = troopsDisplay.amount.get();
    w::Slider* slider = troopsDisplay.amountSlider.get();
    if (!input || !slider) return;
    // Moving the slider can rewrite the field through `SetRequirements` and `ApplyAmount`, and
    // `CheckSliderInput` must not react to that. Setting the handle to 0 marks the listener as
    // gone, so it is not removed twice.
    if (m_InputListener) input->onChange.Remove(std::exchange(m_InputListener, 0));
    const std::string text = w::StripSymbols(input->value());
    const std::optional<double> typed =
        text.empty() ? std::nullopt : DoubleExtensions::TryDoubleParse(text);
    const std::uint32_t injured = InjuredCount();
    // Empty, unreadable or zero input, or no injured troops, means the full slider.
    double share = 1;
    if (typed && *typed != 0 && injured != 0)
        share = std::nearbyint(*typed / static_cast<double>(injured) * 1e6) / 1e6;
    slider->SetValue(static_cast<float>(share));
    ListenToInput();
    // The amount the slider now stands for, also when its value did not move.
    const float amount = std::nearbyint(static_cast<float>(Range()) * slider->value());
    ApplyAmount(amount <= 0 ? 0 : static_cast<std::uint32_t>(std::min<float>(amount, 4294967040.0f)));
}

void UIHealTroopsTypeMenu::QueueHeal() {
    if (!selectedTroop || !hospital) return;
    // Must precede the bed count below, which reads `selectedNoTroops` as this call leaves it.
    hospital->UpdateTroop(selectedTroop->Tier(), selectedTroop->Type(), troopNumber);
    const std::uint32_t beds = UIHospital::HospitalBeds();
    // With 1000 beds and 300 troops selected, 700 are left. At 1000 or more the result is 0, as
    // the unsigned subtraction would otherwise wrap to a huge number.
    hospital->bedsLeftInHospital =
        hospital->selectedNoTroops < beds ? static_cast<std::uint32_t>(beds - hospital->selectedNoTroops)
                                          : 0;
    gameObject().SetActive(false);
}

void UIHealTroopsTypeMenu::ShowTroopStats() {
    // Does nothing while no hook is set.
    if (CityHooks::ShowTroopStats) CityHooks::ShowTroopStats(selectedTroop);
}

// `index` is a position in `Lines()`, 0 to 4, and is not checked here.
void UIHealTroopsTypeMenu::ShowResourcesWindow(std::size_t index) {
    const ResourceLine& line = Lines()[index];
    const std::uint64_t cost = static_cast<std::uint64_t>(this->*line.cost) * troopNumber;
    const std::uint64_t held = UIHospital::HeldResources()[line.index];
    // A cost of 800 with 500 held gives 300. When enough is held the shortfall is 0 and the window
    // is still opened.
    const std::uint64_t shortfall = cost > held ? cost - held : 0;
    ShowResourcesWindowForResource(
        UIHospital::kResourceIds[line.index],
        static_cast<std::uint32_t>(std::min<std::uint64_t>(shortfall, std::numeric_limits<std::uint32_t>::max())));
}

// These five give the buttons calls without a parameter; their numbers follow the order of
// `Lines()`.
void UIHealTroopsTypeMenu::ShowResourcesWindowFood() { ShowResourcesWindow(0); }
void UIHealTroopsTypeMenu::ShowResourcesWindowWood() { ShowResourcesWindow(1); }
void UIHealTroopsTypeMenu::ShowResourcesWindowIron() { ShowResourcesWindow(2); }
void UIHealTroopsTypeMenu::ShowResourcesWindowStone() { ShowResourcesWindow(3); }
void UIHealTroopsTypeMenu::ShowResourcesWindowSilver() { ShowResourcesWindow(4); }

// A quantity of 3000000000 is passed on as 2147483647, where a plain cast would turn it negative.
void UIHealTroopsTypeMenu::ShowResourcesWindowForResource(std::int32_t resource,
                                                          std::uint32_t neededQuantity) {
    // The resource-items window takes a 32-bit count; a larger shortfall asks for the most it can.
    citydialogs::ShowResourcesItems(
        resource, static_cast<std::int32_t>(std::min<std::uint32_t>(
                      neededQuantity, std::numeric_limits<std::int32_t>::max())));
}

}  // namespace zolt
