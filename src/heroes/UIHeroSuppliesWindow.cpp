/*
 * Turns the model's stacks of one supply kind into list rows. `ShowAvailableSupplies` stores the
 * stack and slot, takes the row data from `RowsFor` and fills one listing made from the template
 * for each entry; `ReloadWindow` repeats this with the stored values. `RowsFor` reads the model
 * without changing it, which keeps the ordering and merging rules apart from the drawing.
 */
#include "heroes/UIHeroSuppliesWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/SuppliesRules.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <utility>

namespace zolt {

namespace w = engine::widgets;

UIHeroSuppliesWindow* UIHeroSuppliesWindow::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiHeroSuppliesWindow.get() : nullptr;
}

bool UIHeroSuppliesWindow::IsActive() {
    const UIHeroSuppliesWindow* window = Instance();
    return window && window->gameObject().activeInHierarchy();
}

std::vector<UIHeroSuppliesWindow::Row> UIHeroSuppliesWindow::RowsFor(
    const SuppliesItemState& itemState, bool* any) {
    std::vector<Row> rows;
    if (any) *any = false;
    const auto& state = Game::Instance().HeroCurrentSupplies;
    if (!state) return rows;
    std::vector<std::shared_ptr<SuppliesItemState>> stacks;
    for (const auto& stack : state->CurrentSuppliesItems)
        if (stack && stack->SuppliesId == itemState.SuppliesId && !stack->IsEquipped())
            stacks.push_back(stack);
    // The end time breaks ties within a level, so a started piece (end of 1 or more) comes before
    // the unstarted stacks of its level; the merge below relies on this. Stacks equal in both keep
    // the model's order.
    std::stable_sort(stacks.begin(), stacks.end(), [](const auto& a, const auto& b) {
        if (a->CurrentLevel != b->CurrentLevel) return a->CurrentLevel > b->CurrentLevel;
        return a->FinishAt > b->FinishAt;
    });
    // Set before the upgrade row is added: a kind with nothing off the slots but a running upgrade
    // gives one row while `any` stays false.
    if (any) *any = !stacks.empty();
    if (state->UpgradingItem && state->UpgradingItem->SuppliesId == itemState.SuppliesId)
        rows.push_back({state->UpgradingItem, -1, true});
    std::shared_ptr<SuppliesItemState> held;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const auto& stack = stacks[i];
        // Level 5 stacks ending at 900 and 0, then a level 3 stack ending at 0, give two rows:
        // level 5 with 900 and level 3 with -1. The last stack is never held, so no held piece is
        // lost when the loop ends.
        if (stack->FinishAt >= 1 && i + 1 < stacks.size() &&
            stacks[i + 1]->CurrentLevel == stack->CurrentLevel) {
            held = stack;
            continue;
        }
        rows.push_back({stack, held ? held->FinishAt : -1, false});
        held = nullptr;
    }
    return rows;
}

void UIHeroSuppliesWindow::ShowAvailableSupplies(std::shared_ptr<SuppliesItemState> itemState,
                                                 std::int32_t slot, bool /*checkInitialState*/,
                                                 bool showWindow) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    slotId = slot;
    currentItemState = std::move(itemState);
    if (!currentItemState) return;
    if (titleLabel) titleLabel->SetText(supplies::KindName(currentItemState->SuppliesId));
    // Has to come before `RowsFor`, or stacks whose time has run out would still get rows.
    Game::Instance().ClearExpiredSupplies();
    bool any = false;
    const std::vector<Row> rows = RowsFor(*currentItemState, &any);
    if (emptyList) emptyList->SetActive(!any);
    if (grid && rowTemplate)
        for (const Row& entry : rows) {
            engine::GameObject* object = rowTemplate(grid->gameObject());
            auto* row = object ? object->GetComponent<UIHeroSuppliesListing>() : nullptr;
            if (!row) continue;
            // Filled while inactive, so that its enable step runs with the data in place.
            object->SetActive(false);
            row->SetItem(entry.stack, slot, entry.finishAt, entry.upgrading, nullptr);
            Utils::StretchWidget(object->GetComponent<w::Widget>(),
                                 scrollView ? &scrollView->gameObject() : &grid->gameObject(), 10,
                                 -10);
            object->SetActive(true);
        }
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    if (showWindow && thisPanel) UIWindow::Show(thisPanel.get(), true);
}

void UIHeroSuppliesWindow::ReloadWindow() {
    // The parameter is a copy of the stored pointer, so moving it back into the same field loses
    // nothing.
    ShowAvailableSupplies(currentItemState, slotId, true, true);
}

}  // namespace zolt
