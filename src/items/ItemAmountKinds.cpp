// The texts, rows and after-use steps of the items that add an amount to the player or the hero:
// VIP points and time, lord experience, stamina, bookmark slots, and the side change.
#include "core/Game.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "items/ItemBookmark.h"
#include "items/ItemChangePlayerSide.h"
#include "items/ItemLordXp.h"
#include "items/ItemStamina.h"
#include "items/ItemTexts.h"
#include "items/ItemVipItem.h"
#include "items/UIItem.h"
#include "services/AppsFlyerManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zolt {

namespace {

// Goes through the `ShowNotification` hook, so this code does not depend on the window that draws
// the message. `icon` is a sprite name.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, icon);
}

std::string Points(std::uint32_t quantity) {
    return Utils::FormatNumber(quantity);
}

std::string Time(std::uint32_t seconds) {
    return Utils::FormatTimeFriendly(static_cast<float>(seconds));
}

// The row's `action`, through the kind's check before use.
template <typename Kind>
std::function<void()> Checked(UIItem& uiItem, void (UIItem::*action)()) {
    // The kind is looked up from the row's current item at the click, not captured at filling
    // time. If the row has lost its item or now holds another kind, the click does nothing. The
    // kind's check receives the action as a callback and decides whether to run it; the row is
    // tested again inside, because a check may call back later.
    return [row = engine::Ref<UIItem>(&uiItem), action] {
        UIItem* r = row.get();
        const auto* kind = r ? dynamic_cast<const Kind*>(r->Item.get()) : nullptr;
        if (!kind) return;
        kind->HandleItemIfPossible(*r, [row, action] {
            if (UIItem* again = row.get()) (again->*action)();
        });
    };
}

// The rows of the kinds that an owned row uses and a store row buys with use or buys and uses.
// After the base display, which left the use button as the caller asked and unbound.
template <typename Kind>
void UsableDisplay(UIItem& uiItem) {
    // The caller must have run the base display already: it clears the handlers, so a use action
    // added before it would be lost.
    uiItem.SetIconSize(92, 92);
    uiItem.SetInfoButtonState(false);
    if (auto* use = uiItem.useButton.get())
        use->onClick.Add(Checked<Kind>(uiItem, &UIItem::UseItem));
}

// Swaps the purchase handler for one that goes through the kind's check. It must run after
// `BuyAndUseRow`, which has bound `BuyAndUseItem` directly.
template <typename Kind>
void UsableBuyAndUse(UIItem& uiItem) {
    if (auto* purchase = uiItem.purchaseButton.get()) {
        // Without this clear one click would buy twice: once through the direct handler and once
        // through the checked one.
        purchase->onClick.Clear();
        purchase->onClick.Add(Checked<Kind>(uiItem, &UIItem::BuyAndUseItem));
    }
}

}  // namespace

// --- VIP points and time

std::string ItemVipItem::GetIconSpriteName() const {
    // The sprite follows the tier: normal takes suffix 1, rare takes 2, and the default takes 3,
    // which for this kind means epic, as `GetItemTier` returns no legendary.
    switch (GetItemTier()) {
        case ItemTier::Normal:
            return m_ItemName + "1";
        case ItemTier::Rare:
            return m_ItemName + "2";
        default:
            return m_ItemName + "3";
    }
}

std::string ItemVipItem::GetTitle() const {
    // `Quantity` holds points or a time depending on `IsPoints()`, so the placeholder and the
    // formatting have to be chosen together.
    if (IsPoints())
        return ItemTexts::Format(m_ItemName + "ItemTitle", {{"{POINTS}", Points(Quantity)}}, 40);
    return ItemTexts::Format(m_ItemName + "ItemTitle", {{"{TIME}", Time(Quantity)}}, 40);
}

std::string ItemVipItem::GetDescription() const {
    if (IsPoints())
        return ItemTexts::Format(m_ItemName + "ItemDescription", {{"{POINTS}", Points(Quantity)}},
                                 40);
    return ItemTexts::Format(m_ItemName + "ItemDescription", {{"{TIME}", Time(Quantity)}}, 40);
}

Item::ItemTier ItemVipItem::GetItemTier() const {
    // Points and durations have separate limits, since the same number means different things in
    // each. Both limits are inclusive: a `Quantity` equal to the normal limit is still normal, and
    // one more makes it rare.
    const std::uint32_t normal =
        IsPoints() ? static_cast<std::uint32_t>(VipItemQuantityLimit::VipItem_Normal)
                   : static_cast<std::uint32_t>(VipItemDurationLimit::VipItem_Normal);
    const std::uint32_t rare = IsPoints()
                                   ? static_cast<std::uint32_t>(VipItemQuantityLimit::VipItem_Rare)
                                   : static_cast<std::uint32_t>(VipItemDurationLimit::VipItem_Rare);
    if (Quantity <= normal) return ItemTier::Normal;
    if (Quantity <= rare) return ItemTier::Rare;
    return ItemTier::Epic;
}

