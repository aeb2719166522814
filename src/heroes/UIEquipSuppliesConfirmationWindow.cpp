/*
 * Prepares the equip dialog for one supply and slot, then sends the choice to GameManager.
 * ShowConfirmationForItem stores newSupply, oldSupplyOnSlot and slotId, and OnContinuePressed
 * reads just those three, so the first has to run before the second. When a matching stack has
 * already started, the first calls the second itself and no label is filled.
 */
#include "heroes/UIEquipSuppliesConfirmationWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/SuppliesRules.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <functional>
#include <string>

namespace zolt {

namespace {

using L = ScriptLocalization;
using Stack = std::shared_ptr<SuppliesItemState>;

// Returns the first match in list order, or null when there is no supplies state. Null entries are
// skipped before the test, so predicates may use their argument freely.
Stack FirstStack(const std::function<bool(const SuppliesItemState&)>& wanted) {
    if (const auto& state = Game::Instance().HeroCurrentSupplies)
        for (const auto& stack : state->CurrentSuppliesItems)
            if (stack && wanted(*stack)) return stack;
    return nullptr;
}

// The level is passed one lower: a level 3 stack asks with 2. Without a definition the time is 0.
float RealTimeOf(const SuppliesItemState& stack) {
    const auto definition = stack.GetItemDefinition();
    return definition ? definition->GetRealTimeForLevel(stack.CurrentLevel - 1) : 0;
}

float RemainingOf(const SuppliesItemState& stack) {
    return static_cast<float>(Utils::GetRemainingTime(stack.FinishAt));
}

}  // namespace

UIEquipSuppliesConfirmationWindow* UIEquipSuppliesConfirmationWindow::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiEquipSuppliesConfirmation.get() : nullptr;
}

void UIEquipSuppliesConfirmationWindow::ShowConfirmationForItem(const Stack& supply,
                                                                std::int32_t slot,
                                                                bool showWindow) {
    if (!supply) return;
    const auto sameKindAndLevel = [&supply](const SuppliesItemState& s) {
        return s.SameKindAndLevel(*supply);
    };
    // SlotId 0 means off the slots, and a FinishAt above 0 means the time has started. This
    // stricter search goes first because a hit skips the dialog.
    newSupply = FirstStack([&](const SuppliesItemState& s) {
        return sameKindAndLevel(s) && s.SlotId == 0 && s.FinishAt > 0;
    });
    slotId = slot;
    // Both slotId and the old stack must be set before the early OnContinuePressed below, which
    // sends them.
    oldSupplyOnSlot = FirstStack([slot](const SuppliesItemState& s) { return s.SlotId == slot; });
    if (newSupply) {
        OnContinuePressed();
        return;
    }
    // Reached when no started stack matched, so this finds an unstarted one or nothing. With
    // nothing found, the texts fall back to the stack passed in.
    newSupply =
        FirstStack([&](const SuppliesItemState& s) { return sameKindAndLevel(s) && s.SlotId == 0; });
    if (levelLabel) levelLabel->SetText(supplies::LevelText(supply->CurrentLevel));
    if (titleLabel) titleLabel->SetText(supplies::KindName(supply->SuppliesId));
    if (itemIcon) itemIcon->SetSpriteName(SuppliesIconTable::IconSprite(supply->SuppliesId));

    const SuppliesItemState& chosen = newSupply ? *newSupply : *supply;
    const float realTime = RealTimeOf(chosen);
    const std::string real = Utils::FormatTime(realTime);
    std::string text1;
    std::string text2;
    if (!oldSupplyOnSlot) {
        text1 = L::Replace(L::EquipSupplyPopupNormalText1(), "{REAL_TIME}", real);
        text2 = L::EquipSupplyPopupNormalText2();
    } else if (oldSupplyOnSlot->SameKindAndLevel(*supply)) {
        // Topping up adds the times: a full time of 3600 with 600 left on the slot is shown as
        // 4200, formatted.
        text1 = L::EquipSupplyPopupIdenticalText1();
        text2 = L::Replace(L::EquipSupplyPopupIdenticalText2(), "{SUM_REAL_TIME}",
                           Utils::FormatTime(realTime + RemainingOf(*oldSupplyOnSlot)));
    } else {
        text1 = L::Replace(L::EquipSupplyPopupOtherItemText1(), "{ITEM_NAME}",
                           supplies::KindName(oldSupplyOnSlot->SuppliesId));
        text1 = L::Replace(std::move(text1), "{ITEM_LEVEL}",
                           std::to_string(oldSupplyOnSlot->CurrentLevel));
        text1 = L::Replace(std::move(text1), "{REMAINING_TIME}",
                           Utils::FormatTime(RemainingOf(*oldSupplyOnSlot)));
        // An unstarted stack shows its full time, a started one what is left. The second case
        // arises only when `chosen` is the fallback `supply`, since any started stack off the
        // slots has returned above.
        text2 = L::Replace(L::EquipSupplyPopupOtherItemText2(), "{REAL_TIME}",
                           chosen.FinishAt < 1 ? real : Utils::FormatTime(RemainingOf(chosen)));
    }
    if (description1) description1->SetText(text1);
    if (description2) description2->SetText(text2);
    if (showWindow && thisPanel) UIWindow::Show(thisPanel.get(), false);
}

void UIEquipSuppliesConfirmationWindow::OnContinuePressed() {
    if (GameManager* hub = GameManager::Instance())
        hub->EquipSupply(oldSupplyOnSlot, newSupply, slotId);
}

}  // namespace zolt
