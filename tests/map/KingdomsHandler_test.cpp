// The world's geometry: real kingdom of a grid position, the position inside its kingdom, the
// displayed id and name from the configuration's kingdom table, the coordinate texts and 1-D
// coordinates, the forest around each wonder and the landmarks' names.
#include "map/KingdomsHandler.h"

#include "core/Game.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/Landmark.h"
#include "map/WarZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using zolt::KingdomsHandler;
using zolt::engine::Json;
using zolt::engine::Vector2;
using zolt::engine::Vector3;

// Installs a kingdom table for one test and empties it afterwards.
class KingdomTable : public ::testing::Test {
protected:
    // Constructing a handler stores the table statically, so it outlives the local object. A
    // failed assertion here returns from this helper only; the calling test goes on.
    void Install(const char* text) {
        auto parsed = Json::Parse(text);
        ASSERT_TRUE(parsed.ok()) << text;
        KingdomsHandler handler(zolt::engine::Share(std::move(parsed.value)));
    }
    // Without this the table would carry over into later tests, some of which expect none to be
    // installed.
    void TearDown() override { KingdomsHandler handler(nullptr); }
};

// A kingdom is 512 columns by 1024 rows, and 32 of them make a row of the world. For (700, 1500)
// the quotients are 1 and 1, so the id is 1 + 32 * 1 = 33, and the remainders (188, 476) are the
// local position. The last tile gives 31 + 32 * 15 = 511.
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
    // Checked at compile time: both names must be one type, not two enums with equal values.
    static_assert(std::is_same_v<KingdomsHandler::KingdomType, zolt::KingdomType>);
    EXPECT_EQ(static_cast<int>(KingdomsHandler::KingdomType::Normal), 1);
    EXPECT_EQ(static_cast<int>(KingdomsHandler::KingdomType::Super), 2);
}

// Converting NaN or an out-of-range float to int is undefined in C++, so the id needs explicit
// handling: NaN gives 0 and huge values stop at the limits of int.
TEST(KingdomsHandlerTest, PositionsFromOutsideTheWorldStayDefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({nan, nan}), 0);
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({3e38f, 3e38f}), std::numeric_limits<int>::max());
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId({-3e38f, -3e38f}), std::numeric_limits<int>::min());
    // The remainder keeps its sign: -1 stays -1 and does not wrap to 511 or 1023.
    EXPECT_EQ(KingdomsHandler::GetKingdomDisplayGridPosition({-1, -1}), (Vector2{-1, -1}));
}

TEST_F(KingdomTable, DisplayedIdComesFromTheEntryOrIsTheRealId) {
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33), 33);  // no table yet
    Install(R"({"33": {"displayedId": 12, "name": "Avalon"}, "5": {"name": "No number"},
                "6": 7, "8": {"displayedId": null}, "9": {"displayedId": "abc"}})");
    // The real id is used when the entry is missing (40, -1), is not an object (6), lacks the
    // number (5) or holds null (8). A text that is no number counts as present and reads 0 (9).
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
    // A null table also replaces the previous one, after which ids are displayed as they are.
    KingdomsHandler cleared(nullptr);
    EXPECT_EQ(KingdomsHandler::Table(), nullptr);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33), 33);
    Install("[1, 2]");  // not an object: no entries
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(1), 1);
}

TEST_F(KingdomTable, CoordinateTextsNameTheDisplayedKingdom) {
    Install(R"({"33": {"displayedId": 12, "name": "Avalon"}, "34": {"displayedId": 12},
                "35": {"name": "No number"}})");
    const Vector2 castle{700, 1500};
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(castle),
              "[S:12  X:188  Y:476]");
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesString(castle), "[X:188  Y:476]");
    EXPECT_EQ(KingdomsHandler::Get3DCoordinatesForChat(castle), "~#12:188:476~");
    // The third component is the displayed kingdom, 12, not the real id 33.
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(castle),
              (Vector3{188, 476, 12}));
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(castle), "Avalon");
    EXPECT_TRUE(KingdomsHandler::IsKingdomDefined(castle));

    // Kingdom 35 has no number, kingdom 36 no entry: the real id stands in.
    const Vector2 unnumbered{1800, 1030};
    // 1800 = 3 * 512 + 264 and 1030 = 1024 + 6, so this is kingdom 3 + 32 = 35 at (264, 6).
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(unnumbered),
              "[S:35  X:264  Y:6]");
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(unnumbered), "No number");
    const Vector2 undefined{2100, 1030};
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(undefined),
              "[S:36  X:52  Y:6]");
    // With no entry there is no name either, so the number is returned as text. `IsKingdomDefined`
    // tells this case from a kingdom that really has a name.
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(undefined), "36");
    EXPECT_FALSE(KingdomsHandler::IsKingdomDefined(undefined));

    // 1-D coordinates, there and back.
    const int packed = 700 + 16384 * 1500;
    // The factor 16384 is the world's width, 32 kingdoms of 512 columns. The result, 24576700,
    // fits an int.
    EXPECT_EQ(KingdomsHandler::GetGridPositionAsInt(castle), packed);
    EXPECT_EQ(KingdomsHandler::GetGridPostionAsVector2(packed), castle);
    EXPECT_EQ(KingdomsHandler::GetDisplayCoordinatesFrom1D(packed), "[S:12  X:188  Y:476]");
}

