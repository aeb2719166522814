/*
 * Collects troop counts from JSON or single additions, and shares a new total out over a list.
 * Create feeds the entries it can parse to AddTroop, which updates the (tier, type) list, the
 * per-type list and the total together, so the three agree as long as counts are added through it.
 * GetTroopTiers picks out one type's entries, a list that GetNewListWithCount can rescale without
 * touching the original.
 */
#include "city/TroopsData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zolt {

namespace {

// Accepts the text only when the number uses all of it: "12" passes, while "12x" and " 12" fail,
// as does "-1" for an unsigned target.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Adding as unsigned makes overflow defined: 2147483647 + 1 gives -2147483648.
std::int32_t Wrapped(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A single-precision value truncated toward zero, held within 32 bits (the conversion of a
// value beyond them is undefined).
std::int64_t Truncated(float value) {
    constexpr float kLow = -2147483648.0f;
    constexpr float kHigh = 2147483648.0f;  // the first float beyond the range
    // Written as a negated comparison so that NaN, which compares false, lands here too and does
    // not reach the cast.
    if (!(value > kLow)) return std::numeric_limits<std::int32_t>::min();
    if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(value);
}

}  // namespace

TroopsData TroopsData::Create(const engine::Json& troopsJSON) {
    TroopsData data;
    if (!troopsJSON.IsObject()) return data;
    for (const engine::JsonMember& tierMember : troopsJSON.Members()) {
        std::uint32_t tier = 0;
        if (!ParseWhole(tierMember.key, tier) || !tierMember.value.IsObject()) continue;
        for (const engine::JsonMember& typeMember : tierMember.value.Members()) {
            std::uint32_t type = 0;
            std::int32_t count = 0;
            if (!ParseWhole(typeMember.key, type) || !typeMember.value.IsScalar() ||
                !ParseWhole(std::string_view(typeMember.value.Text()), count))
                continue;
            // Keys have become numbers by now, so "1" and "01" add to the same entry.
            data.AddTroop(tier, type, count);
        }
    }
    return data;
}

TroopsData& TroopsData::AddTroop(std::uint32_t tier, std::uint32_t type, std::int32_t count) {
    auto entry = std::find_if(troops.begin(), troops.end(), [&](const Troop& troop) {
        return troop.tier == tier && troop.type == type;
    });
    if (entry == troops.end()) entry = troops.insert(troops.end(), Troop{tier, type, 0});
    entry->count = Wrapped(entry->count, count);
    auto perType = std::find_if(troopsPerType.begin(), troopsPerType.end(),
                                [&](const ToupleHelper& helper) { return helper.id == type; });
    if (perType == troopsPerType.end())
        perType = troopsPerType.insert(troopsPerType.end(), ToupleHelper{type, 0});
    perType->count = Wrapped(perType->count, count);
    totalTroopsCount = Wrapped(totalTroopsCount, count);
    return *this;
}

std::vector<TroopsData::ToupleHelper> TroopsData::GetTroopTiers(std::uint32_t type) const {
    std::vector<ToupleHelper> tiers;
    for (const Troop& troop : troops)
        if (troop.type == type) tiers.push_back({troop.tier, troop.count});
    return tiers;
}

// Works in two passes: a capped proportional share, then the remainder. Counts {1, 1, 2} scaled to
// 10 give shares of 2.5, 2.5 and 5, truncated to 2, 2 and 5; the 1 left over goes to the first
// entry, for {3, 2, 5}.
std::vector<TroopsData::ToupleHelper> TroopsData::GetNewListWithCount(
    const std::vector<ToupleHelper>& orig, std::int32_t totalCount) {
    std::vector<ToupleHelper> list(orig);
    if (list.empty()) return list;
    std::int64_t sum = 0;
    for (const ToupleHelper& entry : list) sum += entry.count;
    const std::int64_t n = static_cast<std::int64_t>(list.size());
    std::int64_t given = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        ToupleHelper& entry = list[static_cast<std::size_t>(i)];
        std::int64_t scaled = 0;
        if (sum != 0)
            scaled = Truncated(static_cast<float>(entry.count) / static_cast<float>(sum) *
                               static_cast<float>(totalCount));
        if (scaled == 0) scaled = 1;
        // Holds 1 back for each later entry: {8, 0} scaled to 5 gives a first share of 5, capped
        // at 5 - 1 = 4, and the second entry's 0 is raised to 1.
        const std::int64_t count = std::min<std::int64_t>(scaled, totalCount - (n - 1 - i));
        entry.count = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(count, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
        given += entry.count;
    }
    // What is left goes one by one from the first entry on, round after round: worked out at
    // once, so a large remainder costs nothing.
    const std::int64_t remaining = static_cast<std::int64_t>(totalCount) - given;
    if (remaining > 0)
        for (std::int64_t i = 0; i < n; ++i) {
            ToupleHelper& entry = list[static_cast<std::size_t>(i)];
            // With 7 left for 3 entries, 7 / 3 = 2 goes to each and 7 % 3 = 1 more to the first:
            // 3, 2 and 2 extra.
            const std::int64_t extra = remaining / n + (i < remaining % n ? 1 : 0);
            entry.count = Wrapped(entry.count, static_cast<std::int32_t>(extra));
        }
    return list;
}

}  // namespace zolt
