/*
 * Draws each slot view as locked, empty or filled, and counts down the time of a filled one.
 * `SetupItemsPlaceholders` drops expired supplies, then picks the state of each view from the
 * research and the hero's stacks. Every state change stops the running countdown before it
 * redraws. `remainingTime` carries the countdown between calls: a slot filled while hidden keeps
 * it, and `OnEnable` starts the routine from it. Taps branch on `isAvailableForUnlock`, which the
 * state changes keep up to date.
 */
#include "heroes/UIHeroSupplies.h"

#include "city/UIResearchTrees.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/ResearchRequirements.h"
#include "data/ResearchTypes.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/SuppliesRules.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "items/ItemOperations.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <vector>

namespace zolt {

namespace w = engine::widgets;

namespace {

// Has to match the 1 that `ICountdown` subtracts per step, or the label would drift from real
// time.
constexpr double kCountdownSeconds = 1.0;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kClearWhite{1, 1, 1, 0};

template <typename W>
void ShowIf(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

// For a `Ref` to a plain object this overload is chosen over the template, since a non-template
// function wins an equal match.
void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The research that unlocks the slot view at `position`.
ResearchTypes::Type UnlockingResearch(std::size_t position) {
    // `position` counts from 0 in hierarchy order, unlike `slotIndex`, whose default is 1. Any
    // position after the first maps to the second slot's research.
    return position == 0 ? ResearchTypes::Type::Supply_UnlockSupplySlot
                         : ResearchTypes::Type::Supply_UnlockSupplySlot2;
}

}  // namespace

// ===== The slots view

std::string UIHeroSupplies::GetIconSupplySprite(std::int32_t supplyId) {
    return SuppliesIconTable::IconSprite(supplyId);
}

std::string UIHeroSupplies::GetIconBackgroundSprite(const SuppliesItemDefinition* definition,
                                                    bool /*cannotBeDefault*/) {
    return SuppliesIconTable::BackgroundSprite(definition);
}

void UIHeroSupplies::OnEnable() {
    // Runs again at each enabling, so research or supplies changed while the view was closed show
    // up.
    SetupItemsPlaceholders(slotParent ? slotParent.get() : &gameObject());
}

void UIHeroSupplies::SetupItemsPlaceholders(engine::GameObject* parent) {
    if (!parent) return;
    const std::vector<UIHeroSupply*> views =
        parent->GetComponentsInChildren<UIHeroSupply>(engine::Inactive::Include);
    if (views.empty()) return;
    Game& game = Game::Instance();
    // Must precede the search below, otherwise a supply whose time has passed could still be drawn
    // on its slot.
    game.ClearExpiredSupplies();
    for (std::size_t i = 0; i < views.size(); ++i) {
        UIHeroSupply* view = views[i];
        if (!view) continue;
        // The lock goes by the view's place in the hierarchy, while the supply is found by its
        // `slotIndex`. The two have to run in the same order, or a view would show one slot's lock
        // and another slot's supply.
        if (!ResearchRequirements::SuppliesSlotUnlocked(
                static_cast<std::int32_t>(UnlockingResearch(i)))) {
            view->SetItemAvailableForUnlock();
            continue;
        }
        std::shared_ptr<SuppliesItemState> onSlot;
        // Without a supplies state an unlocked slot is drawn empty. If several stacks name the
        // slot, the first in the list is shown.
        if (game.HeroCurrentSupplies)
            for (const auto& stack : game.HeroCurrentSupplies->CurrentSuppliesItems)
                if (stack && stack->SlotId == view->slotIndex) {
                    onSlot = stack;
                    break;
                }
        if (onSlot)
            view->SetSupplyItem(onSlot);
        else
            view->SetEmptyItem();
    }
}

// ===== One slot

void UIHeroSupply::StopCountdown() {
    StopRoutine(countdown_);
    // Clears the handle as well, so it does not go on naming a routine that was stopped.
    countdown_ = {};
}

void UIHeroSupply::SetItemAvailableForUnlock() {
    StopCountdown();
    isAvailableForUnlock = true;
    ShowIf(icon, false);
    ShowIf(availableMarker, false);
    if (lockedIcon) {
        lockedIcon->gameObject().SetActive(true);
        // `SetEmptyItem` leaves this sprite with zero alpha, so activating its object alone would
        // not make the lock visible again.
        lockedIcon->SetColor(kWhite);
    }
    ShowIf(levelLabel, false);
    ShowIf(timerLabel, false);
    if (background) background->SetColor(lockedTint);
}

void UIHeroSupply::SetEmptyItem() {
    StopCountdown();
    isAvailableForUnlock = false;
    // A leftover time would make the next `OnEnable` start a countdown on an empty slot.
    remainingTime = 0;
    ShowIf(icon, true);
    if (icon) icon->SetSpriteName("supplies_placeholder");
    ShowIf(availableMarker, false);
    if (lockedIcon) {
        lockedIcon->gameObject().SetActive(false);
        lockedIcon->SetColor(kClearWhite);
    }
    ShowIf(levelLabel, false);
    ShowIf(timerLabel, false);
    if (background) background->SetColor(defaultTint);
}

void UIHeroSupply::SetSupplyItem(const std::shared_ptr<SuppliesItemState>& equippedItem) {
    if (!equippedItem) {
        SetEmptyItem();
        return;
    }
    StopCountdown();
    isAvailableForUnlock = false;
    const auto& state = Game::Instance().HeroCurrentSupplies;
    // The upgrade mark comes from the fresh stack of the same supply and level, not from the piece
    // on the slot. Without such a stack the slot gets no mark and the default tint.
    const auto fresh =
        state ? state->FindFreshStack(equippedItem->SuppliesId, equippedItem->CurrentLevel)
              : nullptr;
    const bool upgradable = fresh && fresh->IsUpgradeAvailable();
    ShowIf(icon, true);
    if (icon) icon->SetSpriteName(SuppliesIconTable::IconSprite(equippedItem->SuppliesId));
    ShowIf(availableMarker, upgradable);
    ShowIf(lockedIcon, false);
    ShowIf(levelLabel, true);
    ShowIf(timerLabel, true);
    if (background) background->SetColor(upgradable ? upgradeTint : defaultTint);
    // Reset first, so a supply without an end time does not inherit the countdown of the one shown
    // before.
    remainingTime = 0;
    if (equippedItem->FinishAt > 0) {
        remainingTime = static_cast<float>(Utils::GetRemainingTime(equippedItem->FinishAt));
        if (timerLabel) timerLabel->SetText(Utils::FormatTime(remainingTime));
    }
    if (levelLabel) levelLabel->SetText(supplies::LevelText(equippedItem->CurrentLevel));
    // A hidden slot starts no routine here; it keeps `remainingTime` and `OnEnable` starts the
    // countdown.
    if (remainingTime > 0 && gameObject().activeInHierarchy())
        countdown_ = StartRoutine(ICountdown());
}

// Lowers `remainingTime` by 1 per second without reading the clock again: from 3 the label shows
// 2, 1 and 0, then the slot turns empty.
engine::Routine UIHeroSupply::ICountdown() {
    while (remainingTime > 0) {
        co_await engine::Seconds(kCountdownSeconds);
        remainingTime -= 1;
        if (timerLabel) timerLabel->SetText(Utils::FormatTime(remainingTime));
    }
    // Cleared before `SetEmptyItem`, which calls `StopCountdown`; with the handle still set, the
    // routine would be asked to stop itself while running.
    countdown_ = {};
    SetEmptyItem();
}

void UIHeroSupply::OnEnable() {
    // The running test prevents a second routine, which would take 2 seconds off the time per real
    // second.
    if (remainingTime > 0 && !IsRoutineRunning(countdown_)) countdown_ = StartRoutine(ICountdown());
}

// `remainingTime` is left as it is, so it still tells `OnEnable` whether there is something to
// count.
void UIHeroSupply::OnDisable() { StopCountdown(); }

void UIHeroSupply::OnOpenEquipClick() {
    if (isAvailableForUnlock) {
        ItemOperations::Confirm("UIHeroSupply", ScriptLocalization::Warning(),
                                ScriptLocalization::ResearchSupplySlotNotification(), [] {
                                    // The hub and the window are looked up when the player
                                    // confirms, and a missing one makes the confirmation do
                                    // nothing.
                                    GameManager* hub = GameManager::Instance();
                                    if (UIResearchTrees* trees =
                                            hub && hub->uiScripts ? hub->uiScripts->uiResearchTrees.get()
                                                                  : nullptr)
                                        trees->SetResearchCategory(ResearchTypes::Category::Supply);
                                });
        return;
    }
    UIHeroCategorySuppliesWindow::ShowForSlot(slotIndex);
}

void UIHeroSupply::OnUnavailableItemClick() {
    if (GameManager* hub = GameManager::Instance()) hub->ShowComingSoonNotification();
}

}  // namespace zolt
