// The troop catalogue's records: a definition from its configuration element, the type table's
// names, reverse lookups and tier research, the troop compositions with their rescaling, the
// training timer's bar text, and the hub's list as the configuration builds it.
#include "city/TrainTroopsTimer.h"
#include "city/Troop.h"
#include "city/TroopTypes.h"
#include "city/TroopsData.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ServerConfiguration.h"
#include "core/support/ModelFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

// The tier limit and the hub's troop list are global state, so they are set before each test and
// undone after it. The limit of 5 lets the name lookups reach all five tiers. GoogleTest builds a
// new fixture for each test, so a test may lower the limit without restoring it.
class TroopRecordsTest : public ModelTest {
protected:
    TroopRecordsTest() { Game::Instance().MaxTroopsTierLevel = 5; }
    ~TroopRecordsTest() override {
        Game::Instance().MaxTroopsTierLevel = 0;
        GameManager::troops.clear();
    }
};

TEST_F(TroopRecordsTest, ADefinitionKeepsItsNumbersAndNamesOnlyTheFourTypes) {
    const Troop pikemen(ParseJson(R"({"type": 1, "tier": 2, "attack": 10, "defense": 12,
        "health": 20, "speed": 120, "realSpeed": 1.25, "upkeep": 2, "power": 3, "load": 10.5,
        "trainRequirements": {"resources": {"food": 50, "wood": 40}, "time": 12},
        "healRequirements": {"resources": {"food": 16}, "time": 4.5}})"));
    EXPECT_EQ(pikemen.Name(), "Pikemen");
    EXPECT_EQ(pikemen.TypeName(), "Infantry");
    EXPECT_EQ(pikemen.Attack(), 10u);
    EXPECT_EQ(pikemen.Defense(), 12u);
    EXPECT_EQ(pikemen.Health(), 20u);
    EXPECT_EQ(pikemen.Speed(), 120u);
    EXPECT_FLOAT_EQ(pikemen.RealSpeed(), 1.25f);
    EXPECT_EQ(pikemen.Upkeep(), 2u);
    EXPECT_EQ(pikemen.Power(), 3u);
    EXPECT_EQ(pikemen.Load(), 10u);  // rounded to nearest, halves to even
    // An assertion that ends the test, since the next line dereferences the optional.
    ASSERT_TRUE(pikemen.ResourcesNeededToTrain());
    EXPECT_EQ(*pikemen.ResourcesNeededToTrain(), ParseJson(R"({"food": 50, "wood": 40})"));
    EXPECT_EQ(pikemen.TimeNeededToTrain(), 12u);
    ASSERT_TRUE(pikemen.ResourcesNeededToHeal());
    // The healing time keeps its fraction, while the training time above is a whole number.
    EXPECT_DOUBLE_EQ(pikemen.TimeNeededToHeal(), 4.5);

    // A fifth type keeps its numbers but has no names.
    const Troop fifth(ParseJson(R"({"type": 5, "tier": 1, "attack": 9, "power": 4})"));
    EXPECT_EQ(fifth.Name(), "");
    EXPECT_EQ(fifth.TypeName(), "");
    EXPECT_EQ(fifth.Attack(), 9u);
    EXPECT_EQ(fifth.Power(), 4u);

    // Missing requirement objects leave their pair empty; a time without resources is kept.
    const Troop bare(ParseJson(R"({"type": 4, "tier": 3, "trainRequirements": {"time": 7}})"));
    EXPECT_EQ(bare.Name(), "Catapult");
    EXPECT_FALSE(bare.ResourcesNeededToTrain());
    EXPECT_EQ(bare.TimeNeededToTrain(), 7u);
    EXPECT_FALSE(bare.ResourcesNeededToHeal());
    EXPECT_EQ(bare.TimeNeededToHeal(), 0);
    // An array has no fields to read. Construction still succeeds, and the type stays 0, which has
    // no name.
    const Troop nothing(ParseJson("[1, 2]"));
    EXPECT_EQ(nothing.Type(), 0u);
    EXPECT_EQ(nothing.Name(), "");
}

