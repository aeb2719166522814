/*
 * Turns one store-pack record into a pack ready to show, and answers questions about its
 * countdowns, its id and its renewal. The base constructor parses in a single pass whose order
 * matters: the streak comes before the daily gold, the product id before the items, and the sort
 * key after the name, tier and position it is made of. Item, bonus and perk rows come from
 * `IAPStoreProductFormatter`, whose callbacks append to the pack's own lists before the
 * constructor goes on. A promotional pack runs the same parse first, then sets its own kind and
 * reads its bundle fields.
 */
#include "store/IAPStoreProduct.h"

#include "alliance/AllianceGiftItem.h"
#include "core/Game.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "store/GameStorePack.h"
#include "store/IAPSettings.h"
#include "store/IAPStoreProductFormatter.h"
#include "ui/ScriptLocalization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <utility>

namespace zolt {

namespace {

using engine::Json;

// Keeps a countdown inside 32 bits, so the narrowing cast in `SecondsUntil` cannot overflow
// however far away the date is.
constexpr std::int64_t kMostSecondsLeft = 1'000'000'000;
constexpr const char* kGoldIcon = "gold_s";

// Present and not null.
const Json* Given(const Json& record, std::string_view key) {
    const Json* node = record.Find(key);
    return node && !node->IsNull() ? node : nullptr;
}

std::string GoldText(std::int64_t amount) {
    return IAPStoreProductFormatter::GoldText(amount);
}

DateTime DateOf(const Json& record, std::string_view key) {
    return Utils::GetDateValue(record.Find(key)).value_or(kZeroDateTime);
}

std::int32_t SecondsUntil(DateTime date) {
    // The cast drops fractions toward zero, so 1.9 seconds left gives 1. Clamping happens on the
    // 64-bit count, before narrowing, and turns a past date into 0.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(date - Utils::ServerNow());
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds.count(), 0, kMostSecondsLeft));
}

// The product id's key for the build's store edition.
std::string_view ProductKey() {
    // The result is looked up inside the record's "externalId" object. Every edition without a
    // case of its own uses the "android" entry.
    switch (IAPSettings::DeployStore) {
        case DeployStores::OneStore:
            return "onestore";
        case DeployStores::NAVER:
            return "naver";
        default:
            return "android";
    }
}

}  // namespace

std::optional<Tabs> ParseTab(std::string_view text) {
    // The index of a name is its `Tabs` value, so the order must follow the enum: "Daily" is found
    // at 2 and becomes `Tabs::Daily`.
    static constexpr std::array<std::string_view, 4> kNames{"None", "Shop", "Daily",
                                                            "Subscription"};
    for (std::size_t k = 0; k < kNames.size(); ++k)
        if (text == kNames[k]) return static_cast<Tabs>(k);
    std::size_t number = 0;
    // The whole text must be an unsigned number below 4: "2" gives Daily, while "2x", "-1", "4"
    // and an empty text give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number < kNames.size())
        return static_cast<Tabs>(number);
    return std::nullopt;
}

