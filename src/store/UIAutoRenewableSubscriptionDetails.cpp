/*
 * Builds the details panel's rows from one selection, either a store product or a subscription;
 * choosing one drops the other. The selection has to be made before the panel is enabled, because
 * OnEnable reads it to find the month and the four reward lists, then adds the rows from top to
 * bottom. The show type decides between the buy button and the subscribed buttons. OnDisable stops
 * the timer, removes the rows, forgets the selection and gives the store its title and product
 * list back, so each showing needs a fresh selection.
 */
#include "store/UIAutoRenewableSubscriptionDetails.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Sprite.h"
#include "session/StartSceneManager.h"
#include "store/GameStorePack.h"
#include "store/IAPProduct.h"
#include "store/IAPStoreProduct.h"
#include "store/StoreIcons.h"
#include "store/StoreProductDisplay.h"
#include "store/SubscriptionCollect.h"
#include "store/UIAutoRenewableSubscriptionMoreDetailsBlock.h"
#include "store/UIAutoRenewableSubscriptionUnsubscribeModal.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zolt {

namespace {

using engine::GameObject;
using engine::widgets::Label;

// Escaping makes markup characters in pack and subscription text appear as written instead of
// acting as label formatting.
std::string Shown(std::string_view text) {
    return engine::widgets::EscapeSymbols(text);
}

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

void SetActive(const engine::Ref<engine::widgets::Button>& button, bool on) {
    if (engine::widgets::Button* b = button.get()) b->gameObject().SetActive(on);
}

Label* LabelOf(GameObject& row) {
    GameObject* child = row.Find("Label");
    return child ? child->GetComponent<Label>() : nullptr;
}

// The price the platform store lists for a product id; empty when it lists none.
std::string ListedPrice(const std::string& productId) {
    // The first match wins, and null entries are passed over.
    for (const auto& product : Game::Instance().GameProducts)
        if (product && product->productId == productId) return product->price;
    return {};
}

}  // namespace

// Stores the choice and sets the price texts only; the rows wait for the next OnEnable. A null
// pack clears the selection and leaves both labels as they were.
void UIAutoRenewableSubscriptionDetails::SetProduct(std::shared_ptr<IAPStoreProduct> pack,
                                                    ShowType type) {
    selectedProduct = std::move(pack);
    selectedSubscription = nullptr;
    showType = type;
    if (!selectedProduct) return;
    const IAPStoreProduct& p = *selectedProduct;
    // The free week is offered only when both signs of an earlier subscription are absent; either
    // one leads to the plain price.
    if (!p.WasSubscribedBefore() && p.LastSubscriptionDate == kZeroDateTime) {
        SetText(purchaseButtonLabel, ScriptLocalization::autoRenewableSubscriptionOneWeekFree());
        // The price is filled in before upper-casing, so its letters are raised too: a term "then
        // {PRICE}" with "4.99 usd" becomes "THEN 4.99 USD". Escaping comes last and covers the
        // finished text.
        SetText(priceLabel,
                Shown(StartSceneManager::ToUpper(ScriptLocalization::Replace(
                    ScriptLocalization::autoRenewableSubscriptionLaterPrice(), "{PRICE}", p.Price))));
    } else {
        SetText(purchaseButtonLabel, ScriptLocalization::autoRenewableSubscriptionSubscribe());
        SetText(priceLabel, Shown(p.Price));
    }
}

// The price takes two lookups: PackId finds the store pack by InternalId, and that pack's
// ExternalId finds the listed product. With no matching pack the labels keep their earlier texts;
// with a pack but no listed price the price label becomes empty.
void UIAutoRenewableSubscriptionDetails::SetSubscription(std::shared_ptr<Subscription> subscription,
                                                         ShowType type) {
    if (subscription)
        for (const auto& pack : Game::Instance().GameStorePacks)
            if (pack && pack->InternalId == subscription->PackId) {
                SetText(purchaseButtonLabel,
                        ScriptLocalization::autoRenewableSubscriptionSubscribe());
                SetText(priceLabel, Shown(ListedPrice(pack->ExternalId)));
                break;
            }
    showType = type;
    // The pointer is moved only here because the loop above still reads it.
    selectedSubscription = std::move(subscription);
    selectedProduct = nullptr;
}

// OnEnable writes the title as well, so a text set before the panel is enabled with a selection
// gets overwritten.
void UIAutoRenewableSubscriptionDetails::UpdateTitle(std::string text) {
    SetText(titleLabel, std::move(text));
}

