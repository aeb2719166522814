// One member's share of a battle or fort report.
#include "comms/RallyMemberReport.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;

// Checks how one JSON object becomes a RallyMemberReport and how RallyMemberReports gathers
// several into a side. Each test parses a literal through Parse, hands the node and a separately
// given acronym to the record, and compares the fields. Troop objects are read back through the
// static TroopCount, outer key first, then inner key. Parse uses EXPECT because ASSERT needs a
// void function, so text that fails to parse is reported and the test carries on.
Json Parse(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

TEST(RallyMemberReportTest, ReadsEveryFieldAndKeepsTheGivenAcronym) {
    const Json node = Parse(R"({"troopsCount": 120, "troopsLostPower": 40, "troopsLostUpkeep": 3,
        "troopsLostAmount": 20, "troopsKilledBy": 7, "troopsInjuredBy": 5, "xpEarned": 300,
        "xpBonus": 30, "troops": {"2": {"1": 50, "3": 70}}, "troopsKilled": {"2": {"1": 10}},
        "troopsRemaining": {"2": {"1": 40, "3": 70}}, "player": {"id": 17, "name": "Rowan"},
        "loot": {"items": [{"id": 301, "amount": 2}, {"id": 302}]}})");
    const RallyMemberReport m(node, "<ABC>");
    EXPECT_EQ(m.TroopsCount, 120u);
    EXPECT_EQ(m.LostPower, 40u);
    EXPECT_EQ(m.LostUpkeep, 3u);
    EXPECT_EQ(m.TroopsLost, 20u);
    EXPECT_EQ(m.TroopsKilledBy, 7u);
    EXPECT_EQ(m.TroopsInjuredBy, 5u);
    EXPECT_EQ(m.XpEarned, 300u);
    EXPECT_EQ(m.XpBonus, 30u);
    EXPECT_EQ(m.ID, 17u);
    EXPECT_EQ(m.Name, "Rowan");
    EXPECT_EQ(m.AllianceAcronym, "<ABC>");
    // ASSERT stops the test here on a wrong size, since the next lines index both elements.
    ASSERT_EQ(m.LootItems.size(), 2u);
    EXPECT_EQ(m.LootItems[0].ItemId, 301);
    EXPECT_EQ(m.LootItems[0].ItemAmount, 2);
    EXPECT_EQ(m.LootItems[1].ItemId, 302);
    EXPECT_EQ(m.LootItems[1].ItemAmount, 1);  // a loot item without an amount counts one
    // Outer key "2" holds {"1": 50, "3": 70}, so the arguments 2 and 3 pick 70.
    EXPECT_EQ(RallyMemberReport::TroopCount(m.Troops, 2, 3), 70u);
    EXPECT_EQ(RallyMemberReport::TroopCount(m.TroopsKilledObject, 2, 1), 10u);
    EXPECT_EQ(RallyMemberReport::TroopCount(m.TroopsSurvivedObject, 2, 1), 40u);
    // Tiers or types the object lacks read 0.
    EXPECT_EQ(RallyMemberReport::TroopCount(m.TroopsKilledObject, 2, 3), 0u);
    // Here the outer key "1" itself is absent, where the check before lacks just the inner key.
    EXPECT_EQ(RallyMemberReport::TroopCount(m.Troops, 1, 1), 0u);
}

TEST(RallyMemberReportTest, MissingOrMisshapenKeysKeepTheDefaults) {
    for (const char* text : {
             R"({})",
             R"({"player": "Rowan", "troops": [1, 2], "troopsKilled": 5, "loot": {"items": {}}})",
             R"({"player": [], "troopsRemaining": "x", "loot": []})",
         }) {
        SCOPED_TRACE(text);
        const RallyMemberReport m(Parse(text), "");
        EXPECT_EQ(m.TroopsCount, 0u);
        EXPECT_EQ(m.TroopsKilledBy, 0u);
        EXPECT_EQ(m.ID, 0u);
        EXPECT_TRUE(m.Name.empty());
        EXPECT_TRUE(m.AllianceAcronym.empty());
        // A troop value that is not an object leaves the pointer null, so an array or a number
        // reads like a missing key. TroopCount must therefore accept null and give 0.
        EXPECT_EQ(m.Troops, nullptr);
        EXPECT_EQ(m.TroopsKilledObject, nullptr);
        EXPECT_EQ(m.TroopsSurvivedObject, nullptr);
        EXPECT_TRUE(m.LootItems.empty());
        EXPECT_EQ(RallyMemberReport::TroopCount(m.Troops, 1, 1), 0u);
    }
}

TEST(RallyMemberReportTest, CountsOutOfRangeAreClamped) {
    // The parsed node is a temporary that ends with this statement, so the troop counts read
    // further down must not depend on it staying alive.
    const RallyMemberReport m(
        Parse(R"({"troopsCount": -4, "troopsLostPower": 99999999999, "player": {"id": -1},
                  "troops": {"1": {"1": 99999999999, "2": -3}}})"),
        "");
    EXPECT_EQ(m.TroopsCount, 0u);
    // 99999999999 exceeds 4294967295, the largest 32-bit unsigned value, and must stop there
    // instead of wrapping round. Negative numbers stop at 0.
    EXPECT_EQ(m.LostPower, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(m.ID, 0u);
    EXPECT_EQ(RallyMemberReport::TroopCount(m.Troops, 1, 1),
              std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(RallyMemberReport::TroopCount(m.Troops, 1, 2), 0u);
}

TEST(RallyMemberReportTest, ASideKeepsTheListedOrderAndOneRowPerId) {
    RallyMemberReports side;
    // Ids arrive as 9, 3, 9 and then a bare string. Keeping 9 before 3 shows that rows are not
    // sorted by id.
    side.AddAll(Parse(R"([{"player": {"id": 9, "name": "A"}}, {"player": {"id": 3, "name": "B"}},
                          {"player": {"id": 9, "name": "C"}}, "junk"])"),
                "<X>");
    side.AddAll(Parse(R"({"player": {"id": 4}})"), "");  // not an array: nothing
    std::vector<std::string> names;
    for (const RallyMemberReport& m : side) names.push_back(m.Name);
    // The repeated id keeps the first; a non-object element is a member of id 0.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", ""}));
    EXPECT_TRUE(side.Contains(3));
    EXPECT_FALSE(side.Contains(4));
    ASSERT_NE(side.Find(9), nullptr);
    EXPECT_EQ(side.Find(9)->AllianceAcronym, "<X>");
}

}  // namespace
}  // namespace zolt
