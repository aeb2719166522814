/*
 * Builds the store window's rows for the selected tab from the game's catalogue and the player's
 * subscriptions. Enabling the list or choosing a tab goes through `UpdateView`, which drops the
 * previous build and starts the `IUpdateView` routine; that routine adds the rows over several
 * steps and finally runs a pending scroll. `AddRow` picks a template, records the row in
 * `promosGO` by internal id and hands the pack to the row's own components. `ScrollTo` reads that
 * map, so it works only on rows of the current build.
 */
#include "store/UIStoreProducts.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Widget.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"
#include "store/Subscription.h"
#include "store/UIActiveAutoRenewableSubscription.h"
#include "store/UIAutoRenewableSubscriptionPromoPack.h"
#include "store/UIPromoPack.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <utility>
#include <vector>

namespace zolt {

namespace {

using engine::GameObject;

// The cast relies on `Tabs` and `ViewType` using the same numbers; a change to one enum must be
// made in the other.
Tabs TabOf(UIStoreProducts::ViewType view) {
    return static_cast<Tabs>(static_cast<std::int32_t>(view));
}

}  // namespace

// `None` lists nothing, whatever the pack's tab. On the Subscription tab a pack with 0 days is
// left out even when it is available.
bool UIStoreProducts::IsListed(const IAPStoreProduct& pack, ViewType view) {
    if (!pack.IsAvailable() || view == ViewType::None || pack.TabIndex != TabOf(view))
        return false;
    return view != ViewType::Subscription || pack.DaysSubscription > 0;
}

void UIStoreProducts::OnEnable() {
    if (SelectedViewType == ViewType::None) SelectedViewType = ViewType::Shop;
    UpdateView();
    if (UIStore* window = store.get(); window && window->title)
        currentWindowTitle = window->title->text();
}

// Resetting the tab here makes the next opening start on Shop, unless a view is set before then.
void UIStoreProducts::OnDisable() {
    SelectedViewType = ViewType::Shop;
    Clear();
}

// While the list is hidden only the choice is stored; `OnEnable` builds it later.
void UIStoreProducts::SetView(ViewType view) {
    SelectedViewType = view;
    UpdateView();
}

void UIStoreProducts::SetTabToggles() {
    UIStore* window = store.get();
    if (!window) return;
    for (std::size_t i = 0; i < window->tabButtons.size(); ++i) {
        UIStoreTabButton* button = window->tabButtons[i].get();
        engine::widgets::Toggle* toggle = button ? button->toggle.get() : nullptr;
        if (!toggle) continue;
        // The none option is opened for the change and then put back, so a toggle can go off
        // before another is on.
        const bool can = toggle->optionCanBeNone();
        toggle->SetOptionCanBeNone(true);
        // Button 0 stands for view 1 (Shop) and button 2 for view 3 (Subscription), so the order
        // of `tabButtons` matters.
        toggle->Set(static_cast<std::int32_t>(SelectedViewType) == static_cast<std::int32_t>(i) + 1,
                    false);
        toggle->SetOptionCanBeNone(can);
    }
}

void UIStoreProducts::UpdateView() {
    if (!gameObject().activeInHierarchy()) return;
    SetTabToggles();
    // Stopped before clearing, otherwise the old build could resume and add its rows to the new
    // ones.
    StopAllRoutines();
    Clear();
    rebuild_ = StartRoutine(IUpdateView());
}

// Destruction has to be immediate: the loop ends when the child count reaches 0, and a deferred
// destroy would leave the count unchanged. The map is emptied as well, since its entries refer to
// the destroyed rows.
void UIStoreProducts::Clear() {
    if (engine::widgets::Table* table = grid.get()) {
        GameObject& rows = table->gameObject();
        while (rows.childCount() > 0) engine::Object::DestroyImmediate(rows.GetChild(0));
    }
    promosGO.clear();
}

engine::Routine UIStoreProducts::IUpdateView() {
    if (GameObject* busy = storePreLoader.get()) busy->SetActive(true);
    Clear();
    co_await engine::EndOfFrame();

    // Read after the wait, so the rows show the data as it stands at the end of the frame.
    const Game& game = Game::Instance();
    if (!game.PlayerSubscriptions.empty()) {
        // Not filtered by tab: a running auto-renewable subscription shows above the packs on
        // whichever tab is selected.
        for (const auto& [id, subscription] : game.PlayerSubscriptions)
            if (subscription && subscription->IsAutoRenewableSubscription() &&
                subscription->IsActive())
                AddSubscriptionRow(subscription);
        if (engine::widgets::Table* table = grid.get()) table->Reposition();
        if (engine::widgets::ScrollView* view = scrollView.get()) view->ResetPosition();
    }

    for (const auto& pack : game.InAppPurchaseStoreItems)
        if (pack && IsListed(*pack, SelectedViewType)) AddRow(pack);
    if (engine::widgets::Table* table = grid.get()) table->Reposition();
    if (engine::widgets::ScrollView* view = scrollView.get()) view->ResetPosition();

    co_await engine::Seconds(1);
    // Taken out before it is called, so it runs once and a scroll requested during the call is
    // kept. A build stopped during the 1 s wait leaves the request for the next one.
    if (ScroolToPackId) {
        auto scroll = std::exchange(ScroolToPackId, nullptr);
        scroll();
    }
    // A build that is stopped early never gets here; the one replacing it hides the indicator.
    if (GameObject* busy = storePreLoader.get()) busy->SetActive(false);
}

void UIStoreProducts::AnchorRow(GameObject& row) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>(); widget && scrollView) {
        widget->leftAnchor.Set(&scrollView->gameObject(), 0, 0);
        widget->rightAnchor.Set(&scrollView->gameObject(), 1, 0);
        widget->UpdateAnchors();
    }
}