// The collect and buy handlers read the selection when pressed, not when bound, so they act on the
// current one and do nothing once OnDisable has cleared it.
void UIAutoRenewableSubscriptionDetails::BindButtons() {
    if (engine::widgets::Button* collect = subscribedCollectButton.get())
        collect->onClick.Set([this] { OnCollectButtonPressed(); });
    if (engine::widgets::Button* unsubscribe = unsubscribeButton.get())
        unsubscribe->onClick.Set([] {
            GameManager* hub = GameManager::Instance();
            if (auto* modal = hub && hub->uiModals
                                  ? hub->uiModals->uIAutoRenewableSubscriptionUnsubscribeModal.get()
                                  : nullptr)
                modal->Show();
        });
    if (engine::widgets::Button* buy = buyButton.get())
        buy->onClick.Set([this] {
            if (selectedProduct) UIStoreIAPProduct::BuyPack(*selectedProduct);
        });
}

void UIAutoRenewableSubscriptionDetails::OnEnable() {
    // Set even when nothing is selected and the method returns early; OnDisable resets it to 0, 0.
    if (UIStore* window = store.get()) window->SetContentTop(1, 1);
    ClearRows();
    if (!selectedProduct && !selectedSubscription) return;
    BindButtons();
    GameManager* hub = GameManager::Instance();

    // Both branches below set all four pointers, so they are used later without null checks. The
    // lists belong to the selected object, which must stay selected while the rows are built.
    const IAPStoreProduct::Rows* perks = nullptr;
    const IAPStoreProduct::Rows* permanent = nullptr;
    const IAPStoreProduct::Rows* daily = nullptr;
    const IAPStoreProduct::Rows* growing = nullptr;
    if (selectedProduct) {
        IAPStoreProduct& pack = *selectedProduct;
        if (hub) hub->LogEnterMoreDetailsStorePack(pack.ProductBackEndId);
        // The streak counts only for a product subscribed to before; otherwise month is 0, which
        // the panel shows as month 1.
        month = pack.WasSubscribedBefore() ? pack.Streak : 0;
        SetText(titleLabel, Shown(pack.PackName));
        // Availability can change while the panel is open, so the buy button is checked again on a
        // repeating timer. The handler tests selectedProduct because SetSubscription may have
        // replaced it meanwhile.
        InvokeRepeating(
            kTimer,
            [this] {
                SetActive(buyButton, selectedProduct && selectedProduct->IsAvailable() &&
                                         showType == ShowType::MoreDetails);
            },
            0.001, 1);
        perks = &pack.PerksOffering;
        permanent = &pack.PermanentBuffsOffering;
        daily = &pack.ProductOffering;
        growing = &pack.MontlyDynamic;
    } else {
        Subscription& subscription = *selectedSubscription;
        if (hub) hub->LogEnterMoreDetailsStorePack(std::to_string(subscription.PackId));
        // A streak below 0 counts as none, as the subscription's own gold row counts it.
        month = std::max(subscription.Streak, 0);
        SetText(titleLabel, Shown(subscription.SpecialTitle));
        perks = &subscription.PerksOffering;
        permanent = &subscription.PermanentOffering;
        daily = &subscription.ProductOffering;
        growing = &subscription.MontlyDynamic;
    }

    AddTipRow(ScriptLocalization::autoRenewableSubscriptionMoreDetails());

    const bool subscribed = showType == ShowType::Subscribed;
    SetActive(buyButton, !subscribed && (!selectedProduct || selectedProduct->IsAvailable()));
    // Collect is offered only for a subscription not yet collected. The table is laid out after
    // that button's visibility is settled.
    if (engine::widgets::Table* buttons = subscribedButtons.get()) {
        buttons->gameObject().SetActive(subscribed);
        SetActive(subscribedCollectButton,
                  subscribed && selectedSubscription && !selectedSubscription->IsCollected);
        if (subscribed) buttons->Reposition();
    }

    // Month counts from 0 and is shown from 1, so 4 reads as 5. Widening to 64 bits before the
    // addition keeps the largest int from overflowing.
    AddTextRow(StartSceneManager::ToUpper(ScriptLocalization::Replace(
                   ScriptLocalization::autoRenewableSubscriptionMoreTitle(), "{MONTH}",
                   std::to_string(std::int64_t{month} + 1))),
               26);

    // Perks and permanent bonuses share one block, perks first, and either list alone is enough to
    // create it. A bonus amount of 7 with the text "Speed" reads "7% Speed".
    if (!perks->empty() || !permanent->empty()) {
        if (GameObject* block = AddBlock(ScriptLocalization::autoRenewableSubscriptionBaseBonuses())) {
            for (const auto& row : *perks)
                if (row) AddBlockRow(*block, Shown(row->displayText), false, *row, Icon::Perk);
            for (const auto& row : *permanent)
                if (row)
                    AddBlockRow(*block,
                                fmt::format("{}% {}", row->GetDisplayAmountForMonth(month),
                                            Shown(row->displayText)),
                                false, *row, Icon::Bonus);
            FinishBlock(*block);
        }
    }
    if (!daily->empty()) {
        if (GameObject* block = AddBlock(ScriptLocalization::autoRenewableSubscriptionDailyLoot())) {
            for (const auto& row : *daily)
                if (row) AddBlockRow(*block, Shown(row->displayText), true, *row, Icon::Sprite);
            FinishBlock(*block);
        }
    }
    // These rows show the monthly increase text instead of displayText.
    if (!growing->empty()) {
        if (GameObject* block =
                AddBlock(ScriptLocalization::autoRenewableSubscriptionAdditionalBuffsTitle())) {
            for (const auto& row : *growing)
                if (row) AddBlockRow(*block, Shown(row->montlyIncreaseText), true, *row, Icon::Bonus);
            FinishBlock(*block);
        }
    }

    AddTextRow(ScriptLocalization::autoRenewableSubscriptionInfoText(), 22);
    // The rows are stacked once, at the end, after FinishBlock has fitted each block to its
    // contents.
    if (engine::widgets::Table* rows = table.get()) rows->Reposition();
}

