// The combination search: every candidate a search records, in order, with its totals and
// weight, and the one it picks, for owned and for bought items; the bounds of a search and the
// amounts too large for single precision.
#include "items/ItemsArranger.h"
#include "items/Item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Steps = std::vector<ItemsSearch::Step>;

struct Unit {
    std::int32_t id;
    std::uint32_t quantity;
    std::int32_t count;  // owned count (owned searches)
    std::int32_t price;  // unit price (store searches)
};

// Keeps the order of the rows, which the cases write by descending quantity. Ids go in as decimal
// text and come back as numbers in the steps.
std::vector<std::shared_ptr<Item>> Items(const std::vector<Unit>& units) {
    std::vector<std::shared_ptr<Item>> items;
    for (const Unit& u : units) {
        auto item = std::make_shared<Item>();
        item->Id = std::to_string(u.id);
        item->Quantity = u.quantity;
        item->Amount = u.count;
        item->GoldCost = u.price;
        items.push_back(item);
    }
    return items;
}

// An expected arrangement. Steps hold {id, count} pairs, total sums count x unit quantity, and
// price is the gold spent, which stays 0 in owned searches.
struct Candidate {
    Steps steps;
    std::uint32_t total;
    std::int32_t weight;
    std::uint32_t price;
};

// buy selects the store search; owned searches pass a budget of -1. An empty answer is written as
// no candidates with picked at 0, which then equals candidates.size().
struct Case {
    const char* name;
    std::vector<Unit> units;  // by unit quantity descending
    bool buy;
    std::uint32_t wanted;
    std::int32_t budget;
    std::vector<Candidate> candidates;  // in recording order
    std::size_t picked;                 // index into candidates; candidates.size(): empty answer
};

// Weights of candidates that fall short, worked out in single precision.
constexpr std::int32_t kShortBy500Of1000 = 858993408;  // (2^32 - 500) / 1000 x 200 + 2
// The largest int32, expected when a weight outgrows the type: falling 20 short of 120 gives about
// 2^32 / 120 x 200, or 7.2 billion.
constexpr std::int32_t kSaturated = 2147483647;

// The expected weights follow (total - wanted) / wanted x 200, cut to a whole number, plus the
// units used. For 110 against 105 that is 9 + 2 = 11 with two units and 9 + 11 = 20 with eleven.
// The difference is unsigned, so a shortfall wraps to nearly 2^32 and gives a huge weight. At that
// size single precision drops the few units added: 220 and 100 out of 500 weigh the same, and the
// first one recorded wins.
const std::vector<Case> kCases = {
    {"OneOfEachBeatsElevenSmall", {{1, 100, 5, 0}, {2, 10, 20, 0}}, false, 105, -1,
     {{{{1, 1}, {2, 1}}, 110, 11, 0}, {{{2, 11}}, 110, 20, 0}}, 0},
    {"ThreeSizesFirstLightestWins", {{1, 1000, 10, 0}, {2, 100, 10, 0}, {3, 10, 10, 0}}, false,
     3555, -1,
     {{{{1, 3}, {2, 5}, {3, 6}}, 3560, 14, 0},
      {{{1, 3}, {2, 5}, {3, 10}}, 3600, 20, 0},
      {{{1, 3}, {2, 10}, {3, 10}}, 4100, 53, 0}},
     0},
    {"LargerItemNeverStarted", {{1, 1000, 1, 0}, {2, 100, 20, 0}}, false, 1000, -1,
     {{{{2, 10}}, 1000, 10, 0}}, 0},
    {"OnlyItemAboveWanted", {{1, 1000, 1, 0}}, false, 300, -1, {{{{1, 1}}, 1000, 467, 0}}, 0},
    {"OnlyItemEqualToWanted", {{1, 1000, 1, 0}}, false, 1000, -1, {{{{1, 1}}, 1000, 1, 0}}, 0},
    {"TwoItemsOvershoot", {{1, 600, 1, 0}, {2, 500, 1, 0}}, false, 1000, -1,
     {{{{1, 1}, {2, 1}}, 1100, 22, 0}}, 0},
    {"ShortCandidateStillWins", {{1, 300, 1, 0}, {2, 200, 1, 0}}, false, 1000, -1,
     {{{{1, 1}, {2, 1}}, 500, kShortBy500Of1000, 0}}, 0},
    {"StoreBothShortEqualWeights", {{1, 100, 0, 20}, {2, 10, 0, 5}}, true, 500, 50,
     {{{{1, 2}, {2, 2}}, 220, 1717986816, 50}, {{{2, 10}}, 100, 1717986816, 50}}, 0},
    {"StoreLargerTooDear", {{1, 1000, 0, 100}, {2, 100, 0, 15}}, true, 1000, 100,
     {{{{2, 6}}, 600, 858993408, 90}}, 0},
    {"StoreWeightSaturates", {{1, 50, 0, 10}, {2, 5, 0, 2}}, true, 120, 21,
     {{{{1, 2}}, 100, kSaturated, 20}, {{{2, 10}}, 50, kSaturated, 20}}, 0},
    {"StoreNothingAffordable", {{1, 1000, 0, 100}}, true, 300, 50, {}, 0},
    {"NoItems", {}, false, 300, -1, {}, 0},
};

class ItemsArrangerCases : public ::testing::TestWithParam<Case> {};

