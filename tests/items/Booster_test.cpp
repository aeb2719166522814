/*
 * Checks how a boost turns its end time into the seconds left, how later data or another use
 * changes it, and how its name decides its kind. Boosts are built either from a server object
 * holding an absolute end time or from a length in seconds, and both are read through TimeLeft().
 * That value depends on the fixture's clock and on the game's server time offset, so a test sets
 * these before it reads.
 */
#include "items/Booster.h"

#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::seconds;
using zolt::Booster;
using zolt::Game;
using zolt::test::ParseJson;

// The device's clock stands at 2030-01-01T00:00:00.000Z.
class BoosterTest : public zolt::test::ModelTest {
protected:
    BoosterTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        clock.SetUtcNow(*zolt::Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
    }
};

TEST_F(BoosterTest, TimeLeftIsWholeSecondsOnTheServersClockWithinItsRange) {
    struct Case {
        const char* finishAt;
        std::int32_t left;
    };
    // Time left is cut to whole seconds and kept between 0 and 9999999. 100.9 seconds give 100, an
    // end one second ago gives 0 and not -1, and 200 days, which are 17280000 seconds, give the
    // upper limit. A date that cannot be read counts as already ended.
    const Case cases[] = {
        {"2030-01-01T00:01:40.900Z", 100},      // the fraction is cut
        {"2029-12-31T23:59:59.000Z", 0},        // ended a second ago
        {"2030-07-20T00:00:00.000Z", 9999999},  // 200 days ahead
        {"2030-01-01 00:01:40", 0},             // another form: no end
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            Booster(ParseJson(fmt::format(R"({{"finishAt": "{}"}})", c.finishAt)), "b").TimeLeft(),
            c.left)
            << c.finishAt;
    // The server's clock runs 30 s ahead.
    Game::Instance().SetTimeOffset(seconds(30));
    // The end is 100 seconds away on the device's clock, but the server is already 30 seconds
    // further on, so 70 are left.
    EXPECT_EQ(Booster(ParseJson(R"({"finishAt": "2030-01-01T00:01:40.000Z"})"), "b").TimeLeft(),
              70);
}

TEST_F(BoosterTest, AServerBoostKeepsWhatItsObjectLeavesOut) {
    Booster boost(ParseJson(R"({"finishAt": "2030-01-01T01:00:00.000Z", "bonus": 20})"),
                  "troopAttackBooster");
    EXPECT_EQ(boost.BonusValue, 20u);
    EXPECT_EQ(boost.TimeLeft(), 3600);
    // A bonus that is present but not a number becomes 0, while the missing finishAt leaves the
    // end time alone.
    boost.UpdateBooster(ParseJson(R"({"bonus": "abc"})"));
    EXPECT_EQ(boost.BonusValue, 0u);
    EXPECT_EQ(boost.TimeLeft(), 3600);
    // A null finishAt is treated like a missing one and does not end the boost.
    boost.UpdateBooster(ParseJson(R"({"finishAt": null})"));
    EXPECT_EQ(boost.TimeLeft(), 3600);
    EXPECT_EQ(Booster(ParseJson("{}"), "x").TimeLeft(), 0);
}

TEST_F(BoosterTest, ARunningBoostIsExtendedAndAnEndedOneStartsNow) {
    Booster boost(3600, 10, "troopAttackBooster");
    EXPECT_EQ(boost.TimeLeft(), 3600);
    // The seconds are added to the current end, 3600 + 60 = 3660, but the bonus is replaced, not
    // summed.
    boost.SetupBooster(60, 25);
    EXPECT_EQ(boost.TimeLeft(), 3660);
    EXPECT_EQ(boost.BonusValue, 25u);

    Booster ended(0, 0, "peaceShield");
    EXPECT_EQ(ended.TimeLeft(), 0);
    // Moves the clock beyond the old end, so that an extension counted from that end would come
    // out below 60.
    clock.Advance(500);
    ended.SetupBooster(60, 0);
    EXPECT_EQ(ended.TimeLeft(), 60);
}

// The match is case sensitive, and a debuff's name does not pass for the plain boost or the other
// way round.
TEST_F(BoosterTest, TheCustomTestsCompareNamesExactly) {
    EXPECT_TRUE(Booster(0, 0, "peaceShield").IsPeaceShield());
    EXPECT_FALSE(Booster(0, 0, "PeaceShield").IsPeaceShield());
    EXPECT_TRUE(Booster(0, 0, "kingdomPassBooster").IsKingdomPassBooster());
    EXPECT_TRUE(Booster(0, 0, "antiscoutBooster").IsAntiscoutBooster());
    EXPECT_TRUE(Booster(0, 0, "troopAttackBooster").IsTroopAttackBooster());
    EXPECT_FALSE(Booster(0, 0, "troopAttackBooster").IsTroopAttackDebuffBooster());
    EXPECT_TRUE(Booster(0, 0, "troopAttackDebuffBooster").IsTroopAttackDebuffBooster());
    EXPECT_TRUE(Booster(0, 0, "troopDefenseBooster").IsTroopDefenseBooster());
    EXPECT_TRUE(Booster(0, 0, "troopDefenseDebuffBooster").IsTroopDefenseDebuffBooster());
    EXPECT_TRUE(Booster(0, 0, "troopHealthBooster").IsTroopHealthBooster());
    EXPECT_TRUE(Booster(0, 0, "troopHealthDebuffBooster").IsTroopHealthDebuffBooster());
}

}  // namespace
