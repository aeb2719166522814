/*
 * Checks how a bonus table, a JSON object of percentages keyed by type number, turns into times,
 * speeds, loads and march sizes, and when the hero adds to it. The table is read once, when a
 * Bonuses is built, while the hero's status and supply slots are looked up in the shared Game
 * model at call time, so a test can change the model under an existing Bonuses. A test that needs
 * a hero fills the model first, then compares results worked out by hand. The cases differ mainly
 * in whether the hero's share depends on a flag, on capture, or on neither.
 */
#include "core/Bonuses.h"

#include "core/support/ModelFixture.h"
#include "engine/Log.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using zolt::Bonuses;
using zolt::Game;
using zolt::Hero;
using zolt::March;
using zolt::test::GiveEquipment;
using zolt::test::GiveHero;
using zolt::test::GiveSupply;
using zolt::test::SharedJson;
using Type = zolt::Bonuses::Type;
using Status = zolt::Hero::HeroStatus;

class BonusesTest : public zolt::test::ModelTest {};

// Values are percent, not fractions: "1": 25 makes type 1 a quarter faster, so a time of 1000
// becomes 1000 / 1.25 = 800.
Bonuses Table(std::string_view text) {
    return Bonuses(SharedJson(text));
}

// If the captured hero still counted, the first row's training speed would be 25 + 10 + 5 = 40 and
// its time 1000 / 1.4 = 714 instead of 800.
TEST_F(BonusesTest, ACapturedHeroLeavesTheSpeedsAtTheirBaseValues) {
    // The hero's skills and equipment would add to all three speeds; captured, they add nothing.
    GiveHero({{5, 10.0f}, {3, 10.0f}, {4, 10.0f}}, Status::Captured);
    GiveEquipment(1, 5.0f);
    GiveEquipment(3, 5.0f);
    struct Case {
        const char* table;
        std::int32_t training, research, construction, newConstruction;
    };
    // A speed bonus divides the base time by 1 + percent / 100. The construction base is 1001 so
    // that a plain division leaves a fraction, as in 1001 / 2 = 500.5. The empty table in the last
    // row gives both base times back unchanged.
    const Case cases[] = {
        {R"({"1": 25})", 800, 1000, 1001, 1001},
        {R"({"1": 30})", 769, 1000, 1001, 1001},  // 1000 / 1.3 = 769.23
        {R"({"3": 50})", 1000, 1000, 667, 667},   // 667.33 rounded
        {R"({"3": 100})", 1000, 1000, 500, 500},  // 500.5, ties to even
        {R"({"2": 100, "3": 300})", 1000, 500, 250, 250},
        {R"({})", 1000, 1000, 1001, 1001},
    };
    for (const Case& c : cases) {
        const Bonuses bonuses = Table(c.table);
        EXPECT_EQ(bonuses.GetTrainingRealTime(1000), c.training) << c.table;
        EXPECT_EQ(bonuses.GetResearchRealTime(1000), c.research) << c.table;
        EXPECT_EQ(bonuses.GetConstructionRealTime(1001), c.construction) << c.table;
        EXPECT_EQ(bonuses.GetNewConstructionRealTime(1001), c.newConstruction) << c.table;
    }
}

TEST_F(BonusesTest, TheSpeedsAddTheSkillGroupAndTheEquipmentWithoutAFlag) {
    // Skills 5 and 33 form the training group: 10 + 5 = 15; the equipment adds 5 more.
    GiveHero({{5, 10.0f}, {33, 5.5f}, {24, 20.0f}}, Status::Resting);
    GiveEquipment(1, 5.0f);
    const Bonuses bonuses = Table(R"({"1": 30, "3": 10})");
    EXPECT_FLOAT_EQ(bonuses.GetBonusTrainingSpeed(), 50.0f);      // 30 + trunc(15.5) + 5
    // The time is cut, not rounded to the nearest: 666.67 gives 666.
    EXPECT_EQ(bonuses.GetTrainingRealTime(1000), 666);            // 1000 / 1.5
    EXPECT_FLOAT_EQ(bonuses.GetBonusConstructionSpeed(), 30.0f);  // 10 + skill 24 of group 3
    // Nothing here feeds type 2: the skills go to types 1 and 3 and the equipment to type 1.
    EXPECT_FLOAT_EQ(bonuses.GetBonusResearchSpeed(), 0.0f);
}

