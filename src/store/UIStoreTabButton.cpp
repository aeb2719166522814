/*
 * Remembers the last badge count, so one that arrives while the tab is hidden is drawn again by
 * OnEnable, and on a click hands its view to the pack list it shares with the window.
 */
#include "store/UIStoreTabButton.h"

#include "engine/GameObject.h"
#include "store/UIStore.h"

#include <string>

namespace zolt {

void UIStoreTabButton::OnEnable() {
    ShowNotification(count_);
}

void UIStoreTabButton::OnDisable() {
    // Set to on for Shop and off for the other views.
    if (engine::widgets::Toggle* t = toggle.get())
        t->Set(viewToOpen == UIStoreProducts::ViewType::Shop, false);
    if (engine::GameObject* badge = notificationContainer.get()) badge->SetActive(false);
}

void UIStoreTabButton::SetStoreView() {
    UIStore* window = store.get();
    UIStoreProducts* list = window ? window->products.get() : nullptr;
    if (!list || list->SelectedViewType == viewToOpen) return;
    list->SelectedViewType = viewToOpen;
    window->SetSubscriptionDetail();
    list->UpdateView();
}

void UIStoreTabButton::ShowNotification(std::int32_t count) {
    count_ = count;
    if (engine::GameObject* badge = notificationContainer.get()) badge->SetActive(count > 0);
    // At 0 or below the label keeps its old text; only the badge object is switched off.
    if (engine::widgets::Label* label = notificationLabel.get(); label && count > 0)
        label->SetText(std::to_string(count));
}

}  // namespace zolt
