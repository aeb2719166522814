/*
 * Checks how hero records, the level and skill tables, and the equipment and supplies catalogues
 * are read from JSON, and what they answer for missing, unknown or out-of-range input. Most
 * records are built from inline JSON through ParseJson, then queried directly. Some tests use a
 * local HeroHandler, but resets and worn-item bonuses look things up through Game::Instance(), so
 * those tests fill the shared tables or catalogues before they call the record. The level-up hooks
 * are static members of HeroHandler, so the test that sets them also takes them down again.
 */
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/SuppliesItemDefinition.h"

#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/HeroSkillTypes.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using zolt::EquipmentItemDefinition;
using zolt::EquipmentItemState;
using zolt::Game;
using zolt::Hero;
using zolt::HeroHandler;
using zolt::SuppliesItemDefinition;
using zolt::SuppliesItemState;
using zolt::test::ParseJson;
using Status = zolt::Hero::HeroStatus;

class HeroRecordsTest : public zolt::test::ModelTest {};

TEST_F(HeroRecordsTest, AHeroReadsItsObjectLeniently) {
    zolt::engine::LogCapture log;
    // The xp value is the largest unsigned 64-bit number, so it survives only if it is never read
    // through a signed or floating type. The key "x" is not a number: it is logged and skipped
    // while the skills beside it are kept.
    const Hero hero(ParseJson(R"({"level": 12, "xp": 18446744073709551615, "sp": 3,
        "skills": {"5": 2, "33": 1, "x": 4}, "status": "captured"})"));
    EXPECT_EQ(hero.Level, 12);
    EXPECT_EQ(hero.CurrentLevelXP, 18446744073709551615ull);
    EXPECT_EQ(hero.AvailableSkillPoints, 3);
    // The one "sp" figure fills both the points the player can spend and the server's copy, just
    // as "skills" fills both level maps.
    EXPECT_EQ(hero.AvailableServerSkillPoints, 3);
    EXPECT_EQ(hero.SkillsCurrentLevel, (Hero::SkillLevels{{5, 2}, {33, 1}}));
    EXPECT_EQ(hero.SkillsServerLevel, hero.SkillsCurrentLevel);
    EXPECT_EQ(hero.Status, Status::Captured);
    EXPECT_EQ(hero.GetSkillCurrentLevel(5), 2);
    EXPECT_EQ(hero.GetSkillCurrentLevel(6), 0);
    EXPECT_EQ(log.Count("not a skill id"), 1u);

    struct Case {
        const char* object;
        Status status;
    };
    // A missing status reads as Resting, but a status text that is not recognised reads as
    // InMarch. Matching is case-sensitive, which is why "Captured" lands there while "captured"
    // above does not.
    const Case cases[] = {{R"({"status": "resting"})", Status::Resting},
                          {R"({"status": "marching"})", Status::InMarch},
                          {R"({"status": "Captured"})", Status::InMarch},
                          {R"({})", Status::Resting}};
    for (const Case& c : cases) EXPECT_EQ(Hero(ParseJson(c.object)).Status, c.status) << c.object;

    // A push without "skills" keeps the levels the player saw.
    const Hero pushed(ParseJson(R"({"level": 13, "sp": 1, "skills": {"1": 9}})"),
                      hero.SkillsCurrentLevel);
    // The levels passed as the second argument win even though this object carries its own
    // "skills"; the level still comes from the object.
    EXPECT_EQ(pushed.SkillsCurrentLevel, hero.SkillsCurrentLevel);
    EXPECT_EQ(pushed.Level, 13);
}

