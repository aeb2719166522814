/*
 * Runs the store window: its tabs, product list and the two details panels. Callers set a product
 * or subscription and the show flags first; `OnEnable` then reads the flags to show either the
 * list or one details panel. `showAutoRenewableSubscription` decides which panel that is, for
 * `ShowDetailsWindow` and `UpdateTitle` too. `OnDisable` puts the flags back, so a request for
 * details lasts for one showing.
 */
#include "store/UIStore.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "store/IAPStoreProduct.h"
#include "store/UIAutoRenewableSubscriptionDetails.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace zolt {

namespace {

using engine::widgets::Label;

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

// Null when the details or their panel component is missing; callers test for it.
engine::widgets::Panel* UIStore::DetailsPanel() const {
    UIIAPDetails* details = productDetails.get();
    return details ? details->gameObject().GetComponent<engine::widgets::Panel>() : nullptr;
}

engine::widgets::Panel* UIStore::SubscriptionPanel() const {
    UIAutoRenewableSubscriptionDetails* details = autoRenewableSubscriptionDetails.get();
    return details ? details->gameObject().GetComponent<engine::widgets::Panel>() : nullptr;
}

void UIStore::SetProduct(std::shared_ptr<IAPStoreProduct> pack, std::string detailsTitle,
                         bool isAutoRenewableSubscription) {
    // Set even when the details view is missing, so the flag follows the latest request.
    showAutoRenewableSubscription = isAutoRenewableSubscription;
    if (isAutoRenewableSubscription) {
        if (UIAutoRenewableSubscriptionDetails* details = autoRenewableSubscriptionDetails.get())
            details->SetProduct(std::move(pack),
                                Subscription::AutoRenewableSubscriptionShowType::MoreDetails);
        return;
    }
    if (UIIAPDetails* details = productDetails.get())
        details->SetProduct(std::move(pack), std::move(detailsTitle));
}

void UIStore::SetSubscription(std::shared_ptr<Subscription> subscription,
                              Subscription::AutoRenewableSubscriptionShowType showType) {
    if (UIAutoRenewableSubscriptionDetails* details = autoRenewableSubscriptionDetails.get())
        details->SetSubscription(std::move(subscription), showType);
    showAutoRenewableSubscription = true;
}

// Opens the panel for the kind of product set last, so `SetProduct` or `SetSubscription` has to
// come first.
void UIStore::ShowDetailsWindow() {
    if (engine::widgets::Panel* panel =
            showAutoRenewableSubscription ? SubscriptionPanel() : DetailsPanel())
        UIWindow::Show(panel, false);
}

void UIStore::UpdateTitle(std::string text) {
    // The title belongs to the subscription details, so it is ignored while a plain product is
    // chosen.
    if (!showAutoRenewableSubscription) return;
    if (UIAutoRenewableSubscriptionDetails* details = autoRenewableSubscriptionDetails.get())
        details->UpdateTitle(std::move(text));
}

void UIStore::SetContentTop(float relative, int absolute) {
    engine::widgets::Widget* content = contentPanel.get();
    if (!content) return;
    content->topAnchor.Set(relative, absolute);
    content->UpdateAnchors();
}

// Shows the note only on the subscription tab and clears it elsewhere. The new bottom offset is
// not applied here: `OnEnable` calls `UpdateAnchors` once its own offsets are set as well.
void UIStore::SetSubscriptionDetail() {
    Label* note = subscriptionDetail.get();
    if (!note) return;
    const UIStoreProducts* list = products.get();
    const bool subscriptions =
        list && list->SelectedViewType == UIStoreProducts::ViewType::Subscription;
    note->SetText(subscriptions ? ScriptLocalization::SubscriptionModalInfo() : std::string());
    note->bottomAnchor.absolute = subscriptions ? kSubscriptionNoteBottom : 0;
}

void UIStore::OnEnable() {
    SetText(title, ScriptLocalization::Store());

    // Packs and new packs counted per tab index, 0 to 3.
    std::array<std::int32_t, 4> packs{};
    std::array<std::int32_t, 4> news{};
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems) {
        if (!pack) continue;
        // A negative index becomes a huge unsigned value, so the single bound check below rejects
        // it along with those that are too large.
        const auto tab = static_cast<std::size_t>(pack->TabIndex);
        if (tab >= packs.size()) continue;
        ++packs[tab];
        if (pack->NotifyUser) ++news[tab];
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        UIStoreTabButton* button = tabButtons[i].get();
        if (!button) continue;
        // Button 0 stands for tab 1, as tab 0 has no button; hence the four counters serve at most
        // three buttons. A tab without packs loses its button, and the grid then closes the gap.
        button->gameObject().SetActive(packs[i + 1] > 0);
        button->ShowNotification(news[i + 1]);
    }
    if (engine::widgets::Grid* tabs = grid.get()) tabs->Reposition();

    Label* note = subscriptionDetail.get();
    if (note) {
        note->leftAnchor.absolute = 0;
        note->rightAnchor.absolute = 0;
        note->topAnchor.absolute = 0;
    }
    UIStoreProducts* list = products.get();
    engine::widgets::Panel* details = DetailsPanel();
    engine::widgets::Panel* subscription = SubscriptionPanel();
    if (showProducts) {
        if (list) list->gameObject().SetActive(true);
        // Hides leftover details panels from an earlier showing, except one that is the current
        // window, which must stay active.
        for (engine::widgets::Panel* panel : {details, subscription})
            if (panel && panel != UIWindow::current()) panel->gameObject().SetActive(false);
        SetSubscriptionDetail();
    } else {
        if (list) list->gameObject().SetActive(false);
        // With the list hidden, the details panel is opened as the window's content, and the note,
        // which belongs to the list, is emptied.
        if (engine::widgets::Panel* shown = showAutoRenewableSubscription ? subscription : details)
            UIWindow::Show(shown, /*hideLauncherWindow=*/true);
        if (note) {
            note->SetText({});
            note->bottomAnchor.absolute = 0;
        }
    }
    // Done last, so that the offsets set in either branch are applied together.
    if (note) note->UpdateAnchors();
}

// Restores the defaults for the next opening: the shop view, the list shown and the plain details
// panel. Without this, opening the store after a promotion's details would show those details
// again instead of the list.
void UIStore::OnDisable() {
    if (UIStoreProducts* list = products.get())
        list->SelectedViewType = UIStoreProducts::ViewType::Shop;
    SetText(title, ScriptLocalization::Store());
    showProducts = true;
    showAutoRenewableSubscription = false;
}

}  // namespace zolt
