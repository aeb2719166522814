// `UIBlackMarket`: the black market's window: today's offers (`Game.BlackMarketItem`, at most
// four) as item rows sorted by slot, then by the item's order index, each with its black-market
// price beside its normal store price (an exclusive offer has only its own price and button);
// the price of the next refresh; the countdown to the daily renewal.
//
// The refresh costs count x step gold (saturating at the 32-bit limit, as both come from the
// configuration and the server), shown as the term Free while 0 and held at the max cost; the
// refresh button charges what the label shows and sends the count the window holds; the server
// decides. The day starts at 00:00 UTC when the window is first set up; once the server-corrected
// clock passes one day after it, the window asks for the new day's offers (the UI blocked) and
// counts the next day from that moment. When the window hides it stops the countdown and the city
// entry re-checks its look. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "items/UIScrollableUIItemsList.h"

#include <cstdint>

namespace zolt {

class UIBlackMarketBuilding;

class UIBlackMarket : public UIScrollableUIItemsList {
public:
    static constexpr const char* kTimer = "UpdateTimer";

    engine::Ref<engine::widgets::Label> timerLabel;
    engine::Ref<engine::widgets::Label> refreshCost;
    engine::Ref<engine::GameObject> noItemsContainer;
    // The city entry re-checked when the window hides.
    engine::Ref<UIBlackMarketBuilding> building;
    DateTime startTime = kZeroDateTime;

    // The refresh's price: count x step, saturating at 2^32 - 1.
    static std::uint32_t RefreshCostNow();
    // The offers and the cost label redrawn (the refresh's and the renewal's completion).
    void OnItemListRefresh();
    // The refresh button: the gold check for the shown price, then the refresh.
    void RefreshItems();
    void SetRefreshCost();
    // One countdown step: the renewal once the day is over, else the time left.
    void UpdateTimer();

    void SetStoreItem(Item& item, UIItem& row) override;
    engine::Routine IRefreshView() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
