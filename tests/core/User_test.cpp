// The player's record: lenient building from the server's "user" object, alliance membership,
// kingdom-local coordinates, avatar sprite rules, titles and the kingdom pass.
#include "core/User.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/KingdomsHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using zolt::KingdomPassData;
using zolt::KingdomsHandler;
using zolt::PlayerSide;
using zolt::User;
using zolt::engine::Json;
using zolt::engine::LogCapture;
using zolt::engine::Vector2;

// EXPECT_TRUE only records a failed parse and lets the helper go on, so the value is moved out
// either way; ASSERT_TRUE can't stand in a function that returns a value.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

User Make(const std::string& text) {
    return User(Parse(text));
}

// The result is dereferenced without a check, so the text must be in the full server form with
// milliseconds and Z, such as "2023-05-01T10:20:30.123Z".
zolt::DateTime Date(const char* text) {
    return *zolt::Utils::GetDateValue(std::string_view(text));
}

// Kingdom 33 shows as 12, kingdom 4 as 2, for one test.
class WithKingdomTable : public ::testing::Test {
protected:
    // The handler is a local that is gone when SetUp returns, yet the tests still see the table:
    // constructing one installs the table in state that outlives the object.
    void SetUp() override {
        KingdomsHandler handler(
            zolt::engine::Share(Parse(R"({"33": {"displayedId": 12}, "4": {"displayedId": 2}})")));
    }
    // Installing a null table in the same way keeps the renumbering of kingdoms 33 and 4 from
    // reaching tests that run later in the process.
    void TearDown() override { KingdomsHandler handler(nullptr); }
};

// The power of 4000000000 lies above the 32-bit signed maximum of 2147483647, so this value also
// checks that the field is unsigned or wider.
TEST(UserTest, ReadsEveryKeyOfTheServerObject) {
    const User u = Make(R"({"id": 42, "x": 700, "y": 1500, "power": 4000000000, "k": 33,
        "countryCode": "IT", "allianceAcronym": "ABC", "allianceRank": 4, "name": "Arthur",
        "side": 2, "avatarId": 205, "allianceId": 9, "source": "google",
        "createdAt": "2023-05-01T10:20:30.123Z", "titles": {"33": 1}})");
    EXPECT_EQ(u.Id(), 42);
    EXPECT_EQ(u.X(), 700);
    EXPECT_EQ(u.Y(), 1500);
    EXPECT_EQ(u.Power(), 4'000'000'000u);
    EXPECT_EQ(u.KingdomId(), 33);
    EXPECT_EQ(u.CountryCode(), "IT");
    EXPECT_EQ(u.AllianceAcronym(), "ABC");
    EXPECT_EQ(u.AllianceRank(), 4);
    EXPECT_EQ(u.Name(), "Arthur");
    EXPECT_EQ(u.PlayerSide(), PlayerSide::South);
    EXPECT_EQ(u.AvatarId(), 205);
    EXPECT_EQ(u.AllianceId(), 9);
    EXPECT_TRUE(u.IsInAlliance());
    EXPECT_FALSE(u.NeverBeenInAlliance());
    EXPECT_EQ(u.Source(), "google");
    EXPECT_EQ(u.CreatedAt(), Date("2023-05-01T10:20:30.123Z"));
    ASSERT_EQ(u.MyWonderTitles().size(), 1u);
    // Initialized tells that the record was built from JSON, not that the JSON held anything: the
    // test with "{}" expects true as well.
    EXPECT_TRUE(u.Initialized());
    EXPECT_FALSE(u.ShowSelectPlayerSide());
    EXPECT_FALSE(u.KingdomPass().IsActive);
}

