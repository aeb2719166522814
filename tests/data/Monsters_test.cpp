/*
 * Feeds small JSON documents to Monsters and checks what its getters answer for each kingdom type.
 * Document parses the text, Configured applies it to a fresh Monsters, and the tests then read
 * costs, kinds of monster, rewards and names back, either through Monsters or straight from the
 * MonsterHandler table behind it. Names also depend on static state in SpecialEventHooks, so those
 * tests run in a fixture that sets the translation hook and clears it again.
 */
#include "data/Monsters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SpecialEventHooks.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "quests/SpecialEventHandler.h"

using zolt::KingdomType;
using zolt::MonsterHandler;
using zolt::Monsters;
using zolt::MonstersData;
using zolt::MonsterType;
using zolt::SpecialEventHandler;
using zolt::SpecialEventHooks;
using zolt::SpecialEventType;
using zolt::engine::Json;
using zolt::engine::JsonPtr;
using zolt::engine::LogCapture;

namespace {

// A parse error is recorded with the text that caused it but does not stop the test, because
// EXPECT_TRUE is not fatal and this function returns a value.
JsonPtr Document(const char* text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return zolt::engine::Share(std::move(parsed.value));
}

// Every call starts from an empty Monsters, so no table or killed level carries over from one case
// to the next.
Monsters Configured(const char* configuration) {
    Monsters monsters;
    monsters.ApplyConfiguration(Document(configuration));
    return monsters;
}

// The levels leave a gap from 2 to 4, which lets a test tell the highest level (5) from the number
// of entries (2).
constexpr const char* kNewShape =
    R"({"newMonsters": {"1": {"staminaCost": 1500,
                              "levels": {"1": {"type": 1}, "5": {"type": 3}}}}})";
// Here the levels sit directly under "monsters", with no "levels" node and no cost, so the stamina
// cost has to come from the default of 2000.
constexpr const char* kOldShape = R"({"monsters": {"1": {"type": 2}, "2": {"type": 2}}})";

// Names are looked up through a static function pointer. The constructor sets it before each test
// body and the destructor clears it, so tests outside this fixture do not inherit it.
class MonsterNames : public ::testing::Test {
protected:
    MonsterNames() {
        SpecialEventHooks::GetMonsterTermTranslation =
            &SpecialEventHandler::GetMonsterTermTranslation;
    }
    ~MonsterNames() override {
        SpecialEventHooks::Reset();
        // Set after Reset, so the pointer ends up null whatever Reset leaves in it.
        SpecialEventHooks::GetMonsterTermTranslation = nullptr;
    }
};