TEST_P(ItemsArrangerCases, RecordsAndPicksExactly) {
    const Case& c = GetParam();
    ItemsArranger arranger(Items(c.units), c.buy);
    const ItemsSearch::Arrangement result = arranger.GetArrangement(c.wanted, c.budget);

    // A fatal check, so the loop below cannot index past a list that came out shorter.
    ASSERT_EQ(arranger.arrangements().size(), c.candidates.size());
    for (std::size_t i = 0; i < c.candidates.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = arranger.arrangements()[i];
        const Candidate& want = c.candidates[i];
        EXPECT_EQ(got.Steps, want.steps);
        EXPECT_EQ(got.TotalQuantity, want.total);
        EXPECT_EQ(got.TotalWeight, want.weight);
        EXPECT_EQ(got.TotalPrice, want.price);
    }
    if (c.candidates.empty()) {
        EXPECT_TRUE(result.Steps.empty());
        EXPECT_EQ(result.TotalQuantity, 0u);
        EXPECT_EQ(result.TotalPrice, 0u);
    } else {
        EXPECT_EQ(result.Steps, c.candidates[c.picked].steps);
        EXPECT_EQ(result.TotalQuantity, c.candidates[c.picked].total);
    }
}

INSTANTIATE_TEST_SUITE_P(Search, ItemsArrangerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemsArranger, OneArrangerServesSearchesForOtherAmounts) {
    ItemsArranger arranger(Items({{1, 100, 5, 0}, {2, 10, 20, 0}}), false);
    EXPECT_EQ(arranger.GetArrangement(105, -1).TotalQuantity, 110u);
    // All the stock is 5 x 100 + 20 x 10 = 700, so 1000 cannot be met, and the short answer is
    // returned instead of none.
    const auto again = arranger.GetArrangement(1000, -1);
    EXPECT_EQ(again.TotalQuantity, 700u);  // everything owned, short
    EXPECT_EQ(arranger.GetArrangement(105, -1).Steps, (Steps{{1, 1}, {2, 1}}));
    // Nothing wanted: nothing proposed.
    EXPECT_TRUE(arranger.GetArrangement(0, -1).Steps.empty());
}

TEST(ItemsArranger, EqualCombinationsAreRecordedOnceButStillChecked) {
    ItemsArranger arranger(Items({}), false);
    ItemsSearch::Arrangement a = ItemsSearch::Arrangement{}.AddStep({2, 1}, 0).AddStep({1, 3}, 0);
    ItemsSearch::Arrangement b = ItemsSearch::Arrangement{}.AddStep({1, 1}, 0).AddStep({2, 1}, 0);
    // AddStep returns the arrangement, so the result is assigned back. Id 1 comes in twice here, 1
    // + 2, and must end as the single step {1, 3}.
    b = b.AddStep({1, 2}, 0);
    EXPECT_EQ(a.Steps, (Steps{{1, 3}, {2, 1}}));  // sorted by id, merged per id
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    arranger.GetArrangement(1, -1);  // a search with nothing to record
    const std::int32_t checksBefore = arranger.solveRuns();
    EXPECT_GE(arranger.AddArrangement(a), 0);
    EXPECT_TRUE(arranger.CanContinue());
    // A duplicate yields -1 where a new candidate yields a number from 0 up. The run counter still
    // grows by 2 over the two rounds, though one candidate is stored.
    EXPECT_EQ(arranger.AddArrangement(b), -1);
    EXPECT_TRUE(arranger.CanContinue());
    EXPECT_EQ(arranger.arrangements().size(), 1u);
    EXPECT_EQ(arranger.solveRuns(), checksBefore + 2);
}

TEST(ItemsArranger, StopsAtItsCounts) {
    // Many small items and a large amount: the search ends on its bounds, not on the amount.
    std::vector<Unit> units;
    // Quantities fall from 100,000 to 51,000 and each is owned 10,000 times, 37.75 billion in all,
    // so running out of stock cannot be what ends the search.
    for (int i = 0; i < 50; ++i)
        units.push_back({100 + i, static_cast<std::uint32_t>(100000 - i * 1000), 10000, 0});
    ItemsArranger arranger(Items(units), false);
    const auto result = arranger.GetArrangement(2000000000u, -1);
    EXPECT_FALSE(result.Steps.empty());
    EXPECT_LE(arranger.solveRuns(), 1002);
    EXPECT_LE(arranger.arrangements().size(), 801u);
}

// Floats above 2^24 = 16,777,216 are 2 apart. With a quantity of 1 per unit, the count, the amount
// wanted and the total are one number, so a rounded count would show in both checks.
TEST(ItemsArranger, CountsBeyondSinglePrecisionNeverTakeMoreThanOwned) {
    // 16,777,219 is not a float: it rounds up to 16,777,220, one more than owned and wanted.
    ItemsArranger arranger(Items({{1, 1, 16777219, 0}}), false);
    const auto result = arranger.GetArrangement(16777219u, -1);
    EXPECT_EQ(result.Steps, (Steps{{1, 16777219}}));
    EXPECT_EQ(result.TotalQuantity, 16777219u);
}

TEST(ItemsArranger, IdsThatAreNotNumbersAreLeftOut) {
    auto items = Items({{1, 100, 5, 0}});
    items.front()->Id = "x1";
    ItemsArranger arranger(items, false);
    // The item is missing before a search even runs, so the 5 x 100 owned cannot serve the 100
    // wanted.
    EXPECT_TRUE(arranger.initialItemsState().Empty());
    EXPECT_TRUE(arranger.GetArrangement(100, -1).Steps.empty());
}

}  // namespace
}  // namespace zolt::test
