// `Subscription`: the player's subscription to a store pack, kept by the model root in
// `Game.PlayerSubscriptions` by pack id. While it runs it gives a daily chest (gold and items) to
// collect once a day; an auto-renewable subscription also grants permanent bonuses and perks. The
// records come from the login data and from the subscription push; the client never makes one on
// its own, and only a successful daily collect changes one locally (`IsCollected`).
//
// The reward nodes are kept as the server sent them (held by shared pointer, null when absent):
// the items and perks only when they are arrays. Expiry is not a state change: `IsActive` asks
// the server-corrected clock each time. Each constructor also builds the rows the subscription
// windows show (the store's row formatter): the gold row and one row per item (30 days, each
// entry's own amount), one per perk, one per permanent bonus, and the rows that grow by month.
// A plain value; main thread, like the model (the rows read the item catalogue and the terms).
#pragma once

#include "data/DateTime.h"
#include "engine/Json.h"
#include "store/StoreProductDisplay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt {

class Subscription {
public:
    using Rows = std::vector<std::shared_ptr<StoreProductDisplay>>;
    // The days of items a subscription's rows count.
    static constexpr std::int32_t kItemDays = 30;

    // The mode in which the details panel shows a subscription.
    enum class AutoRenewableSubscriptionShowType : std::int32_t { MoreDetails = 0, Subscribed = 1 };

    // From the values of one element of the login data's "subscriptions"; `expiresAt` is its
    // "finishAt" (a server date; anything else leaves the minimum date).
    Subscription(std::int32_t packId, engine::JsonPtr itemsArray, engine::JsonPtr bonusesNode,
                 engine::JsonPtr perksArray, std::int32_t gold, std::int32_t goldIncrease,
                 std::int32_t goldCap, const engine::Json* expiresAt, std::string specialTitle,
                 std::int32_t streak, bool isCollected);
    // From a subscription push {"storePackId", "rewards" {"items", "bonuses", "perks", "gold",
    // "increase", "cap"}, "streak", "expirationDate", "specialTitle", "isCollected"}.
    explicit Subscription(const engine::Json& message);

    AutoRenewableSubscriptionShowType ShowType() const {
        return AutoRenewableSubscriptionShowType::Subscribed;
    }
    // Grants perks or bonuses; without either it is a plain monthly chest.
    bool IsAutoRenewableSubscription() const { return PerksJsonArray || BonusesNode; }
    // The server-corrected now is strictly before `ExpireDate`.
    bool IsActive() const;
    // "[Subscription]: packId: {0}, isCollected: {1}, specialTitle: {2}, expireDate: {3}".
    std::string ToString() const;

    std::int32_t PackId = 0;
    engine::JsonPtr ItemsJsonArray;  // [{"id", "amount"}]
    engine::JsonPtr BonusesNode;     // {bonus type: {"value", "increase", "cap"}}
    engine::JsonPtr PerksJsonArray;  // perk names
    std::int32_t GoldAmount = 0;
    std::int32_t GoldIncrease = -1;  // per month of streak; -1: the gold does not grow
    std::int32_t GoldCap = -1;       // -1: none sent
    DateTime ExpireDate = kZeroDateTime;
    std::string SpecialTitle;
    std::int32_t Streak = 0;
    bool IsCollected = false;

    // The gold row, then one row per item entry the catalogue knows.
    Rows ProductOffering;
    Rows PerksOffering;
    Rows PermanentOffering;
    // The growing gold row (a gold increase of 0 or more) and the bonuses that grow.
    Rows MontlyDynamic;

private:
    void BuildOfferedRows();
};

}  // namespace zolt
