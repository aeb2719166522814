/*
 * Draws one store item as a row and carries its purchase from the tap to the toast. `SetItem`
 * fixes the row's look from the item and the points at that moment. A tap goes to
 * `OpenBuyOverlay`, which works out the offer again and hands the shared overlay a callback; that
 * leads through `GetItemAllianceStore` to `Purchase`, run by the hub. The outcome is shown by a
 * static method that takes all it needs as arguments, so it works even if the row has been
 * destroyed during the wait.
 */
#include "alliance/UIAllianceStoreItem.h"

#include "alliance/AllianceSupport.h"
#include "alliance/UIAllianceStore.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/ItemBoost.h"
#include "items/ItemGold.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"
#include "items/UIBuyUseItemOverlay.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt {

namespace {

constexpr std::uint32_t kHour = 3600;
constexpr std::uint32_t kDay = 86400;
constexpr engine::Color kShortOfPoints{1, 0, 0, 1};

// True for the kind itself and for kinds derived from it; a null item is of no kind.
template <typename Kind>
bool Is(const Item* item) {
    return dynamic_cast<const Kind*>(item) != nullptr;
}

// How many whole units the current points buy: 250 points at a price of 100 give 2, and 99 points
// give 0. A price of 0 or less also gives 0, which keeps it out of the division.
std::uint32_t UnitsForPoints(std::int32_t price) {
    const std::int32_t points = Game::Instance().AlliancePoints;
    if (points <= 0 || price <= 0 || points < price) return 0;
    return static_cast<std::uint32_t>(points / price);
}

// The parameters are taken by value so that the suspended routine owns them. The item stays alive
// until the answer, even if the row that started the purchase is gone by then.
engine::Routine Purchase(std::shared_ptr<Item> item, std::uint32_t amount,
                         engine::Ref<UIAllianceStore> store) {
    Response response;
    co_await RequestManager::Instance().PurchaseAllianceStoreItem(response, item->Id, amount);
    UIAllianceStoreItem::ShowPurchaseOutcome(response.Code, *item, amount, store);
}

}  // namespace

void UIAllianceStoreItem::Start() {
    if (!button) return;
    engine::Ref<UIAllianceStoreItem> self(this);
    button->onClick.Add([self] {
        if (self) self->OpenBuyOverlay();
    });
}

void UIAllianceStoreItem::SetItem(std::shared_ptr<Item> storeItem, UIAllianceStore* allianceStore) {
    item = std::move(storeItem);
    store = allianceStore;
    // A null item is stored but leaves the widgets as they were; `OpenBuyOverlay` and
    // `GetItemAllianceStore` test for it and do nothing.
    if (!item) return;
    if (nameLabel) nameLabel->SetText(item->GetTitle());
    if (icon) icon->SetSpriteName(item->GetIconSpriteName());
    if (priceLabel) priceLabel->SetText(Utils::FormatNumber(item->GoldCost));

    // The same holder and label serve two meanings: a duration for speed-ups and the bonus value
    // for boosts. Other kinds hide the holder.
    if (Is<ItemSpeedUp>(item.get())) {
        if (timeHolder) timeHolder->SetActive(true);
        if (timeLabel) timeLabel->SetText(FormatTimeDisplay(item->Quantity));
    } else if (const auto* boost = dynamic_cast<const ItemBoost*>(item.get())) {
        if (boost->BonusValue != 0) {
            if (timeHolder) timeHolder->SetActive(true);
            if (timeLabel) timeLabel->SetText(std::to_string(boost->BonusValue));
        }
    } else if (timeHolder) {
        timeHolder->SetActive(false);
    }

    const std::int32_t points = Game::Instance().AlliancePoints;
    noneAvailable = points < item->GoldCost;
    // Both cases set the colour, so a row filled again does not keep the red of its last item.
    if (priceLabel) priceLabel->SetColor(noneAvailable ? kShortOfPoints : defaultPriceColor);
    SetColor(item.get());
    // Bookmark slots are limited by the bookmark capacity, not by the points, so their count comes
    // from `ItemBookmark`. `OpenBuyOverlay` makes the same choice, and the two should change
    // together.
    maxAmount = Is<ItemBookmark>(item.get()) ? ItemBookmark::PurchasableUnits()
                                             : UnitsForPoints(item->GoldCost);
}

// Gives a bare number in minutes up to an hour, in hours up to a day and in days beyond that. The
// limits belong to the smaller unit and parts are cut off: 3600 gives `60`, 5400 gives `1`, 86400
// gives `24` and 172800 gives `2`.
std::string UIAllianceStoreItem::FormatTimeDisplay(std::uint32_t seconds) {
    if (seconds <= kHour) return std::to_string(seconds / 60);
    if (seconds <= kDay) return std::to_string(seconds / kHour);
    return std::to_string(seconds / kDay);
}

