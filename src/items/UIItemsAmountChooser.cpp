/*
 * Turns an amount into a mix of owned items and store purchases, previews it and sends it as one
 * request. `SetUpSearches` must run once the item lists are filled, since it builds both searches
 * from them. `QueueSearch` then only notes the wanted amount, and `Update` calls `ComputeList`
 * when the input has settled or a search is overdue. The two arrangements it leaves behind are the
 * shared state: the covered total, the minus step and the final request all read them.
 */
#include "items/UIItemsAmountChooser.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/UIItem.h"
#include "items/UIMoreItemsSlider.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace {

// An amount unchanged for longer than this is searched.
constexpr double kQuietSeconds = 0.3;
// While the amount keeps changing, a search still runs once the last one is older than this, so a
// long drag keeps updating the preview.
constexpr double kBusySeconds = 1.0;

using Counts = std::vector<std::pair<std::int32_t, std::uint32_t>>;

// Drops null entries first, because the comparison dereferences both sides; equal quantities keep
// their order.
ItemsHandler::ItemList ByQuantityDescending(ItemsHandler::ItemList items) {
    std::erase(items, nullptr);
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Quantity > b->Quantity; });
    return items;
}

Counts Pairs(const ItemsSearch::Arrangement& arrangement) {
    Counts pairs;
    for (const ItemsSearch::Step& step : arrangement.Steps)
        pairs.emplace_back(step.ItemId, step.AmountUsed);
    return pairs;
}

}  // namespace

double UIItemsAmountChooser::Now() {
    engine::App* app = engine::App::TryCurrent();
    return app ? app->clock().time() : 0.0;
}

// May be called repeatedly: the handler is added once, and a call made before the slider is set
// leaves the way open for a later one.
void UIItemsAmountChooser::ListenToSlider() {
    if (listening_ || !moreItemsSlider) return;
    listening_ = true;
    moreItemsSlider->OnSliderChanged.Add(this, &UIItemsAmountChooser::OnSliderChangedValue);
}

void UIItemsAmountChooser::OnDestroy() {
    if (listening_ && moreItemsSlider)
        moreItemsSlider->OnSliderChanged.Remove(this, &UIItemsAmountChooser::OnSliderChangedValue);
    listening_ = false;
}

// Returns the total the owned items can supply: 3 items of 1000 and 2 of 500 give 4000. Earlier
// arrangements are cleared, as their steps refer to the previous lists.
std::uint32_t UIItemsAmountChooser::SetUpSearches() {
    // An owned entry the player has none of (a count-0 login or push entry) is no candidate: the
    // search would propose it and the server refuse the use.
    std::erase_if(myResourceItems, [](const auto& item) { return item && item->Amount < 1; });
    myResourceItems = ByQuantityDescending(std::move(myResourceItems));
    storeResourceItems = ByQuantityDescending(std::move(storeResourceItems));
    myArranger = ItemsSearch::Create(myResourceItems, /*isBuy=*/false);
    storeArranger = ItemsSearch::Create(storeResourceItems, /*isBuy=*/true);
    myArrangement = {};
    storeArrangement = {};
    std::uint64_t owned = 0;
    for (const auto& item : myResourceItems)
        owned += static_cast<std::uint64_t>(item->Quantity) *
                 static_cast<std::uint64_t>(std::max(item->Amount, 0));
    return static_cast<std::uint32_t>(owned);
}

// Only the latest amount is kept, and each call restarts the quiet time.
void UIItemsAmountChooser::QueueSearch(std::uint32_t amount) {
    updatedTime = Now();
    seekedQuantity = amount;
    computeQueued = true;
}

void UIItemsAmountChooser::Update() {
    if (!computeQueued) return;
    const double now = Now();
    // With the last search at 10.0 and the amount changed at 10.9, nothing runs at 11.0; at 11.05
    // the search runs although only 0.15 seconds have been quiet, because 1.05 exceeds the busy
    // limit.
    if (now - updatedTime <= kQuietSeconds && now - lastComputedTime <= kBusySeconds) return;
    computeQueued = false;
    ComputeList(seekedQuantity);
    // The clock is read again so that both intervals count from the end of the search, not its
    // start.
    updatedTime = Now();
    lastComputedTime = updatedTime;
}

// Steps carry numeric ids while items hold them as text, hence the conversion. The item is looked
// up before the row is created, so an unknown id leaves no blank row in the grid.
void UIItemsAmountChooser::AddPreviewRow(const ItemsHandler::ItemList& items,
                                         const ItemsSearch::Step& step, bool isBuy) {
    if (!grid || !myItemPrefab) return;
    const std::string id = std::to_string(step.ItemId);
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item && item->Id == id; });
    if (found == items.end()) return;
    engine::GameObject* row = myItemPrefab(grid->gameObject());
    UIItem* uiItem = row ? row->GetComponent<UIItem>() : nullptr;
    if (uiItem) (*found)->SetItemForPreview(*uiItem, step.AmountUsed, isBuy);
}

