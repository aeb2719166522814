/*
 * Fills item rows (`UIItem`) with an item's texts, icon, price and button handlers, one filling
 * for each mode a row can be shown in. The fillings here go through `BasicSetup` first, which
 * clears the purchase and use handlers and stores the record in the row; handlers and button
 * states are put on afterwards, because anything bound earlier would be wiped. Handlers reach the
 * row through an `engine::Ref` that they test when clicked, and then run the row's own buy or use
 * method. The promo path instead goes from the item's id to a store product and opens the store on
 * it.
 */
#include "items/Item.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "items/ItemsHooks.h"
#include "items/UIItem.h"
#include "store/IAPStoreProduct.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

namespace zolt {

namespace {

using engine::widgets::Label;

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

void ShowOwnedAmount(const Item& item, UIItem& row) {
    SetText(row.amount, fmt::format("{}: {}", ScriptLocalization::OwnItems(), item.Amount));
}

}  // namespace

std::uint32_t Item::QuantityOf(const engine::Json& record, std::string_view key,
                               std::uint32_t fallback) {
    return GetField<std::uint32_t>(record, key, fallback);
}

void Item::BasicSetup(UIItem& uiItem) {
    // Rows are refilled in place, and later steps use `Add`, so without these clears a second
    // filling would run the action twice on one click.
    if (auto* purchase = uiItem.purchaseButton.get()) purchase->onClick.Clear();
    if (auto* use = uiItem.useButton.get()) use->onClick.Clear();
    SetText(uiItem.description, GetDescription());
    SetText(uiItem.title, GetTitle());
    // `weak_from_this().lock()` gives null for a record no shared pointer owns, where
    // `shared_from_this()` would throw.
    uiItem.Item = weak_from_this().lock();
    if (auto* icon = uiItem.icon.get()) icon->SetSpriteName(GetIconSpriteName());
    if (auto* background = uiItem.iconBackground.get())
        background->SetSpriteName("icon_background_orange");
}

void Item::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    BasicSetup(uiItem);
    if (uiItem.amount) ShowOwnedAmount(*this, uiItem);
    uiItem.SetUseButtonState(useButtonVisible);
}

void Item::SetItemForBuy(UIItem& uiItem) {
    BasicSetup(uiItem);
    if (uiItem.amount) ShowOwnedAmount(*this, uiItem);
    // Plain digits: the store rows show no grouping.
    SetText(uiItem.itemCost, fmt::format("{}", GoldCost));
}

void Item::SetItemForBuyAndUse(UIItem& uiItem) {
    BasicSetup(uiItem);
    SetText(uiItem.itemCost, fmt::format("{}", GoldCost));
}

// Two lookups: the item's `Id` gives a product id, then a linear search of the store's products
// finds the first match. Null entries in the list are skipped.
std::shared_ptr<IAPStoreProduct> Item::PromoPack() const {
    const auto pack = ItemsHandler::PromoPacksWithTempBoosts.find(Id);
    if (pack == ItemsHandler::PromoPacksWithTempBoosts.end()) return nullptr;
    for (const auto& product : Game::Instance().InAppPurchaseStoreItems)
        if (product && product->ProductId == pack->second) return product;
    return nullptr;
}

void Item::SetItemForSmartPromo(UIItem& uiItem) {
    BasicSetup(uiItem);
    uiItem.SetGoToStore(true);
    // Without the pack in the store's list the item keeps its own description, and the button
    // opens nothing.
    if (const auto product = PromoPack())
        SetText(uiItem.description,
                ScriptLocalization::Replace(ScriptLocalization::BoostersInfoGoToStore(),
                                            "{PACK_NAME}", product->PackName));
    // `BasicSetup` does not clear this button, so `Set` replaces the earlier handler instead of
    // stacking another. The handler shares ownership of the record, and `OpenPromoPack` looks the
    // pack up again at click time.
    if (auto* store = uiItem.goToStoreButton.get())
        store->onClick.Set([self = uiItem.Item] {
            if (self) self->OpenPromoPack();
        });
}

void Item::OpenPromoPack() {
    const auto product = PromoPack();
    if (!product) return;
    // The pack is selected before the store window is shown, and the booster lists are refreshed
    // last. Each hook may be unset and is tested first.
    if (ItemsHooks::SelectStorePack) ItemsHooks::SelectStorePack(*product);
    if (const auto* hub = UIHooks::Hub(); hub && hub->uiWindows)
        UIWindow::Show(hub->uiWindows->store.get(), /*hideLauncherWindow=*/true);
    if (ItemsHooks::UpdateShowItemsBoostersLists) ItemsHooks::UpdateShowItemsBoostersLists();
}