TEST(UserTest, EveryKeyMissingKeepsTheDefaults) {
    // An array, null or a bare number as the whole document must read like an object without keys.
    for (const char* text : {"{}", "[]", "null", "7"}) {
        const User u = Make(text);
        EXPECT_EQ(u.Id(), 0) << text;
        EXPECT_EQ(u.X(), 0);
        EXPECT_EQ(u.Power(), 0u);
        EXPECT_EQ(u.KingdomId(), 0);
        EXPECT_EQ(u.CountryCode(), "");
        EXPECT_EQ(u.AllianceAcronym(), "");
        EXPECT_EQ(u.AllianceRank(), 0);
        // Name and Source tell "not sent" apart from "sent empty", so absence leaves them without
        // a value, while CountryCode and AllianceAcronym fall back to the empty text.
        EXPECT_FALSE(u.Name().has_value());
        EXPECT_FALSE(u.Source().has_value());
        EXPECT_EQ(u.PlayerSide(), PlayerSide::None);
        EXPECT_EQ(u.AvatarId(), 0);
        EXPECT_EQ(u.AllianceId(), 0);
        EXPECT_TRUE(u.NeverBeenInAlliance());
        EXPECT_EQ(u.CreatedAt(), zolt::kZeroDateTime);
        EXPECT_TRUE(u.MyWonderTitles().empty());
        EXPECT_TRUE(u.Initialized());
        EXPECT_FALSE(u.KingdomPass().IsActive);
        EXPECT_EQ(u.KingdomPass().OriginalKingdomId, 0);
        EXPECT_EQ(u.KingdomPass().ExpireAt, zolt::kZeroDateTime);
        EXPECT_EQ(u.GridPosition(), (Vector2{0, 0}));
    }
}

TEST(UserTest, WrongKindsReadAsTheConversionsGiveThem) {
    // The capture has to exist before Make runs, because the lines in question are written while
    // the record is built.
    LogCapture log;
    const User u = Make(R"({"id": {}, "x": "abc", "y": [1], "power": true, "name": {"a": 1},
        "countryCode": {}, "allianceAcronym": 5, "side": "x", "createdAt": 5, "titles": [1, 2],
        "allianceId": "none", "source": []})");
    EXPECT_EQ(u.Id(), 0);
    EXPECT_EQ(u.X(), 0);
    EXPECT_EQ(u.Y(), 0);
    // The JSON true is not turned into 1.
    EXPECT_EQ(u.Power(), 0u);
    EXPECT_EQ(u.Name(), "");  // sent, as an object: the empty text
    EXPECT_EQ(u.CountryCode(), "");
    // Text fields accept a number and take its written form, so 5 becomes "5", whereas the object
    // sent as countryCode gives the empty text.
    EXPECT_EQ(u.AllianceAcronym(), "5");
    EXPECT_EQ(u.PlayerSide(), PlayerSide::None);
    EXPECT_EQ(u.CreatedAt(), zolt::kZeroDateTime);
    EXPECT_TRUE(u.MyWonderTitles().empty());
    EXPECT_EQ(u.AllianceId(), 0);
    // The key is present, although "none" reads as 0, and its presence is what rules out "never
    // been in an alliance".
    EXPECT_FALSE(u.NeverBeenInAlliance());
    EXPECT_EQ(u.Source(), "");
    // A value of the wrong kind falls back silently; the "out of range" line is kept for real
    // numbers that don't fit.
    EXPECT_EQ(log.Count("out of range"), 0u);
}

