// The gold price of finishing a remaining time at once: the configuration's "instantBuild" steps,
// each a duration in seconds and the gold that finishes any remaining time up to it.
//
// The steps are kept as two parallel arrays in the configuration's order (expected rising, not
// sorted here); a step without "time" or "amount" (null counts as missing) is left out. A time
// up to some step's duration costs the first such step's price; a longer one extends the last
// step linearly, at its price per second in single precision, rounded down. A table with no
// step prices everything at 0; a last step of 0 s or less, which has no rate, prices every
// longer time at its own price. The configuration parsing builds one per configuration and the
// model root keeps it; a built table never changes, so any thread may read it. A price is a walk
// of the steps, a few dozen at most.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Json.h"

namespace zolt {

class InstantBuildCosts {
public:
    InstantBuildCosts() = default;  // no steps
    // The "instantBuild" array; anything but an array gives no steps.
    explicit InstantBuildCosts(const engine::Json& steps);

    // Gold that finishes `seconds` of remaining time (after the player's speed bonuses).
    std::int32_t getGoldNeeded(std::int64_t seconds) const;

    const std::vector<std::int32_t>& Seconds() const { return seconds; }
    const std::vector<std::int32_t>& Costs() const { return costs; }

private:
    std::vector<std::int32_t> seconds;  // step durations
    std::vector<std::int32_t> costs;    // step prices
};

}  // namespace zolt
