// `IAPStoreProductFormatter`: the rows of what a store pack or a subscription offers, built from
// the record's nodes: one row per item entry, per bonus and per perk. Each operation hands its
// rows to the completion at once (bonuses: every row, then the growing ones among them).
//
// Item rows also note a temporary boost a pack offers (`activateBoosters`): the boost's item id to
// its booster name in `ItemsHandler::BoostsInActiveStorePacks` and to the pack's product id in
// `ItemsHandler::PromoPacksWithTempBoosts`, by which the item windows point at the pack. An item
// id the catalogue lacks, a node of another kind or an element that is not an object gives no
// row. The daily gold of a subscription (a pack's or a player's) has one rule and one row shape,
// kept here. Main thread (the texts read the localization package, the maps are the model's).
#pragma once

#include "store/StoreProductDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

using StoreProductRows = std::vector<std::shared_ptr<StoreProductDisplay>>;

class IAPStoreProductFormatter {
public:
    // [{"id": item id text, "amount"}]: the item's title and icon; the amount, times `days` for
    // a subscription (a day's amount for every day).
    static void ParseItems(const engine::Json& items, std::int32_t days, bool activateBoosters,
                           const std::string& productId, bool isSubscription,
                           const std::function<void(StoreProductRows)>& onCompletion);
    // {bonus type: {"value", "increase", "cap"}}: the bonus's name, its value in "%", the monthly
    // growth sentence.
    static void ParseBonuses(
        const engine::Json& bonuses,
        const std::function<void(StoreProductRows all, StoreProductRows growing)>& onCompletion);
    // Perk names: a known perk with its name and icon, any other element as its own text.
    static void ParsePerks(const engine::Json& perks,
                           const std::function<void(StoreProductRows)>& onCompletion);

    // An amount of gold as a row names it: group separators, a blank, the term Gold.
    static std::string GoldText(std::int64_t amount);
    // A subscription's gold for today: the base, plus the growth for each month of streak (a
    // streak below 0 counts as none, a growth below 0 adds nothing), up to the cap; a cap below 0
    // (none sent) holds nothing back.
    static std::int64_t DailyGold(std::int32_t gold, std::int32_t increase, std::int32_t cap,
                                  std::int32_t streak);
    // The row of a daily gold that grows by month: today's gold as its text, icon "gold_s", the
    // base, growth and cap for the later months and the sentence of the term
    // autoRenewableSubscriptionAdditionalGold.
    static std::shared_ptr<StoreProductDisplay> GrowingGoldRow(std::int32_t gold,
                                                               std::int32_t increase,
                                                               std::int32_t cap,
                                                               std::int32_t streak,
                                                               std::string displayAmount);
};

}  // namespace zolt
