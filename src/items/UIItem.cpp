/*
 * Drives one item row: which buttons and labels show, and what a tap on use, buy or buy-and-use
 * does. A tap either acts on one unit or opens the shared quantity overlay, which calls back into
 * the row with the chosen amount. Both ways of buying then pass through `ConfirmGoldSpend`, which
 * runs the purchase at once or keeps it until the player confirms. A single use is remembered in
 * `lastUsedItem`, and the next refresh of the use button reads it to decide whether to offer using
 * several units on the running timer.
 */
#include "items/UIItem.h"

#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "core/VIPState.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemsHandler.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/UISpeedUpItems.h"
#include "services/SoundManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace zolt {

using engine::Log;

namespace {

void Show(engine::Component* control, bool on) {
    if (control) control->gameObject().SetActive(on);
}

}  // namespace

void UIItem::Awake() {
    if (const auto* widget = gameObject().GetComponent<engine::widgets::Widget>())
        initialHeight_ = widget->height();
}

void UIItem::OnDisable() {
    // Forgets the last use, so the button for several units isn't offered on the next showing
    // until an item is used again.
    lastUsedItem.clear();
}

void UIItem::SetUseButtonState(bool on) {
    engine::widgets::Button* use = useButton.get();
    if (!use) return;
    Show(use, on);
    if (engine::widgets::Button* multi = multiSpeedUpButton.get()) {
        Show(multi, false);
        // `SetupMultipleUse` adds a handler each time it offers the button. Without this clear,
        // handlers would pile up over refreshes and one tap would use the items several times.
        multi->onClick.Clear();
    }
    SetupMultipleUse();
}

void UIItem::SetupMultipleUse() {
    engine::widgets::Button* multi = multiSpeedUpButton.get();
    const std::shared_ptr<QueueTimer> timer = UISpeedUpItems::timerPressed;
    // The offer needs a timer to speed up, at least two units, and this same item as the last one
    // used from the row.
    if (!multi || !Item || lastUsedItem != Item->Id || Item->Amount < 2 || !timer) return;
    // The free speed-up covers the construction's last minutes: 5, or the VIP level's while VIP
    // is active.
    Game& game = Game::Instance();
    // Only a construction timer has free seconds taken off; for other timers the whole time left
    // counts.
    const std::int64_t freeSeconds =
        dynamic_cast<const UpgradeBuildingTimer*>(timer.get())
            ? VIPState::FreeSpeedUpWindow(game.VipState.get(), Game::VIPLevels)
            : 0;
    std::int64_t units = 0;
    // A quantity of 0 would divide by zero; the count stays 0 and no button is offered.
    if (Item->Quantity != 0) {
        // Signed 32-bit, as the count is shown: the time beyond the free minutes, per unit.
        const std::int64_t beyond = std::clamp<std::int64_t>(
            timer->TimeLeft() - freeSeconds, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max());
        units = beyond / static_cast<std::int64_t>(Item->Quantity);
    }
    // Caps the count by the stock and takes one off. With 3900 s left, 300 s free and units of 600
    // s, 3600 / 600 gives 6; owning 4 makes it 4 - 1, so the label reads "x3". A result below 1
    // leaves the button hidden.
    units = std::min<std::int64_t>(units, Item->Amount) - 1;
    if (units < 1) return;
    Show(multi, true);
    multi->onClick.Add([self = engine::Ref<UIItem>(this)] {
        if (UIItem* row = self.get()) row->UseMultiSpeedUp();
    });
    // Kept for `UseMultiSpeedUp`, so the tap uses the number on the label even though the timer
    // has moved on.
    multipleUseCount = static_cast<std::int32_t>(units);
    if (engine::widgets::Label* caption = multiSpeedUpLabel.get())
        caption->SetText(fmt::format("x{}", units));
}

void UIItem::SetBuyButtonState(bool on) {
    Show(purchaseButton.get(), on);
}

void UIItem::SetInfoButtonState(bool on) {
    Show(infoButton.get(), on);
}

// The store button and the other three exclude each other: switching it off shows info, purchase
// and use together, so set their own states after this call.
void UIItem::SetGoToStore(bool on) {
    Show(goToStoreButton.get(), on);
    Show(infoButton.get(), !on);
    Show(purchaseButton.get(), !on);
    Show(useButton.get(), !on);
}

void UIItem::SetSpecialLabel(std::string text) {
    engine::widgets::Label* label = specialLabel.get();
    if (!label) return;
    Show(label, true);
    label->SetText(std::move(text));
}