// The window title goes back to the one kept by the product list, and showProducts is turned on
// again whether or not the opener had cleared it.
void UIAutoRenewableSubscriptionDetails::OnDisable() {
    CancelInvoke(kTimer);
    StopAllRoutines();
    UIStore* window = store.get();
    if (window) {
        if (Label* label = window->title.get(); label && window->products)
            label->SetText(window->products->currentWindowTitle);
        window->showProducts = true;
    }
    ClearRows();
    selectedProduct = nullptr;
    selectedSubscription = nullptr;
    if (window) window->SetContentTop(0, 0);
}

// The callback holds a Ref and checks it, so a result that arrives after the panel is gone is
// ignored. A failed collection leaves the button in place for another press; a successful one
// hides it and closes up the table.
void UIAutoRenewableSubscriptionDetails::OnCollectButtonPressed() {
    if (!selectedSubscription) return;
    SubscriptionCollect::Start(
        selectedSubscription->PackId,
        [self = engine::Ref<UIAutoRenewableSubscriptionDetails>(this)](bool collected) {
            UIAutoRenewableSubscriptionDetails* panel = self.get();
            if (!panel || !collected) return;
            engine::widgets::Button* collect = panel->subscribedCollectButton.get();
            if (!collect || !collect->gameObject().activeSelf()) return;
            collect->gameObject().SetActive(false);
            if (engine::widgets::Table* buttons = panel->subscribedButtons.get())
                buttons->Reposition();
        });
}

// Destruction has to be immediate: the loop takes child 0 until the count reaches zero, and with
// deferred destruction the count would not fall and the loop would not end. Nothing is removed
// during shutdown.
void UIAutoRenewableSubscriptionDetails::ClearRows() {
    engine::widgets::Table* rows = table.get();
    if (!rows || GameManager::isShuttingDown) return;
    GameObject& holder = rows->gameObject();
    while (holder.childCount() > 0) engine::Object::DestroyImmediate(holder.GetChild(0));
}

// Ties the row's sides to the target's left edge (0) and right edge (1), moved inward by inset:
// with an inset of 10 in a target 600 wide, the row runs from 10 to 590. A row without a widget is
// left alone.
void UIAutoRenewableSubscriptionDetails::AnchorAcross(GameObject& row, GameObject& to, int inset) {
    if (auto* widget = row.GetComponent<engine::widgets::Widget>()) {
        widget->leftAnchor.Set(&to, 0, inset);
        widget->rightAnchor.Set(&to, 1, -inset);
        widget->UpdateAnchors();
    }
}

