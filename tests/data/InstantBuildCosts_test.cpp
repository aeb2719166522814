#include "data/InstantBuildCosts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Json.h"

using zolt::InstantBuildCosts;
using zolt::engine::Json;

namespace {

InstantBuildCosts Costs(const char* steps) {
    auto parsed = Json::Parse(steps);
    EXPECT_TRUE(parsed.ok()) << steps;
    return InstantBuildCosts(parsed.value);
}

constexpr const char* kSteps =
    R"([{"time": 60, "amount": 1}, {"time": 3600, "amount": 20}, {"time": 86400, "amount": 300}])";

TEST(InstantBuildCosts, PricesByTheFirstStepThatCoversTheTimeAndLinearlyBeyond) {
    struct Case {
        const char* steps;
        std::int64_t seconds;
        std::int32_t gold;
    };
    const Case cases[] = {
        {kSteps, 0, 1},
        {kSteps, -5, 1},
        {kSteps, 60, 1},  // equal to a step's duration: that step
        {kSteps, 61, 20},
        {kSteps, 3600, 20},
        {kSteps, 86400, 300},
        {kSteps, 100000, 347},
        {kSteps, 172800, 600},
        // The rate 7/10 in single precision lies just below 0.7.
        {R"([{"time": 10, "amount": 7}])", 11, 7},
        {R"([{"time": 10, "amount": 7}])", 20, 13},
        {R"([{"time": 10, "amount": 7}])", 30, 20},
        // Not sorted: the first matching step in array order wins.
        {R"([{"time": 3600, "amount": 20}, {"time": 60, "amount": 1}])", 30, 20},
        // Incomplete steps are left out and the next complete one takes their place.
        {R"([{"time": 60, "amount": 1}, {"time": 120}, {"time": 3600, "amount": 20}])", 100, 20},
        {R"([{"time": 60, "amount": null}, {"amount": 5}, {"time": 3600, "amount": 20}])", 30, 20},
        // No rate to extend by: no steps cost nothing, a last step of 0 s keeps its price.
        {"[]", 100, 0},
        {R"({"time": 60, "amount": 1})", 100, 0},
        {R"([{"time": 0, "amount": 5}])", 100, 5},
        // Far beyond the table the price stops at the largest amount.
        {R"([{"time": 1, "amount": 1000}])", std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Costs(c.steps).getGoldNeeded(c.seconds), c.gold) << c.steps << " " << c.seconds;
}

TEST(InstantBuildCosts, KeepsTheCompleteStepsInTheirOrder) {
    const auto costs = Costs(
        R"([{"time": 3600, "amount": 20}, {"time": 90}, {"time": "60", "amount": 1.5},
            {"time": 5000000000, "amount": -1}])");
    EXPECT_EQ(costs.Seconds(), (std::vector<std::int32_t>{3600, 60, 2147483647}));
    EXPECT_EQ(costs.Costs(), (std::vector<std::int32_t>{20, 2, -1}));
    EXPECT_EQ(InstantBuildCosts().getGoldNeeded(10), 0);
}

}  // namespace