void UIItem::SetSpecialLabelBig(std::uint32_t value, ItemBonusKind kind) {
    engine::widgets::Label* label = specialLabelBig.get();
    if (!label) return;
    Show(label, true);
    switch (kind) {
        case ItemBonusKind::Percent:
            label->SetText(fmt::format("{}%", value));
            break;
        case ItemBonusKind::Time:
            label->SetText(Utils::FormatTimeShortFriendly(static_cast<float>(value)));
            break;
        case ItemBonusKind::Kilo:
            label->SetText(Utils::FormatNumberKilo(value));
            break;
    }
}

void UIItem::SetIconSize(std::int32_t x, std::int32_t y) {
    // Skipped on a hidden row, as the resize runs as a routine on this object.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(ResizeIcon(x, y));
}

engine::Routine UIItem::ResizeIcon(std::int32_t x, std::int32_t y) {
    // The size is set after the frame's other changes to the icon, so those don't override it.
    co_await engine::EndOfFrame();
    if (engine::widgets::Sprite* sprite = icon.get()) sprite->SetDimensions(x, y);
}

void UIItem::SetSmallLayout() {
    Show(amount.get(), false);
}

void UIItem::PlayUseSound() const {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    if (dynamic_cast<const ItemSpeedUp*>(Item.get()))
        sounds->PlaySpeedupSound();
    else
        sounds->PlayTapSound();
}

// Opens the shared overlay for this row. The method to call is passed in, so use, buy and
// buy-and-use share this path, and the row is checked again when the amount arrives.
void UIItem::ShowChooser(std::uint32_t maxItems, bool noneAvailable, bool isBuy,
                         void (UIItem::*action)(std::uint32_t)) {
    const UIHolders* holders = UIHooks::Hub();
    UIBuyUseItemOverlay* overlay =
        holders && holders->uiScripts ? holders->uiScripts->uiBuyUserItemOverlay.get() : nullptr;
    if (!overlay) {
        Log::Warning("UIItem: no quantity chooser in the scene");
        return;
    }
    overlay->ShowItemSliderOverlay(
        Item, maxItems, noneAvailable,
        [self = engine::Ref<UIItem>(this), action](std::uint32_t amount) {
            if (UIItem* row = self.get()) (row->*action)(amount);
        },
        isBuy, /*fromAlliance=*/false);
}

// True means the chooser has taken over and the caller must stop, or a unit would be used on top
// of the chosen amount. The caller has to check `Item` first; the sound plays in either case.
bool UIItem::OfferedUseChooser() {
    PlayUseSound();
    if (!Item->CanUseMultiple() || Item->Amount <= 1) return false;
    ShowChooser(static_cast<std::uint32_t>(Item->Amount), false, /*isBuy=*/false,
                &UIItem::OnUseOverlayClick);
    return true;
}

void UIItem::UseItem() {
    if (!Item) return;
    if (OfferedUseChooser()) return;
    // Noted before the use is sent, so a refresh that follows already finds it.
    lastUsedItem = Item->Id;
    if (GameManager* hub = GameManager::Instance()) hub->UseItem(Item, 1, Timer, std::nullopt);
}

void UIItem::OnUseOverlayClick(std::uint32_t amount) {
    if (GameManager* hub = GameManager::Instance()) hub->UseItem(Item, amount, Timer, std::nullopt);
}

namespace {

// What the gold buys of an item at `cost` (none at no cost).
std::uint32_t UnitsForGold(std::int32_t cost) {
    // Guards the division. With 1000 gold, a cost of 300 gives 3 units.
    if (cost <= 0) return 0;
    return Game::Instance().GoldAmount / static_cast<std::uint32_t>(cost);
}

bool ShortOfOne(std::int32_t cost) {
    // Widened to signed 64 bits; comparing the unsigned gold with a signed cost directly would
    // turn a negative cost into a huge number.
    return static_cast<std::int64_t>(Game::Instance().GoldAmount) < cost;
}

}  // namespace