void UIAllianceStoreItem::SetColor(const Item* storeItem) {
    const UIAllianceStoreItemColors& c = itemColors;
    if (Is<ItemSpeedUp>(storeItem)) {
        const std::uint32_t seconds = storeItem->Quantity;
        // Uses the same limits as `FormatTimeDisplay`, so the colour tells which unit the number
        // is in: blue for minutes, green for hours, orange for days. Moving a limit in one place
        // only would break that match.
        ChangeItemColor(seconds <= kHour ? c.blue : seconds <= kDay ? c.green : c.orange);
    } else if (Is<ItemResource>(storeItem) || Is<ItemResourcePack>(storeItem) ||
               Is<ItemGold>(storeItem)) {
        ChangeItemColor(c.green);
    } else if (Is<ItemMarchRecall>(storeItem) || Is<ItemTeleport>(storeItem)) {
        ChangeItemColor(c.purple);
    } else if (Is<ItemBoost>(storeItem)) {
        ChangeItemColor(c.blue);
    } else {
        // `colorTint` matters only for kinds not matched above; a tint without a case of its own
        // falls to orange.
        switch (colorTint) {
            case ColorTint::Yellow:
                ChangeItemColor(c.yellow);
                break;
            case ColorTint::Blue:
                ChangeItemColor(c.blue);
                break;
            case ColorTint::Green:
                ChangeItemColor(c.green);
                break;
            case ColorTint::Purple:
                ChangeItemColor(c.purple);
                break;
            default:
                ChangeItemColor(c.orange);
                break;
        }
    }
}

// A scheme holds the first background, the second background and one light colour, in that order;
// both lights share index 2.
void UIAllianceStoreItem::ChangeItemColor(const UIAllianceStoreItemColors::Scheme& scheme) {
    if (itemStyle.firstBackground) itemStyle.firstBackground->SetColor(scheme[0]);
    if (itemStyle.secondBackground) itemStyle.secondBackground->SetColor(scheme[1]);
    if (itemStyle.firstLight) itemStyle.firstLight->SetColor(scheme[2]);
    if (itemStyle.secondLight) itemStyle.secondLight->SetColor(scheme[2]);
}

void UIAllianceStoreItem::OpenBuyOverlay() {
    if (!item || !store || !store->buyOverlay) return;
    // The row keeps the look of its last build, but the points may have moved since (a purchase
    // rebuilds the rows before its points push arrives): the offer follows the points of now, so
    // the player is never offered what they cannot buy.
    const bool shortOfPoints = Game::Instance().AlliancePoints < item->GoldCost;
    // Worked out again here instead of using `maxAmount`, which dates from the last `SetItem`.
    const std::uint32_t offered = Is<ItemBookmark>(item.get()) ? ItemBookmark::PurchasableUnits()
                                                               : UnitsForPoints(item->GoldCost);
    // The overlay may call back after a rebuild has destroyed this row, so the callback holds a
    // reference and tests it first.
    engine::Ref<UIAllianceStoreItem> self(this);
    store->buyOverlay->ShowItemSliderOverlay(
        item, offered, shortOfPoints,
        [self](std::uint32_t amount) {
            if (self) self->GetItemAllianceStore(amount);
        },
        /*isBuy=*/true, /*fromAlliance=*/true);
}

void UIAllianceStoreItem::GetItemAllianceStore(std::uint32_t amount) {
    // An amount of 0 means there is nothing to buy, so no request is sent.
    if (amount == 0 || !item) return;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Started on the hub and not on the row, because closing the store or rebuilding its rows
    // would otherwise end the routine before the answer is shown.
    hub->StartRoutine(Purchase(item, amount, store));
}

// Shared by the row's purchase and by `UIAllianceStoreBuyOverlay`. Any code other than the two
// failures counts as bought, and only then are the rows rebuilt.
void UIAllianceStoreItem::ShowPurchaseOutcome(int code, const Item& bought, std::uint32_t amount,
                                              const engine::Ref<UIAllianceStore>& rebuild) {
    // Code 0 never reached the server (or lost its answer): nothing was bought.
    if (code == Response::FAIL || code == 0) {
        if (code == 0) engine::Log::Warning("alliance store purchase not answered; nothing bought");
        alliance::Toast(ScriptLocalization::ActionNotCompleted(),
                        ScriptLocalization::PleaseTryAgainLater(), alliance::kErrorIcon);
        return;
    }
    std::string text = ScriptLocalization::ConfirmationGetItemMessage();
    // The replaced text is moved through both steps; the amount goes in before the name, so the
    // item's title is not searched for the amount mark.
    text = ScriptLocalization::Replace(std::move(text), "{ITEM_AMOUNT}", std::to_string(amount));
    text = ScriptLocalization::Replace(std::move(text), "{ITEM_NAME}", bought.GetTitle());
    alliance::Toast(ScriptLocalization::ConfirmationGetItemTitle(), text,
                    bought.GetIconSpriteName());
    // A hidden store is left alone, since it builds its rows again when it is next enabled.
    if (rebuild && rebuild->gameObject().activeInHierarchy()) rebuild->ClearView(true);
}

}  // namespace zolt