TEST(Monsters, ReadBothShapesOfTheConfiguration) {
    struct Case {
        const char* what;
        const char* configuration;
        // maxLevel is the highest level number, not a count: the row with the single level "3"
        // expects 3.
        int stamina, maxLevel;
        std::vector<MonsterType> levels;  // the kinds of levels 1 to 5
        bool superWonder;
    };
    // The rows fix the numbering of kinds as 1 Wraith, 2 Ogre, 3 Dragon and 4 Fort. In the row
    // with both shapes, level 1 must be None although the older node gives it type 2, which shows
    // that the two are not merged.
    const Case cases[] = {
        {"newer shape",
         kNewShape,
         1500,
         5,
         {MonsterType::Wraith, MonsterType::None, MonsterType::None, MonsterType::None,
          MonsterType::Dragon},
         false},
        {"older shape",
         kOldShape,
         2000,
         2,
         {MonsterType::Ogre, MonsterType::Ogre, MonsterType::None, MonsterType::None,
          MonsterType::None},
         false},
        {"both: the older is ignored",
         R"({"monsters": {"1": {"type": 2}},
             "newMonsters": {"1": {"staminaCost": 10, "levels": {"3": {"type": 4}}},
                             "2": {"staminaCost": 20}}})",
         10,
         3,
         {MonsterType::None, MonsterType::None, MonsterType::Fort, MonsterType::None,
          MonsterType::None},
         true},
        {"levels without a cost",
         R"({"newMonsters": {"1": {"levels": {"4": {"type": 1}}}}})",
         2000,
         4,
         {MonsterType::None, MonsterType::None, MonsterType::None, MonsterType::Wraith,
          MonsterType::None},
         false},
        {"a cost without levels",
         R"({"newMonsters": {"1": {"staminaCost": 1500}}})",
         1500,
         0,
         {MonsterType::None, MonsterType::None, MonsterType::None, MonsterType::None,
          MonsterType::None},
         false},
        {"a null cost is missing",
         R"({"monsters": {"staminaCost": null, "2": {"type": 3}}})",
         2000,
         2,
         {MonsterType::None, MonsterType::Dragon, MonsterType::None, MonsterType::None,
          MonsterType::None},
         false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto monsters = Configured(c.configuration);
        // Fatal on purpose: without a table the getters below would give the answers of an
        // unconfigured Monsters and bury the real cause.
        ASSERT_NE(monsters.DefaultMonsters(), nullptr) << c.what;
        EXPECT_EQ(monsters.GetStaminaCost(KingdomType::Normal), c.stamina) << c.what;
        EXPECT_EQ(monsters.MaxMonsterLevel(KingdomType::Normal), c.maxLevel) << c.what;
        // Levels count from 1 and the vector from 0, and operator[] checks no bounds, so each row
        // must list exactly five kinds.
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(monsters.GetMonsterType(level, KingdomType::Normal),
                      c.levels[static_cast<std::size_t>(level - 1)])
                << c.what << " level " << level;
        // Key "2" means a second table only under "newMonsters". In the older shape it is just
        // level 2, so no super wonder table appears.
        EXPECT_EQ(monsters.SuperWonderMonsters() != nullptr, c.superWonder) << c.what;
        EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Normal), 0) << c.what;
    }
    // A cost without levels still creates the table, and only its level table is null. That
    // differs from having no table at all.
    EXPECT_EQ(
        Configured(R"({"newMonsters": {"1": {"staminaCost": 1}}})").DefaultMonsters()->LevelTable(),
        nullptr);
}

TEST(Monsters, OnlyKingdomTypeTwoReadsTheSuperWonderTable) {
    auto monsters = Configured(
        R"({"newMonsters": {"1": {"staminaCost": 100, "levels": {"1": {"type": 1}}},
                            "2": {"staminaCost": 200, "levels": {"1": {"type": 3}}}}})");
    struct Case {
        int kingdom;
        int stamina;
        MonsterType type;
    };
    // The values 3 and -1 show that an unexpected kingdom number falls back to the default table
    // instead of failing.
    for (const auto& c : {Case{0, 100, MonsterType::Wraith}, Case{1, 100, MonsterType::Wraith},
                          Case{2, 200, MonsterType::Dragon}, Case{3, 100, MonsterType::Wraith},
                          Case{-1, 100, MonsterType::Wraith}}) {
        const auto kingdom = static_cast<KingdomType>(c.kingdom);
        EXPECT_EQ(monsters.GetStaminaCost(kingdom), c.stamina) << c.kingdom;
        EXPECT_EQ(monsters.GetMonsterType(1, kingdom), c.type) << c.kingdom;
    }
    // Both writes come before both reads, so a counter shared by the two tables would show up as 4
    // in place of 7.
    monsters.SetLastKilledMonsterLevel(7, KingdomType::Super);
    monsters.SetLastKilledMonsterLevel(4, static_cast<KingdomType>(0));
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Super), 7);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Normal), 4);
}

