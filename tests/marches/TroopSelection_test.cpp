// The troop selection's plain rules: the march kind of the selected tile, the cap, the troop
// selection object, the excess spread over the other rows, the row names, and the slider and
// typed-amount conversions.
#include "core/support/ModelFixture.h"
#include "map/CastleCacheResource.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/MapCacheResource.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"
#include "marches/TroopSelection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Row = TroopSelection::Row;
using Type = March::Type;

class TroopSelectionTest : public ModelTest {};

TEST_F(TroopSelectionTest, TheSelectedTileDecidesTheKindOfMarch) {
    const auto castle = [](int alliance) {
        return std::make_shared<CastleCacheResource>(ParseJson(
            R"({"x": 5, "y": 6, "allianceId": )" + std::to_string(alliance) + "}"));
    };
    const auto wonder = [](int alliance) {
        return std::make_shared<WonderCacheResource>(
            ParseJson(R"({"x": 5, "y": 6, "allianceId": )" + std::to_string(alliance) + "}"));
    };
    const auto free = std::make_shared<GatherPointCacheResource>(
        ParseJson(R"({"x": 1, "y": 2, "type": 1, "quantity": 50})"));
    const auto gathering = std::make_shared<GatheringCacheResource>(ParseJson(R"({"x": 1, "y": 2})"));
    const auto monster = std::make_shared<MonsterCacheResource>(ParseJson(R"({"x": 1, "y": 2})"));
    const auto fort = std::make_shared<MonsterFortCacheResource>(ParseJson(R"({"x": 1, "y": 2})"));
    const MapCacheResource terrain({3, 3}, {0, 0});

    struct Case {
        const MapCacheResource* tile;
        std::int32_t playerAlliance;
        Type expected;
    };
    const auto ownCastle = castle(7);
    const auto noAllianceCastle = castle(0);
    const auto ownWonder = wonder(7);
    const auto otherWonder = wonder(3);
    const std::vector<Case> cases = {
        {ownCastle.get(), 7, Type::Reinforce},  {ownWonder.get(), 7, Type::Reinforce},
        {ownCastle.get(), 8, Type::Attack},     {otherWonder.get(), 0, Type::Attack},
        {noAllianceCastle.get(), 0, Type::Attack},  // no alliance on either side is no ally
        {free.get(), 7, Type::Gather},
        {gathering.get(), 7, Type::Attack},     {monster.get(), 7, Type::AttackMonster},
        {fort.get(), 7, Type::None},            {&terrain, 7, Type::None},
        {nullptr, 7, Type::None},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(TroopSelection::TypeFromTile(cases[i].tile, cases[i].playerAlliance),
                  cases[i].expected)
            << "case " << i;
}

TEST_F(TroopSelectionTest, TheCapIsTheMarchSizeOrTheSmallerRoomOfTheTarget) {
    EXPECT_EQ(TroopSelection::Cap(1200, 0), 1200u);  // no room given: no limit
    EXPECT_EQ(TroopSelection::Cap(1200, 1199), 1199u);
    EXPECT_EQ(TroopSelection::Cap(1200, 5000), 1200u);
    EXPECT_EQ(TroopSelection::Cap(0, 300), 0u);
    EXPECT_EQ(TroopSelection::Cap(1e12f, 0), 4294967295u);
}

TEST_F(TroopSelectionTest, TheSelectionObjectListsCountedRowsByTierInRowOrder) {
    const std::vector<Row> rows = {{1, 5, 0},  {2, 1, 150}, {1, 3, 40},
                                   {4, 3, 10}, {3, 2, 0},   {1, 1, 0}};
    const auto text = [](const std::vector<Row>& of) { return TroopSelection::SelectedTroops(of).Write(); };
    EXPECT_EQ(text(rows), ParseJson(R"({"1":{"2":150},"3":{"1":40,"4":10}})").Write());
    // Within a tier the rows' own order, not the type's.
    EXPECT_EQ(text({{4, 2, 1}, {1, 2, 2}}), ParseJson(R"({"2":{"4":1,"1":2}})").Write());
    EXPECT_EQ(TroopSelection::SelectedTroops({{1, 1, 0}}).Write(), "{}");
    EXPECT_EQ(TroopSelection::SelectedTroops({}).Write(), "{}");
}

TEST_F(TroopSelectionTest, TheExcessComesEvenlyFromTheOtherRowsTheRemainderFromTheLast) {
    struct Case {
        std::vector<Row> rows;
        std::size_t changed;
        std::uint32_t cap;
        std::vector<std::uint32_t> expected;
    };
    const std::vector<Case> cases = {
        // 111 against 100: 5 each, then the last one more.
        {{{1, 1, 60}, {2, 1, 30}, {3, 1, 21}}, 0, 100, {60, 25, 15}},
        // Within the cap: nothing moves.
        {{{1, 1, 60}, {2, 1, 30}}, 0, 100, {60, 30}},
        // A row too small for its share gives what it has; the others carry the rest.
        {{{1, 1, 90}, {2, 1, 2}, {3, 1, 30}}, 0, 100, {90, 0, 10}},
        // Empty rows and rows of the moved kind are not touched.
        {{{1, 1, 0}, {1, 1, 50}, {1, 1, 20}, {2, 2, 0}, {3, 2, 60}}, 1, 100, {0, 50, 20, 0, 30}},
        // The moved row alone above the cap: its list empties and the spreading ends.
        {{{1, 1, 120}, {2, 1, 5}}, 0, 100, {120, 0}},
        // Nothing else to take from.
        {{{1, 1, 120}}, 0, 100, {120}},
        // An excess of one over three rows: one troop from the last.
        {{{1, 1, 10}, {2, 1, 10}, {3, 1, 10}, {4, 1, 71}}, 3, 100, {10, 10, 9, 71}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<Row> rows = cases[i].rows;
        TroopSelection::SpreadExcess(rows, cases[i].changed, cases[i].cap);
        std::vector<std::uint32_t> counts;
        for (const Row& row : rows) counts.push_back(row.count);
        EXPECT_EQ(counts, cases[i].expected) << "case " << i;
    }
    std::vector<Row> rows = {{1, 1, 200}};
    TroopSelection::SpreadExcess(rows, 3, 100);  // no such row: nothing
    EXPECT_EQ(rows[0].count, 200u);
}

TEST_F(TroopSelectionTest, RowNamesSortTheHighestTierFirst) {
    EXPECT_EQ(TroopSelection::RowName(5, 1), "4_1");
    EXPECT_EQ(TroopSelection::RowName(1, 4), "8_4");
    EXPECT_LT(TroopSelection::RowName(5, 4), TroopSelection::RowName(4, 1));
    EXPECT_LT(TroopSelection::RowName(3, 1), TroopSelection::RowName(3, 2));
}

TEST_F(TroopSelectionTest, SliderSharesRoundHalvesToEven) {
    struct Case {
        std::uint32_t rowMax;
        float share;
        std::uint32_t count;
    };
    for (const Case& c : std::vector<Case>{{5, 0.5f, 2},
                                           {7, 0.5f, 4},
                                           {12000, 1, 12000},
                                           {12000, 0, 0},
                                           {0, 1, 0},
                                           {10, 1.5f, 10},
                                           {10, -1, 0},
                                           {3, TroopSelection::ShareOf(2, 3), 2},
                                           {1000000, TroopSelection::ShareOf(999999, 1000000), 999999}})
        EXPECT_EQ(TroopSelection::CountFromShare(c.rowMax, c.share), c.count)
            << c.rowMax << " x " << c.share;
    EXPECT_EQ(TroopSelection::ShareOf(5, 0), 0.0f);
}

TEST_F(TroopSelectionTest, TypedAmountsAreKeptWithinTheRow) {
    struct Case {
        const char* typed;
        std::optional<std::string> replaced;
    };
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {"500", std::nullopt},
        {"12000", std::nullopt},
        {"50000", "12000"},
        {"99999999999999999999999", "12000"},  // too large for any integer: above the row
        {"0", std::nullopt},
        {"00", "0"},
        {"abc", "0"},
        {"12a", "0"},
        {"1,500", std::nullopt},  // a shown count read back
    };
    for (const Case& c : cases)
        EXPECT_EQ(TroopSelection::CheckTypedCount(c.typed, 12000), c.replaced) << c.typed;

    EXPECT_EQ(TroopSelection::SubmittedShare("", 12000), 1.0f);
    EXPECT_EQ(TroopSelection::SubmittedShare("0", 12000), 1.0f);
    EXPECT_EQ(TroopSelection::SubmittedShare("12000", 12000), 1.0f);
    EXPECT_FLOAT_EQ(TroopSelection::SubmittedShare("1", 3), 0.333333f);
    EXPECT_EQ(TroopSelection::SubmittedShare("5", 0), 0.0f);  // a row of 0 never divides
    EXPECT_EQ(TroopSelection::SubmittedShare("99999999999999999999999", 10), 1.0f);
    EXPECT_EQ(TroopSelection::SubmittedShare("abc", 10), 0.0f);
}

}  // namespace
}  // namespace zolt::test