void ItemVipItem::SetUpSprites(UIItem& uiItem) const {
    uiItem.SetSpecialLabelBig(
        Quantity, IsPoints() ? UIItem::ItemBonusKind::Kilo : UIItem::ItemBonusKind::Time);
}

void ItemVipItem::HandleItemIfPossible(UIItem& /*uiItem*/,
                                       const std::function<void()>& action) const {
    // This kind has no condition to check, so the action runs at once. The test matters because
    // calling an empty `std::function` throws.
    if (action) action();
}

void ItemVipItem::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    // Comes after the base display, which puts the plain orange background on the row and would
    // overwrite the tier's sprite if the order were reversed.
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
    UsableDisplay<ItemVipItem>(uiItem);
}

void ItemVipItem::SetItemForBuy(UIItem& uiItem) {
    // Buying goes straight to `BuyItem`, while the use button goes through `HandleItemIfPossible`.
    // The tier background again has to follow the base filling inside `BuyRowWithUse`.
    BuyRowWithUse(uiItem, Checked<ItemVipItem>(uiItem, &UIItem::UseItem));
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
}

void ItemVipItem::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
    // Last, because it replaces the purchase handler that `BuyAndUseRow` bound above.
    UsableBuyAndUse<ItemVipItem>(uiItem);
}

void ItemVipItem::AfterUseItem(Item& /*item*/, std::uint32_t /*amount*/,
                               const Response& /*response*/) {
    // Points and time have different notification terms, each with its own placeholder, so the
    // choice follows `IsPoints()` as in the title.
    const std::string text = IsPoints() ? ItemTexts::Format(ScriptTerms::VipPointsAddedNotification,
                                                            {{"{POINTS}", Points(Quantity)}})
                                        : ItemTexts::Format(ScriptTerms::VipTimeAddedNotification,
                                                            {{"{TIME}", Time(Quantity)}});
    Toast(ScriptLocalization::ConfirmationGetItemTitle(), text, "vip_quests");
    AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::activateVip);
}

// --- lord experience

std::string ItemLordXp::GetIconSpriteName() const {
    return m_ItemName + "Item";
}

std::string ItemLordXp::GetTitle() const {
    return ItemTexts::Format(m_ItemName + "ItemTitle", {{"{POINTS}", Points(Quantity)}}, 40);
}

std::string ItemLordXp::GetDescription() const {
    // Wrapped at 20, half the title's line length of 40.
    return ItemTexts::Format(m_ItemName + "ItemDescription", {{"{POINTS}", Points(Quantity)}}, 20);
}

void ItemLordXp::SetUpSprites(UIItem& uiItem) const {
    // Lord experience comes in points alone, so the label kind is fixed, where the VIP item has to
    // choose between points and time.
    uiItem.SetSpecialLabelBig(Quantity, UIItem::ItemBonusKind::Kilo);
}

void ItemLordXp::HandleItemIfPossible(UIItem& /*uiItem*/,
                                      const std::function<void()>& action) const {
    // The hook that `Checked` calls before a use or a buy-and-use. A condition added here would
    // cover both, but not a plain purchase, which skips it.
    if (action) action();
}

void ItemLordXp::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
    // The template argument must name this class: `Checked` casts the row's item to it, and a
    // click on an item that does not match is dropped silently.
    UsableDisplay<ItemLordXp>(uiItem);
}

void ItemLordXp::SetItemForBuy(UIItem& uiItem) {
    BuyRowWithUse(uiItem, Checked<ItemLordXp>(uiItem, &UIItem::UseItem));
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
}

void ItemLordXp::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
    SetBackGroundBasedOnTier(uiItem);
    SetUpSprites(uiItem);
    UsableBuyAndUse<ItemLordXp>(uiItem);
}

void ItemLordXp::AfterUseItem(Item& /*item*/, std::uint32_t /*amount*/,
                              const Response& /*response*/) {
    // Only notifies the player; no experience is added to client state here.
    Toast(ScriptLocalization::ConfirmationGetItemTitle(),
          ItemTexts::Format(ScriptTerms::XpPointsAddedNotification,
                            {{"{AMOUNT_XP_POINTS}", Points(Quantity)}}),
          "lordXpItem");
}

// --- stamina

std::string ItemStamina::GetTitle() const {
    return ItemTexts::Format(m_ItemName + "ItemTitle", {{"{POINTS}", Points(Quantity)}}, 40);
}

std::string ItemStamina::GetDescription() const {
    return ItemTexts::Format(m_ItemName + "ItemDescription", {{"{POINTS}", Points(Quantity)}}, 20);
}

// An owned stamina item is not used from this row: the use button stays hidden and the info dialog
// repeats the row's title and description.
void ItemStamina::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, GetTitle(), GetDescription());
}

void ItemStamina::SetItemForBuy(UIItem& uiItem) {
    // `shown` is true, so the purchase button is made visible even if an earlier state of the row
    // had hidden it.
    BuyRow(uiItem, /*shown=*/true);
}

