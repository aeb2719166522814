/*
 * Computes what a march may hold and what is sent for it, without widgets and without state kept
 * between calls. `Cap` gives a limit of the kind `SpreadExcess` enforces on the rows after one of
 * them changed, and `SelectedTroops` turns rows into the request's object. Typed text becomes a
 * share and a share becomes a count; the share may lie outside 0 to 1, and `CountFromShare` brings
 * the count back into the row.
 */
#include "marches/TroopSelection.h"

#include "map/BuildingCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MapCacheResource.h"
#include "map/MonsterCacheResource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace zolt {

using engine::Json;

March::Type TroopSelection::TypeFromTile(const MapCacheResource* tile,
                                         std::int32_t playerAllianceId) {
    if (!tile) return March::Type::None;
    if (const auto* building = dynamic_cast<const BuildingCacheResource*>(tile)) {
        // Ids below 1 never match, so a player and a castle that both have alliance id 0 give
        // Attack, not Reinforce.
        const bool ally = building->AllianceID >= 1 && building->AllianceID == playerAllianceId;
        return ally ? March::Type::Reinforce : March::Type::Attack;
    }
    if (dynamic_cast<const GatherPointCacheResource*>(tile))
        return tile->OwnerName().empty() ? March::Type::Gather : March::Type::Attack;
    if (dynamic_cast<const GatheringCacheResource*>(tile)) return March::Type::Attack;
    if (dynamic_cast<const MonsterCacheResource*>(tile)) return March::Type::AttackMonster;
    return March::Type::None;
}

std::uint32_t TroopSelection::Cap(float realMarchSize, std::uint32_t maxMarchSizeTarget) {
    std::uint32_t size = 0;
    // As a float this constant is 2^32, so every value too large for the cast below ends here. NaN
    // fails both tests and leaves 0. A size of 1500.9 becomes 1500, and a target room of 1200 then
    // lowers it to 1200.
    if (realMarchSize >= 4294967295.0f)
        size = std::numeric_limits<std::uint32_t>::max();
    else if (realMarchSize > 0.0f)
        size = static_cast<std::uint32_t>(realMarchSize);
    return maxMarchSizeTarget != 0 ? std::min(size, maxMarchSizeTarget) : size;
}

Json TroopSelection::SelectedTroops(const std::vector<Row>& rows) {
    Json troops = Json::Object();
    std::uint32_t highest = 0;
    for (const Row& row : rows) highest = std::max(highest, row.tier);
    // Starts at 1, so a row of tier 0 is not sent. Tier 2 type 1 with 50, tier 2 type 3 with 0 and
    // tier 4 type 1 with 10 give {"2": {"1": 50}, "4": {"1": 10}}.
    for (std::uint32_t tier = 1; tier <= highest; ++tier) {
        Json ofTier = Json::Object();
        bool any = false;
        for (const Row& row : rows) {
            if (row.tier != tier || row.count < 1) continue;
            ofTier.Set(std::to_string(row.type), Json::Number(row.count));
            any = true;
        }
        if (any) troops.Set(std::to_string(tier), std::move(ofTier));
    }
    return troops;
}

void TroopSelection::SpreadExcess(std::vector<Row>& rows, std::size_t changed, std::uint32_t cap) {
    if (changed >= rows.size()) return;
    const Row& moved = rows[changed];
    std::uint64_t sum = 0;
    std::vector<Row*> list;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Summed in 64 bits, as 32-bit counts could wrap together and hide an excess.
        sum += rows[i].count;
        const Row& row = rows[i];
        if (i != changed && row.count > 0 && !(row.type == moved.type && row.tier == moved.tier))
            list.push_back(&rows[i]);
    }
    if (sum <= cap) return;
    std::uint64_t excess = sum - cap;
    // With a changed row of 40, others of 3, 20 and 20 and a cap of 60, the excess is 23: share 7,
    // remainder 2. The row of 3 empties and falls 4 short, the others drop to 13, and the next
    // round takes the remaining 6 as 3 each, leaving 10 and 10. If the list runs empty first, the
    // sum stays above the cap, because the changed row is not lowered.
    while (excess >= 1 && !list.empty()) {
        const std::uint64_t share = excess / list.size();
        const std::uint64_t remainder = excess % list.size();
        std::uint64_t shortfall = 0;
        for (Row* row : list) {
            if (row->count < share) {
                shortfall += share - row->count;
                row->count = 0;
            } else {
                row->count -= static_cast<std::uint32_t>(share);
            }
        }
        std::erase_if(list, [](const Row* row) { return row->count == 0; });
        excess = shortfall + remainder;
        // Fewer troops left to take than rows: one each from the last rows.
        if (excess < list.size())
            list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(excess));
    }
}

