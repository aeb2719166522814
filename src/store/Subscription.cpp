/*
 * Turns subscription data into fields and the display rows derived from them. Both constructors
 * fill the fields first and call `BuildOfferedRows` last, since the rows depend on the gold
 * values, the streak and the reward nodes. Nothing calls it again, so changing a field afterwards,
 * as the daily collect does with `IsCollected`, leaves the rows as they were.
 */
#include "store/Subscription.h"

#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "store/IAPStoreProductFormatter.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

namespace zolt {

namespace {

// A reward node of the wanted kind, copied; a node of another kind is left out (logged).
engine::JsonPtr KeepNode(const engine::Json& rewards, std::string_view key, bool wantArray) {
    // An absent node and a JSON null both give a null pointer. For bonuses and perks that matters
    // beyond the rows, because `IsAutoRenewableSubscription` only looks at whether those pointers
    // are set.
    const engine::Json* node = rewards.Find(key);
    if (!node || node->IsNull()) return nullptr;
    // The kind is tested only for arrays; with `wantArray` false any non-null node is kept, and
    // `BuildOfferedRows` tests for an object before it parses the bonuses.
    if (wantArray && !node->IsArray()) {
        engine::Log::Warning("subscription: \"rewards.{}\" is not an array; ignored", key);
        return nullptr;
    }
    // Cloned so that the record owns its node and does not depend on the message staying alive.
    return engine::Share(node->Clone());
}

}  // namespace

Subscription::Subscription(std::int32_t packId, engine::JsonPtr itemsArray,
                           engine::JsonPtr bonusesNode, engine::JsonPtr perksArray,
                           std::int32_t gold, std::int32_t goldIncrease, std::int32_t goldCap,
                           const engine::Json* expiresAt, std::string specialTitle,
                           std::int32_t streak, bool isCollected)
    : PackId(packId),
      ItemsJsonArray(std::move(itemsArray)),
      BonusesNode(std::move(bonusesNode)),
      PerksJsonArray(std::move(perksArray)),
      GoldAmount(gold),
      GoldIncrease(goldIncrease),
      GoldCap(goldCap),
      SpecialTitle(std::move(specialTitle)),
      Streak(streak),
      IsCollected(isCollected) {
    if (auto date = Utils::GetDateValue(expiresAt)) ExpireDate = *date;
    BuildOfferedRows();
}

Subscription::Subscription(const engine::Json& message) {
    ReadField(message, "storePackId", PackId);
    // Without a `rewards` object the member defaults stay: gold 0 and increase -1, which gives a
    // fixed gold row of 0.
    if (const engine::Json* rewards = message.Find("rewards"); rewards && rewards->IsObject()) {
        ItemsJsonArray = KeepNode(*rewards, "items", true);
        BonusesNode = KeepNode(*rewards, "bonuses", false);
        PerksJsonArray = KeepNode(*rewards, "perks", true);
        ReadField(*rewards, "gold", GoldAmount);
        ReadField(*rewards, "increase", GoldIncrease);
        ReadField(*rewards, "cap", GoldCap);
    }
    ReadField(message, "streak", Streak);
    if (auto date = Utils::GetDateValue(message.Find("expirationDate"))) ExpireDate = *date;
    ReadField(message, "specialTitle", SpecialTitle);
    ReadField(message, "isCollected", IsCollected);
    BuildOfferedRows();
}

void Subscription::BuildOfferedRows() {
    ProductOffering.clear();
    PerksOffering.clear();
    PermanentOffering.clear();
    MontlyDynamic.clear();
    // Only a negative increase means fixed gold. With -1 there is one plain row; with 0 the row
    // counts as growing and also goes into `MontlyDynamic`.
    if (GoldIncrease < 0) {
        ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
            IAPStoreProductFormatter::GoldText(GoldAmount), "", "gold_s", "", false, -1));
    } else {
        auto row = IAPStoreProductFormatter::GrowingGoldRow(GoldAmount, GoldIncrease, GoldCap,
                                                            Streak, "");
        // Both lists share this one row object, so a change made through one shows in the other.
        ProductOffering.push_back(row);
        MontlyDynamic.push_back(std::move(row));
    }
    // The callback holds a reference to one of this record's lists, so it must run before the
    // record is moved or destroyed.
    const auto append = [](Rows& to) {
        return [&to](Rows rows) { to.insert(to.end(), rows.begin(), rows.end()); };
    };
    // Tested again because the login constructor takes its nodes as they come, without `KeepNode`.
    if (ItemsJsonArray && ItemsJsonArray->IsArray())
        IAPStoreProductFormatter::ParseItems(*ItemsJsonArray, kItemDays, /*activateBoosters=*/false,
                                             "", /*isSubscription=*/false,
                                             append(ProductOffering));
    if (PerksJsonArray && PerksJsonArray->IsArray())
        IAPStoreProductFormatter::ParsePerks(*PerksJsonArray, append(PerksOffering));
    if (BonusesNode && BonusesNode->IsObject())
        IAPStoreProductFormatter::ParseBonuses(*BonusesNode, [this](Rows all, Rows growing) {
            PermanentOffering.insert(PermanentOffering.end(), all.begin(), all.end());
            MontlyDynamic.insert(MontlyDynamic.end(), growing.begin(), growing.end());
        });
}

bool Subscription::IsActive() const {
    // A record whose date could not be read keeps `kZeroDateTime`, so it counts as expired.
    return Utils::ServerNow() < ExpireDate;
}

std::string Subscription::ToString() const {
    // Drops the fraction of a second; `floor` rounds towards the past for dates before the epoch
    // too.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(ExpireDate);
    return fmt::format(
        "[Subscription]: packId: {}, isCollected: {}, specialTitle: {}, expireDate: {}", PackId,
        IsCollected ? "True" : "False", SpecialTitle,
        Utils::FormatTimestamp(static_cast<double>(seconds.time_since_epoch().count())));
}

}  // namespace zolt