TEST_F(HeroRecordsTest, TheTablesAnswerFixedValuesBeyondTheirRows) {
    HeroHandler handler;
    std::string levels = "{";
    // Builds thirty rows in which every figure derives from the level: row 6 needs 600 experience,
    // grants 60 power and totals 6 points. The comma is left out before the first row to keep the
    // JSON valid, and doubled braces are literal braces to fmt.
    for (int level = 1; level <= 30; ++level)
        levels += fmt::format(R"({}"{}": {{"requiredXp": {}, "rewards": {{"sp": 1, "power": {}}},
            "totalSkillPoints": {}}})",
                              level > 1 ? ", " : "", level, level * 100, level * 10, level);
    handler.SetHeroLevelsDetails(ParseJson(levels + "}"));
    EXPECT_EQ(handler.HeroMaxLevel, 30);
    EXPECT_EQ(handler.GetLevelExperienceCap(30), 3000u);
    // Levels outside 1 to 30 answer 10000 for experience and skill points, on both sides of the
    // table, while their rewards are zero.
    EXPECT_EQ(handler.GetLevelExperienceCap(31), 10000u);
    EXPECT_EQ(handler.GetLevelExperienceCap(0), 10000u);
    EXPECT_EQ(handler.GetLevelSkillPoints(6), 6);
    EXPECT_EQ(handler.GetLevelSkillPoints(-1), 10000);
    EXPECT_EQ(handler.GetLevelUpRewards(6).power, 60u);
    EXPECT_EQ(handler.GetLevelUpRewards(31).sp, 0);

    // Skills are addressed by their place in the object, counted from 1, not by key: "a" is 1 and
    // "d" is 4. Skill 1 is required at 3, 5 and 6 by the others; with a maximum of 5, the answer
    // is 5.
    handler.SetHeroSkillsDetails(ParseJson(R"({
        "a": {"maxLevel": 5, "levels": [1, 2.5, 4]},
        "b": {"maxLevel": 3, "unlockedBy": {"1": 3}, "levels": [1, 2, 3]},
        "c": {"unlockedBy": {"1": 5, "4": 1}},
        "d": {"unlockedBy": {"1": 6}}})"));
    EXPECT_EQ(handler.GetSkillUnlockOthersLevel(1), 5);  // 6 exceeds its maximum
    EXPECT_EQ(handler.GetSkillUnlockOthersLevel(2), 0);
    EXPECT_EQ(handler.GetSkillUnlockOthersLevel(4), 0);  // required ahead of its row
    // A skill with no row answers 1 both here and for its maximum level, unlike a known skill that
    // unlocks nothing, which answers 0.
    EXPECT_EQ(handler.GetSkillUnlockOthersLevel(9), 1);
    EXPECT_EQ(handler.GetSkillMaxLevel(1), 5);
    EXPECT_EQ(handler.GetSkillMaxLevel(9), 1);
    // Both requirements of "c" are kept, including the one on skill 4, whose row comes later.
    EXPECT_EQ(handler.GetSkillUnlockedBy(3).size(), 2u);
    EXPECT_TRUE(handler.GetSkillUnlockedBy(0).empty());
    // Reward levels count from 1, so level 2 picks the second entry, 2.5. Level 0, a level past
    // the list and a skill without a row all give 0.
    EXPECT_FLOAT_EQ(handler.GetSkillReward(1, 2), 2.5f);
    EXPECT_FLOAT_EQ(handler.GetSkillReward(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(handler.GetSkillReward(2, 4), 0.0f);
    EXPECT_FLOAT_EQ(handler.GetSkillReward(5, 1), 0.0f);
}

TEST_F(HeroRecordsTest, ALevelUpWithPointsToSpendOpensTheDialog) {
    HeroHandler handler;
    int dialogs = 0;
    std::int32_t shownLevel = 0, shownPoints = 0;
    // The callback is static and captures this test's locals by reference, so it must be cleared
    // before they go out of scope.
    HeroHandler::ShowLevelUp = [&](std::int32_t level, HeroHandler::LevelReward,
                                   std::int32_t points) {
        ++dialogs;
        shownLevel = level;
        shownPoints = points;
    };
    int updates = 0;
    auto counter = zolt::Delegate<>::From([&] { ++updates; });
    HeroHandler::heroUpdate.Add(counter);

    handler.SetHero(std::make_shared<Hero>(ParseJson(R"({"level": 5, "sp": 4})")));
    EXPECT_EQ(dialogs, 0);  // the first record after the start
    handler.SetHero(std::make_shared<Hero>(ParseJson(R"({"level": 6, "sp": 0})")));
    EXPECT_EQ(dialogs, 0);
    // Going from 6 to 8 opens one dialog, not one per level gained, and it shows the new record's
    // level and points.
    handler.SetHero(std::make_shared<Hero>(ParseJson(R"({"level": 8, "sp": 3})")));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shownLevel, 8);
    EXPECT_EQ(shownPoints, 3);
    // A null record is ignored: the level 8 hero stays, and heroUpdate fires only for the three
    // real records, with or without a dialog.
    handler.SetHero(nullptr);
    EXPECT_EQ(handler.Hero->Level, 8);
    EXPECT_EQ(updates, 3);

    // Takes the same delegate that was added, since its lambda refers to the local counter.
    HeroHandler::heroUpdate.Remove(counter);
    HeroHandler::ShowLevelUp = nullptr;
}

