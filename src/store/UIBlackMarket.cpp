/*
 * Lists the black market's offers, counts down to the end of the day and lets the player refresh
 * the list for gold. The paid refresh and the request made when the day runs out both come back
 * through OnItemListRefresh, which redraws the rows and the cost from the Game singleton. The
 * countdown measures from startTime, set in Awake and moved on by UpdateTimer.
 */
#include "store/UIBlackMarket.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "items/UIItemBlackMarket.h"
#include "store/UIBlackMarketBuilding.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace {

using engine::widgets::Label;

// Largest amount that fits the signed parameters used in RefreshItems; an unsigned value above
// 2147483647 would turn negative when cast.
constexpr std::int32_t kMostGold = std::numeric_limits<std::int32_t>::max();

void SetText(const engine::Ref<Label>& label, std::string text) {
    if (Label* l = label.get()) l->SetText(std::move(text));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// A click that buys the row's offer, replacing any earlier binding.
void BindBuy(engine::widgets::Button* button, UIItemBlackMarket& row) {
    if (!button) return;
    button->onClick.Clear();
    // Holds a Ref and checks it at the click, since the row may have been destroyed after binding.
    button->onClick.Add([self = engine::Ref<UIItemBlackMarket>(&row)] {
        if (UIItemBlackMarket* r = self.get()) r->BuyItem();
    });
}

}  // namespace

// The price grows with the refreshes counted so far: 3 at a step of 50 cost 150. The product is
// taken in 64 bits and held at the 32-bit maximum, so 100000 times 100000 gives 4294967295 instead
// of wrapping to a small price. The game's maximum cost is not applied here; callers do that.
std::uint32_t UIBlackMarket::RefreshCostNow() {
    const Game& game = Game::Instance();
    const std::uint64_t cost = std::uint64_t{game.BlackMarketRefreshesCount} *
                               std::uint64_t{game.BlackMarketRefreshesStep};
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(cost, std::numeric_limits<std::uint32_t>::max()));
}

void UIBlackMarket::Awake() {
    // Floored to midnight UTC, so the first countdown runs to the end of that UTC day however late
    // in it the window woke.
    startTime = std::chrono::floor<std::chrono::days>(Utils::UtcNow());
}

void UIBlackMarket::OnEnable() {
    RefreshView();
    InvokeRepeating(
        kTimer, [this] { UpdateTimer(); }, 0.001, 1);
    if (scrollView) {
        scrollView->SetDragAmount(0, 0, false);
        scrollView->ResetPosition();
    }
    SetRefreshCost();
}

void UIBlackMarket::OnDisable() {
    CancelInvoke(kTimer);
    if (UIBlackMarketBuilding* entry = building.get()) entry->CheckForBlackMarketIcon();
}

// The cost is redrawn with the rows because the refresh count it comes from may have changed too.
void UIBlackMarket::OnItemListRefresh() {
    RefreshView();
    SetRefreshCost();
}

void UIBlackMarket::SetRefreshCost() {
    const std::uint32_t cost = RefreshCostNow();
    const std::uint32_t maxCost = Game::Instance().BlackMarketRefreshesMaxCost;
    // With a maximum of 300 and a step of 50, the seventh counted refresh would make 350 and the
    // label stays at 300, matching the cap in RefreshItems.
    if (cost >= maxCost)
        SetText(refreshCost, std::to_string(maxCost));
    else if (cost == 0)
        SetText(refreshCost, ScriptLocalization::Free());
    else
        SetText(refreshCost, std::to_string(cost));
}

void UIBlackMarket::RefreshItems() {
    const Game& game = Game::Instance();
    // The same capped price as on the label. If the gold check fails, no request goes out.
    const std::uint32_t charge = std::min(RefreshCostNow(), game.BlackMarketRefreshesMaxCost);
    if (!GameManager::CheckIfEnoughGoldAvailable(
            static_cast<std::int32_t>(std::min<std::uint32_t>(charge, kMostGold))))
        return;
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto count = static_cast<std::int32_t>(
        std::min<std::uint32_t>(game.BlackMarketRefreshesCount, kMostGold));
    // The reply may come after the window is gone, so the callback goes through a Ref.
    hub->RefreshBlackMarketItem(count, [self = engine::Ref<UIBlackMarket>(this)] {
        if (UIBlackMarket* window = self.get()) window->OnItemListRefresh();
    });
}

void UIBlackMarket::UpdateTimer() {
    const DateTime now = Utils::ServerNow();
    const DateTime dayEnd = startTime + std::chrono::days(1);
    if (now > dayEnd) {
        // The start moves before the request goes out, so ticks that come while the reply is
        // pending measure against the new day end.
        startTime = Utils::UtcNow();
        if (GameManager* hub = GameManager::Instance())
            hub->RequestNewBlackMarketItem(false, [self = engine::Ref<UIBlackMarket>(this)] {
                if (UIBlackMarket* window = self.get()) window->OnItemListRefresh();
            });
        return;
    }
    const double seconds = std::chrono::duration<double>(dayEnd - now).count();
    SetText(timerLabel, Utils::FormatTime(static_cast<float>(seconds)));
}

engine::Routine UIBlackMarket::IRefreshView() {
    co_await engine::EndOfFrame();
    std::vector<std::shared_ptr<Item>> offers;
    // Empty slots are dropped first, as the sort below dereferences each entry.
    for (const auto& offer : Game::Instance().BlackMarketItem)
        if (offer) offers.push_back(offer);
    if (offers.empty()) {
        ClearWindow();
        SetActive(noItemsContainer, true);
        co_return;
    }
    SetActive(noItemsContainer, false);
    // Slot position decides, then OrderIndex; being stable, the sort leaves offers equal in both
    // in the order the game lists them.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        if (a->blackMarketPosition != b->blackMarketPosition)
            return a->blackMarketPosition < b->blackMarketPosition;
        return a->OrderIndex < b->OrderIndex;
    });
    // Rebuilt whole: an item offered in two slots is two rows of one id, which a refill in
    // place by id would draw as one.
    DisplayContent(offers, /*foundNewItemKind=*/true);
}

void UIBlackMarket::SetStoreItem(Item& item, UIItem& uiItem) {
    item.BasicSetup(uiItem);
    // A row of another type gets the basic setup and nothing more.
    auto* row = dynamic_cast<UIItemBlackMarket*>(&uiItem);
    if (!row) return;
    row->blackMarketItemOrder = std::string(BlackMarketPositionName(item.blackMarketPosition));
    const std::string price = Utils::FormatNumber(item.GoldCost);
    // An exclusive offer swaps the ordinary button for its own container, button and price label;
    // an ordinary one shows its previous price instead. Just the button in use is bound.
    const bool exclusive = item.blackMarketIsExclussive;
    SetActive(row->exclussiveContainer, exclusive);
    if (row->purchaseButton) row->purchaseButton->gameObject().SetActive(!exclusive);
    if (exclusive) {
        BindBuy(row->exclussivePurchaseButton.get(), *row);
        SetText(row->itemCostExclussive, price);
    } else {
        BindBuy(row->purchaseButton.get(), *row);
        SetText(row->previousItemCost, Utils::FormatNumber(item.blackMarketPreviousGoldCost));
    }
    SetText(row->itemCost, price);
}

}  // namespace zolt