IAPStoreProduct::IAPStoreProduct(const Json& json) {
    std::int32_t days = 0;
    ReadField(json, "internalId", ProductBackEndId);
    // Read before "dailyRewards", because the growing gold row below works out today's amount from
    // the streak.
    ReadField(json, "streak", Streak);
    ReadField(json, "streakExtension", StreakExtension);
    LastSubscriptionDate = DateOf(json, "lastSubscriptionDate");

    const Json* itemEntries = nullptr;
    // A null "dailyRewards" counts as absent. Any other value makes the pack a subscription, even
    // one that is not an object, which then has no gold, days or items.
    const bool isSubscription = Given(json, "dailyRewards") != nullptr;
    if (const Json* daily = Given(json, "dailyRewards")) {
        std::int32_t gold = 0;
        // -1 stands for "not sent": for the growth it selects the fixed gold row below, and for
        // the cap it means no upper limit in `DailyGold`.
        std::int32_t increase = -1;
        std::int32_t cap = -1;
        if (daily->IsObject()) {
            ReadField(*daily, "gold", gold);
            ReadField(*daily, "days", days);
            ReadField(*daily, "increase", increase);
            ReadField(*daily, "cap", cap);
        }
        GoldAmount = gold;
        GoldIncrease = increase;
        GoldCap = cap;
        DaysSubscription = days;
        // Widened before multiplying, since the total can pass 32 bits: 100,000,000 a day for 30
        // days is 3,000,000,000.
        const std::int64_t total = std::int64_t{gold} * days;
        PackName = GoldText(total);
        // A growth of 0 that was sent still takes the growing row, even with no base gold; the
        // fixed row needs gold above 0. With gold 100, growth 10, cap 150 and streak 3, the row
        // shows 130.
        if (increase != -1) {
            auto row = IAPStoreProductFormatter::GrowingGoldRow(gold, increase, cap, Streak,
                                                                std::to_string(days));
            // Both lists share this one row object, so a change made through one shows in the
            // other.
            ProductOffering.push_back(row);
            MontlyDynamic.push_back(std::move(row));
        } else if (gold > 0) {
            ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
                GoldText(gold), std::to_string(days), kGoldIcon, "", false, -1));
        }
        // This text is only the default: a "specialTitleDescription" in the record replaces it
        // further down.
        std::string info = ScriptLocalization::SubscriptionPackInfo();
        info = ScriptLocalization::Replace(std::move(info), "{TOTAL_GOLD_AMOUNT}", GoldText(total));
        SpecialDescription =
            ScriptLocalization::Replace(std::move(info), "{NUMBER}", std::to_string(days));
        PackType = PackTypeEnum::Subscription;
        itemEntries = daily->IsObject() ? daily->Find("items") : nullptr;
    } else {
        itemEntries = json.Find("items");
        // An empty array is enough to make the pack Special; a missing or null "items" leaves it
        // Normal.
        if (itemEntries && !itemEntries->IsNull()) PackType = PackTypeEnum::Special;
    }

    if (const Json* gold = Given(json, "gold")) {
        const auto amount = GetValue<std::int32_t>(gold, "gold");
        // One-time gold goes to the front, ahead of a subscription's daily row, and also takes
        // over the name. A pack of 100 a day for 30 days plus 500 at once is named after the 500,
        // not the 3,000.
        ProductOffering.insert(
            ProductOffering.begin(),
            std::make_shared<StoreProductDisplay>(GoldText(amount), "1", kGoldIcon, "", false, -1));
        PackName = GoldText(amount);
        OneTimeGoldAmount = amount;
    }
    // Must precede `ParseItems`, which files the product id with each temporary boost it finds.
    if (const Json* ids = json.Find("externalId"); ids && ids->IsObject())
        ReadField(*ids, ProductKey(), ProductId);
    if (const Json* bonus = Given(json, "goldBonus")) {
        const auto amount = GetValue<std::int32_t>(bonus, "goldBonus");
        ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
            GoldText(amount) + " Bonus", isSubscription ? std::to_string(days) : "1", kGoldIcon, "",
            false, -1));
    }
    // The callback holds a reference to the target list. That works because the formatter calls it
    // before returning, while the pack is still being built.
    const auto append = [](Rows& to) {
        return [&to](Rows rows) { to.insert(to.end(), rows.begin(), rows.end()); };
    };
    if (itemEntries && itemEntries->IsArray())
        IAPStoreProductFormatter::ParseItems(*itemEntries, days, /*activateBoosters=*/true,
                                             ProductId, isSubscription, append(ProductOffering));
    if (const Json* bonuses = Given(json, "bonuses"); bonuses && bonuses->IsObject())
        IAPStoreProductFormatter::ParseBonuses(*bonuses, [this](Rows all, Rows growing) {
            // The growing rows are the same objects as in the full list. They land in
            // `MontlyDynamic` after the growing gold row, if there is one.
            PermanentBuffsOffering.insert(PermanentBuffsOffering.end(), all.begin(), all.end());
            MontlyDynamic.insert(MontlyDynamic.end(), growing.begin(), growing.end());
        });
    if (const Json* perks = json.Find("perks"); perks && perks->IsArray())
        IAPStoreProductFormatter::ParsePerks(*perks, append(PerksOffering));
    if (const Json* gift = Given(json, "giftType")) {
        const auto type = ConvertJson::ToUInt32(gift);
        // A gift type that does not convert is mapped to `end()`, so the check below covers it
        // together with an unknown type; neither adds a row.
        const auto found =
            type.ok() ? Game::AllianceGifts.find(type.value) : Game::AllianceGifts.end();
        if (found != Game::AllianceGifts.end() && found->second)
            ProductOffering.push_back(std::make_shared<StoreProductDisplay>(
                found->second->Name, "1", found->second->Icon, "", false, -1));
    }
    ReadField(json, "specialTitle", SpecialTitle);
    ReadField(json, "specialTitleDescription", SpecialDescription);
    if (std::string tab; ReadField(json, "tab", tab)) {
        if (const auto parsed = ParseTab(tab))
            TabIndex = *parsed;
        else
            engine::Log::Warning("store pack {}: tab \"{}\" is no store tab; listed in Shop",
                                 ProductBackEndId, tab);
    }
    // The server sends a remaining time, stored here as a fixed end date so that `TimeLeft` counts
    // down without another push. A value of 0 still marks the pack as timed, with its countdown
    // already over.
    if (std::int32_t seconds = 0; ReadField(json, "timeLeft", seconds)) {
        HasTimer = true;
        IsUniqueOffer = true;
        EndDate = Utils::ServerNow() + std::chrono::seconds(seconds);
    }
    // The start lies `seconds` before now, so a positive duration makes `StartsIn` 0, while -600
    // puts the start ten minutes ahead.
    if (std::int32_t seconds = 0; ReadField(json, "duration", seconds))
        StartDate = Utils::ServerNow() - std::chrono::seconds(seconds);
    ReadField(json, "position", Position);
    ExpireTime = DateOf(json, "endAt");
    ReadField(json, "limit", Limit);
    ReadField(json, "timesPurchased", PurchasedCount);
    ReadField(json, "showLeft", ShowThreshold);
    ReadField(json, "icon", IconTypeIndex);
    ReadField(json, "tierType", TierType);
    if (const Json* notify = Given(json, "notify")) NotifyUser = notify->Text() == "1";
    // The flag lets readers tell a "showBonus" sent as false from one that was not sent, as
    // `ShowBonus` is false in both cases.
    if (ReadField(json, "showBonus", ShowBonus)) GetShowBonusAndAmountFromJson = true;
    ReadField(json, "bonusAmount", BonusAmount);
    // Needs the final `PackName`, `Position` and `TierType`. For a pack named "500 Gold" at
    // position 3, tier 2 gives "2.3.500 Gold" and tier 0 gives "n.3.500 Gold".
    StoreName = TierType < 1 ? fmt::format("n.{}.{}", Position, PackName)
                             : fmt::format("{}.{}.{}", TierType, Position, PackName);
    ReadField(json, "nextPack", NextPack);
}