void UIItem::BuyItem() {
    if (!Item) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayStoreAccessSound();
    GameManager* hub = GameManager::Instance();
    // Only the price of one unit is checked here; the chooser's limit takes care of larger
    // amounts.
    if (!hub || !hub->CheckIfEnoughGoldAvailable(Item->GoldCost)) return;
    // Bookmarks have a limit of their own in place of the one from the gold held.
    const std::uint32_t maxItems = dynamic_cast<const ItemBookmark*>(Item.get())
                                       ? ItemBookmark::PurchasableUnits()
                                       : UnitsForGold(Item->GoldCost);
    ShowChooser(maxItems, ShortOfOne(Item->GoldCost), /*isBuy=*/true, &UIItem::OnBuyOverlayClick);
}

void UIItem::BuyAndUseItem() {
    if (!Item) return;
    PlayUseSound();
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->CheckIfEnoughGoldAvailable(Item->GoldCost)) return;
    if (!Item->CanUseMultiple()) {
        // Goes through the same handler as a chosen amount, so a single unit also passes the gold
        // confirmation.
        OnBuyAndUseOverlayClick(1);
        return;
    }
    ShowChooser(UnitsForGold(Item->GoldCost), ShortOfOne(Item->GoldCost), /*isBuy=*/true,
                &UIItem::OnBuyAndUseOverlayClick);
}

bool UIItem::GoesAtOnce(std::uint64_t total, std::uint32_t gold) {
    // 64-bit: gold × 90 in 32 bits wraps above 47,721,858 gold.
    const std::uint64_t threshold = static_cast<std::uint64_t>(gold) * 90 / 100;
    // Both limits are strict. With 1000 gold the threshold is 900, so 899 goes at once and 900
    // asks. With 10,000 gold it is 9000, but from 5000 on the second limit asks anyway. With no
    // gold the threshold is 0 and even a total of 0 asks.
    return total < threshold && total < 5000;
}

// Runs `perform` at once for small sums, else hands it to the dialog. Without a dialog nothing is
// bought, so a large sum isn't spent unconfirmed.
void UIItem::ConfirmGoldSpend(std::uint64_t total, std::function<void()> perform) {
    if (GoesAtOnce(total, Game::Instance().GoldAmount)) {
        perform();
        return;
    }
    const UIHolders* holders = UIHooks::Hub();
    UIGeneralModalWithConfirmation* dialog =
        holders && holders->uiModals ? holders->uiModals->generalModalWithConfirmation.get()
                                     : nullptr;
    if (!dialog) {
        Log::Warning("UIItem: no confirmation dialog in the scene; the purchase waits");
        return;
    }
    // Confirming makes the purchase and then closes the dialogs; the other button only closes
    // them.
    dialog->SetValues(
        [perform = std::move(perform)] {
            perform();
            UIModal::HideAll();
        },
        [] { UIModal::HideAll(); }, ScriptLocalization::Notice(),
        ScriptLocalization::GoldSpendConfirmationPopupText());
    UIModal::Show(&dialog->gameObject(), 0, /*useOverlay=*/true);
}

void UIItem::OnBuyOverlayClick(std::uint32_t amount) {
    if (!Item) return;
    // Both factors are widened before multiplying, so a large amount can't wrap to a small total
    // and slip under the confirmation limit. A negative cost counts as 0.
    const std::uint64_t total = static_cast<std::uint64_t>(amount) *
                                static_cast<std::uint64_t>(std::max(Item->GoldCost, 0));
    // Captures the item and amount and not the row, because the dialog may be answered after the
    // row was refilled or destroyed.
    ConfirmGoldSpend(total, [item = Item, amount] {
        if (GameManager* hub = GameManager::Instance()) hub->BuyItem(item, amount);
    });
}

void UIItem::OnBuyAndUseOverlayClick(std::uint32_t amount) {
    if (!Item) return;
    const std::uint64_t total = static_cast<std::uint64_t>(amount) *
                                static_cast<std::uint64_t>(std::max(Item->GoldCost, 0));
    // The timer is captured too, so the item is applied to the one that was set when the amount
    // was chosen.
    ConfirmGoldSpend(total, [item = Item, amount, timer = Timer] {
        if (GameManager* hub = GameManager::Instance())
            hub->BuyAndUseItem(item, amount, timer, std::nullopt);
    });
}

void UIItem::UseMultiSpeedUp() {
    if (!Item) return;
    if (OfferedUseChooser()) return;
    // Withdraws the offer: a refresh after this doesn't show the button again until another single
    // use.
    lastUsedItem.clear();
    if (GameManager* hub = GameManager::Instance())
        hub->UseItem(Item, static_cast<std::uint32_t>(std::max(multipleUseCount, 0)), Timer,
                     std::nullopt);
}

}  // namespace zolt