TEST_F(HeroRecordsTest, TheSkillEditsMovePointsBetweenTheTreeAndThePointsToSpend) {
    // Level 4 owns 9 points; the hero has 5 placed (skill 1 at 3, skill 2 at 2) and 4 to spend.
    Game::Instance().HeroHandler->SetHeroLevelsDetails(
        ParseJson(R"({"1": {}, "2": {}, "3": {}, "4": {"totalSkillPoints": 9}})"));
    // Gives each case its own hero, so no edit carries over to the next.
    const auto fresh = [] {
        return Hero(ParseJson(R"({"level": 4, "sp": 4, "skills": {"1": 3, "2": 2}})"));
    };
    struct Case {
        const char* edit;
        void (*apply)(Hero&);
        Hero::SkillLevels levels;
        std::int32_t available;
    };
    // ModifySkillPoints takes the skill, the new level and the old one, and the points to spend
    // change by old minus new: moving skill 1 from 3 to 5 leaves 4 + 3 - 5 = 2. A skill lowered to
    // 0 keeps its entry, while removing a point from a skill the hero lacks adds none.
    const Case cases[] = {
        {"moved up", [](Hero& h) { h.ModifySkillPoints(1, 5, 3); }, {{1, 5}, {2, 2}}, 2},
        {"moved down", [](Hero& h) { h.ModifySkillPoints(2, 0, 2); }, {{1, 3}, {2, 0}}, 6},
        {"new skill", [](Hero& h) { h.ModifySkillPoints(7, 1, 0); }, {{1, 3}, {2, 2}, {7, 1}}, 3},
        {"preset level", [](Hero& h) { h.UpdateSkillPoints(9, 3); }, {{1, 3}, {2, 2}, {9, 3}}, 1},
        {"point added", [](Hero& h) { h.AddPoint(2); }, {{1, 3}, {2, 3}}, 3},
        {"first point", [](Hero& h) { h.AddPoint(5); }, {{1, 3}, {2, 2}, {5, 1}}, 3},
        {"point removed", [](Hero& h) { h.RemovePointFromSkill(1); }, {{1, 2}, {2, 2}}, 4},
        {"none to remove", [](Hero& h) { h.RemovePointFromSkill(8); }, {{1, 3}, {2, 2}}, 4},
        {"never below 0",
         [](Hero& h) {
             // The first call empties skill 2 and brings the points to 6; the second finds nothing
             // to take, so it must not refund another point.
             h.ModifySkillPoints(2, 0, 2);
             h.RemovePointFromSkill(2);
         },
         {{1, 3}, {2, 0}},
         6},
        {"points set", [](Hero& h) { h.SetAvailableSkillPoints(11); }, {{1, 3}, {2, 2}}, 11},
        {"reset", [](Hero& h) { h.ResetHeroSkillTree(); }, {}, 9},
    };
    for (const Case& c : cases) {
        Hero hero = fresh();
        c.apply(hero);
        EXPECT_EQ(hero.SkillsCurrentLevel, c.levels) << c.edit;
        EXPECT_EQ(hero.AvailableSkillPoints, c.available) << c.edit;
        // Edits, the reset included, touch only the player's own count; the server's stays at 4.
        EXPECT_EQ(hero.AvailableServerSkillPoints, 4) << c.edit;
    }
    Hero hero = fresh();
    EXPECT_EQ(hero.GetAssignSkillPointsCount(), 5);
    // Placed points plus points to spend: 5 + 4 = 9.
    EXPECT_EQ(hero.GetAllSkillPoints(), 9);
    hero.ResetHeroSkillTree();
    EXPECT_TRUE(hero.SkillsServerLevel.empty());
    // A level beyond the table owns the table's fixed 10000.
    hero.Level = 40;
    hero.ResetHeroSkillTree();
    EXPECT_EQ(hero.AvailableSkillPoints, 10000);
    // Sums from outside never overflow.
    const Hero huge(ParseJson(R"({"sp": 2147483647, "skills": {"1": 2147483647, "2": 5}})"));
    // The sum is capped at the largest 32-bit signed value; the two placed levels alone already
    // exceed it.
    EXPECT_EQ(huge.GetAllSkillPoints(), 2147483647);
}