std::string TroopSelection::RowName(std::uint32_t tier, std::uint32_t type) {
    // Signed 64-bit arithmetic keeps a tier above 9 from wrapping. Tiers 1 to 9 give a single
    // digit, so alphabetical order equals numeric order.
    return std::to_string(9 - static_cast<std::int64_t>(tier)) + "_" + std::to_string(type);
}

std::uint32_t TroopSelection::CountFromShare(std::uint32_t rowMax, float share) {
    const double count = std::nearbyint(static_cast<double>(rowMax) * static_cast<double>(share));
    if (!(count > 0)) return 0;  // NaN too
    // Also covers shares above 1, before the cast could overflow: 1.5 of 200 is 300 and returns
    // 200.
    if (count >= static_cast<double>(rowMax)) return rowMax;
    return static_cast<std::uint32_t>(count);
}

float TroopSelection::ShareOf(std::uint32_t count, std::uint32_t rowMax) {
    if (rowMax == 0) return 0;
    return static_cast<float>(static_cast<double>(count) / static_cast<double>(rowMax));
}

namespace {

enum class Typed { Number, TooLarge, NotANumber };

// A count as typed or as shown (the group separators of a shown count are skipped).
Typed ParseCount(std::string_view typed, std::int64_t& value) {
    std::string text(typed);
    std::erase(text, ',');
    if (text.empty()) return Typed::NotANumber;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Tested before the range error: `from_chars` consumes all digits even of a number too large,
    // so an `end` short of `last` means other characters, as in "12x". "1,250" has lost its comma
    // by now and reads as 1250.
    if (end != last) return Typed::NotANumber;
    if (error == std::errc::result_out_of_range) {
        value = text.front() == '-' ? -1 : 1;  // its sign
        return Typed::TooLarge;
    }
    if (error != std::errc{}) return Typed::NotANumber;
    return Typed::Number;
}

}  // namespace

std::optional<std::string> TroopSelection::CheckTypedCount(std::string_view text,
                                                           std::uint32_t rowMax) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const Typed typed = ParseCount(text, value);
    // Zero in another spelling, such as "000", is replaced by "0", while "0" itself is left alone.
    if (typed == Typed::NotANumber || (typed == Typed::Number && value == 0))
        return text == "0" ? std::nullopt : std::optional<std::string>("0");
    const bool above = typed == Typed::TooLarge ? value > 0 : value > rowMax;
    if (!above) return std::nullopt;
    std::string most = std::to_string(rowMax);
    return text == most ? std::nullopt : std::optional<std::string>(std::move(most));
}

float TroopSelection::SubmittedShare(std::string_view text, std::uint32_t rowMax) {
    std::int64_t value = 0;
    const Typed typed = text.empty() ? Typed::Number : ParseCount(text, value);
    // Comes before the test of `rowMax`, so an empty text selects 1 even for a row of 0.
    if (typed == Typed::Number && value == 0) return 1;
    if (rowMax == 0 || typed == Typed::NotANumber) return 0;
    if (typed == Typed::TooLarge) return value > 0 ? 1.0f : 0.0f;
    const double share = static_cast<double>(value) / static_cast<double>(rowMax);
    // 1 of 3 gives 0.333333, which `CountFromShare` turns back into 1. A number above the row
    // gives more than 1 here, as 750 of 500 gives 1.5.
    return static_cast<float>(std::round(share * 1e6) / 1e6);
}

}  // namespace zolt
