// The hero's stamina worked out from its last report, and the knights read from the
// configuration.
#include "heroes/HeroStamina.h"
#include "heroes/Knight.h"

#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt {
namespace {

using test::ParseJson;

class StaminaKnightTest : public test::ModelTest {
protected:
    // The server clock at 10:00:30, the report dated 10:00:00.
    StaminaKnightTest() {
        clock.SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            *Utils::GetDateValue(std::string_view("2024-03-01T10:00:30.000Z"))));
    }
};

TEST_F(StaminaKnightTest, StaminaRegeneratesByWholeUnitsPerSecondUpToTheCapacity) {
    struct Case {
        int amount, production, capacity;
        const char* updatedAt;
        int now;
    };
    const Case cases[] = {
        {10, 7200, 100, "2024-03-01T10:00:00.000Z", 70},
        {10, 1800, 100, "2024-03-01T10:00:00.000Z", 10},    // under one unit a second: none
        {120, 7200, 100, "2024-03-01T10:00:00.000Z", 120},  // above the capacity: as reported
        {90, 7200, 100, "2024-03-01T10:00:00.000Z", 100},
        {10, 7200, 100, "2024-03-01T10:01:00.000Z", 10},  // a report from the future
        {10, 7200, 100, "yesterday", 10},                 // no date: as reported
        {10, -7200, 100, "2024-03-01T10:00:00.000Z", 10},
    };
    for (const Case& c : cases) {
        const HeroStamina stamina(ParseJson(
            fmt::format(R"({{"amount": {}, "production": {}, "capacity": {}, "updatedAt": "{}"}})",
                        c.amount, c.production, c.capacity, c.updatedAt)));
        EXPECT_EQ(stamina.Amount(), c.now) << c.amount << " " << c.production << " " << c.updatedAt;
    }
}

TEST_F(StaminaKnightTest, AKnightStartsNotHiredWithThePortraitOfItsId) {
    const Knight knight(2, ParseJson(R"({"name": "Robin", "bonusType": 5, "bonusValue": 12.5,
        "duration": 1440, "cost": 500})"));
    EXPECT_EQ(knight.ID, 2u);
    EXPECT_EQ(knight.Name, "Robin");
    EXPECT_EQ(knight.BonusType, 5u);
    EXPECT_FLOAT_EQ(knight.BonusValue, 12.5f);
    EXPECT_EQ(knight.Duration, 1440u);
    EXPECT_EQ(knight.Cost, 500u);
    EXPECT_FALSE(knight.IsHired);
    EXPECT_EQ(knight.ExpireTime, kZeroDateTime);
    EXPECT_FALSE(knight.Avatar.empty());
    EXPECT_TRUE(Knight(4, ParseJson("{}")).Avatar.empty());
}

}  // namespace
}  // namespace zolt
