/*
 * Checks how VIP states, VIP levels, perks and building capacities are read from server JSON and
 * what the game derives from them. Each case parses a JSON text, hands it to a constructor or to
 * Perks, and reads the result. A VIPState carries a level number, and FreeSpeedUpWindow looks that
 * number up in a table of VipLevel rows that the caller passes in. Perks reach further: the ones
 * held by the Game singleton decide how many builders the player has, so the case that adds one
 * there also removes it again.
 */
#include "core/BuildingCapacities.h"
#include "core/Perks.h"
#include "core/VIPState.h"
#include "core/VipLevel.h"

#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

using zolt::BuildingCapacities;
using zolt::Game;
using zolt::Perks;
using zolt::VipLevel;
using zolt::VIPState;
using zolt::test::ParseJson;
using zolt::test::SharedJson;

class VipTest : public zolt::test::ModelTest {};

// The parsed node dies when this returns, so Perks may use the pointer during the call but must
// not keep it.
void Add(Perks& perks, std::string_view array) {
    const auto node = ParseJson(array);
    perks.Add(&node);
}

void Remove(Perks& perks, std::string_view array) {
    const auto node = ParseJson(array);
    perks.Remove(&node);
}

// IsActive comes from the presence of expireAt and is not compared with the clock. A null counts
// as absent, like a state built from nothing.
TEST_F(VipTest, AStateIsActiveExactlyWhileItCarriesAnExpiry) {
    const VIPState plain(
        ParseJson(R"({"level": 3, "points": 1200, "daysInARow": 4, "nineDaysBonus": false})"));
    EXPECT_EQ(plain.Level, 3u);
    EXPECT_EQ(plain.Points, 1200u);
    EXPECT_EQ(plain.DaysInARow, 4u);
    EXPECT_FALSE(plain.NineDaysBonus);
    EXPECT_FALSE(plain.IsActive);
    EXPECT_EQ(plain.ExpireDate, zolt::kZeroDateTime);

    const VIPState active(ParseJson(R"({"level": 3, "expireAt": "2031-05-06T07:08:09.010Z"})"));
    EXPECT_TRUE(active.IsActive);
    EXPECT_EQ(active.ExpireDate, *zolt::Utils::GetDateValue("2031-05-06T07:08:09.010Z"));

    // An expiry of another form still makes the state active, with no date and no time left.
    const VIPState odd(ParseJson(R"({"expireAt": "06/05/2031 07:08"})"));
    EXPECT_TRUE(odd.IsActive);
    EXPECT_EQ(odd.ExpireDate, zolt::kZeroDateTime);
    // The zero date lies in the past and the time left is unsigned, so the result stops at 0
    // instead of wrapping.
    EXPECT_EQ(zolt::Utils::GetTimeLeft(odd.ExpireDate), 0u);

    EXPECT_FALSE(VIPState(ParseJson(R"({"expireAt": null})")).IsActive);
    EXPECT_FALSE(VIPState().IsActive);
}

