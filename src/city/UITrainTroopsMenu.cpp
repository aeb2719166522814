/*
 * Runs the menu in which the player picks how many of one troop kind to train. ShowTrainMenu takes
 * the troop from the tapped barracks entry, reads its costs and works out the largest amount. From
 * then on the slider, the step buttons and the submitted text all end in ApplyAmount, which sets
 * troopNumber and redraws time, upkeep, costs and the train button. Check repeats the resource
 * part every second while stocks change. StartTrain sends the order, or offers a speed-up if a
 * training is already running.
 */
#include "city/UITrainTroopsMenu.h"

#include "city/CityDialogs.h"
#include "city/CityHooks.h"
#include "city/Troop.h"
#include "city/UIBarracksWindow.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "data/NumberExtensions.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/RecordField.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ScrollView.h"
#include "services/MetricsManagerHandler.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

namespace {

namespace w = engine::widgets;

constexpr const char* kRed = "FF0000";
constexpr const char* kGreen = "00FF00";
// Height of the tap area on a resource shortcut; its width is taken from the widget.
constexpr int kShortcutHeight = 60;

using citydialogs::CloseDialog;
using citydialogs::Confirmation;
using citydialogs::Windows;

// A resource the game does not know counts as a stock of 0.
std::uint64_t Stock(std::int32_t resource) {
    const auto held = Game::Instance().getResource(resource);
    return held ? held->Amount() : 0;
}

// A 64-bit amount as the 32-bit count the windows and bonuses take, held at the top.
std::int32_t Held(std::uint64_t value) {
    // 3,000,000,000 becomes 2,147,483,647; a plain cast would turn it negative.
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

// The scroll view the object lies in, if any.
w::ScrollView* ListOf(const engine::GameObject& object) {
    for (engine::GameObject* up = object.parent(); up; up = up->parent())
        if (auto* view = up->GetComponent<w::ScrollView>()) return view;
    return nullptr;
}

}  // namespace

// Ties a resource's id in the stock to its key in the cost data and to the menu's cost, label and
// shortcut. The fields are pointers to members rather than to objects, so one static table serves
// any menu instance.
struct UITrainTroopsMenu::ResourceRow {
    std::int32_t id;
    const char* key;
    std::uint32_t UITrainTroopsMenu::*cost;
    engine::Ref<w::Label> TrainTroopsDisplay::*label;
    engine::Ref<engine::GameObject> UITrainTroopsMenu::*button;
};

// The order matters: CheckIfResourcesAreEnoughForTrain stops at the first short row, so food is
// offered before wood, and silver last.
const UITrainTroopsMenu::ResourceRow (&UITrainTroopsMenu::Rows())[5] {
    static const ResourceRow rows[5] = {
        {4, "food", &UITrainTroopsMenu::foodRequired, &TrainTroopsDisplay::foodResourceAmount,
         &UITrainTroopsMenu::foodButton},
        {2, "wood", &UITrainTroopsMenu::woodRequired, &TrainTroopsDisplay::woodResourceAmount,
         &UITrainTroopsMenu::woodButton},
        {3, "iron", &UITrainTroopsMenu::ironRequired, &TrainTroopsDisplay::ironResourceAmount,
         &UITrainTroopsMenu::ironButton},
        {1, "stone", &UITrainTroopsMenu::stoneRequired, &TrainTroopsDisplay::stoneResourceAmount,
         &UITrainTroopsMenu::stoneButton},
        {5, "silver", &UITrainTroopsMenu::silverRequired,
         &TrainTroopsDisplay::silverResourceAmount, &UITrainTroopsMenu::silverButton},
    };
    return rows;
}

std::uint64_t UITrainTroopsMenu::maxTroops() const {
    // With a capacity of 500 and resources for 320 the result is 320. The second bound is a stored
    // value, so GetMaxTroopsResources has to run after the costs change.
    return std::min<std::uint64_t>(Game::Instance().TrainCapacity, maxTroopsResources);
}

void UITrainTroopsMenu::Awake() { dragObject = troopmenu::FirstActiveRelay(detailsPanel.get()); }

void UITrainTroopsMenu::Start() {
    // The handlers hold a Ref and test it before use, so an event that fires once the menu is gone
    // does nothing.
    engine::Ref<UITrainTroopsMenu> self(this);
    // The listener's handle is kept because SetSliderInput has to detach it for a moment.
    if (troops.amountSlider)
        m_SliderListener = troops.amountSlider->onChange.Add([self] {
            if (self) self->SetRequirements();
        });
    if (troops.amount) {
        troops.amount->onChange.Add([self] {
            if (self) self->CheckSliderInput();
        });
        troops.amount->onSubmit.Add([self] {
            if (self) self->SetSliderInput();
        });
    }
}

void UITrainTroopsMenu::OnEnable() {
    // The relay found in Awake is off while the menu is enabled, and OnDisable turns it back on;
    // the two must stay paired.
    if (dragObject) dragObject->SetEnabled(false);
    StartRoutine(Check());
}

void UITrainTroopsMenu::OnDisable() {
    if (dragObject) dragObject->SetEnabled(true);
}

engine::Routine UITrainTroopsMenu::Check() {
    while (true) {
        // The wait comes first, as ShowTrainMenu has already drawn the opening state.
        co_await engine::Seconds(1);
        co_await engine::EndOfFrame();
        UpdateResources();
        const bool enough = CheckIfResourcesAreEnoughForTrain();
        // The input is tested separately because troopNumber does not follow the text until it is
        // submitted; an emptied field would otherwise leave the button enabled.
        if (troops.trainButton) troops.trainButton->SetIsEnabled(enough && GetInputValue() != 0);
    }
}

void UITrainTroopsMenu::ShowTrainMenu() {
    w::Button* tapped = w::Button::current();
    const auto& entries = UIBarracksWindow::troopMenuEntries;
    // The tapped button's object is the key to its troop. A tap from any other button skips the
    // filling and only toggles the menu, keeping the last troop.
    const auto found = tapped ? entries.find(&tapped->gameObject()) : entries.end();
    if (found != entries.end() && found->second) {
        selectedTroop = found->second;
        const Troop& troop = *selectedTroop;
        if (troops.name) troops.name->SetText(troop.Name());
        if (troops.type)
            troops.type->SetText(ScriptLocalization::TroopsType() + ": " + troop.TypeName());
        if (troops.troopIcon)
            troops.troopIcon->SetSpriteName(
                "troop_tier_" + std::to_string(troop.Tier()) + "_" + std::to_string(troop.Type()));
        if (troops.troopStrong)
            troops.troopStrong->SetText(ScriptLocalization::TroopsStrongPoints() + ": [" + kGreen +
                                        "]" + troopmenu::StrongAgainst(troop.Type()));
        if (troops.troopWeak)
            troops.troopWeak->SetText(ScriptLocalization::TroopsWeakPoints() + ": [" + kRed + "]" +
                                      troopmenu::WeakAgainst(troop.Type()));
        const engine::JsonPtr& costs = troop.ResourcesNeededToTrain();
        for (const ResourceRow& row : Rows()) {
            // Cleared for every row first, so a resource the new troop does not need cannot keep
            // the previous troop's cost. Its row stays hidden.
            this->*row.cost = 0;
            const engine::Ref<w::Label>& label = troops.*row.label;
            engine::GameObject* rowObject = label ? label->gameObject().parent() : nullptr;
            if (rowObject) rowObject->SetActive(false);
            const engine::Json* cost = costs ? costs->Find(row.key) : nullptr;
            if (!cost) continue;
            this->*row.cost = GetValue<std::uint32_t>(cost, row.key);
            if (rowObject) rowObject->SetActive(true);
        }
        if (troops.amountSlider) troops.amountSlider->SetValue(1);
        // This order has to stay: the bound is computed from the costs just read, and
        // SetRequirements takes its amount from the bound.
        GetMaxTroopsResources();
        SetRequirements();
        RepositionResources();
        MetricsManagerHandler::Log_ActionCityView({"Train", "Open Train Window"});
    }
    gameObject().SetActive(!gameObject().activeSelf());
    RepositionResources();
}

void UITrainTroopsMenu::RepositionResources() {
    if (troops.resourceGrid) troops.resourceGrid->Reposition();
}

void UITrainTroopsMenu::GetMaxTroopsResources() {
    // No cost of the five: no resource bound, so the batch size alone limits the amount.
    std::uint64_t smallest = std::numeric_limits<std::uint64_t>::max();
    for (const ResourceRow& row : Rows()) {
        const std::uint32_t cost = this->*row.cost;
        if (cost == 0) continue;
        // Integer division drops the part troop. With 1000 food at 30 and 400 wood at 50 the
        // counts are 33 and 8, so the bound is 8.
        const auto whole = static_cast<float>(Stock(row.id) / cost);
        // At least 1 even when the stock covers none, so the menu can still show the price of one
        // troop and what is lacking. The upper limit lies below 2^64, which keeps the cast from
        // float defined.
        const std::uint64_t affordable =
            whole < 1.0f ? 1 : static_cast<std::uint64_t>(std::min(whole, 1.8e19f));
        smallest = std::min(smallest, affordable);
    }
    maxTroopsResources = smallest;
}

void UITrainTroopsMenu::SetRequirements() {
    // Within the slider's own event the amount follows the slider; from any other call, such as
    // opening the menu, it is the full maxTroops.
    const bool fromSlider =
        troops.amountSlider && w::ProgressBar::current() == troops.amountSlider.get();
    ApplyAmount(fromSlider ? SliderShare() : static_cast<float>(maxTroops()));
}

float UITrainTroopsMenu::SliderShare() const {
    const float value = troops.amountSlider ? troops.amountSlider->value() : 1.0f;
    // A slider at 0.25 with a maximum of 200 stands for 50 troops; with no slider the share is the
    // whole maximum.
    return static_cast<float>(maxTroops()) * value;
}

void UITrainTroopsMenu::ApplyAmount(float n) {
    // Halves to even, in the default rounding mode.
    const float rounded = std::nearbyint(n);
    // Casting a float outside the 32-bit range is undefined, so both ends are cut off first. As a
    // float, 4294967295 is rounded up to 2^32, and the largest float below that still fits.
    troopNumber = rounded <= 0 ? 0
                  : rounded >= 4294967295.0f
                      ? std::numeric_limits<std::uint32_t>::max()
                      : static_cast<std::uint32_t>(rounded);
    if (troops.trainDuration && selectedTroop) {
        // Multiplied in 64 bits and only then held to 32: 100,000 troops at 60,000 seconds make
        // 6,000,000,000, which would overflow a 32-bit product.
        const std::uint64_t seconds =
            static_cast<std::uint64_t>(troopNumber) * selectedTroop->TimeNeededToTrain();
        troops.trainDuration->SetText(Utils::FormatTime(static_cast<float>(
            Game::Instance().Bonuses.GetTrainingRealTime(Held(seconds)))));
    }
    if (troops.amount) troops.amount->SetValue(Utils::FormatNumber(troopNumber));
    if (troops.upkeep) {
        const std::uint64_t upkeep =
            static_cast<std::uint64_t>(troopNumber) * (selectedTroop ? selectedTroop->Upkeep() : 0);
        troops.upkeep->SetText(ScriptLocalization::Upkeep() + ": [" + kRed + "] -" +
                               Utils::FormatNumber(upkeep) + "[-]");
    }
    // Runs after troopNumber is set, since the costs and their colours are computed from it.
    UpdateResources();
    if (troops.trainButton) troops.trainButton->SetIsEnabled(CheckIfResourcesAreEnoughForTrain());
}

void UITrainTroopsMenu::UpdateResources() {
    for (const ResourceRow& row : Rows()) {
        const engine::Ref<w::Label>& label = troops.*row.label;
        if (!label) continue;
        const std::uint64_t cost = static_cast<std::uint64_t>(this->*row.cost) * troopNumber;
        label->SetText(Utils::FormatNumberKilo(cost) + "/" + Utils::FormatNumberKilo(Stock(row.id)));
    }
    UpdateResourceLabelColors();
}

void UITrainTroopsMenu::UpdateResourceLabelColors() {
    for (const ResourceRow& row : Rows()) {
        const engine::Ref<w::Label>& label = troops.*row.label;
        if (!label) continue;
        const std::uint64_t cost = static_cast<std::uint64_t>(this->*row.cost) * troopNumber;
        // Red only when truly short; a stock that equals the cost is green, the same rule that
        // enables training.
        label->SetColor(Stock(row.id) < cost ? engine::Color{1, 0, 0, 1}
                                             : engine::Color{0, 1, 0, 1});
    }
}

bool UITrainTroopsMenu::CheckIfResourcesAreEnoughForTrain() {
    for (const ResourceRow& row : Rows()) {
        const std::uint64_t cost = static_cast<std::uint64_t>(this->*row.cost) * troopNumber;
        const std::uint64_t stock = Stock(row.id);
        if (stock >= cost) continue;
        // Besides answering, the check puts a shortcut on the first resource that is short, for
        // the missing part alone: a cost of 5,000 against 3,500 held asks for 1,500.
        AddButtonForNotEnoughResources((this->*row.button).get(), row.id, Held(cost - stock));
        return false;
    }
    return true;
}

void UITrainTroopsMenu::AddButtonForNotEnoughResources(engine::GameObject* go,
                                                       std::int32_t resourceType,
                                                       std::int32_t quantityNeeded) {
    auto* widget = go ? go->GetComponent<w::Widget>() : nullptr;
    if (!widget) return;
    auto* collider = go->GetComponent<w::BoxCollider>();
    // Check can come here every second, so components already present are reused rather than added
    // again.
    if (!collider) collider = go->AddComponent<w::BoxCollider>();
    collider->SetSize({static_cast<float>(widget->width()), kShortcutHeight, 0});
    auto* button = go->GetComponent<w::Button>();
    if (!button) button = go->AddComponent<w::Button>();
    auto* relay = go->GetComponent<w::DragScrollView>();
    if (!relay) relay = go->AddComponent<w::DragScrollView>();
    // Binds the relay to the list around the object, so a drag that starts on the new collider can
    // still scroll it.
    relay->SetScrollView(ListOf(*go));
    engine::Ref<UITrainTroopsMenu> self(this);
    // Set replaces the earlier handler, so a tap uses the latest shortage and opens the window
    // once.
    button->onClick.Set([self, resourceType, quantityNeeded] {
        if (self) self->ShowResourcesWindowForNotEnoughResources(resourceType, quantityNeeded);
    });
}

void UITrainTroopsMenu::ShowResourcesWindowForNotEnoughResources(std::int32_t resourceType,
                                                                 std::int32_t neededQuantity) {
    citydialogs::ShowResourcesItems(resourceType, neededQuantity);
}

void UITrainTroopsMenu::MoveSlider(int direction) {
    const std::uint64_t most = maxTroops();
    if (most == 0 || !troops.amountSlider) return;
    // One step is one troop: with a maximum of 200 it is 0.005, so 0.5 moves to 0.505 and 100
    // troops become 101. The slider's listener then applies the amount. A maximum of 0 has to be
    // turned away before this division.
    const float step = 1.0f / static_cast<float>(most);
    troops.amountSlider->SetValue(troops.amountSlider->value() + static_cast<float>(direction) * step);
}

void UITrainTroopsMenu::LessTroops() { MoveSlider(-1); }

void UITrainTroopsMenu::MoreTroops() { MoveSlider(1); }

float UITrainTroopsMenu::GetInputValue() const {
    if (!troops.amount) return 0;
    // Markup is stripped before parsing; empty or unreadable text counts as 0.
    const std::string text = w::StripSymbols(troops.amount->value());
    if (text.empty()) return 0;
    return FloatExtensions::TryFloatParse(text).value_or(0.0f);
}

void UITrainTroopsMenu::CheckSliderInput() {
    const float value = GetInputValue();
    const std::uint64_t most = maxTroops();
    // While the player types, only the text and the button are corrected here; slider and
    // troopNumber wait for the submit. With a maximum of 320, typing 500 is replaced by 320.
    if (value == 0) {
        if (troops.amount) troops.amount->SetValue("0");
        if (troops.trainButton) troops.trainButton->SetIsEnabled(false);
    } else if (value > static_cast<float>(most)) {
        if (troops.amount) troops.amount->SetValue(std::to_string(most));
        if (troops.trainButton) troops.trainButton->SetIsEnabled(true);
    }
}

void UITrainTroopsMenu::SetSliderInput() {
    w::Slider* slider = troops.amountSlider.get();
    const std::uint64_t most = maxTroops();
    if (!slider || most == 0) return;
    const float value = GetInputValue();
    // Detached so that moving the slider does not also run SetRequirements; the amount is applied
    // once at the end. It must be attached again below, or later slider moves would change
    // nothing.
    if (m_SliderListener) slider->onChange.Remove(m_SliderListener);
    // A submitted 0 selects the full maximum. Otherwise 100 of 300 gives 0.333333 after rounding,
    // which SliderShare and ApplyAmount turn back into 100.
    const float share = value == 0 ? 1.0f : value / static_cast<float>(most);
    slider->SetValue(std::round(share * 1e6f) / 1e6f);
    engine::Ref<UITrainTroopsMenu> self(this);
    m_SliderListener = slider->onChange.Add([self] {
        if (self) self->SetRequirements();
    });
    // The amount snapped to the whole troop count the slider now stands for.
    ApplyAmount(SliderShare());
}

void UITrainTroopsMenu::StartTrain() {
    // The button's enabled state is the gate for resources, so the amounts are not checked again
    // here.
    if (!troops.trainButton || !troops.trainButton->isEnabled() || !selectedTroop) return;
    if (!GameManager::isTrainingTroopsInProgress) {
        if (GameManager* hub = GameManager::Instance())
            hub->StartTrain(selectedTroop->Tier(), selectedTroop->Type(), troopNumber);
        return;
    }
    ShowSpeedUpTraining();
}

void UITrainTroopsMenu::ShowSpeedUpTraining() {
    UIGeneralModalWithConfirmation* dialog = Confirmation();
    if (dialog) {
        dialog->SetValues(
            [] {
                // The dialog closes first, so it goes away even when there is no running timer to
                // speed up. Barracks and timer are looked up at the time of the tap, not when the
                // dialog opens.
                CloseDialog();
                GameManager* hub = GameManager::Instance();
                UIBarracksWindow* barracks =
                    hub && hub->uiScripts ? hub->uiScripts->uiBarracks.get() : nullptr;
                UIQueueTimer* bar = barracks ? barracks->timerDisplay.get() : nullptr;
                UIWindows* windows = Windows();
                if (!bar || !bar->QueueTimer() || !windows) return;
                // The timer is handed over before the speed-up window is shown, so the window
                // opens with its target already set.
                if (QueueHooks::SetSpeedUpTimer) QueueHooks::SetSpeedUpTimer(bar->QueueTimer());
                UIWindow::ShowClean(windows->speedUpItems.get(), true);
            },
            &CloseDialog, ScriptLocalization::TrainingInProgress(),
            ScriptLocalization::TrainInProgressSpeedUpCurrentTrain());
        dialog->CustomizeForSpeedUp();
        citydialogs::ShowDialog(*dialog);
    }
    // Reached from the menu's own train button, so the toggle closes the menu, whether or not a
    // dialog was available.
    gameObject().SetActive(!gameObject().activeSelf());
}

void UITrainTroopsMenu::ShowTroopStats() {
    // The stats view is reached through a hook; while none is set, the tap does nothing.
    if (CityHooks::ShowTroopStats) CityHooks::ShowTroopStats(selectedTroop);
}

}  // namespace zolt