TEST(Monsters, ANewConfigurationReplacesOnlyTheTablesItCarries) {
    Monsters monsters;
    monsters.ApplyConfiguration(
        Document(R"({"newMonsters": {"1": {"staminaCost": 100}, "2": {"staminaCost": 200}}})"));
    monsters.SetLastKilledMonsterLevel(9, KingdomType::Normal);
    monsters.SetLastKilledMonsterLevel(8, KingdomType::Super);

    // This document carries only table "1". That table is built anew, so its killed level drops
    // from 9 to 0, while table "2" keeps both its cost of 200 and its killed level of 8.
    monsters.ApplyConfiguration(Document(R"({"newMonsters": {"1": {"staminaCost": 150}}})"));
    EXPECT_EQ(monsters.GetStaminaCost(KingdomType::Normal), 150);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Normal), 0);  // a new table
    EXPECT_EQ(monsters.GetStaminaCost(KingdomType::Super), 200);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Super), 8);

    // A document with no monster node at all must leave the existing tables as they are.
    monsters.ApplyConfiguration(Document(R"({"buildings": {}})"));
    EXPECT_EQ(monsters.GetStaminaCost(KingdomType::Normal), 150);
}

TEST(Monsters, RewardsAreTheLevelsItemIdsOrAnEmptyList) {
    const auto monsters = Configured(
        R"({"newMonsters": {"1": {"staminaCost": 1, "levels": {
              "1": {"type": 1, "rewards": [1001, 1002]},
              "2": {"type": 1},
              "3": {"type": 1, "rewards": {"a": 1}},
              "4": {"type": 1, "rewards": [7, "8", 9999999999]}}}}})");
    struct Case {
        int level;
        std::vector<std::int32_t> rewards;
    };
    // Level 4 shows the conversion entry by entry: 7 stays, the text "8" becomes 8, and 9999999999
    // is beyond the 32-bit maximum of 2147483647 and becomes 0 without losing its place. An object
    // in place of the array (level 3) gives an empty list.
    for (const auto& c : {Case{1, {1001, 1002}}, Case{2, {}}, Case{3, {}}, Case{4, {7, 8, 0}},
                          Case{6, {}}, Case{-1, {}}})
        EXPECT_EQ(monsters.GetRewardsForLevel(c.level, KingdomType::Normal), c.rewards) << c.level;
    EXPECT_EQ(monsters.DefaultMonsters()->GetRewardsForLevel(1),
              (std::vector<std::int32_t>{1001, 1002}));
}

TEST(Monsters, TablesNotYetConfiguredAnswerAsMissingLevels) {
    Monsters monsters;
    LogCapture log;
    EXPECT_EQ(monsters.DefaultMonsters(), nullptr);
    EXPECT_EQ(monsters.GetMonsterType(1, KingdomType::Normal), MonsterType::None);
    EXPECT_TRUE(monsters.GetRewardsForLevel(1, KingdomType::Super).empty());
    EXPECT_EQ(monsters.MaxMonsterLevel(KingdomType::Normal), 0);
    // The cost is 0 here and not 2000, since the default belongs to a table that exists but names
    // no cost.
    EXPECT_EQ(monsters.GetStaminaCost(KingdomType::Super), 0);
    EXPECT_EQ(monsters.GetMonsterNameReport(1, KingdomType::Normal, SpecialEventType::None), "");
    // With no table to hold it, the value is dropped, and the read below still gives 0.
    monsters.SetLastKilledMonsterLevel(3, KingdomType::Normal);
    EXPECT_EQ(monsters.GetLastKilledMonsterLevel(KingdomType::Normal), 0);
    // All the calls above together leave a single message, so the capture has to be in place
    // before the first of them.
    EXPECT_EQ(log.Count("no monster table"), 1u);
}