TEST_F(TroopRecordsTest, NamesAndTheirReverseLookups) {
    EXPECT_EQ(TroopTypes::GetNameFromTierAndType(3, 3), "Templars");
    EXPECT_EQ(TroopTypes::GetNameFromTierAndType(1, 0), "");
    EXPECT_EQ(TroopTypes::GetNameFromTierAndType(1, 5), "");
    // Slot 0 is an empty placeholder, so a type number from 1 to 4 indexes the table directly.
    EXPECT_EQ(TroopTypes::names()[0], "");
    EXPECT_EQ(TroopTypes::names()[4], "Siege");
    struct Case {
        const char* name;
        int tier, type;
        const char* sprite;
    };
    // A name that isn't found gives tier 0 but type 1, the same type as Footmen. Only the tier
    // tells a miss from a hit. The sprite is built from both numbers, so a miss still yields a
    // sprite name, "troop_tier_0_1".
    for (const Case& c : {Case{"Templars", 3, 3, "troop_tier_3_3"},
                          Case{"Siege Tower", 5, 4, "troop_tier_5_4"},
                          Case{"Footmen", 1, 1, "troop_tier_1_1"},
                          Case{"templars", 0, 1, "troop_tier_0_1"},  // case-sensitive
                          Case{"Nobody", 0, 1, "troop_tier_0_1"}}) {
        EXPECT_EQ(TroopTypes::GetTierFromName(c.name), c.tier) << c.name;
        EXPECT_EQ(TroopTypes::GetTypeFromName(c.name), c.type) << c.name;
        EXPECT_EQ(TroopTypes::GetTroopSpriteFromName(c.name), c.sprite) << c.name;
    }
    // Only the tiers the configuration has are searched.
    Game::Instance().MaxTroopsTierLevel = 2;
    // The limit is inclusive: with 2, Longbowmen in tier 2 are still found, while Templars in tier
    // 3 are not.
    EXPECT_EQ(TroopTypes::GetTierFromName("Templars"), 0);
    EXPECT_EQ(TroopTypes::GetTierFromName("Longbowmen"), 2);
}

TEST_F(TroopRecordsTest, TierResearchOfEachRow) {
    struct Case {
        std::uint32_t tier, type;
        std::int32_t research;
    };
    // -1 stands for no research: tier 1 has none, and neither does a tier or type outside the
    // table. The tier 5 ids for types 1 to 4 are 66, 69, 63 and 70, in no rising order, so one row
    // can't be worked out from its neighbours.
    for (const Case& c : {Case{1, 1, -1}, Case{1, 4, -1}, Case{2, 1, 18}, Case{2, 4, 21},
                          Case{3, 3, 26}, Case{4, 2, 31}, Case{5, 1, 66}, Case{5, 2, 69},
                          Case{5, 3, 63}, Case{5, 4, 70}, Case{6, 1, -1}, Case{2, 0, -1},
                          Case{2, 5, -1}})
        EXPECT_EQ(TroopTypes::UnlockResearch(c.tier, c.type), c.research)
            << c.tier << " " << c.type;
}

// Flattens a composition into one comparable line: each "(tier type count)", then each
// "type:count", then the total. Entries appear in stored order, so the tests that compare this
// text also fix the order. An empty composition reads " | | 0".
std::string Entries(const TroopsData& data) {
    std::string text;
    for (const auto& t : data.troops) text += fmt::format("({} {} {})", t.tier, t.type, t.count);
    text += " |";
    for (const auto& t : data.troopsPerType) text += fmt::format(" {}:{}", t.id, t.count);
    return text + fmt::format(" | {}", data.totalTroopsCount);
}

