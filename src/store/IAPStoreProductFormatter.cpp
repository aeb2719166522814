/*
 * Builds the display rows for a pack's items, bonuses, perks and gold. Each parse walks its node
 * once, skips the entries it cannot use, and then calls its completion a single time, with empty
 * lists if nothing was usable. Parsing items can also write to the shared boost maps of
 * `ItemsHandler`, so it is more than a pure conversion. The gold row is layered: `GrowingGoldRow`
 * asks `DailyGold` for today's amount and `GoldText` for its wording.
 */
#include "store/IAPStoreProductFormatter.h"

#include "core/Bonuses.h"
#include "core/Game.h"
#include "core/Perks.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemBoost.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zolt {

namespace {

// A percentage truncated to a whole number (within 32 bits), with group separators.
std::string Percent(float value) {
    // Converting a NaN or out-of-range floating value to an integer is undefined, so both are
    // dealt with before the cast. The work is done in double because float cannot hold the largest
    // 32-bit integer exactly. 12.9 gives "12%".
    double whole = std::isnan(value) ? 0.0 : std::trunc(double{value});
    whole = std::clamp(whole, double{std::numeric_limits<std::int32_t>::min()},
                       double{std::numeric_limits<std::int32_t>::max()});
    return Utils::FormatNumber(static_cast<std::int32_t>(whole)) + "%";
}

}  // namespace

void IAPStoreProductFormatter::ParseItems(
    const engine::Json& items, std::int32_t days, bool activateBoosters,
    const std::string& productId, bool isSubscription,
    const std::function<void(StoreProductRows)>& onCompletion) {
    StoreProductRows rows;
    // A borrowed pointer, used only during this call. Without an item catalogue every entry is
    // skipped and the completion gets an empty list.
    const ItemsHandler* catalogue = Game::Instance().Items.get();
    for (const engine::Json& entry : items.Elements()) {
        if (!entry.IsObject()) continue;
        const std::string id = GetField<std::string>(entry, "id");
        const std::shared_ptr<Item> item = catalogue ? catalogue->GetItem(id) : nullptr;
        if (!item) continue;
        if (activateBoosters) {
            // The cast gives null for items that are not boosts, and a boost is noted only if its
            // name is in `TemporaryBoosts`.
            const auto* boost = dynamic_cast<const ItemBoost*>(item.get());
            if (boost && std::ranges::find(ItemsHandler::TemporaryBoosts, boost->BoostName) !=
                             ItemsHandler::TemporaryBoosts.end()) {
                ItemsHandler::BoostsInActiveStorePacks.insert_or_assign(item->Id, boost->BoostName);
                // Keyed by item id, so when several packs offer the same boost, the pack parsed
                // last is the one the map points to.
                ItemsHandler::PromoPacksWithTempBoosts.insert_or_assign(item->Id, productId);
            }
        }
        const auto amount = GetField<std::int32_t>(entry, "amount");
        // For a subscription, 5 a day over 30 days shows 150, multiplied in 64 bits and with group
        // separators. Otherwise `days` is ignored and the amount is shown as plain digits.
        const std::string shown = isSubscription ? Utils::FormatNumber(std::int64_t{days} * amount)
                                                 : std::to_string(amount);
        rows.push_back(std::make_shared<StoreProductDisplay>(
            item->GetTitle(), shown, item->GetIconSpriteName(), "", false, -1));
    }
    if (onCompletion) onCompletion(std::move(rows));
}