TEST(UserTest, NumbersBeyondTheirFieldAreClampedWithOneLineEach) {
    LogCapture log;
    // Five values are too large or too small for their fields: id, x, power, the first title's
    // kingdom and the second title's number. The k of 1e3 is not among them, since it isn't read
    // as a number at all.
    const User u = Make(R"({"id": 3000000000, "x": -3000000000, "power": -5, "k": 1e3,
        "titles": {"99999999999": 4, "7": 5000000000}})");
    EXPECT_EQ(u.Id(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(u.X(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(u.Power(), 0u);
    EXPECT_EQ(u.KingdomId(), 0);  // an exponent is not a number here
    ASSERT_EQ(u.MyWonderTitles().size(), 2u);
    // The kingdom number is an object key, so it is converted from text and clamped like a value.
    // This title stays ahead of kingdom 7, which shows that the list follows the document and
    // isn't sorted by number.
    EXPECT_EQ(u.MyWonderTitles()[0],
              (User::WonderTitle{std::numeric_limits<std::int32_t>::max(), 4}));
    EXPECT_EQ(u.MyWonderTitles()[1],
              (User::WonderTitle{7, std::numeric_limits<std::int32_t>::max()}));
    EXPECT_EQ(log.Count("out of range"), 5u);
}

TEST(UserTest, AllianceIdZeroMeansLeftAndAbsentMeansNever) {
    // A null counts as an absent key. AllianceId is 0 in three of the four rows, so code that must
    // tell "left" from "never joined" has to ask NeverBeenInAlliance.
    const struct {
        const char* text;
        int allianceId;
        bool inAlliance, neverBeen;
    } cases[] = {
        {R"({"id": 7, "allianceId": 0})", 0, false, false},
        {R"({"id": 7})", 0, false, true},
        {R"({"id": 7, "allianceId": null})", 0, false, true},
        {R"({"id": 7, "allianceId": 12})", 12, true, false},
    };
    for (const auto& c : cases) {
        const User u = Make(c.text);
        EXPECT_EQ(u.AllianceId(), c.allianceId) << c.text;
        EXPECT_EQ(u.IsInAlliance(), c.inAlliance) << c.text;
        EXPECT_EQ(u.NeverBeenInAlliance(), c.neverBeen) << c.text;
    }
}

TEST_F(WithKingdomTable, PositionShowsInsideItsKingdomWithTheDisplayedNumber) {
    User u = Make(R"({"x": 700, "y": 1500, "k": 33})");
    // A kingdom spans 512 cells each way and the shown position is the remainder: 700 - 512 = 188
    // and 1500 - 2 * 512 = 476.
    EXPECT_EQ(u.DisplayCoordinates(), (Vector2{188, 476}));
    EXPECT_EQ(u.GridPosition(), (Vector2{700, 1500}));
    EXPECT_EQ(u.DisplayKingdomId(), 12);
    u.SetX(1030);  // moved (a teleport): the shown position follows, the built one stays
    // 1030 - 2 * 512 = 6; only x was set, so y stays 476.
    EXPECT_EQ(u.DisplayCoordinates(), (Vector2{6, 476}));
    EXPECT_EQ(u.GridPosition(), (Vector2{700, 1500}));
    // Kingdom 40 has no row in the table, so it is shown under its real number.
    EXPECT_EQ(Make(R"({"k": 40})").DisplayKingdomId(), 40);
}

TEST(UserTest, AvatarSpritesFollowTheSide) {
    // The hundreds of the avatar id must equal the side for the rest to count as the type: 205 on
    // side 2 gives 5. On a mismatch the type is 1, as for 205 on side 1 or 3 on side 1. The pair 0
    // and 0 matches, so its type is 0.
    const struct {
        int avatarId, side, type;
        const char* own;
    } cases[] = {
        {205, 2, 5, "2_avatar_5"}, {205, 1, 1, "1_avatar_1"}, {103, 1, 3, "1_avatar_3"},
        {3, 1, 1, "1_avatar_1"},   {0, 0, 0, "0_avatar_0"},
    };
    for (const auto& c : cases) {
        // The doubled braces are how fmt writes a literal brace.
        const User u = Make(fmt::format(R"({{"avatarId": {}, "side": {}}})", c.avatarId, c.side));
        EXPECT_EQ(u.GetAvatarType(), c.type) << c.avatarId << "/" << c.side;
        EXPECT_EQ(u.ComputeAvatarSpriteName(), c.own) << c.avatarId << "/" << c.side;
    }
    // The id is side * 100 + type, here 2 * 100 + 3. With the largest 32-bit side the product
    // would overflow, so the result is clamped to the maximum.
    EXPECT_EQ(Make(R"({"side": 2})").ComputeAvatarId(3), 203);
    EXPECT_EQ(Make(R"({"side": 2147483647})").ComputeAvatarId(3),
              std::numeric_limits<std::int32_t>::max());

    // The static overload has no player's side to go by and takes it from the id: 203 is side 2,
    // type 3. Ids below 100 are drawn as side 1, so 7 and 107 share a sprite.
    const struct {
        int avatarId;
        const char* sprite;
    } anyPlayer[] = {
        {0, "1_avatar_0"}, {7, "1_avatar_7"}, {107, "1_avatar_7"}, {203, "2_avatar_3"}};
    for (const auto& c : anyPlayer) EXPECT_EQ(User::ComputeAvatarSpriteName(c.avatarId), c.sprite);
}

TEST(UserTest, TitlesKeepTheirOrderAndMarkTheKing) {
    // Sorting the keys as text would put "12" before "3", so the order checked below would catch
    // it.
    const User u = Make(R"({"k": 3, "titles": {"3": 1, "12": 4}})");
    ASSERT_EQ(u.MyWonderTitles().size(), 2u);
    EXPECT_EQ(u.MyWonderTitles()[0], (User::WonderTitle{3, 1}));
    EXPECT_EQ(u.MyWonderTitles()[1], (User::WonderTitle{12, 4}));
    bool king = false;
    // A player is king when title 1 belongs to the kingdom they are in now; title 1 of another
    // kingdom would not count.
    for (const auto& [kingdom, title] : u.MyWonderTitles())
        king = king || (kingdom == u.KingdomId() && title == 1);
    EXPECT_TRUE(king);
}

TEST(UserTest, CreatedAtIsReadOnlyInTheServerForm) {
    EXPECT_EQ(Make(R"({"createdAt": "2023-05-01T10:20:30.123Z"})").CreatedAt(),
              Date("2023-05-01T10:20:30.123Z"));
    // A date without a time, a time without milliseconds and a null each leave the zero date.
    for (const char* text : {R"({"createdAt": "2023-05-01"})",
                             R"({"createdAt": "2023-05-01T10:20:30Z"})", R"({"createdAt": null})"})
        EXPECT_EQ(Make(text).CreatedAt(), zolt::kZeroDateTime) << text;
}

TEST_F(WithKingdomTable, KingdomPassRedirectsTheOriginalKingdomUntilAnObjectWithoutIt) {
    User u = Make(R"({"k": 33})");
    EXPECT_EQ(u.MyOrOriginalRealKingdom(), 33);
    EXPECT_EQ(u.MyOrOriginalDisplayKingdom(), 12);

    u.SetKingdomPass(Parse(R"({"fromKingdomId": 4, "expireAt": "2030-01-02T03:04:05.000Z"})"));
    EXPECT_TRUE(u.KingdomPass().IsActive);
    EXPECT_EQ(u.KingdomPass().ExpireAt, Date("2030-01-02T03:04:05.000Z"));
    // While the pass is active the "original" kingdom is the one named by fromKingdomId, and the
    // displayed number is looked up for that kingdom: 4 shows as 2.
    EXPECT_EQ(u.MyOrOriginalRealKingdom(), 4);
    EXPECT_EQ(u.MyOrOriginalDisplayKingdom(), 2);
    EXPECT_EQ(u.KingdomId(), 33);

    // The two keys are taken one by one: the new kingdom is stored even though "soon" is no date.
    u.SetKingdomPass(Parse(R"({"fromKingdomId": 5, "expireAt": "soon"})"));
    EXPECT_EQ(u.KingdomPass().OriginalKingdomId, 5);
    EXPECT_EQ(u.KingdomPass().ExpireAt, Date("2030-01-02T03:04:05.000Z"));  // kept

    u.SetKingdomPass(Parse("{}"));
    EXPECT_FALSE(u.KingdomPass().IsActive);
    EXPECT_EQ(u.KingdomPass().OriginalKingdomId, 5);  // kept, unused while inactive
    EXPECT_EQ(u.MyOrOriginalRealKingdom(), 33);
}

// A push builds a fresh record and is handed the old pass, so nothing else is merged: the country
// code and titles that the push leaves out fall back to their defaults.
TEST(UserTest, AUserPushKeepsOnlyTheKingdomPass) {
    User old = Make(R"({"id": 7, "k": 33, "countryCode": "IT", "titles": {"33": 1}})");
    // The presence of fromKingdomId is enough to activate the pass; expireAt may be missing.
    old.SetKingdomPass(Parse(R"({"fromKingdomId": 4})"));
    old.SetShowSelectPlayerSide(true);

    const User pushed(Parse(R"({"id": 7, "k": 34, "power": 10})"), old.KingdomPass());
    EXPECT_TRUE(pushed.KingdomPass().IsActive);
    EXPECT_EQ(pushed.MyOrOriginalRealKingdom(), 4);
    EXPECT_EQ(pushed.KingdomId(), 34);
    EXPECT_EQ(pushed.Power(), 10u);
    EXPECT_EQ(pushed.CountryCode(), "");
    EXPECT_TRUE(pushed.MyWonderTitles().empty());
    EXPECT_FALSE(pushed.ShowSelectPlayerSide());
}

}  // namespace