// The size is set per row because the month line (26) and the closing text (22) come from the same
// template. Without a table or template the row is left out.
void UIAutoRenewableSubscriptionDetails::AddTextRow(const std::string& text, int fontSize) {
    engine::widgets::Table* rows = table.get();
    GameObject* row = rows && textRowTemplate ? textRowTemplate(rows->gameObject()) : nullptr;
    if (!row) return;
    row->SetActive(true);
    if (Label* label = LabelOf(*row)) {
        label->SetFontSize(fontSize);
        label->SetText(text);
    }
    AnchorAcross(*row, rows->gameObject(), kRowInset);
}

void UIAutoRenewableSubscriptionDetails::AddTipRow(const std::string& text) {
    engine::widgets::Table* rows = table.get();
    GameObject* row = rows && tipRowTemplate ? tipRowTemplate(rows->gameObject()) : nullptr;
    if (!row) return;
    row->SetActive(true);
    if (Label* label = LabelOf(*row)) label->SetText(text);
    AnchorAcross(*row, rows->gameObject(), kRowInset);
}

// Null means no block could be made, and the caller then skips its rows. An object lacking the
// block component is still returned; AddBlockRow and FinishBlock check for that themselves and do
// nothing.
GameObject* UIAutoRenewableSubscriptionDetails::AddBlock(const std::string& title) {
    engine::widgets::Table* rows = table.get();
    GameObject* object = rows && blockTemplate ? blockTemplate(rows->gameObject()) : nullptr;
    if (!object) return nullptr;
    object->SetActive(true);
    if (auto* block = object->GetComponent<UIAutoRenewableSubscriptionMoreDetailsBlock>())
        SetText(block->name, title);
    AnchorAcross(*object, rows->gameObject(), kRowInset);
    return object;
}

// The name goes to the label as it is, so callers escape it first. A missing grid, template or row
// component means no row is filled in.
void UIAutoRenewableSubscriptionDetails::AddBlockRow(GameObject& object, const std::string& name,
                                                     bool multiplier,
                                                     const StoreProductDisplay& offered,
                                                     Icon icon) {
    auto* block = object.GetComponent<UIAutoRenewableSubscriptionMoreDetailsBlock>();
    engine::widgets::Grid* grid = block ? block->grid.get() : nullptr;
    GameObject* made = grid && blockRowTemplate ? blockRowTemplate(grid->gameObject()) : nullptr;
    auto* row = made ? made->GetComponent<UiAutoRenewableSubscriptionMoreDetailsRowItem>() : nullptr;
    if (!row) return;
    made->SetActive(true);
    AnchorAcross(*made, grid->gameObject(), kBlockRowInset);
    SetText(row->prizeName, name);
    if (GameObject* shown = row->multiplierObject.get()) shown->SetActive(multiplier);
    if (multiplier) SetText(row->multiplierText, "30x");
    if (engine::widgets::Sprite* border = row->border.get()) border->gameObject().SetActive(true);
    engine::widgets::Sprite* sprite = row->icon.get();
    if (!sprite) return;
    // Perks and bonuses find their icon by id, while daily loot names its sprite directly. The
    // gold fallback runs only after the id lookup fails, so a bonus with its own icon keeps it
    // even if its name contains "Gold".
    switch (icon) {
        case Icon::Perk:
            StoreIcons::ShowType(*sprite, offered.id, true);
            break;
        case Icon::Bonus:
            // The gold row has no bonus type (id -1).
            if (!StoreIcons::ShowType(*sprite, offered.id, false) &&
                name.find("Gold") != std::string::npos)
                StoreIcons::ShowGameSprite(*sprite, "gold_l");
            break;
        case Icon::Sprite:
            sprite->SetSpriteName(offered.displayIcon);
            break;
    }
}

// Call this after the block's last row is added. The grid is laid out first so that the last child
// is in its final place, then the block's bottom is anchored kBlockBottom below that child's lower
// edge. A block that received no rows keeps the bottom it came with.
void UIAutoRenewableSubscriptionDetails::FinishBlock(GameObject& object) {
    auto* block = object.GetComponent<UIAutoRenewableSubscriptionMoreDetailsBlock>();
    engine::widgets::Grid* grid = block ? block->grid.get() : nullptr;
    if (!grid) return;
    grid->Reposition();
    GameObject& rows = grid->gameObject();
    engine::widgets::Widget* widget = block->widget.get();
    if (widget && rows.childCount() > 0) {
        widget->bottomAnchor.Set(rows.GetChild(rows.childCount() - 1), 0, -kBlockBottom);
        widget->UpdateAnchors();
    }
}

}  // namespace zolt