TEST_F(BonusesTest, TheHeroShareAddsSkillsEquipmentAndSuppliesOnlyWhenAskedAndNotCaptured) {
    // Food production: skill 1 gives 3, the all-resources skill 44 gives 2 (left out of the
    // display value), a helmet 1.5, a supply on its slot 0.5.
    GiveHero({{1, 3.0f}, {44, 2.0f}}, Status::Resting);
    GiveEquipment(4, 1.5f);
    GiveSupply(4, 0.5f);
    const Bonuses bonuses = Table(R"({"4": 10})");
    // The full value is 10 + 3 + 2 + 1.5 + 0.5 = 17. The display value lacks the 2 of skill 44 and
    // comes to 15. With the flag off, both fall back to the table's 10.
    EXPECT_FLOAT_EQ(bonuses.GetBonusValue(Type::FoodProduction, true), 17.0f);
    EXPECT_FLOAT_EQ(bonuses.GetBonusDisplayValue(Type::FoodProduction, true), 15.0f);
    EXPECT_FLOAT_EQ(bonuses.GetBonusValue(Type::FoodProduction, false), 10.0f);
    EXPECT_FLOAT_EQ(bonuses.GetBonusDisplayValue(Type::FoodProduction, false), 10.0f);

    // The same Bonuses object must notice the capture, so a hero share stored at construction
    // would fail here.
    Game::Instance().HeroHandler->Hero->Status = Status::Captured;
    EXPECT_FLOAT_EQ(bonuses.GetBonusValue(Type::FoodProduction, true), 10.0f);
    EXPECT_FLOAT_EQ(bonuses.GetBonusDisplayValue(Type::FoodProduction, true), 10.0f);

    // A supply taken off its slot no longer counts.
    Game::Instance().HeroHandler->Hero->Status = Status::InMarch;
    // The item stays in the list; slot 0 alone takes it out of the sum, 17 - 0.5 = 16.5. The other
    // parts count again because a marching hero is treated like a resting one.
    Game::Instance().HeroCurrentSupplies->CurrentSuppliesItems[0]->SlotId = 0;
    EXPECT_FLOAT_EQ(bonuses.GetBonusValue(Type::FoodProduction, true), 16.5f);
}

// The skills and equipment are there to be ignored: if any of them leaked in while the flag is
// false, the expected values below would no longer match.
TEST_F(BonusesTest, WithTheHeroExcludedTheRealValuesFollowTheTableAlone) {
    GiveHero({{47, 50.0f}, {48, 50.0f}, {45, 50.0f}}, Status::Resting);
    GiveEquipment(27, 5.0f);
    GiveEquipment(8, 5.0f);
    GiveEquipment(10, 5.0f);

    const Bonuses speeds = Table(R"({"9": 10, "31": 50})");
    struct SpeedCase {
        March::Type type;
        float speed;
    };
    // Type 31 adds to type 9 for the first three march types: 10 * (1 + 0.10 + 0.50) = 16. The
    // others get type 9 alone, 10 * 1.1 = 11. The way back from a monster is among the slower
    // ones, although a plain returning attack is not.
    const SpeedCase speedCases[] = {
        {March::Type::AttackMonster, 16.0f},  {March::Type::ReturningAttack, 16.0f},
        {March::Type::RallyFortStart, 16.0f}, {March::Type::ReturningAttackMonster, 11.0f},
        {March::Type::Attack, 11.0f},         {March::Type::Gather, 11.0f},
        {March::Type::Scout, 11.0f},
    };
    for (const SpeedCase& c : speedCases)
        EXPECT_FLOAT_EQ(speeds.GetMarchRealSpeed(10.0f, false, c.type), c.speed)
            << static_cast<int>(c.type);

    const Bonuses load = Table(R"({"8": 25})");
    EXPECT_EQ(load.GetRealTroopLoad(10, false), 12);  // 12.5 cut
    // The load per troop keeps its fraction here: 1000 / 12.5 = 80, whereas the cut value 12 from
    // the line above would give 83.
    EXPECT_EQ(load.GetRealTroopFromLoad(1000, 10.0f, false), 80);

    const Bonuses gathering = Table(R"({"10": 12.5})");
    EXPECT_FLOAT_EQ(gathering.GetBonusGatheringSpeed(false), 12.5f);
    EXPECT_FLOAT_EQ(gathering.GetBonusValue(Type::Gathering, false), 12.0f);  // half to even
    // Unlike the speed bonuses above, this one multiplies: 100 * 1.125 = 112.5, cut to 112, where
    // a division would give about 89.
    EXPECT_EQ(gathering.GetGatheringRealTime(100.0f, false), 112);            // a product

    EXPECT_FLOAT_EQ(Table(R"({"27": 20})").GetRealMarchSize(1000, false), 1200.0f);
    // The supplies bonus comes back as a fraction, not as a percentage.
    EXPECT_FLOAT_EQ(Table(R"({"43": 25})").GetSuppliesActiveTimeBonus(), 0.25f);
    EXPECT_FLOAT_EQ(Table(R"({})").GetSuppliesActiveTimeBonus(), 0.0f);
}