TEST(Monsters, LevelTablesParseIntoRecordsAndKeepTheirDocument) {
    JsonPtr document = Document(
        R"({"staminaCost": 5, "levels": {
              "2": {"type": 2, "troops": {"1": {"1": 100}}},
              "x": {"type": 1},
              "12": {"type": 3},
              "05": {"type": 1}}})");
    LogCapture log;
    const MonsterHandler table(document);
    document.reset();  // the table keeps the configuration alive

    // Two of the four keys become records. "x" and "05" are refused, and one log line covers both.
    const auto& data = table.monstersData().data;
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data.at(2).type, MonsterType::Ogre);
    ASSERT_NE(data.at(2).troopsData, nullptr);
    EXPECT_EQ(data.at(2).troopsData->Write(), R"({"1":{"1":100}})");
    EXPECT_EQ(data.at(12).troopsData, nullptr);
    EXPECT_EQ(table.MaxMonsterLevel(), 12);
    EXPECT_EQ(table.GetMonsterType(12), MonsterType::Dragon);
    EXPECT_EQ(table.GetMonsterType(5), MonsterType::None);  // "05" is no level
    EXPECT_EQ(log.Count("not decimal levels"), 1u);

    EXPECT_EQ(table.monstersData().GetMonsterType(12), MonsterType::Dragon);
    // The record set answers Dragon for an absent level, whereas MonsterHandler answers None. Code
    // that must notice a missing level has to ask the handler.
    EXPECT_EQ(table.monstersData().GetMonsterType(3), MonsterType::Dragon);  // absent
    EXPECT_TRUE(MonstersData::Create(nullptr).data.empty());
    EXPECT_EQ(MonsterHandler(nullptr).StaminaCost(), 2000);
}

TEST_F(MonsterNames, ReportNamesFollowTheSeasonAndTheKingdom) {
    const auto monsters = Configured(
        R"({"newMonsters": {"1": {"staminaCost": 1, "levels": {"1": {"type": 1}}},
                            "2": {"staminaCost": 1, "levels": {"1": {"type": 3}}}}})");
    struct Case {
        SpecialEventType running;
        // An empty optional means there is no report and gives an empty name, while None is a
        // report without an event and gives the plain name.
        std::optional<SpecialEventType> report;
        KingdomType kingdom;
        const char* name;
    };
    // The report's event picks the name, but only while some event is running: a Halloween report
    // gives "Wraith" with nothing running and "Pumpkin Wraith" during Christmas. In the super
    // kingdom the name stays "Ancient Dragon" in both seasons tried.
    const Case cases[] = {
        {SpecialEventType::Christmas, std::nullopt, KingdomType::Normal, ""},  // no report
        {SpecialEventType::None, SpecialEventType::None, KingdomType::Normal, "Wraith"},
        {SpecialEventType::None, SpecialEventType::Halloween, KingdomType::Normal, "Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::Halloween, KingdomType::Normal,
         "Pumpkin Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::Christmas, KingdomType::Normal,
         "Frost Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::None, KingdomType::Normal, "Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::Christmas, KingdomType::Super,
         "Ancient Dragon"},
        {SpecialEventType::None, SpecialEventType::None, KingdomType::Super, "Ancient Dragon"},
    };
    for (const auto& c : cases) {
        SpecialEventHooks::SetRunning(c.running);
        EXPECT_EQ(monsters.GetMonsterNameReport(1, c.kingdom, c.report), c.name) << c.name;
    }
}

TEST_F(MonsterNames, PlainNamesTakeTheReportsEventElseTheRunningOne) {
    const auto monsters = Configured(kNewShape);
    // The reference points into monsters, which therefore has to outlive it.
    const auto& table = *monsters.DefaultMonsters();
    SpecialEventHooks::SetRunning(SpecialEventType::Christmas);
    EXPECT_EQ(table.GetMonsterName(1, SpecialEventType::Halloween), "Pumpkin Wraith");
    // Unlike GetMonsterNameReport, which gives the plain name for a report of None, this lookup
    // falls back to the running event, here Christmas.
    EXPECT_EQ(table.GetMonsterName(1, SpecialEventType::None), "Frost Wraith");
    EXPECT_EQ(table.GetMonsterName(5, std::nullopt), "Ice Dragon");
    SpecialEventHooks::SetRunning(SpecialEventType::None);
    EXPECT_EQ(table.GetMonsterName(5, std::nullopt), "Dragon");
}

}  // namespace