void IAPStoreProductFormatter::ParseBonuses(
    const engine::Json& bonuses,
    const std::function<void(StoreProductRows all, StoreProductRows growing)>& onCompletion) {
    StoreProductRows all;
    StoreProductRows growing;
    for (const auto& member : bonuses.Members()) {
        std::int32_t type = 0;
        const std::string_view key = member.key;
        // The whole key must be a number: "7" is taken as type 7, while "7a" is logged and skipped
        // without ending the loop.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        if (error != std::errc() || end != key.data() + key.size()) {
            engine::Log::Warning("store pack: bonus type \"{}\" is not a number; skipped",
                                 member.key);
            continue;
        }
        const engine::Json& bonus = member.value;
        // -1 marks a figure the record did not send. A missing growth therefore fails the test
        // below and keeps the row out of the growing list.
        float value = -1;
        float increase = -1;
        float cap = -1;
        if (bonus.IsObject()) {
            ReadField(bonus, "value", value);
            ReadField(bonus, "increase", increase);
            ReadField(bonus, "cap", cap);
        }
        const std::string name = Bonuses::GetBonusLocalizedName(type);
        std::string sentence = ScriptLocalization::autoRenewableSubscriptionAdditionalBuffs();
        sentence =
            ScriptLocalization::Replace(std::move(sentence), "{BUFF_PERCENT}", Percent(increase));
        sentence = ScriptLocalization::Replace(std::move(sentence), "{BUFF_NAME}", name);
        sentence =
            ScriptLocalization::Replace(std::move(sentence), "{BUFF_CAP_PERCENT}", Percent(cap));
        auto row = std::make_shared<StoreProductDisplay>(name, "", "", "%", false, type, value,
                                                         increase, cap, sentence);
        // The copy has to come before the move: once moved into `all`, the pointer is null. Both
        // lists then share the same row.
        if (increase > 0) growing.push_back(row);
        all.push_back(std::move(row));
    }
    if (onCompletion) onCompletion(std::move(all), std::move(growing));
}

void IAPStoreProductFormatter::ParsePerks(
    const engine::Json& perks, const std::function<void(StoreProductRows)>& onCompletion) {
    StoreProductRows rows;
    for (const engine::Json& element : perks.Elements()) {
        // The element in its written form: a string keeps its quotes until trimmed.
        const std::string written = element.Write();
        if (Perks::IsPerk(written)) {
            // A known perk may have no image details; its row then has an empty icon name.
            const BonusImageDetails* image = Perks::GetPerkImageDetails(written);
            rows.push_back(std::make_shared<StoreProductDisplay>(
                Perks::GetPerkLocalizedName(written), "",
                image ? std::string(image->imageName) : std::string(), "", true,
                static_cast<std::int32_t>(Perks::GetType(written))));
        } else {
            rows.push_back(std::make_shared<StoreProductDisplay>(
                std::string(Perks::FormatString(written)), "", "", "", true, -1));
        }
    }
    if (onCompletion) onCompletion(std::move(rows));
}

std::string IAPStoreProductFormatter::GoldText(std::int64_t amount) {
    return Utils::FormatNumber(amount) + " " + ScriptLocalization::Gold();
}

std::int64_t IAPStoreProductFormatter::DailyGold(std::int32_t gold, std::int32_t increase,
                                                 std::int32_t cap, std::int32_t streak) {
    // With gold 100, growth 10 and cap 150, a streak of 3 gives 130 and a streak of 8 gives 180,
    // cut to 150. The factors are widened first so the product cannot overflow 32 bits.
    std::int64_t today = std::int64_t{gold} +
                         std::int64_t{std::max(increase, 0)} * std::int64_t{std::max(streak, 0)};
    // The cap also limits the base: a cap of 0 gives 0, and a cap of 80 lowers a base of 100 to
    // 80.
    if (cap >= 0) today = std::min<std::int64_t>(today, cap);
    return today;
}

std::shared_ptr<StoreProductDisplay> IAPStoreProductFormatter::GrowingGoldRow(
    std::int32_t gold, std::int32_t increase, std::int32_t cap, std::int32_t streak,
    std::string displayAmount) {
    std::string growth = ScriptLocalization::autoRenewableSubscriptionAdditionalGold();
    growth = ScriptLocalization::Replace(std::move(growth), "{GOLD_VALUE}",
                                         Utils::FormatNumber(increase));
    growth = ScriptLocalization::Replace(std::move(growth), "{GOLD_CAP}", Utils::FormatNumber(cap));
    // The title shows today's gold, while the row carries the untouched base, growth and cap, from
    // which later months can be worked out. As floats they are exact up to 16,777,216.
    return std::make_shared<StoreProductDisplay>(
        GoldText(DailyGold(gold, increase, cap, streak)), std::move(displayAmount), "gold_s", "",
        false, -1, static_cast<float>(gold), static_cast<float>(increase), static_cast<float>(cap),
        std::move(growth));
}

}  // namespace zolt
