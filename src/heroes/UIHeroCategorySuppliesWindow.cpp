/*
 * Builds the list of stacks offered for one supply slot and opens the window on it. ShowCategories
 * does the work: it empties the grid, has expired supplies cleared, takes the order from RowsFor
 * and makes one row per stack. ReloadCategories and ShowForSlot both lead back to it, the first
 * with the slotId kept from the last show. The stacks themselves are read from the game state each
 * time.
 */
#include "heroes/UIHeroCategorySuppliesWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <string>

namespace zolt {

namespace w = engine::widgets;

UIHeroCategorySuppliesWindow* UIHeroCategorySuppliesWindow::Instance() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiHeroCategorySuppliesWindow.get() : nullptr;
}

// A window that is active itself but sits under an inactive parent counts as not shown.
bool UIHeroCategorySuppliesWindow::IsActive() {
    const UIHeroCategorySuppliesWindow* window = Instance();
    return window && window->gameObject().activeInHierarchy();
}

std::vector<std::shared_ptr<SuppliesItemState>> UIHeroCategorySuppliesWindow::RowsFor(
    std::int32_t slot) {
    std::vector<std::shared_ptr<SuppliesItemState>> rows;
    const auto& state = Game::Instance().HeroCurrentSupplies;
    if (!state) return rows;
    std::shared_ptr<SuppliesItemState> onSlot;
    // Per kind, in order of first appearance: the first stack of the kind's highest level.
    std::vector<std::shared_ptr<SuppliesItemState>> candidates;
    for (const auto& stack : state->CurrentSuppliesItems) {
        if (!stack) continue;
        // The first stack found on the slot wins. Stacks on any other slot are passed over by the
        // next check and never listed.
        if (stack->SlotId == slot && !onSlot) onSlot = stack;
        if (stack->SlotId != 0) continue;
        const auto same = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) {
            return c->SuppliesId == stack->SuppliesId;
        });
        // Only a strictly higher level replaces a candidate: for levels 2, 4, 4 of one kind the
        // first 4 stays. Replacing in place keeps the kind's position, which decides ties in the
        // sort.
        if (same == candidates.end())
            candidates.push_back(stack);
        else if (stack->CurrentLevel > (*same)->CurrentLevel)
            *same = stack;
    }
    // A stack without a definition sorts under an empty name, ahead of the named ones.
    const auto nameOf = [](const std::shared_ptr<SuppliesItemState>& stack) {
        const auto definition = stack->GetItemDefinition();
        return definition ? definition->Name : std::string();
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const auto& a, const auto& b) { return nameOf(a) < nameOf(b); });
    // Added after the sort, so the name of the equipped stack does not affect its place.
    if (onSlot) rows.push_back(onSlot);
    rows.insert(rows.end(), candidates.begin(), candidates.end());
    return rows;
}

void UIHeroCategorySuppliesWindow::ShowCategories(std::int32_t slotID, bool /*checkInitialState*/,
                                                  bool showWindow, w::Panel* customBack) {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    slotId = slotID;
    // Has to run before RowsFor, which reads the list as it stands and does not check for expiry.
    Game::Instance().ClearExpiredSupplies();
    const auto rows = RowsFor(slotID);
    if (emptyList) emptyList->SetActive(rows.empty());
    if (grid && rowTemplate)
        for (const auto& stack : rows) {
            engine::GameObject* object = rowTemplate(grid->gameObject());
            auto* row = object ? object->GetComponent<UIHeroSuppliesListing>() : nullptr;
            if (!row) continue;
            // Filled while inactive, so that its enable step runs with the data in place.
            object->SetActive(false);
            row->SetCategoryItem(stack, slotID, nullptr);
            Utils::StretchWidget(object->GetComponent<w::Widget>(),
                                 scrollView ? &scrollView->gameObject() : &grid->gameObject(), 10,
                                 -10);
            object->SetActive(true);
        }
    // Laid out once all rows exist, and the scroll position is reset after that, so it applies to
    // the finished layout.
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
    // With showWindow false the rows and slotId are still updated; just the opening is skipped.
    if (!showWindow || !thisPanel) return;
    if (customBack)
        UIWindow::ShowWithCustomBack(thisPanel.get(), customBack, true);
    else
        UIWindow::Show(thisPanel.get(), true);
}

// Uses slot 1 if nothing was shown before. It also opens the window, and without a custom back
// panel, even if the last show had one.
void UIHeroCategorySuppliesWindow::ReloadCategories() {
    if (grid) Utils::ClearChildren(&grid->gameObject());
    ShowCategories(slotId, true, true, nullptr);
}

void UIHeroCategorySuppliesWindow::ShowForSlot(std::int32_t slot) {
    if (UIHeroCategorySuppliesWindow* window = Instance())
        window->ShowCategories(slot, true, true, nullptr);
}

}  // namespace zolt
