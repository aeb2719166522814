// The kingdom geometry the player's record reads: real kingdom of a grid position, the position
// inside its kingdom, and the displayed id from the configuration's kingdom table.
#include "map/KingdomsHandler.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using zolt::KingdomsHandler;
using zolt::engine::Json;
using zolt::engine::Vector2;

// Installs a kingdom table for one test and empties it afterwards.
class KingdomTable : public ::testing::Test {
protected:
    void Install(const char* text) {
        auto parsed = Json::Parse(text);
        ASSERT_TRUE(parsed.ok()) << text;
        KingdomsHandler handler(zolt::engine::Share(std::move(parsed.value)));
    }
    void TearDown() override { KingdomsHandler handler(nullptr); }
};

TEST(KingdomsHandlerTest, GridPositionsFallInTheirKingdomUpToTheLastColumnAndRow) {
    const struct {
        Vector2 grid;
        int kingdom;
        Vector2 local;
    } cases[] = {
        {{0, 0}, 0, {0, 0}},           {{511, 1023}, 0, {511, 1023}},
        {{512, 1023}, 1, {0, 1023}},   {{511, 1024}, 32, {511, 0}},
        {{700, 1500}, 33, {188, 476}}, {{16383, 16383}, 511, {511, 1023}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KingdomsHandler::GetRealKingdomId(c.grid), c.kingdom)
            << c.grid.x << "," << c.grid.y;
        EXPECT_EQ(KingdomsHandler::GetKingdomDisplayGridPosition(c.grid), c.local);
        EXPECT_EQ(KingdomsHandler::GetDisplayGridPosition(c.grid), c.local);
    }
}

TEST(KingdomsHandlerTest, KingdomTypesAreTheMonsterTablesOnes) {
    static_assert(std::is_same_v<KingdomsHandler::KingdomType, zolt::KingdomType>);
    EXPECT_EQ(static_cast<int>(KingdomsHandler::KingdomType::Normal), 1);
    EXPECT_EQ(static_cast<int>(KingdomsHandler::KingdomType::Super), 2);
}

TEST(KingdomsHandlerTest, PositionsFromOutsideTheWorldStayDefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({nan, nan}), 0);
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({3e38f, 3e38f}), std::numeric_limits<int>::max());
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({-3e38f, -3e38f}), std::numeric_limits<int>::min());
    EXPECT_EQ(KingdomsHandler::GetKingdomDisplayGridPosition({-1, -1}), (Vector2{-1, -1}));
}

TEST_F(KingdomTable, DisplayedIdComesFromTheEntryOrIsTheRealId) {
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33), 33);  // no table yet
    Install(R"({"33": {"displayedId": 12, "name": "Avalon"}, "5": {"name": "No number"},
                "6": 7, "8": {"displayedId": null}, "9": {"displayedId": "abc"}})");
    const struct {
        int real, displayed;
    } cases[] = {{33, 12}, {5, 5}, {6, 6}, {8, 8}, {9, 0}, {40, 40}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(c.real), c.displayed) << c.real;
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(Vector2{700, 1500}), 12);
}

TEST_F(KingdomTable, EveryNewHandlerReplacesTheTable) {
    Install(R"({"33": {"displayedId": 12}})");
    Install(R"({"33": {"displayedId": 14}})");
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33), 14);
    KingdomsHandler cleared(nullptr);
    EXPECT_EQ(KingdomsHandler::Table(), nullptr);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33), 33);
    Install("[1, 2]");  // not an object: no entries
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(1), 1);
}

}  // namespace