// These rows get no entry in `promosGO`, so no scroll can target them, but they do count as
// positions in the table.
void UIStoreProducts::AddSubscriptionRow(const std::shared_ptr<Subscription>& subscription) {
    engine::widgets::Table* table = grid.get();
    GameObject* row = table && activeAutoRenewableSubscriptionTemplate
                          ? activeAutoRenewableSubscriptionTemplate(table->gameObject())
                          : nullptr;
    if (!row) return;
    row->SetActive(true);
    if (auto* shown = row->GetComponent<UIActiveAutoRenewableSubscription>())
        shown->Set(subscription);
    AnchorRow(*row);
}

void UIStoreProducts::AddRow(const std::shared_ptr<IAPStoreProduct>& pack) {
    engine::widgets::Table* table = grid.get();
    if (!table) return;
    const SceneTemplate* made = nullptr;
    // The object's class decides whether this is a promotion, not its `PackType`.
    const auto* promo = dynamic_cast<const IAPStoreProductAssetBundle*>(pack.get());
    const bool renewingPromo = promo && pack->IsAutoRenewableSubscription();
    if (promo) {
        const IAPStoreManager* manager = IAPStoreManager::Instance();
        // Only `SpecialCustom` packs are dropped for their time: at 1 second left the row is still
        // made, at 0 it is not. Both early exits are ordinary cases and are not logged.
        const bool over = pack->PackType == PackTypeEnum::SpecialCustom && pack->TimeLeft() < 1;
        const bool noBundle = !manager || manager->assetBundlePacks.empty();
        if (over || noBundle) return;
        made = renewingPromo ? &autoRenewableSubscriptionPromoPackTemplate : &promoPackTemplate;
    } else {
        switch (pack->PackType) {
            case PackTypeEnum::Normal:
                made = &storePackNormalTemplate;
                break;
            case PackTypeEnum::Special:
                made = &storePackSpecialTemplate;
                break;
            case PackTypeEnum::Subscription:
                made = &storePackSubscription;
                break;
            default:
                break;
        }
    }
    // Covers an unhandled pack type as well as a template that is empty or makes nothing; each
    // ends in the logged error and no row.
    GameObject* row = made && *made ? (*made)(table->gameObject()) : nullptr;
    if (!row) {
        engine::Log::Error("Error: No pack type type. Returning... ");
        return;
    }
    row->SetName(pack->StoreName);
    row->SetActive(true);
    // If two packs share an internal id the first row stays in the map, and a scroll goes to that
    // one.
    promosGO.try_emplace(pack->BackEndId(), row);
    AnchorRow(*row);
    // This row's own view does all the work, so the pack row setup and the more button below are
    // skipped.
    if (renewingPromo) {
        if (auto* view = row->GetComponentInChildren<UIAutoRenewableSubscriptionPromoPack>())
            view->Set(promo->BundleName, std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(pack),
                      /*showCloseButton=*/false);
        return;
    }
    // A promotional row is the artwork row variant: its view shows the artwork, and the row part
    // is set as any pack row's is.
    if (promo)
        if (auto* view = row->GetComponentInChildren<UIPromoPack>())
            view->Set(promo->BundleName, pack, /*showCloseButton=*/false);
    auto* shown = row->GetComponent<UIStoreIAPProduct>();
    if (!shown) return;
    shown->Set(pack, moreButton, /*shouldUpdateSize=*/true);
    // Null when the pack offers five entries or fewer, or when the template has no `rewardsGrid`.
    engine::widgets::Button* more = shown->moreButtonScript.get();
    if (!more) return;
    const std::string detailsTitle = pack->SpecialTitle.empty()
                                         ? ScriptLocalization::Store()
                                         : ScriptLocalization::Translate(pack->SpecialTitle + "Title");
    // The action holds the pack itself and a reference to the window, nothing of the row. The
    // window and its details are looked up on each click, and a click without them does nothing.
    more->onClick.Set([window = store, pack, detailsTitle] {
        UIStore* s = window.get();
        UIIAPDetails* details = s ? s->productDetails.get() : nullptr;
        if (!details) return;
        // The details are filled before their window is shown.
        details->SetProduct(pack, detailsTitle);
        if (auto* panel = details->gameObject().GetComponent<engine::widgets::Panel>())
            UIWindow::Show(panel, /*hideLauncherWindow=*/false);
    });
}