// These getters look at the flag alone, so the captured hero's equipment and supplies still count:
// the march size takes 20 + 5 = 25 percent, gathering 12.5 + 2.5 = 15 and trade 40 + 10 + 5 = 55.
TEST_F(BonusesTest, MarchSizeLoadGatheringAndTradeIgnoreTheCapture) {
    GiveHero({{45, 10.0f}}, Status::Captured);
    GiveEquipment(27, 5.0f);
    GiveEquipment(8, 5.0f);
    GiveEquipment(10, 2.5f);
    GiveEquipment(28, 10.0f);
    GiveSupply(28, 5.0f);
    EXPECT_FLOAT_EQ(Table(R"({"27": 20})").GetRealMarchSize(1000, true), 1250.0f);
    EXPECT_EQ(Table(R"({"8": 25})").GetRealTroopLoad(100, true), 140);  // 25 + 10 + 5
    EXPECT_FLOAT_EQ(Table(R"({"10": 12.5})").GetBonusGatheringSpeed(true), 15.0f);
    EXPECT_FLOAT_EQ(Table(R"({"28": 40})").GetBonusTradeMarchSpeed(true), 55.0f);
    EXPECT_FLOAT_EQ(Table(R"({"28": 40})").GetBonusTradeMarchSpeed(false), 40.0f);
}

// The speed of a trade march overrides the false flag, 10 * (1 + 0.40 + 0.10) = 15, but not the
// capture, which leaves 10 * 1.4 = 14. GetBonusTradeMarchSpeed(true) behaves the other way round
// and keeps the share of a captured hero.
TEST_F(BonusesTest, ATradeMarchTakesTheHerosTradeBonusEvenWhenTheHeroIsExcluded) {
    GiveHero({}, Status::Resting);
    GiveEquipment(28, 10.0f);
    const Bonuses bonuses = Table(R"({"28": 40})");
    EXPECT_FLOAT_EQ(bonuses.GetMarchRealSpeed(10.0f, false, March::Type::Trade), 15.0f);
    EXPECT_FLOAT_EQ(bonuses.GetMarchRealSpeed(10.0f, false, March::Type::ReturningTrade), 15.0f);
    Game::Instance().HeroHandler->Hero->Status = Status::Captured;
    EXPECT_FLOAT_EQ(bonuses.GetMarchRealSpeed(10.0f, false, March::Type::Trade), 14.0f);
}

TEST_F(BonusesTest, WithoutHeroRecordsOrTableEveryValueIsTheBase) {
    // The model's first state: a level-0 hero, no equipment, no supplies, no table.
    const Bonuses none;
    EXPECT_EQ(none.bonusJson(), nullptr);
    EXPECT_FLOAT_EQ(none.GetBonusValue(Type::MarchSpeed, true), 0.0f);
    EXPECT_EQ(none.GetTrainingRealTime(1000), 1000);
    EXPECT_FLOAT_EQ(none.GetMarchRealSpeed(10.0f, true, March::Type::Trade), 10.0f);
    // Not an object, or keys that are not the plain decimal text of a type: nothing is read.
    EXPECT_FLOAT_EQ(Table(R"([1, 2])").BaseValue(1), 0.0f);
    // The keys "2" and "3" are well formed, so they test the value instead: text and null both
    // read as 0.
    const Bonuses odd = Table(R"({"01": 5, " 1": 6, "1.0": 7, "x": 8, "2": "abc", "3": null})");
    EXPECT_FLOAT_EQ(odd.BaseValue(1), 0.0f);
    EXPECT_FLOAT_EQ(odd.BaseValue(2), 0.0f);
    EXPECT_FLOAT_EQ(odd.BaseValue(3), 0.0f);
}

