#include "store/UIStore.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "store/IAPStoreProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <array>
#include <utility>

namespace zolt {

namespace {

using engine::widgets::Label;

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

}  // namespace

engine::widgets::Panel* UIStore::DetailsPanel() const {
    UIIAPDetails* details = productDetails.get();
    return details ? details->gameObject().GetComponent<engine::widgets::Panel>() : nullptr;
}

void UIStore::SetProduct(std::shared_ptr<IAPStoreProduct> pack, std::string detailsTitle,
                         bool isAutoRenewableSubscription) {
    (void)isAutoRenewableSubscription;
    showAutoRenewableSubscription = false;
    if (UIIAPDetails* details = productDetails.get())
        details->SetProduct(std::move(pack), std::move(detailsTitle));
}

void UIStore::ShowDetailsWindow() {
    if (engine::widgets::Panel* panel = DetailsPanel()) UIWindow::Show(panel, false);
}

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

    std::array<std::int32_t, 4> packs{};
    std::array<std::int32_t, 4> news{};
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems) {
        if (!pack) continue;
        const auto tab = static_cast<std::size_t>(pack->TabIndex);
        if (tab >= packs.size()) continue;
        ++packs[tab];
        if (pack->NotifyUser) ++news[tab];
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        UIStoreTabButton* button = tabButtons[i].get();
        if (!button) continue;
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
    if (showProducts) {
        if (list) list->gameObject().SetActive(true);
        if (details && details != UIWindow::current()) details->gameObject().SetActive(false);
        SetSubscriptionDetail();
    } else {
        if (list) list->gameObject().SetActive(false);
        if (details) UIWindow::Show(details, /*hideLauncherWindow=*/true);
        if (note) {
            note->SetText({});
            note->bottomAnchor.absolute = 0;
        }
    }
    if (note) note->UpdateAnchors();
}

void UIStore::OnDisable() {
    if (UIStoreProducts* list = products.get())
        list->SelectedViewType = UIStoreProducts::ViewType::Shop;
    SetText(title, ScriptLocalization::Store());
    showProducts = true;
    showAutoRenewableSubscription = false;
}

}  // namespace zolt