TEST_F(HeroRecordsTest, TheSkillCatalogueSumsTheCurrentHerosRewards) {
    zolt::test::GiveHero({{1, 3.0f}, {44, 2.0f}}, Status::Resting);
    // Both skills feed bonus 4, so 3 + 2 = 5. Erasing skill 44 from the hero's levels drops its
    // share at the next call, so the sum follows the current levels.
    EXPECT_FLOAT_EQ(zolt::HeroSkillTypes::GetBonusEquivalentValue(4), 5.0f);
    Game::Instance().HeroHandler->Hero->SkillsCurrentLevel.erase(44);
    EXPECT_FLOAT_EQ(zolt::HeroSkillTypes::GetBonusEquivalentValue(4), 3.0f);
}

TEST_F(HeroRecordsTest, CatalogueLevelsAreReadUpToTheMaximumSkippingMissingOnes) {
    zolt::engine::LogCapture log;
    EquipmentItemDefinition equipment;
    // The level keys are out of order on purpose. "4" lies above maxLevel and "03" is not the
    // plain spelling of 3, so neither reaches Levels; their bonus of 100 would show if one did.
    equipment.Init(ParseJson(R"({"id": 7, "name": "Iron", "type": "Gauntlet", "group": "set2",
        "maxLevel": 3, "levels": {
            "3": {"time": 30, "requirements": 3, "bonuses": {"2": 3, "3": 1.5}},
            "1": {"bonuses": {"2": 1}},
            "4": {"bonuses": {"2": 100}},
            "03": {"bonuses": {"2": 100}}}})"));
    EXPECT_EQ(equipment.ItemType, "gauntlets");
    EXPECT_EQ(equipment.ItemGroup, "set2");
    ASSERT_EQ(equipment.Levels.size(), 2u);  // "2" is missing: level 3 moves down
    EXPECT_EQ(equipment.Levels[1].UpgradeTime, 30);
    EXPECT_EQ(equipment.Levels[1].BonusesList,
              (std::vector<std::pair<std::int32_t, float>>{{2, 3.0f}, {3, 1.5f}}));
    // The requirement for leaving level 1 is read from the entry after it, Levels[1], which here
    // holds the data of level 3.
    EXPECT_EQ(equipment.GetRequiredQuantity(1), 3);
    EXPECT_EQ(equipment.GetRequiredQuantity(2), 0);  // no such level read
    EXPECT_EQ(equipment.GetRequiredQuantity(3), 0);  // at the maximum

    EquipmentItemDefinition stray;
    // Levels grows with the levels present, not with maxLevel, so a level number of two billion
    // takes a single entry. An unknown type leaves ItemType empty and logs once.
    stray.Init(ParseJson(R"({"id": 8, "type": "Shield", "maxLevel": 2000000000,
        "levels": {"2000000000": {}}})"));
    EXPECT_EQ(stray.ItemType, "");
    EXPECT_EQ(stray.Levels.size(), 1u);
    EXPECT_EQ(log.Count("fits no slot"), 1u);

    SuppliesItemDefinition supply;
    supply.Init(ParseJson(R"({"id": 3, "name": "Bread", "duration": 5, "maxLevel": 3,
        "levels": {"1": {"duration": 600, "bonuses": {"10": 5}}, "3": {"duration": 1800}}})"));
    ASSERT_EQ(supply.Levels.size(), 2u);
    EXPECT_EQ(supply.Levels[1].Duration, 1800);
    EXPECT_TRUE(supply.Levels[1].BonusesList.empty());
    // The item's own duration and the durations of its levels are separate values.
    EXPECT_EQ(supply.Duration, 5);
}