TEST_F(TroopRecordsTest, CompositionsFromJsonSkipWhatDoesNotParse) {
    struct Case {
        const char* json;
        const char* entries;
    };
    // The outer key is the tier and the inner key the type. A bad key or count drops only its own
    // entry, and a dropped entry adds nothing to the sums. A negative count is kept: 5 - 3 + 4
    // gives the total 6. 4294967296 is too big for a 32-bit tier and 2147483648 for a signed
    // count. "01" parses as 1, but "1 " with its trailing blank does not.
    for (const Case& c : {
             Case{R"({"2": {"1": "100", "x": "5"}, "y": {"1": "7"}, "3": {"4": "abc"}})",
                  "(2 1 100) | 1:100 | 100"},
             Case{R"({"1": {"1": 5, "2": -3}, "2": {"1": 4}})", "(1 1 5)(1 2 -3)(2 1 4) | 1:9 2:-3 | 6"},
             Case{R"({"4294967296": {"1": 1}, "1": {"1": 2147483648, "2": {"a": 1}, "3": 1.5}})",
                  " | | 0"},
             Case{R"({"1": {"1 ": 1, "01": 2}})", "(1 1 2) | 1:2 | 2"},
             Case{"null", " | | 0"},
             Case{"[1, 2]", " | | 0"},
             Case{R"({"1": [5]})", " | | 0"},
         })
        EXPECT_EQ(Entries(TroopsData::Create(ParseJson(c.json))), c.entries) << c.json;
}

TEST_F(TroopRecordsTest, AddingTroopsMergesByTierAndType) {
    TroopsData data;
    // The second call finds tier 2, type 1 again and raises it to 15 instead of adding an entry.
    // Type 1 then sums 15 + 1 = 16 over two tiers, and the total is 16 + 2 = 18.
    data.AddTroop(2, 1, 10).AddTroop(2, 1, 5).AddTroop(3, 1, 1).AddTroop(1, 4, 2);
    EXPECT_EQ(Entries(data), "(2 1 15)(3 1 1)(1 4 2) | 1:16 4:2 | 18");
    // In this list an id is a tier, whereas in `troopsPerType` the id is a type.
    const auto tiers = data.GetTroopTiers(1);
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].id, 2u);
    EXPECT_EQ(tiers[0].count, 15);
    EXPECT_EQ(tiers[1].id, 3u);
    EXPECT_TRUE(data.GetTroopTiers(2).empty());
    // Counts wrap as 32-bit numbers do, never undefined.
    data.AddTroop(1, 4, 2147483647);
    // 2 + 2147483647 is 2147483649, and less 2^32 that is -2147483647.
    EXPECT_EQ(data.troops[2].count, -2147483647);
}

TEST_F(TroopRecordsTest, RescalingAListToANewTotal) {
    struct Case {
        std::vector<std::int32_t> counts;
        std::int32_t total;
        std::vector<std::int32_t> scaled;
    };
    // Shares are cut, not rounded: 98 of 100 scaled to 10 is 9.8 and becomes 9, and 5 of 10 scaled
    // to 3 is 1.5 and becomes 1. The result can exceed the requested total, as the first case
    // shows, so a caller can't rely on an exact sum.
    for (const Case& c : {
             Case{{1, 1, 98}, 10, {1, 1, 9}},  // 0.1 becomes 1 twice; the 11 stays above 10
             Case{{5, 5}, 3, {2, 1}},          // 1 and 1, the 1 left to the first
             Case{{0, 0}, 4, {2, 2}},          // a sum of 0 scales to 0, then the rules share
             Case{{}, 5, {}},
             Case{{3}, 7, {7}},
             Case{{1, 1, 1}, 2, {0, 1, 1}},  // at most what leaves one for each later entry
             Case{{0, 0}, 2000000000, {1000000000, 1000000000}},
         }) {
        std::vector<TroopsData::ToupleHelper> list;
        // Ids start at 10 so that they differ from the positions. The check below then shows that
        // each id stays with its entry and the order is kept.
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            list.push_back({static_cast<std::uint32_t>(10 + i), c.counts[i]});
        const auto result = TroopsData::GetNewListWithCount(list, c.total);
        std::vector<std::int32_t> counts;
        for (std::size_t i = 0; i < result.size(); ++i) {
            counts.push_back(result[i].count);
            EXPECT_EQ(result[i].id, 10 + i);
        }
        EXPECT_EQ(counts, c.scaled) << fmt::format("{} for {}", fmt::join(c.counts, ","), c.total);
    }
    // Counts far from their sum stay within 32 bits and the total is shared out in full.
    const auto wide = TroopsData::GetNewListWithCount({{1, 1000000}, {2, -999999}}, 1000);
    ASSERT_EQ(wide.size(), 2u);
    // Widened to 64 bits so that the addition in the test itself can't overflow.
    EXPECT_EQ(static_cast<std::int64_t>(wide[0].count) + wide[1].count, 1000);
}