TEST_F(VipTest, TheNineDaysBonusIsAnyTextButFalse) {
    struct Case {
        const char* value;
        bool bonus;
    };
    // The value is taken as text, trimmed and compared with "false" regardless of case; empty text
    // and null are false too. A number 0 becomes the text "0", which is not "false", so it grants
    // the bonus.
    const Case cases[] = {
        {"true", true},          {R"("TRUE")", true}, {R"("yes")", true}, {R"("False")", false},
        {R"(" false ")", false}, {R"("")", false},    {"0", true},        {"null", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            VIPState(ParseJson(fmt::format(R"({{"nineDaysBonus": {}}})", c.value))).NineDaysBonus,
            c.bonus)
            << c.value;
}

TEST_F(VipTest, NumbersOutOfRangeAreClampedWithALine) {
    zolt::engine::LogCapture log;
    // The fields are unsigned 32-bit: -2 is raised to 0 and 99999999999 is cut to 4294967295, with
    // one line for each.
    const VIPState state(ParseJson(R"({"level": -2, "points": 99999999999})"));
    EXPECT_EQ(state.Level, 0u);
    EXPECT_EQ(state.Points, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(log.Count("out of range"), 2u);
}

// For the switches only the key matters, so false and 0 turn them on as well; the numeric benefits
// are read by value and stay 0 when absent.
TEST_F(VipTest, ALevelSetsItsSwitchesByThePresenceOfTheirKeys) {
    const VipLevel level(ParseJson(R"({"pointsNeeded": 5000, "benefits": {
        "freeSpeedUp": 15, "autoCompleteDailyQuests": false, "collectAll": 0,
        "dailyQuestsBonus": 2, "vipQuestsBonus": 1,
        "bonuses": {"9": 5, "13": "10", "x": 3}}})"));
    EXPECT_EQ(level.PointsNedeed, 5000u);
    EXPECT_EQ(level.FreeSpeedUp, 15u);
    EXPECT_EQ(level.DailyQuestsBonus, 2u);
    EXPECT_EQ(level.AllianceQuestsBonus, 0u);
    EXPECT_EQ(level.VipQuestsBonus, 1u);
    EXPECT_TRUE(level.AutoCompleteDailyQuests);  // present with false
    // This is the switch that "collectAll" turns on; CollectAllGifts is a separate one and stays
    // off.
    EXPECT_TRUE(level.CompleteAllQuests);
    EXPECT_FALSE(level.AutoCompleteAllianceQuests);
    EXPECT_FALSE(level.AutoCompleteVipQuests);
    EXPECT_FALSE(level.CollectAllGifts);
    // Keys must be numbers, so "x" is dropped. Values are kept as text whether they were sent as 5
    // or as "10".
    EXPECT_EQ(level.Bonuses, (std::map<std::uint32_t, std::string>{{9, "5"}, {13, "10"}}));

    // Without "benefits" the row is still valid and grants nothing.
    const VipLevel bare(ParseJson(R"({"pointsNeeded": 10})"));
    EXPECT_EQ(bare.PointsNedeed, 10u);
    EXPECT_TRUE(bare.Bonuses.empty());
    EXPECT_FALSE(bare.AutoCompleteDailyQuests);
}

// Levels give the window in minutes and the result is in seconds: 15 * 60 = 900, and the default
// is 5 * 60 = 300.
TEST_F(VipTest, TheFreeSpeedUpWindowIsTheLevelsWhileActiveAndFiveMinutesOtherwise) {
    VIPState::LevelTable levels;
    levels.emplace(2, VipLevel(ParseJson(R"({"benefits": {"freeSpeedUp": 15}})")));
    levels.emplace(3, VipLevel(ParseJson(R"({"benefits": {"freeSpeedUp": 4294967295}})")));

    VIPState state(ParseJson(R"({"level": 2, "expireAt": "2031-05-06T07:08:09.010Z"})"));
    EXPECT_EQ(state.FreeSpeedUpWindow(levels), 900u);
    // The flag alone decides, although level 2 still has its row.
    state.IsActive = false;
    EXPECT_EQ(state.FreeSpeedUpWindow(levels), 300u);
    state.IsActive = true;
    state.Level = 7;  // no row: the default window
    EXPECT_EQ(state.FreeSpeedUpWindow(levels), 300u);
    state.Level = 3;
    // 4294967295 * 60 doesn't fit 32 bits, so the window is held at the maximum instead of
    // wrapping to a small number.
    EXPECT_EQ(state.FreeSpeedUpWindow(levels), std::numeric_limits<std::uint32_t>::max());
    // The static overload accepts a null state, which gets the default window.
    EXPECT_EQ(VIPState::FreeSpeedUpWindow(nullptr, levels), 300u);
}

TEST(PerksTest, APerkIsHeldOnceAndRemovedWhole) {
    Perks perks;
    Add(perks, R"(["secondBuilder", "secondBuilder"])");
    EXPECT_EQ(perks.AvailablePerks(), std::vector<Perks::Type>{Perks::Type::secondBuilder});
    EXPECT_TRUE(perks.IsPerkAvailable("secondBuilder"));
    // Lookups accept a name that still carries its JSON quotes.
    EXPECT_TRUE(perks.IsPerkAvailable("\"secondBuilder\""));

    // A second subscription granting it changes nothing; one removal takes it away.
    Add(perks, R"(["secondBuilder"])");
    Remove(perks, R"(["secondBuilder"])");
    EXPECT_FALSE(perks.IsPerkAvailable("secondBuilder"));

    // A null node and an object in place of the array are both ignored, so the list stays as the
    // removal left it.
    perks.Add(nullptr);
    Add(perks, R"({"secondBuilder": 1})");
    EXPECT_TRUE(perks.AvailablePerks().empty());
}

TEST(PerksTest, NamesAreExactMemberNamesOnceTheirQuotesAreTrimmed) {
    EXPECT_TRUE(Perks::IsPerk("secondBuilder"));
    EXPECT_TRUE(Perks::IsPerk("\"secondBuilder\""));
    EXPECT_FALSE(Perks::IsPerk("SecondBuilder"));
    EXPECT_FALSE(Perks::IsPerk("secondBuilder "));
    // Quotes are stripped from both ends however many there are, while one between other
    // characters stays.
    EXPECT_EQ(Perks::FormatString("\"\"a\"b\"\""), "a\"b");
    EXPECT_EQ(Perks::GetType("\"secondBuilder\""), Perks::Type::secondBuilder);
    EXPECT_EQ(Perks::GetType("thirdBuilder"), Perks::Type::none);
    // Perk numbers follow the enum, where none comes first and secondBuilder is 1.
    EXPECT_EQ(Perks::GetPerkType(1), Perks::Type::secondBuilder);

    // Elements that name no perk are left out, each with a line.
    zolt::engine::LogCapture log;
    Perks perks;
    // The number 1 is not accepted here although GetPerkType(1) gives secondBuilder: list elements
    // are matched by name.
    Add(perks, R"([1, "SecondBuilder", null, "secondBuilder"])");
    EXPECT_EQ(perks.AvailablePerks(), std::vector<Perks::Type>{Perks::Type::secondBuilder});
    EXPECT_EQ(log.Count("names no perk"), 3u);
}

TEST(PerksTest, IconsAndNames) {
    const auto* second = Perks::GetPerkImageDetails(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->atlas, zolt::BonusImageDetails::Atlas::Game);
    EXPECT_EQ(second->imageName, "second_construction_icon");
    EXPECT_EQ(Perks::GetPerkImageDetails(2), nullptr);
    EXPECT_EQ(Perks::GetPerkImageDetails(-1), nullptr);
    // Compares addresses: looking up by name and by number must lead to the same entry, and an
    // unknown one gives null.
    EXPECT_EQ(Perks::GetPerkImageDetails("\"secondBuilder\""), second);
    EXPECT_EQ(Perks::GetPerkImageDetails("nothing"), nullptr);
    EXPECT_EQ(Perks::GetPerkLocalizedName("secondBuilder"),
              zolt::ScriptLocalization::_2ndBuilderName());
    EXPECT_EQ(Perks::GetPerkLocalizedName("nothing"), "");
    // Index 0 belongs to none, whose name is empty.
    EXPECT_EQ(Perks::Names()[0], "");
}

TEST_F(VipTest, TheSecondBuilderPerkGivesTheSecondBuilder) {
    Game& game = Game::Instance();
    EXPECT_EQ(game.NrOfBuilders(), 1);
    // Sending the name twice must not count as two extra builders.
    Add(game.Perks, R"(["secondBuilder", "secondBuilder"])");
    EXPECT_EQ(game.NrOfBuilders(), 2);
    Remove(game.Perks, R"(["secondBuilder"])");
    EXPECT_EQ(game.NrOfBuilders(), 1);
}

// Capacity "1" is the hospital's and "2" the barracks'; numbers sent as text are accepted, and a
// value too large is clamped.
TEST(BuildingCapacitiesTest, MissingCapacitiesReadZero) {
    const BuildingCapacities beds(SharedJson(R"({"1": 5000})"));
    EXPECT_EQ(beds.GetHospitalBeds(), 5000);
    EXPECT_EQ(beds.GetBaracksSlots(), 0);
    ASSERT_NE(beds.BuildingCapacitiesJson(), nullptr);
    EXPECT_EQ(beds.BuildingCapacitiesJson()->Write(), R"({"1":5000})");

    const BuildingCapacities both(SharedJson(R"({"1": "12", "2": 99999999999})"));
    EXPECT_EQ(both.GetHospitalBeds(), 12);
    EXPECT_EQ(both.GetBaracksSlots(), std::numeric_limits<std::int32_t>::max());
    // A null JSON is allowed and reads like an empty one.
    EXPECT_EQ(BuildingCapacities(nullptr).GetHospitalBeds(), 0);
}

}  // namespace
