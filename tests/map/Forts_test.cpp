// The fort table of the configuration's "newForts": reading, look-ups that add empty entries,
// and the loot item of a fort rally.
#include "map/FortRallyMemberReward.h"
#include "map/FortsHandler.h"

#include "engine/Json.h"
#include "support/MapJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt {
namespace {

using test::Parse;

// Type 1 has levels 3 and 4, type 3 has one empty level and no stamina cost, and type 2 is absent;
// the tests below rely on these gaps.
constexpr const char* kTable = R"({"1": {"staminaCost": 10, "levels": {"3": {
    "recommendedTroops": {"tier": 2, "amount": 5000}, "allianceGift": 4, "rewards": [101, 102],
    "staminaCost": 15}, "4": {"allianceGift": 1}}}, "3": {"levels": {"1": {}}}})";

// A type and each of its levels have separate stamina costs: 10 for type 1, 15 for its level 3. A
// missing value reads as 0.
TEST(FortsHandlerTest, EachFortTypeKeepsItsLevels) {
    FortsHandler forts(Parse(kTable));
    ASSERT_EQ(forts.forts.size(), 2u);
    EXPECT_EQ(forts.GetDetails(1).StaminaCost, 10);
    EXPECT_EQ(forts.GetDetails(3).StaminaCost, 0);
    const FortLevelDetails& level = forts.GetFortLevelDetails(1, 3);
    EXPECT_EQ(level.RecommendedTroops.Tier, 2);
    EXPECT_EQ(level.RecommendedTroops.Amount, 5000);
    EXPECT_EQ(level.AllianceGiftLevel, 4);
    EXPECT_EQ(level.Rewards, (std::vector<std::int32_t>{101, 102}));
    EXPECT_EQ(level.StaminaCost, 15);
    // No "recommendedTroops": tier and amount 0.
    EXPECT_EQ(forts.GetFortLevelDetails(1, 4).RecommendedTroops.Amount, 0);
    EXPECT_EQ(forts.GetFortLevelDetails(1, 4).AllianceGiftLevel, 1);
    // Type 0 reads as type 1.
    EXPECT_EQ(&forts.GetFortLevelDetails(0, 3), &level);
}

TEST(FortsHandlerTest, MissingTypesAndLevelsGiveEmptyEntriesThatStay) {
    FortsHandler forts(Parse(kTable));
    const FortLevelDetails& missing = forts.GetFortLevelDetails(1, 9);
    EXPECT_EQ(missing.RecommendedTroops.Tier, 0);
    EXPECT_EQ(missing.RecommendedTroops.Amount, 0);
    EXPECT_TRUE(missing.Rewards.empty());
    // The table gives type 1 two levels; the look-up of level 9 added the third.
    EXPECT_EQ(forts.GetDetails(1).Details.size(), 3u);
    EXPECT_EQ(forts.GetFortLevelDetails(2, 1).StaminaCost, 0);
    // Asking for a level of type 2 added the type as well, next to 1 and 3. Code that counts the
    // entries must expect this after a look-up.
    EXPECT_EQ(forts.forts.size(), 3u);
    EXPECT_TRUE(FortsHandler().forts.empty());
}

TEST(FortsHandlerTest, RereadingALevelKeepsOnlyItsStaminaCost) {
    FortLevelDetails level(Parse(R"({"recommendedTroops": {"tier": 2, "amount": 5000},
                                     "rewards": [1], "staminaCost": 15})"));
    // The tier is left out and "rewards" is not a list: both fall back to empty values instead of
    // keeping 2 and [1]. The absent stamina cost alone keeps its 15.
    level.Update(Parse(R"({"recommendedTroops": {"amount": 7}, "rewards": "none"})"));
    EXPECT_EQ(level.RecommendedTroops.Tier, 0);
    EXPECT_EQ(level.RecommendedTroops.Amount, 7);
    EXPECT_TRUE(level.Rewards.empty());
    EXPECT_EQ(level.StaminaCost, 15);

    FortDetails details;
    details.UpdateDetails(Parse(R"({"staminaCost": 3, "levels": {"2": {"allianceGift": 1}}})"));
    details.UpdateDetails(Parse(R"({"levels": {"5": {}}})"));
    // The type behaves differently from its levels: its own stamina cost returns to 0 when absent.
    // The levels are replaced, not merged, so level 2 is gone and only 5 remains.
    EXPECT_EQ(details.StaminaCost, 0);
    ASSERT_EQ(details.Details.size(), 1u);
    EXPECT_TRUE(details.Details.count(5));
}

// A missing amount means one item, not the 0 that absent numbers give in the fort table.
TEST(FortRallyMemberRewardTest, AnItemWithoutAmountIsOne) {
    const FortRallyMemberReward item(Parse(R"({"id": 7})"));
    EXPECT_EQ(item.ItemId, 7);
    EXPECT_EQ(item.ItemAmount, 1);
    const FortRallyMemberReward pair(Parse(R"({"id": 8, "amount": 3})"));
    EXPECT_EQ(pair.ItemAmount, 3);
}

}  // namespace
}  // namespace zolt