void Item::SetItemForPreview(UIItem& uiItem, std::uint32_t selectedAmount, bool isBuy) {
    BasicSetup(uiItem);
    if (uiItem.amount) SetText(uiItem.amount, "X " + Utils::FormatNumber(selectedAmount));
    if (Label* cost = uiItem.itemCost.get()) {
        // The cost block is the label's holder; a label placed straight on the row is the block.
        engine::GameObject* block = cost->gameObject().parent();
        // Falling back to the label's own object matters when not buying: deactivating a parent
        // that is the row itself would hide the whole row.
        if (!block || block == &uiItem.gameObject()) block = &cost->gameObject();
        block->SetActive(isBuy);
        // This is the price of one unit; it is not multiplied by `selectedAmount`.
        if (isBuy) cost->SetText(Utils::FormatNumber(GoldCost));
    }
    uiItem.SetUseButtonState(false);
}

void Item::SetBackGroundBasedOnTier(UIItem& uiItem) {
    auto* background = uiItem.iconBackground.get();
    if (!background) return;
    // Normal and legendary share the orange sprite and differ only in tint, so the colour goes
    // back to white first. Otherwise a row that last showed a legendary item would keep its tint
    // for the next one.
    background->SetColor(engine::Color::White());
    switch (GetItemTier()) {
        case ItemTier::Normal:
            background->SetSpriteName("icon_background_orange");
            break;
        case ItemTier::Rare:
            background->SetSpriteName("icon_background_blue");
            break;
        case ItemTier::Epic:
            background->SetSpriteName("icon_background_purple");
            break;
        case ItemTier::Legendary:
            background->SetSpriteName("icon_background_orange");
            background->SetColor({219 / 255.0f, 86 / 255.0f, 98 / 255.0f, 1});
            break;
    }
}

void Item::BindInfo(UIItem& uiItem, std::string infoTitle, std::string infoText) {
    uiItem.SetInfoButtonState(true);
    auto* info = uiItem.infoButton.get();
    if (!info) return;
    // Title and text are copied into the handler, so the dialog shows them as they were at filling
    // time and needs no live record.
    info->onClick.Set([title = std::move(infoTitle), text = std::move(infoText)] {
        if (GameManager* hub = GameManager::Instance())
            hub->ShowGeneralModal(title, {}, text, /*hideExisting=*/true);
    });
}

void Item::InfoDisplay(UIItem& uiItem, std::string infoTitle, std::string infoText) {
    // The `Item::` qualifier skips virtual dispatch. The kinds call this helper from their own
    // `SetItemForDisplay`, so an unqualified call would come back here without end.
    Item::SetItemForDisplay(uiItem, /*useButtonVisible=*/false);
    uiItem.SetIconSize(92, 92);
    BindInfo(uiItem, std::move(infoTitle), std::move(infoText));
}

void Item::UseDisplay(UIItem& uiItem, bool useButtonVisible) {
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    if (auto* use = uiItem.useButton.get()) use->onClick.Add(UseAction(uiItem));
}

namespace {

// The purchase button runs the row's `action`; the use button is hidden.
void BindPurchase(UIItem& uiItem, void (UIItem::*action)()) {
    if (auto* purchase = uiItem.purchaseButton.get())
        purchase->onClick.Add([row = engine::Ref<UIItem>(&uiItem), action] {
            if (UIItem* r = row.get()) (r->*action)();
        });
    uiItem.SetUseButtonState(false);
}

}  // namespace

void Item::BuyRow(UIItem& uiItem, bool shown) {
    if (shown) uiItem.SetBuyButtonState(true);
    Item::SetItemForBuy(uiItem);
    BindPurchase(uiItem, &UIItem::BuyItem);
}

void Item::BuyRowWithUse(UIItem& uiItem, std::function<void()> use) {
    BuyRow(uiItem, /*shown=*/false);
    // Has to follow `BuyRow`, whose last step hides the use button.
    uiItem.SetUseButtonState(true);
    if (auto* button = uiItem.useButton.get()) {
        button->onClick.Add(std::move(use));
        button->SetIsEnabled(Amount > 0);
    }
}

void Item::BuyAndUseRow(UIItem& uiItem, bool shown) {
    if (shown) uiItem.SetBuyButtonState(true);
    Item::SetItemForBuyAndUse(uiItem);
    BindPurchase(uiItem, &UIItem::BuyAndUseItem);
}

void Item::BuyAndUseRowSharingUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
    // `BuyAndUseRow` has just hidden the use button, which hides the purchase button too when both
    // are one control. Testing `useButton` first keeps two missing buttons from comparing equal as
    // null.
    if (uiItem.useButton && uiItem.useButton.get() == uiItem.purchaseButton.get())
        uiItem.SetBuyButtonState(true);
}

std::function<void()> Item::UseAction(UIItem& uiItem) {
    return [row = engine::Ref<UIItem>(&uiItem)] {
        if (row) row->UseItem();
    };
}

void Item::AfterUseItem(Item& item, std::uint32_t amount, const Response& response) {
    (void)item;
    (void)amount;
    (void)response;
}

}  // namespace zolt