bool IAPStoreProduct::IsAutoRenewableSubscription() const {
    // The first entry with this product id decides; later entries with the same id are not looked
    // at.
    for (const auto& pack : Game::Instance().GameStorePacks)
        if (pack && pack->ExternalId == ProductId) return pack->IsAutoRenewableSubscription;
    return false;
}

std::int32_t IAPStoreProduct::BackEndId() const {
    std::int32_t id = 0;
    const std::string& text = ProductBackEndId;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing stops at the first character that is no digit, so the end check is what turns "12a"
    // into 0 instead of 12. A number too large for 32 bits also gives 0.
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

std::int32_t IAPStoreProduct::TimeLeft() const {
    return SecondsUntil(EndDate);
}

std::int32_t IAPStoreProduct::StartsIn() const {
    return SecondsUntil(StartDate);
}

void IAPStoreProduct::IsAvailable(bool available) {
    // Stored before the event is raised, so a listener that reads the pack back sees the new
    // value.
    m_IsAvailable = available;
    offerStatusChanged.Raise(ProductId);
}

IAPStoreProductAssetBundle::IAPStoreProductAssetBundle(const Json& json) : IAPStoreProduct(json) {
    // Replaces the kind the base constructor chose, so a promotional pack is not left as Normal or
    // Special.
    PackType =
        Given(json, "dailyRewards") ? PackTypeEnum::Subscription : PackTypeEnum::SpecialCustom;
    if (const Json* timer = json.Find("fakeTimer"); timer && timer->IsObject()) {
        const Game& game = Game::Instance();
        // The mere presence of "default" decides: even when it holds null, the store group's entry
        // is not consulted. With neither a default nor a store group, the duration stays 0.
        if (timer->Find("default"))
            ReadField(*timer, "default", FakeTimerDuration);
        else if (game.StoreGroup)
            ReadField(*timer, *game.StoreGroup, FakeTimerDuration);
    }
    ReadField(json, "bundleName", BundleName);
}

}  // namespace zolt