TEST_F(KingdomTable, TheDisplayedNumberLeadsBackToTheFirstKingdomThatShowsIt) {
    Install(R"({"33": {"displayedId": 12, "name": "Avalon"}, "34": {"displayedId": 12},
                "7": {"name": "No number"}, "x": {"displayedId": 13}})");
    zolt::engine::LogCapture log;
    // Kingdoms 33 and 34 both display 12, so the way back is ambiguous and the earlier entry wins.
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(12), 33);
    // Takes the displayed number, finds real kingdom 33 and adds its origin: (512 + 188, 1024 +
    // 476).
    EXPECT_EQ(KingdomsHandler::GetGridPosition(188, 476, 12), (Vector2{700, 1500}));
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(13), 0);  // a key that is not a number reads 0
    EXPECT_EQ(log.Count("kingdom not found"), 0u);

    // An unknown number gives -1 and one log line. The position lookup then falls back to (0, 0),
    // which is also a valid tile of kingdom 0.
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(99), -1);
    EXPECT_EQ(log.Count("kingdom not found : 99"), 1u);
    EXPECT_EQ(KingdomsHandler::GetGridPosition(188, 476, 99), (Vector2{0, 0}));
    KingdomsHandler cleared(nullptr);
    // Without a table the reverse lookup fails, whereas `GetDisplayKingdomId` returns the id it
    // was given.
    EXPECT_EQ(KingdomsHandler::GetRealKingdomId(12), -1);
}

// One coordinate at the start of a kingdom is enough: 512 is a multiple of 512 and 1024 of 1024.
// The last column and row, as in (511, 1023), do not count.
TEST(KingdomsHandlerTest, BordersAreTheFirstColumnAndRowOfAKingdom) {
    const struct {
        Vector2 grid;
        bool border;
    } cases[] = {{{512, 1023}, true},
                 {{511, 1023}, false},
                 {{700, 1024}, true},
                 {{0, 5}, true},
                 {{700, 1500}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(KingdomsHandler::IsOnKingdomBorder(c.grid), c.border)
            << c.grid.x << "," << c.grid.y;
}

TEST(WarZoneTest, TheForestIsStrictlyInsideTheRadiusAroundTheKingdomsWonder) {
    // The distances below are chosen for this radius, so the test stops if it differs.
    ASSERT_EQ(zolt::Game::Instance().WarZoneRadius, 50);
    EXPECT_EQ(zolt::WarZone::GetCenterDisplayCoordinates(), (Vector2{256, 512}));
    EXPECT_EQ(zolt::WarZone::GetCenterGridCoordinates(0), (Vector2{256, 512}));
    EXPECT_EQ(zolt::WarZone::GetCenterGridCoordinates(33), (Vector2{768, 1536}));
    const struct {
        Vector2 grid;
        bool inForest;
    } cases[] = {
        {{256, 512}, true},  {{305, 512}, true},
        {{306, 512}, false}, {{286, 552}, false},  // exactly 50 away
        {{768, 1500}, true},                       // kingdom 33's own wonder
        {{520, 512}, false},  // kingdom 1: 248 from its wonder, whatever kingdom 0's is
    };
    // (305, 512) is 49 from the centre and inside; (306, 512) is 50 and outside. (286, 552) is off
    // by 30 and 40, a straight-line distance of exactly 50, so measuring each axis separately
    // would wrongly let it in. (768, 1500) is 36 from kingdom 33's centre (768, 1536).
    for (const auto& c : cases)
        EXPECT_EQ(zolt::WarZone::IsTileInForest(c.grid), c.inForest) << c.grid.x << "," << c.grid.y;
}

// Ids count from 1, unlike the table slots, which count from 0. The neighbours 0 and 5 give an
// empty name.
TEST(LandmarkTest, OnlyTheFourLandmarksHaveNames) {
    EXPECT_FALSE(zolt::Landmark::GetLandmarkName(1).empty());
    EXPECT_FALSE(zolt::Landmark::GetLandmarkName(4).empty());
    EXPECT_EQ(zolt::Landmark::GetLandmarkName(5), "");
    EXPECT_EQ(zolt::Landmark::GetLandmarkName(0), "");
}

}  // namespace
