/*
 * Builds two parallel arrays from the configuration once, then answers each price query by
 * scanning them, extrapolating past the last step.
 */
#include "data/InstantBuildCosts.h"

#include <cmath>
#include <limits>

#include "engine/RecordField.h"

namespace zolt {

namespace {

const engine::Json* Present(const engine::Json& step, std::string_view key) {
    const auto* value = step.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

}  // namespace

InstantBuildCosts::InstantBuildCosts(const engine::Json& steps) {
    seconds.reserve(steps.Elements().size());
    costs.reserve(steps.Elements().size());
    for (const auto& step : steps.Elements()) {
        const auto* time = Present(step, "time");
        const auto* amount = Present(step, "amount");
        // Skipping before either push keeps both arrays the same length, so index i always names
        // one step.
        if (!time || !amount) continue;
        seconds.push_back(GetValue<std::int32_t>(time, "instantBuild time"));
        costs.push_back(GetValue<std::int32_t>(amount, "instantBuild amount"));
    }
}

std::int32_t InstantBuildCosts::getGoldNeeded(std::int64_t time) const {
    // The first match wins, so the steps must rise: with (10 s, 7) and (60 s, 30), 11 s costs 30.
    // A time of 0 or less gets the first price when that step's duration is not negative.
    for (std::size_t i = 0; i < seconds.size(); ++i)
        if (seconds[i] >= time) return costs[i];
    if (seconds.empty()) return 0;
    if (seconds.back() <= 0) return costs.back();
    // The rate is worked out in single precision, as the price list was set: 20 s at (10 s, 7)
    // costs 13, not 14.
    const float rate = static_cast<float>(costs.back()) / static_cast<float>(seconds.back());
    // Multiplied in double on purpose: a float product would round 13.9999998 up to 14 before the
    // floor.
    const double price = std::floor(static_cast<double>(time) * static_cast<double>(rate));
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Converting an out-of-range double to an integer is undefined, so the limits come first.
    if (price <= kMin) return kMin;
    if (price >= kMax) return kMax;
    return static_cast<std::int32_t>(price);
}

}  // namespace zolt