void ItemStamina::SetItemForBuyAndUse(UIItem& uiItem) {
    // Buy-and-use falls back to the plain buy row, so the purchase button runs `BuyItem` and the
    // owned amount is written. The qualified call stays with this class's version even if a
    // subclass overrides `SetItemForBuy`.
    ItemStamina::SetItemForBuy(uiItem);
}

// --- bookmark slots

std::string ItemBookmark::GetTitle() const {
    return ScriptLocalization::BookmarkSlotsItemTitle();
}

std::string ItemBookmark::GetDescription() const {
    return ItemTexts::Format("BookmarkSlotsItemDescription", {}, 50);
}

namespace {

// The amount of the first owned slot item; 0 when none is owned.
std::int64_t OwnedSlotItems() {
    const Game& game = Game::Instance();
    if (!game.Items) return 0;
    // Just the first record is read; further records under the same id would not be added. The
    // result is 64-bit so that callers can subtract it without wrapping.
    const auto owned = game.Items->GetMyItems("bookmarkSlots");
    return owned.empty() || !owned.front() ? 0 : owned.front()->Amount;
}

}  // namespace

std::uint32_t ItemBookmark::PurchasableUnits() {
    const Game& game = Game::Instance();
    // One item stands for 5 slots, and items already owned count as if used. With a maximum of 50,
    // a capacity of 20 and 2 owned, (50 - 20) / 5 - 2 leaves 4. The division drops a remainder, so
    // 8 free slots allow 1 item. Widening to 64 bits before subtracting keeps a capacity above the
    // maximum negative instead of wrapping to a huge count.
    const std::int64_t units = (static_cast<std::int64_t>(game.MaxBookmarksCapacity) -
                                static_cast<std::int64_t>(game.BookmarksCapacity)) /
                                   5 -
                               OwnedSlotItems();
    // A negative result, for example when more items are owned than still fit, becomes 0 before
    // the unsigned cast.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(units, 0, UINT32_MAX));
}

bool ItemBookmark::CapacityCanGrow() {
    // Counts the capacity in whole steps of 5 and adds the items owned but not used. A capacity of
    // 40 with 1 owned gives 8 + 1 = 9 and passes; with 2 owned it gives 10 and fails.
    return Game::Instance().BookmarksCapacity / 5 + OwnedSlotItems() <= 9;
}

void ItemBookmark::HandleItemIfPossible(UIItem& /*uiItem*/,
                                        const std::function<void()>& action) const {
    // The capacity is not tested here: `PurchasableUnits` and `CapacityCanGrow` are separate
    // questions that a caller has to ask itself.
    if (action) action();
}

void ItemBookmark::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    Item::SetItemForDisplay(uiItem, useButtonVisible);
    // No tier background or special label for this kind, so the orange background from the base
    // display stays.
    UsableDisplay<ItemBookmark>(uiItem);
}

void ItemBookmark::SetItemForBuy(UIItem& uiItem) {
    BuyRowWithUse(uiItem, Checked<ItemBookmark>(uiItem, &UIItem::UseItem));
}

void ItemBookmark::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRow(uiItem, /*shown=*/false);
    UsableBuyAndUse<ItemBookmark>(uiItem);
}

void ItemBookmark::AfterUseItem(Item& /*item*/, std::uint32_t /*amount*/,
                                const Response& /*response*/) {
    // Held within 32 bits: a server figure near the top must not wrap to a few slots.
    std::uint32_t& capacity = Game::Instance().BookmarksCapacity;
    // The room left is compared with `Quantity` before adding, since the sum itself could wrap.
    // With 5 left below the maximum and a `Quantity` of 10, the capacity stops at the maximum.
    // `capacity` is a reference, so this writes the game's own value.
    capacity = Quantity > std::numeric_limits<std::uint32_t>::max() - capacity
                   ? std::numeric_limits<std::uint32_t>::max()
                   : capacity + Quantity;
    Toast(ScriptLocalization::ConfirmationGetItemTitle(),
          ScriptLocalization::BookmarkSlotsAddedNotification(), "bookmarkItem");
}

// --- side change

std::string ItemChangePlayerSide::GetTitle() const {
    return ScriptLocalization::ChangePlayerSideItemName();
}

std::string ItemChangePlayerSide::GetDescription() const {
    return ScriptLocalization::ChangePlayerSideItemDescription();
}

// The dialog shows a separate modal description, not the one written on the row.
void ItemChangePlayerSide::SetItemForDisplay(UIItem& uiItem, bool /*useButtonVisible*/) {
    InfoDisplay(uiItem, ScriptLocalization::ChangePlayerSideItemName(),
                ScriptLocalization::ChangePlayerSideItemModalDescription());
}

void ItemChangePlayerSide::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/true);
}

void ItemChangePlayerSide::SetItemForBuyAndUse(UIItem& uiItem) {
    // As with stamina, there is no buy-and-use action: the row is a plain buy row and its purchase
    // button runs `BuyItem`.
    ItemChangePlayerSide::SetItemForBuy(uiItem);
}

}  // namespace zolt
