/*
 * Draws one supply stack, either as an entry of a slot's choice list (`SetCategoryItem`) or as the
 * item shown in detail (`SetItem`). Both begin with `Prepare`, which drops the previous item's
 * state, fill the grid through `DrawHeader`, append the time rows and end with `StartCountdown`.
 * While the view is enabled one routine ticks `timerRow` and another polls the running upgrade to
 * choose between the upgrade, speed-up and help buttons. The click handlers pass on
 * `currentItemState` and `slotId` as the last `Prepare` left them.
 */
#include "heroes/UIHeroSuppliesListing.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/HeroViewsSupport.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/SuppliesRules.h"
#include "heroes/UIEquipSuppliesConfirmationWindow.h"
#include "heroes/UIHeroSuppliesWindow.h"
#include "heroes/UIUpgradeSuppliesOverlay.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIDetailRow.h"

#include <utility>

namespace zolt {

namespace w = engine::widgets;

namespace {

// How soon the buttons follow an upgrade that starts, ends or gets its help request while the
// polling runs.
constexpr double kButtonCheckSeconds = 0.2;
// Equals the 1 second `ICountdown` takes off per step; the two must change together.
constexpr double kCountdownSeconds = 1.0;

template <typename W>
void ShowIf(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

void ShowIf(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Fills just the first of the row's right-hand labels, the same one `ICountdown` rewrites later.
void SetRowValue(UIDetailRow& row, const std::string& title, const std::string& value) {
    if (row.leftValue) row.leftValue->SetText(title);
    if (!row.rightValues.empty() && row.rightValues.front())
        row.rightValues.front()->SetText(value);
}

// Null when the grid, the template, the new object or its `UIDetailRow` is missing; the row
// builders then add nothing.
UIDetailRow* NewRow(w::Grid* grid, const engine::ObjectTemplate& itemPrefab) {
    if (!grid || !itemPrefab) return nullptr;
    engine::GameObject* object = itemPrefab(grid->gameObject());
    return object ? object->GetComponent<UIDetailRow>() : nullptr;
}

}  // namespace

// ===== Drawing

void UIHeroSuppliesListing::Prepare(std::shared_ptr<SuppliesItemState> itemState,
                                    std::int32_t slot) {
    // The old routine writes into `timerRow`, so it is stopped before that pointer and the item
    // change.
    StopRoutine(countdown_);
    countdown_ = {};
    currentItemState = std::move(itemState);
    slotId = slot;
    timerRow = nullptr;
    // Values below 1 mean that no explicit end time was given; `StartCountdown` then uses the
    // item's own `FinishAt`.
    finishAt = -1;
    isUpgrading_ = false;
    supplyDefinition = currentItemState ? currentItemState->GetItemDefinition() : nullptr;
    // Levels count from 1 and the time lookups from 0, so level 3 reads index 2.
    const std::int32_t levelIndex = currentItemState ? currentItemState->CurrentLevel - 1 : 0;
    originalTime = supplyDefinition ? supplyDefinition->GetOriginalTimeForLevel(levelIndex) : 0;
    realTime = supplyDefinition ? supplyDefinition->GetRealTimeForLevel(levelIndex) : 0;
    // Only a warning: the drawing goes on, with a default price in `DrawOwned`.
    if (currentItemState && !supplies::PriceOf(*currentItemState))
        engine::Log::Warning("Supply {} has no level rows: no bonuses and no upgrade shown",
                             currentItemState->ToString());
}

void UIHeroSuppliesListing::DrawOwned() {
    // Needs a current item; `SetCategoryItem` and `SetItem` return before this when they were
    // given none.
    const SuppliesItemState& stack = *currentItemState;
    const supplies::NextPrice price = supplies::PriceOf(stack).value_or(supplies::NextPrice{});
    std::string owned = Utils::FormatNumber(stack.ItemsOwned);
    // With 12 pieces owned and 20 needed the label reads "12 / 20" and the bar stands at 0.6. At
    // the highest level just the owned count is shown.
    if (price.belowMax) owned += " / " + Utils::FormatNumber(price.pieces);
    if (ownedLabel) ownedLabel->SetText(owned);
    // A price below one piece shows a full bar, which also avoids dividing by zero.
    if (ownedBar)
        ownedBar->SetValue(price.pieces < 1 ? 1.0f
                                            : static_cast<float>(stack.ItemsOwned) /
                                                  static_cast<float>(price.pieces));
    ShowIf(upgradeMarker, supplies::UpgradeMarked(stack));
}

void UIHeroSuppliesListing::DrawHeader() {
    const SuppliesItemState& stack = *currentItemState;
    if (levelLabel) levelLabel->SetText(supplies::LevelText(stack.CurrentLevel));
    if (titleLabel) titleLabel->SetText(supplies::KindName(stack.SuppliesId));
    if (icon) icon->SetSpriteName(SuppliesIconTable::IconSprite(stack.SuppliesId));
    // `SetUpDetails` empties the grid first, so `DrawHeader` has to run before any duration or
    // timer row is added; called later, it would destroy the row `timerRow` points to.
    SetUpDetails(detailsGrid.get(), detailTemplate,
                 supplyDefinition ? supplyDefinition->LevelRecord(stack.CurrentLevel) : nullptr,
                 nullptr, 0, 0);
}

void UIHeroSuppliesListing::SetCategoryItem(std::shared_ptr<SuppliesItemState> itemState,
                                            std::int32_t slot, const void* /*detailsJson*/) {
    Prepare(std::move(itemState), slot);
    if (!currentItemState) return;
    const SuppliesItemState& stack = *currentItemState;
    // True when a stack of the same supply is on no slot (`SlotId` 0) but already has an end time,
    // meaning that its time has started. The drawn stack itself can be the match.
    bool running = false;
    if (const auto& state = Game::Instance().HeroCurrentSupplies)
        for (const auto& other : state->CurrentSuppliesItems)
            if (other && other->SuppliesId == stack.SuppliesId && other->SlotId == 0 &&
                other->FinishAt > 0)
                running = true;
    ShowIf(runningMarker, running);
    DrawHeader();
    // The tint asks whether the stack is on the very slot being chosen for, while the buttons
    // below ask whether it is equipped at all.
    if (background) background->SetColor(stack.SlotId == slot ? equippedTint : defaultTint);
    // An equipped stack offers removal and shows its time left, without the owned bar.
    if (stack.IsEquipped()) {
        timerRow = AddActiveTimer(detailsGrid.get(), detailTemplate, {},
                                  ScriptLocalization::SuppliesActiveTime(), stack, -1);
        ShowIf(ownedBar, false);
        ShowIf(quickEquipButton, false);
        ShowIf(detailsButton, false);
        ShowIf(equipButton, false);
        ShowIf(removeInChoiceButton, true);
    } else {
        // A stack not yet started lists its original and real duration; one that was started but
        // is on no slot shows the time it has left.
        if (stack.FinishAt < 1) {
            AddDuration(detailsGrid.get(), detailTemplate, ScriptLocalization::OriginalTime(),
                        originalTime);
            AddDuration(detailsGrid.get(), detailTemplate, ScriptLocalization::RealTime(),
                        realTime);
        } else {
            timerRow = AddActiveTimer(detailsGrid.get(), detailTemplate, {},
                                      ScriptLocalization::SuppliesActiveTime(), stack, -1);
        }
        DrawOwned();
        ShowIf(detailsButton, true);
        ShowIf(quickEquipButton, true);
        ShowIf(removeInChoiceButton, false);
        ShowIf(ownedBar, true);
    }
    // `equipButton` and `removeButton` belong to the detail drawing of `SetItem`; the list uses
    // `quickEquipButton` and `removeInChoiceButton` instead.
    ShowIf(equipButton, false);
    ShowIf(removeButton, false);
    // Repeated here because the equipped branch does not go through `DrawOwned`, and the marker of
    // the item drawn before would stay.
    ShowIf(upgradeMarker, supplies::UpgradeMarked(stack));
    ShowIf(upgradeParent, false);
    // `SetUpDetails` arranged the grid before the time rows were added, so it is arranged once
    // more.
    if (detailsGrid) detailsGrid->Reposition();
    StartCountdown();
}

void UIHeroSuppliesListing::SetItem(std::shared_ptr<SuppliesItemState> itemState,
                                    std::int32_t slot, std::int32_t finishTime, bool isUpgrading,
                                    const void* /*detailsJson*/) {
    Prepare(std::move(itemState), slot);
    if (!currentItemState) return;
    const SuppliesItemState& stack = *currentItemState;
    isUpgrading_ = isUpgrading;
    DrawOwned();
    ShowIf(ownedBar, true);
    // Exactly one of equip and remove is shown at this point; an upgrade in progress hides equip
    // again further down.
    ShowIf(equipButton, !stack.IsEquipped());
    ShowIf(removeButton, stack.IsEquipped());
    ShowIf(removeInChoiceButton, false);
    ShowIf(quickEquipButton, false);
    ShowIf(detailsButton, false);
    ShowIf(runningMarker, false);
    // Hidden at the top level and for a supply without a definition, as neither has a next level
    // to offer.
    ShowIf(upgradeParent, supplyDefinition && stack.CurrentLevel < supplyDefinition->MaxLevel);
    DrawHeader();
    // An equipped stack counts to its own end time and ignores `finishTime`. Otherwise a given
    // `finishTime` wins over the stack's `FinishAt`, and without either the plain durations are
    // listed.
    if (stack.IsEquipped()) {
        timerRow = AddActiveTimer(detailsGrid.get(), detailTemplate, {},
                                  ScriptLocalization::SuppliesActiveTime(), stack, -1);
    } else if (finishTime > 0 || stack.FinishAt > 0) {
        timerRow = AddActiveTimer(detailsGrid.get(), detailTemplate, {},
                                  ScriptLocalization::SuppliesActiveTime(), stack, finishTime);
        // Kept for `StartCountdown`, so the ticking uses the same end as the row. If it is 0 and
        // `FinishAt` is set, both fall back to `FinishAt`.
        finishAt = finishTime;
    } else {
        AddDuration(detailsGrid.get(), detailTemplate, ScriptLocalization::OriginalTime(),
                    originalTime);
        AddDuration(detailsGrid.get(), detailTemplate, ScriptLocalization::RealTime(), realTime);
    }
    if (background) background->SetColor(isUpgrading ? upgradableTint : defaultTint);
    // Has to follow the equip and remove choice above, which it overrides. The periodic button
    // check sets the upgrade and speed-up buttons again from the running upgrade.
    if (isUpgrading) {
        ShowIf(equipButton, false);
        ShowIf(upgradeButton, false);
        ShowIf(speedUpButton, true);
    }
    if (detailsGrid) detailsGrid->Reposition();
    StartCountdown();
}

// ===== Row builders

void UIHeroSuppliesListing::SetUpDetails(w::Grid* grid, const engine::ObjectTemplate& itemPrefab,
                                         const SuppliesLevel* currentLevel,
                                         const SuppliesLevel* nextLevel, int leftOffset,
                                         int rightOffset) {
    if (!grid) return;
    // Without this, each redraw would add its rows below the old ones. A null `currentLevel`
    // therefore leaves the grid empty.
    Utils::ClearChildren(&grid->gameObject());
    if (currentLevel) {
        const auto& names = Bonuses::Names();
        for (std::size_t i = 0; i < currentLevel->BonusesList.size(); ++i) {
            const auto& [type, value] = currentLevel->BonusesList[i];
            // The next level's bonus is matched by position, not by type, so both levels must list
            // their bonuses in the same order. A bonus of 5 now and 7.5 next gives an added 2.5;
            // without a matching entry it is 0.
            const float added = nextLevel && i < nextLevel->BonusesList.size()
                                    ? nextLevel->BonusesList[i].second - value
                                    : 0.0f;
            // A type outside the name table gets an empty title instead of an index out of range.
            const std::string title = type >= 0 && static_cast<std::size_t>(type) < names.size()
                                          ? names[static_cast<std::size_t>(type)]
                                          : std::string();
            AddDetailItem(grid, itemPrefab, title, value, added, leftOffset, rightOffset);
        }
    }
    grid->Reposition();
}

void UIHeroSuppliesListing::AddDetailItem(w::Grid* grid, const engine::ObjectTemplate& itemPrefab,
                                          const std::string& title, float bonus,
                                          float addedBonus, int leftOffset, int rightOffset) {
    UIDetailRow* row = NewRow(grid, itemPrefab);
    if (!row) return;
    std::string value = Utils::FormatFloat(bonus) + "%";
    // Only a gain is appended; an unchanged or lower next value leaves the current bonus alone in
    // the row.
    if (addedBonus > 0) value += " - " + Utils::FormatFloat(addedBonus) + "%";
    SetRowValue(*row, title, value);
    // The offsets let the caller inset the row from the grid's sides; the time rows use 0 for
    // both.
    Utils::StretchWidget(row->gameObject().GetComponent<w::Widget>(), &grid->gameObject(),
                         leftOffset, rightOffset);
}

UIDetailRow* UIHeroSuppliesListing::AddDuration(w::Grid* grid,
                                                const engine::ObjectTemplate& itemPrefab,
                                                const std::string& title, float seconds) {
    UIDetailRow* row = NewRow(grid, itemPrefab);
    if (!row) return nullptr;
    SetRowValue(*row, title, Utils::FormatTime(seconds));
    Utils::StretchWidget(row->gameObject().GetComponent<w::Widget>(), &grid->gameObject(), 0, 0);
    // Returned so that the caller can keep the row as `timerRow` and let the countdown rewrite its
    // value.
    return row;
}

UIDetailRow* UIHeroSuppliesListing::AddActiveTimer(w::Grid* grid,
                                                   const engine::ObjectTemplate& itemPrefab,
                                                   const std::string& /*colorCode*/,
                                                   const std::string& title,
                                                   const SuppliesItemState& itemState,
                                                   std::int32_t finishTime) {
    // Callers pass -1 to use the stack's own end time; 0 has the same effect.
    const std::int32_t end = finishTime < 1 ? itemState.FinishAt : finishTime;
    return AddDuration(grid, itemPrefab, title,
                       static_cast<float>(Utils::GetRemainingTime(end)));
}

// ===== Countdown and button check

void UIHeroSuppliesListing::StartCountdown() {
    // Restarting is the normal case, as both the drawing and `OnEnable` end up here; stopping
    // first keeps two routines from writing to one label.
    StopRoutine(countdown_);
    countdown_ = {};
    // A listing drawn while hidden starts nothing here; `OnEnable` calls this again once it is
    // shown. Without a timer row there is no label to tick.
    if (!timerRow || !currentItemState || !gameObject().activeInHierarchy()) return;
    countdown_ = StartRoutine(ICountdown(finishAt < 1 ? currentItemState->FinishAt : finishAt));
}

engine::Routine UIHeroSuppliesListing::ICountdown(std::int32_t endTime) {
    // The clock is read once at the start and then counted down by hand, so each restart brings
    // the label back in line with the real end time.
    float remaining = static_cast<float>(Utils::GetRemainingTime(endTime));
    while (remaining > 0) {
        co_await engine::Seconds(kCountdownSeconds);
        remaining -= 1;
        if (timerRow && !timerRow->rightValues.empty() && timerRow->rightValues.front())
            timerRow->rightValues.front()->SetText(Utils::FormatTime(remaining));
    }
    // The explicit end time is used up; a later start falls back to the item's `FinishAt`.
    finishAt = -1;
    // Reached at once when the end has already passed, since the loop is then skipped.
    Game::Instance().ClearExpiredSupplies();
}

// Sets the three buttons from the running upgrade and returns whether to go on polling.
bool UIHeroSuppliesListing::CheckButtons() {
    Game& game = Game::Instance();
    const auto& timer = game.UpgradeSuppliesTimer;
    const auto& state = game.HeroCurrentSupplies;
    // Compares the stack object itself, so another stack of the same supply and level does not
    // count as the one being upgraded.
    if (timer && currentItemState && state && state->UpgradingItem == currentItemState) {
        ShowIf(upgradeButton, false);
        // Help is offered to an alliance member until it has been requested; after that, or
        // without an alliance, the same upgrade shows speed-up instead.
        const bool askHelp = !timer->isHelpRequested() && game.User && game.User->IsInAlliance();
        ShowIf(helpButton, askHelp);
        ShowIf(speedUpButton, !askHelp);
        return true;
    }
    ShowIf(upgradeButton, true);
    ShowIf(speedUpButton, false);
    ShowIf(helpButton, false);
    // While some other item is being upgraded the polling goes on; with no upgrade timer it ends,
    // and `OnEnable` starts it again.
    return timer != nullptr;
}

// The check comes before the wait, so the buttons are set without a first delay of 0.2 seconds.
engine::Routine UIHeroSuppliesListing::IButtons() {
    while (CheckButtons()) co_await engine::Seconds(kButtonCheckSeconds);
}

// Picks up the countdown that `StartCountdown` refused while the view was hidden.
void UIHeroSuppliesListing::OnEnable() {
    buttons_ = StartRoutine(IButtons());
    StartCountdown();
}

// Ends both routines, so nothing ticks or polls for a hidden listing; the item and its row stay
// for the next `OnEnable`.
void UIHeroSuppliesListing::OnDisable() {
    StopRoutine(buttons_);
    buttons_ = {};
    StopRoutine(countdown_);
    countdown_ = {};
}

// ===== Buttons

void UIHeroSuppliesListing::OnUpgradeClick() {
    if (!currentItemState) return;
    if (UIUpgradeSuppliesOverlay* overlay = UIUpgradeSuppliesOverlay::Instance())
        overlay->ShowUpgradeOverlay(currentItemState);
}

void UIHeroSuppliesListing::OnSpeedUpClick() {
    if (!currentItemState) return;
    Game& game = Game::Instance();
    // Speed-ups apply to the one running upgrade. For an item that is not being upgraded, the
    // click opens the upgrade overlay instead.
    if (game.HeroCurrentSupplies && game.HeroCurrentSupplies->UpgradingItem == currentItemState) {
        heroes::OpenSpeedUps(game.UpgradeSuppliesTimer);
        return;
    }
    OnUpgradeClick();
}

void UIHeroSuppliesListing::OnEquipClick() {
    if (!currentItemState) return;
    // Nothing is equipped here: the confirmation window receives the stack and the slot this
    // listing was drawn for.
    if (UIEquipSuppliesConfirmationWindow* window = UIEquipSuppliesConfirmationWindow::Instance())
        window->ShowConfirmationForItem(currentItemState, slotId, true);
}

// The list's button and the detail view's button lead to the same confirmation.
void UIHeroSuppliesListing::OnQuickEquipClick() { OnEquipClick(); }

void UIHeroSuppliesListing::OnRemoveClick() {
    if (!currentItemState) return;
    // Unlike equipping, removal goes straight to the hub without a confirmation window.
    if (GameManager* hub = GameManager::Instance())
        hub->UnequipSupply(currentItemState, slotId, true);
}

void UIHeroSuppliesListing::OnRequestHelp() {
    const auto timer = Game::Instance().UpgradeSuppliesTimer;
    GameManager* hub = GameManager::Instance();
    // Asks for the upgrade timer as it is at the click, and does nothing if the upgrade has ended
    // since the button was drawn.
    if (timer && hub) hub->RequestHelp(timer);
}

void UIHeroSuppliesListing::OnShowDetailsClick() {
    if (!currentItemState) return;
    // Hands the slot on with the stack, so the detail window can equip to the slot the player came
    // from.
    if (UIHeroSuppliesWindow* window = UIHeroSuppliesWindow::Instance())
        window->ShowAvailableSupplies(currentItemState, slotId, true, true);
}

}  // namespace zolt