TEST_F(BonusesTest, OutlandishValuesNeitherDivideByZeroNorOverflow) {
    // The capture has to exist before the table is built, since the message is logged during
    // construction and not by the getters.
    zolt::engine::LogCapture log;
    const Bonuses huge = Table(R"({"1": 99999999999, "8": -100, "27": -300, "3": -100})");
    EXPECT_EQ(log.Count("out of range"), 1u);  // read once, when built
    EXPECT_EQ(huge.GetTrainingRealTime(1000), 0);
    EXPECT_EQ(huge.GetTrainingRealTime(1000), 0);
    EXPECT_EQ(log.Count("out of range"), 1u);
    // A speed of -100 % would divide by zero: the time stays as it is.
    EXPECT_EQ(huge.GetConstructionRealTime(1001), 1001);
    EXPECT_EQ(huge.GetNewConstructionRealTime(1001), 1001);
    // A troop carrying nothing carries no load.
    EXPECT_EQ(huge.GetRealTroopLoad(10, false), 0);
    // The load per troop is 10 * (1 - 1) = 0, so the count would divide by zero; it is 0 instead.
    // The next line reaches the same case through a base load of 0.
    EXPECT_EQ(huge.GetRealTroopFromLoad(1000, 10.0f, false), 0);
    EXPECT_EQ(Table(R"({"8": 25})").GetRealTroopFromLoad(1000, 0.0f, false), 0);
    // At -300 percent the product would be 1000 * (1 - 3) = -2000; the size stops at 0.
    EXPECT_FLOAT_EQ(huge.GetRealMarchSize(1000, false), 0.0f);
    const Bonuses big = Table(R"({"10": 99999999999999999999999999999999999999999999})");
    EXPECT_EQ(big.GetGatheringRealTime(100.0f, false), std::numeric_limits<std::int32_t>::max());
    // 2000000 percent is a factor of 20001, so 4000000000 grows to about 8e13, far beyond 32 bits,
    // and is held at the largest unsigned value.
    EXPECT_FLOAT_EQ(Table(R"({"27": 2000000})").GetRealMarchSize(4000000000u, false),
                    static_cast<float>(std::numeric_limits<std::uint32_t>::max()));
}

TEST_F(BonusesTest, TheClassTablesGiveNamesIconsAndCategories) {
    EXPECT_EQ(Bonuses::Names()[0], "");
    EXPECT_EQ(Bonuses::GetBonusLocalizedName(42),
              zolt::ScriptLocalization::Translate("LordXpBonus"));
    EXPECT_FALSE(Bonuses::GetBonusLocalizedName(46).empty());
    EXPECT_EQ(Bonuses::GetBonusLocalizedName(47), "");
    EXPECT_EQ(Bonuses::GetBonusType(31), Type::MonsterMarchSpeed);

    using Atlas = zolt::BonusImageDetails::Atlas;
    const auto* trade = Bonuses::GetBonusImageDetails(28);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->atlas, Atlas::Game);
    // An entry can exist without an image name, so a caller has to handle an empty name as well as
    // the null pointer that types 44 and -1 give.
    EXPECT_EQ(trade->imageName, "");
    const auto* defense = Bonuses::GetBonusImageDetails(15);
    ASSERT_NE(defense, nullptr);
    EXPECT_EQ(defense->imageName, "troopDefenseBooster_special");
    const auto* supplies = Bonuses::GetBonusImageDetails(43);
    ASSERT_NE(supplies, nullptr);
    EXPECT_EQ(supplies->atlas, Atlas::Research);
    EXPECT_EQ(supplies->imageName, "suppliesActiveTime");
    EXPECT_EQ(Bonuses::GetBonusImageDetails(44), nullptr);
    EXPECT_EQ(Bonuses::GetBonusImageDetails(-1), nullptr);

    const auto& categories = Bonuses::Categories();
    ASSERT_EQ(categories.size(), 5u);
    const char* names[] = {"EconomySpeed", "EconomyResources", "TroopsMilitary", "TroopsResources",
                           "Lord"};
    // The order of the categories is part of the check, since names and sizes are compared by
    // position. Together they hold 3 + 8 + 24 + 6 + 2 = 43 types.
    const std::size_t sizes[] = {3, 8, 24, 6, 2};
    for (std::size_t i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(categories[i].first, names[i]);
        EXPECT_EQ(categories[i].second.size(), sizes[i]) << names[i];
    }
    EXPECT_EQ(categories[0].second.front(), Type::Construction);
    EXPECT_EQ(categories[2].second[8], Type::CavalryHealthDebuff);
}

}  // namespace