TEST_F(HeroRecordsTest, OnlyWornPiecesAndSlottedSuppliesCountAtTheirOwnLevel) {
    Game& game = Game::Instance();
    auto definition = std::make_shared<EquipmentItemDefinition>();
    definition->Init(ParseJson(R"({"id": 1, "type": "Helmet", "maxLevel": 3, "levels": {
        "1": {"bonuses": {"2": 1}}, "2": {"bonuses": {"2": 2}},
        "3": {"bonuses": {"2": 3, "3": 4, "2": 10}}}})"));
    game.AvailableEquipmentItems.push_back(definition);
    auto worn = std::make_shared<EquipmentItemState>();
    // The first two arguments are the item id and level, and the flag says whether it is worn. No
    // type is passed, so "helmet" comes from the definition registered above, which has to be in
    // the catalogue first.
    worn->Init(1, 3, 1, true, 1);
    EXPECT_EQ(worn->ItemTypeKey, "helmet");
    auto spare = std::make_shared<EquipmentItemState>();
    spare->Init(1, 2, 1, false, 1);
    auto unknown = std::make_shared<EquipmentItemState>();
    unknown->Init(99, 1, 1, true, 1);
    auto beyond = std::make_shared<EquipmentItemState>();
    beyond->Init(1, 4, 1, true, 1);
    game.HeroCurrentEquipment = std::make_shared<zolt::HeroEquipmentState>();
    // Only the worn level 3 piece counts: the spare is not worn, id 99 has no definition, and
    // level 4 does not exist in this one.
    game.HeroCurrentEquipment->ReloadEquipment({worn, spare, unknown, beyond});
    // A repeated key in a level reads as its last value.
    EXPECT_FLOAT_EQ(game.HeroCurrentEquipment->GetEquippedBonus(2), 10.0f);
    EXPECT_FLOAT_EQ(game.HeroCurrentEquipment->GetEquippedBonus(3), 4.0f);
    EXPECT_FLOAT_EQ(game.HeroCurrentEquipment->GetEquippedBonus(1), 0.0f);
    // Another state asks the current one.
    EXPECT_FLOAT_EQ(zolt::HeroEquipmentState().GetEquippedBonus(3), 4.0f);

    auto kind = std::make_shared<SuppliesItemDefinition>();
    kind->Init(ParseJson(R"({"id": 2, "maxLevel": 2, "levels": {
        "1": {"bonuses": {"13": 5}}, "2": {"bonuses": {"13": 8}}}})"));
    game.AvailableSuppliesItems.push_back(kind);
    game.HeroCurrentSupplies = std::make_shared<zolt::HeroSuppliesState>();
    auto slotted = std::make_shared<SuppliesItemState>();
    slotted->Init(2, 2, 1, 2, 1);  // ended long ago: still counted until it is removed
    auto fresh = std::make_shared<SuppliesItemState>();
    fresh->Init(2, 1, 5, 0, -1);
    game.HeroCurrentSupplies->ReloadEquipment({slotted, fresh});
    // Only the slotted supply adds its level 2 bonus of 8; the other would have raised the sum to
    // 13.
    EXPECT_FLOAT_EQ(game.HeroCurrentSupplies->GetEquippedBonus(13), 8.0f);
    game.ClearExpiredSupplies();
    EXPECT_FLOAT_EQ(game.HeroCurrentSupplies->GetEquippedBonus(13), 0.0f);
    // Clearing removes the ended supply and keeps the unslotted one, which still adds no bonus.
    EXPECT_EQ(game.HeroCurrentSupplies->CurrentSuppliesItems.size(), 1u);
}

}  // namespace
