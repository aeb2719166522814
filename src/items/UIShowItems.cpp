/*
 * Opens the window for one of four kinds of items and keeps its rows, labels and repeated updates
 * in step with the current handler. Each entry point builds a handler and passes it to `Open`,
 * which picks the row templates and visible areas, swaps the handler in, lets it store its inputs
 * and then shows the panel. The rows come later from `IRefreshView`, which asks whichever handler
 * is current, so the handler must be installed and initialised before the panel shows. `OnDisable`
 * ends the repeats but keeps the handler, so enabling again lists the same mode.
 */
#include "items/UIShowItems.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "items/Item.h"
#include "items/UIShowItemsHandler.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <vector>

namespace zolt {

namespace {

constexpr const char* kProgressRepeat = "UpdateProgressBar";

void ShowIf(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UIShowItems::ShowBoostItems(std::string boostTitle) {
    // Kept for `OnEnable`, which can open this list again; copied here because the parameter is
    // moved away below.
    _boostTitle = boostTitle;
    Open(Mode::Boosts, std::make_shared<UIShowItemsHandlerBoosters>(totalItems.get()), 0, nullptr,
         std::move(boostTitle));
}

void UIShowItems::ShowSpecialItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) {
    // The handler takes both its rows and its heading from the item, so without one the window is
    // left as it was.
    if (!item) return;
    Open(Mode::Special, std::make_shared<UIShowItemsHandlerSpecial>(totalItems.get()), itemsNeeded,
         std::move(item), {});
}

void UIShowItems::ShowVipItems(std::string vipItemTitle) {
    engine::widgets::Label* status =
        vipItemTitle == kVipPoints ? smallDescriptionLabel.get() : totalItems.get();
    Open(Mode::Vip, std::make_shared<UIShowItemsHandlerVipItems>(status, this), 0, nullptr,
         std::move(vipItemTitle));
}

void UIShowItems::ShowRefreshQuestsItems(std::uint32_t itemsNeeded, std::shared_ptr<Item> item) {
    if (!item) return;
    // This mode swaps the two labels: the handler writes its status into the window title, and
    // `Open` puts the heading into `totalItems`.
    Open(Mode::RefreshQuests,
         std::make_shared<UIShowItemsHandlerRefreshQuestsItems>(windowTitle.get()), itemsNeeded,
         std::move(item), {});
}

void UIShowItems::SetHandler(std::shared_ptr<UIShowItemsHandler> handler) {
    // The mode replaced stops following what it followed.
    if (showItemsHandler && gameObject().activeInHierarchy()) showItemsHandler->ExecuteOnDisable();
    // Replacing the handler also ends a running `RepeatItemsStatus`, which compares the handler it
    // started with against this field.
    showItemsHandler = std::move(handler);
}

void UIShowItems::Open(Mode mode, std::shared_ptr<UIShowItemsHandler> handler,
                       std::uint32_t itemsNeeded, std::shared_ptr<Item> item,
                       std::string itemType) {
    const bool special = mode == Mode::Special;
    myItemPrefab = itemPrefabUse;
    storeItemPrefab = special ? itemPrefabGetLarge : itemPrefabGetAndUse;
    const bool bar = mode == Mode::Vip && itemType == kVipPoints;
    ShowIf(largeDescriptionParent.get(), !bar);
    ShowIf(progressBarParent.get(), bar);
    if (smallDescriptionLabel) ShowIf(&smallDescriptionLabel->gameObject(), bar);
    // The points' status goes under the bar: the line under the title would keep another
    // mode's status, or nothing.
    if (totalItems) ShowIf(&totalItems->gameObject(), !bar);

    SetHandler(std::move(handler));
    // A second owner keeps this handler alive to the end of `Open`, even if enabling the window
    // replaces `showItemsHandler`.
    const std::shared_ptr<UIShowItemsHandler> current = showItemsHandler;
    // Must run before the window shows or refreshes, because `GetItems` reads the inputs stored
    // here.
    const std::string heading =
        current->InitAndGetTitle(itemsNeeded, std::move(item), std::move(itemType));
    engine::widgets::Label* headingLabel =
        mode == Mode::RefreshQuests ? totalItems.get() : windowTitle.get();
    if (headingLabel) headingLabel->SetText(heading);

    // Shown already: showing again changes nothing, so the list refreshes here.
    const bool shownAlready = gameObject().activeInHierarchy();
    if (auto* panel = gameObject().GetComponent<engine::widgets::Panel>())
        UIWindow::Show(panel, true);
    // The flag was read before `Show`, since afterwards the window could be active in either case.
    // A window that was just enabled refreshes through `OnEnable` instead.
    if (shownAlready) RefreshView();
    current->UpdateItemsStatus(0);

    if (!gameObject().activeInHierarchy()) return;
    // A repeat left by an earlier VIP opening would otherwise go on into the new mode or run
    // twice.
    CancelInvoke(kProgressRepeat);
    if (special) StartRoutine(RepeatItemsStatus());
    if (mode == Mode::Vip)
        InvokeRepeating(
            kProgressRepeat, [this] { UpdateProgressBar(); }, 0.1, 1.0);
}

engine::Routine UIShowItems::RepeatItemsStatus() {
    const std::shared_ptr<UIShowItemsHandler> handler = showItemsHandler;
    while (handler == showItemsHandler) {
        co_await engine::Seconds(0.1);
        // The mode may have changed during the wait, and the old handler must not write over the
        // new status.
        if (handler != showItemsHandler) co_return;
        handler->UpdateItemsStatus(0);
    }
}

// The casts keep the fraction: 250 of 1000 gives a fill of 0.25, where integer division would give
// 0.
void UIShowItems::UpdateProgressBar(const std::string& labelLeft, const std::string& labelRight,
                                    std::uint32_t current, std::uint32_t total) {
    if (leftLabel) leftLabel->SetText(labelLeft);
    if (rightLabel) rightLabel->SetText(labelRight);
    // No next level: the bar stays full.
    if (progressBar)
        progressBar->SetValue(total == 0 ? 1.0f
                                         : static_cast<float>(current) / static_cast<float>(total));
}

void UIShowItems::UpdateProgressBar() {
    if (showItemsHandler) showItemsHandler->ExecuteOnUpdateProgressBar();
}

engine::Routine UIShowItems::IRefreshView() {
    if (const std::shared_ptr<UIShowItemsHandler> handler = showItemsHandler) {
        handler->GetItems();
        auto entries = handler->WindowData.DisplayItems;
        if (entries.empty()) {
            // No rows of an earlier opening stay.
            ClearWindow();
        } else {
            // This sorts a copy, so the handler's own list keeps its order. Equal quantities stay
            // as the handler listed them: 60, 10, 60 becomes 10, 60, 60 with the first 60 still
            // ahead. Entries must not be null, as the comparison reads both.
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return a->Quantity < b->Quantity;
            });
            DisplayContent(entries, /*foundNewItemKind=*/false);
            // Reached after every refresh that has rows, so a handler must accept repeated calls;
            // an empty list never gets here.
            handler->ExecuteOnEnable();
        }
    }
    co_await engine::EndOfFrame();
}

void UIShowItems::OnEnable() {
    RefreshView();
    if (shouldUpdateBoostersLists) {
        // Once: the boost list the player left for a store pack comes back a single time.
        shouldUpdateBoostersLists = false;
        ShowBoostItems(_boostTitle);
    }
    ResetScroll();
}

void UIShowItems::OnDisable() {
    StopAllRoutines();
    if (showItemsHandler) showItemsHandler->ExecuteOnDisable();
    CancelInvoke();
}

void UIShowItems::ResetScroll() {
    if (!scrollView) return;
    scrollView->SetDragAmount(0, 0, false);
    scrollView->ResetPosition();
}

}  // namespace zolt