// Only stores the request; a rebuild has to follow for it to run. A second call before that
// replaces the first.
void UIStoreProducts::ScrollToPack(std::int32_t packId) {
    ScroolToPackId = [self = engine::Ref<UIStoreProducts>(this), packId] {
        if (UIStoreProducts* list = self.get()) list->ScrollTo(packId);
    };
}

void UIStoreProducts::ScrollTo(std::int32_t packId) {
    engine::widgets::Table* table = grid.get();
    engine::widgets::ScrollView* view = scrollView.get();
    if (!table || !view) return;
    std::size_t position = 0;
    GameObject* target = nullptr;
    // The second check skips a row whose object no longer exists.
    if (const auto found = promosGO.find(packId); found != promosGO.end() && found->second) {
        const std::vector<GameObject*> rows = table->GetChildList();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == found->second.get()) {
                position = i;
                target = rows[i];
                break;
            }
    }
    // Positions count every row in the table: below one subscription row, the first pack is at 1
    // and is centred. Position 0 or no match falls through to the reset.
    if (position >= 1 && target) {
        auto* centre = table->gameObject().GetComponent<engine::widgets::CenterOnChild>();
        // Added on the first use and reused afterwards.
        if (!centre) centre = table->gameObject().AddComponent<engine::widgets::CenterOnChild>();
        // Centred once; left on, it would re-centre after every drag.
        centre->SetEnabled(true);
        centre->CenterOn(*target);
        centre->SetEnabled(false);
        return;
    }
    view->ResetPosition();
}

}  // namespace zolt