TEST_F(TroopRecordsTest, TheTrainingTimersBarText) {
    const TrainTroopsTimer timer(ParseJson(
        R"({"time_left": 60, "real_time": 90, "type": 3, "tier": 2, "amount": 1500})"));
    // The type number 3 is shown by its name from the type table.
    EXPECT_EQ(timer.Description(), "Training 1500 Cavalry Troops");
    EXPECT_EQ(timer.Type(), 3);
    EXPECT_EQ(timer.Tier(), 2);
    EXPECT_EQ(timer.Amount(), 1500u);
    EXPECT_EQ(timer.RealTime(), 90);
    // A lower bound instead of exactly 60, since time may pass between reading the timer and this
    // check.
    EXPECT_GT(timer.TimeLeft(), 58);
    EXPECT_EQ(timer.GetStringType(), "train");
    EXPECT_EQ(timer.GetVideAdStringType(), "train");
    EXPECT_FALSE(timer.isHelpRequested());
    // A type beyond the four has no name; one beyond a byte reads 0.
    EXPECT_EQ(TrainTroopsTimer(ParseJson(R"({"type": 7, "amount": 5})")).Description(),
              "Training 5  Troops");
    // 300 is not wrapped to 300 - 256 = 44; a value that doesn't fit reads as 0.
    EXPECT_EQ(TrainTroopsTimer(ParseJson(R"({"type": 300})")).Type(), 0);
    EXPECT_EQ(TrainTroopsTimer(ParseJson("{}")).Description(), "Training 0  Troops");
}

TEST_F(TroopRecordsTest, TheConfigurationBuildsTheHubsListInOrder) {
    // 20 definitions fill five tiers of four types. 22 add two more in a sixth tier, and the tier
    // limit is still expected to be 5. The second pass also shows that loading replaces the list,
    // since its size is 22 and not 42.
    for (int count : {20, 22}) {
        std::string troops;
        // The attack value is the position in the configuration, so comparing it with the index
        // below proves the order.
        for (int i = 0; i < count; ++i)
            troops += fmt::format("{}{{\"type\": {}, \"tier\": {}, \"attack\": {}}}",
                                  i ? ", " : "", i % 4 + 1, i / 4 + 1, i);
        ServerConfiguration::LoadDataFromConfig(SharedJson(fmt::format(R"({{"troops": [{}]}})", troops)));
        const auto& list = GameManager::troops;
        ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(Game::Instance().MaxTroopsTierLevel, 5);
        for (int i = 0; i < count; ++i) EXPECT_EQ(list[i]->Attack(), static_cast<std::uint32_t>(i));
        // Index 5 has type 5 % 4 + 1 = 2 and tier 5 / 4 + 1 = 2, which is Longbowmen.
        EXPECT_EQ(list[5]->Name(), "Longbowmen");
    }
}

}  // namespace
}  // namespace zolt::test