// Owned items are used first and the store covers only the rest: for 1000 with 700 covered by
// owned items, the store search gets 300 and the player's gold as budget. Store rows are added
// above the owned ones. An amount of 0 clears the preview and zeroes the slider's results.
void UIItemsAmountChooser::ComputeList(std::uint32_t amount) {
    started = true;
    if (grid) Utils::ClearChildren(&grid->gameObject());
    myArrangement = {};
    storeArrangement = {};
    UIMoreItemsSlider* slider = moreItemsSlider.get();
    if (amount == 0) {
        started = false;
        if (slider) slider->UpdateResults(0, 0, 0);
        return;
    }
    if (myArranger) myArrangement = myArranger->GetArrangement(amount, -1);
    // Unsigned, so this wraps when the owned items cover more than `amount`; it is meaningful only
    // where `shortOf` holds.
    const std::uint32_t shortfall = amount - myArrangement.TotalQuantity;
    const bool shortOf = amount > myArrangement.TotalQuantity;
    if (shortOf && storeArranger) {
        const std::uint32_t gold = Game::Instance().GoldAmount;
        // Gold is unsigned but the budget is signed: amounts above the signed maximum are capped,
        // as a plain cast would turn them negative.
        const auto budget = static_cast<std::int32_t>(
            std::min<std::uint32_t>(gold, std::numeric_limits<std::int32_t>::max()));
        storeArrangement = storeArranger->GetArrangement(shortfall, budget);
        for (const ItemsSearch::Step& step : storeArrangement.Steps)
            AddPreviewRow(storeResourceItems, step, /*isBuy=*/true);
    }
    for (const ItemsSearch::Step& step : myArrangement.Steps)
        AddPreviewRow(myResourceItems, step, /*isBuy=*/false);
    if (scrollView) scrollView->ResetPosition();
    if (grid) grid->Reposition();
    const bool buying = shortOf && !storeArrangement.Steps.empty();
    if (slider)
        slider->UpdateResults(0, buying ? storeArrangement.TotalPrice : 0, CoveredQuantity());
    started = false;
}

std::uint32_t UIItemsAmountChooser::CoveredQuantity() const {
    return myArrangement.TotalQuantity +
           (storeArrangement.Steps.empty() ? 0 : storeArrangement.TotalQuantity);
}

// Steps down by at least one whole unit of the first step's item, taken from the store part while
// there is one. Covering 1000 with a unit of 300 and an increment of 100 gives 700; covering 250
// with the same unit gives 0 instead of wrapping below it.
std::optional<std::uint32_t> UIItemsAmountChooser::MinusTarget(std::uint32_t incrementValue) {
    const bool fromStore = !storeArrangement.Steps.empty();
    const Arrangement& shrunk = fromStore ? storeArrangement : myArrangement;
    if (shrunk.Steps.empty()) {
        if (moreItemsSlider) moreItemsSlider->UpdateResults(0, 0, 0);
        return std::nullopt;
    }
    const std::string id = std::to_string(shrunk.Steps.front().ItemId);
    const ItemsHandler::ItemList& items = fromStore ? storeResourceItems : myResourceItems;
    std::uint32_t unit = 0;
    for (const auto& item : items)
        if (item && item->Id == id) {
            unit = item->Quantity;
            break;
        }
    const std::uint32_t covered = CoveredQuantity();
    const std::uint32_t less = std::max(incrementValue, unit);
    return covered > less ? covered - less : 0;
}

void UIItemsAmountChooser::OnUseBuyClick(std::uint32_t amount) {
    // A queued search runs first: the request then carries what the slider shows.
    if (computeQueued) {
        computeQueued = false;
        ComputeList(seekedQuantity);
        updatedTime = Now();
        lastComputedTime = updatedTime;
    }
    // Read after the queued search, which may have changed the cost.
    const std::uint32_t cost = moreItemsSlider ? moreItemsSlider->totalCost : 0;
    // The chooser may be gone by the time the player confirms; the callback then does nothing.
    const engine::Ref<UIItemsAmountChooser> self(this);
    UIItem::ConfirmGoldSpend(cost, [self, amount] {
        if (self) self->UseBuyClick(amount);
    });
}

// The request is built from the arrangements as they stand when this runs, so its total is what
// they cover, which can differ from the amount asked for. The window goes back even without a hub.
void UIItemsAmountChooser::UseBuyClick(std::uint32_t /*amount*/) {
    const std::uint32_t total = CoveredQuantity();
    if (GameManager* hub = GameManager::Instance())
        hub->BuyAndUseAmountItems(Pairs(myArrangement), Pairs(storeArrangement),
                                  static_cast<std::int32_t>(total), localizedResourceTitle,
                                  resourceIconSprite);
    UIWindow::GoBack();
}

}  // namespace zolt
