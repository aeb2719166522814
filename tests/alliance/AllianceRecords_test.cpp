// The alliance records read from server objects: the defaults of missing keys, the country-code
// rules of each record, values outside their fields' ranges, the castle's grid position, and the
// list readers that keep the rest of a list when one element is bad.
#include "alliance/Alliance.h"
#include "alliance/AllianceMember.h"

#include "core/support/ModelFixture.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zolt {
namespace {

using test::ParseJson;

// Feeds small JSON literals to Alliance and AllianceMember and compares the resulting fields with
// what was sent. Single records go through the constructors that take a Json value; lists go
// through the static ReadList functions, which take a pointer. Where logging is part of the
// expectation, a LogCapture is opened first and its lines are counted after the read. The two
// record types treat an empty country code differently, so their cases must not be merged.
TEST(AllianceRecord, ReadsEveryKeyAndKeepsTheDefaultsOfMissingOnes) {
    const Alliance full(ParseJson(R"({"id": "3107", "acronym": "WLF", "name": "Wolves",
        "members_count": 7, "members_power": "9876543210123", "leader_name": "Ragnhild",
        "leader_id": 2000000, "status": "join", "giftLevel": 6, "countryCode": "NO"})"));
    // The id and the power are sent as strings, the other numbers as numbers, and both forms are
    // read. The power 9876543210123 does not fit in 32 bits, so it also checks the width of the
    // field.
    EXPECT_EQ(full.ID, 3107);
    EXPECT_EQ(full.Acronym, "WLF");
    EXPECT_EQ(full.Name, "Wolves");
    EXPECT_EQ(full.Members, 7);
    EXPECT_EQ(full.Power, 9876543210123u);
    EXPECT_EQ(full.Leader, "Ragnhild");
    EXPECT_EQ(full.LeaderId, 2000000);
    EXPECT_EQ(full.Status, "join");
    EXPECT_EQ(full.GiftLevel, 6u);
    EXPECT_EQ(full.CountryCode, "NO");

    const Alliance empty(ParseJson("{}"));
    EXPECT_EQ(empty.ID, 0);
    EXPECT_EQ(empty.Power, 0u);
    EXPECT_EQ(empty.LeaderId, 0);
    EXPECT_EQ(empty.Status, "");
    EXPECT_EQ(empty.CountryCode, "XX");

    // The profile's placeholder.
    const Alliance placeholder(0, "", "", 0, "", 0);
    // The value constructor has to agree with the empty object above: no leader, an empty status
    // and "XX" as the country.
    EXPECT_EQ(placeholder.LeaderId, 0);
    EXPECT_EQ(placeholder.CountryCode, "XX");
    EXPECT_EQ(placeholder.Status, "");
}

TEST(AllianceRecord, CountryCodeAndLeaderIdAsSent) {
    struct Case {
        std::string_view json;
        std::string_view country;
        int leaderId;
    };
    // A null counts as a missing key and leaves the default, "XX" or 0, but an empty country code
    // was really sent and stays empty. The string "42" is read as the number 42.
    const Case cases[] = {
        {R"({})", "XX", 0},
        {R"({"countryCode": ""})", "", 0},
        {R"({"countryCode": "FR", "leader_id": null})", "FR", 0},
        {R"({"countryCode": null, "leader_id": "42"})", "XX", 42},
    };
    for (const Case& c : cases) {
        const Alliance alliance(ParseJson(c.json));
        EXPECT_EQ(alliance.CountryCode, c.country) << c.json;
        EXPECT_EQ(alliance.LeaderId, c.leaderId) << c.json;
    }
}

TEST(AllianceRecord, ValuesOutsideTheirRangeAreClampedAndAPowerThatIsNoWholeNumberKeepsZero) {
    // The capture has to exist before the record is read, because the lines are written during the
    // read.
    engine::LogCapture log;
    const Alliance alliance(ParseJson(R"({"id": 5, "members_power": "12.5", "giftLevel": -3,
                                          "members_count": 9999999999, "name": "Kept"})"));
    // "12.5" is not cut down to 12; a text that is no whole number leaves the default of 0.
    EXPECT_EQ(alliance.Power, 0u);
    EXPECT_EQ(alliance.GiftLevel, 0u);
    // 9999999999 is past the largest 32-bit signed integer, so the field holds that limit instead
    // of a wrapped number.
    EXPECT_EQ(alliance.Members, 2147483647);
    EXPECT_EQ(alliance.ID, 5);
    EXPECT_EQ(alliance.Name, "Kept");
    // Three bad values, three lines: the power, the gift level and the member count. The count is
    // taken before the next record is read, so nothing that one may log is included.
    EXPECT_EQ(log.Lines().size(), 3u);

    const Alliance notAnObject(ParseJson(R"("WLF")"));
    EXPECT_EQ(notAnObject.ID, 0);
    EXPECT_EQ(notAnObject.CountryCode, "XX");
}

TEST(AllianceRecord, TheListKeepsTheServersOrderAndSkipsWhatIsNoAlliance) {
    engine::LogCapture log;
    // Five elements, of which 7 and null are no objects, leave three alliances. The first has a
    // bad gift level and is still kept, since a bad field does not cost the record.
    const engine::Json list =
        ParseJson(R"([{"id": 2, "giftLevel": -1}, 7, null, {"id": 1}, {"id": 3}])");
    const auto alliances = Alliance::ReadList(&list);
    ASSERT_EQ(alliances.size(), 3u);
    // The ids 2, 1, 3 are deliberately unsorted, so a reader that sorted by id would fail here.
    EXPECT_EQ(alliances[0]->ID, 2);
    EXPECT_EQ(alliances[1]->ID, 1);
    EXPECT_EQ(alliances[2]->ID, 3);
    EXPECT_EQ(log.Count("is not an object; skipped"), 2u);

    const engine::Json object = ParseJson(R"({"id": 2})");
    EXPECT_TRUE(Alliance::ReadList(&object).empty());
    EXPECT_TRUE(Alliance::ReadList(nullptr).empty());
    // Only the object is reported. A null pointer, meaning no list at all, gives an empty result
    // without a line, so the count stays at 1.
    EXPECT_EQ(log.Count("not an array"), 1u);
}

TEST(AllianceMemberRecord, ReadsEveryKeyAndPlacesTheCastleOnTheWorldGrid) {
    const AllianceMember member(ParseJson(R"({"power": 1864250, "name": "Tester", "rank": 4,
        "user_id": 1048213, "avatarId": 204, "displayedX": 188, "displayedY": 380, "realK": 33,
        "last_seen": 2, "countryCode": "US", "allianceStatus": "join", "allianceId": 3107,
        "side": 2})"));
    EXPECT_EQ(member.Value, 1864250);
    EXPECT_EQ(member.Name, "Tester");
    // A record read on its own is not highlighted; that mark depends on the player's id, which
    // ReadList receives.
    EXPECT_FALSE(member.IsHighlighted);
    EXPECT_EQ(member.Rank, 4u);
    EXPECT_EQ(member.UserId, 1048213);
    EXPECT_EQ(member.AvatarId, 204);
    EXPECT_EQ(member.DisplayX, 188);
    EXPECT_EQ(member.DisplayY, 380);
    EXPECT_EQ(member.RealK, 33);
    EXPECT_EQ(member.LastSeen, 2);
    EXPECT_EQ(member.CountryCode, "US");
    EXPECT_EQ(member.AllianceStatus, "join");
    EXPECT_EQ(member.AllianceId, 3107);
    EXPECT_EQ(member.Side, 2);
    // Kingdom 33: the second column of the second row.
    EXPECT_EQ(member.Coordinates.x, 188 + 512);
    // Counted from 0 with 32 kingdoms to a row, 33 is column 1 of row 1. A column adds 512 to x
    // and a row adds 1024 to y.
    EXPECT_EQ(member.Coordinates.y, 380 + 1024);
}

TEST(AllianceMemberRecord, CountryCodeAndCoordinates) {
    struct Case {
        std::string_view json;
        // Optional because a missing key stays nullopt, while a null or empty code becomes "XX".
        std::optional<std::string> country;
        float x, y;
    };
    // Kingdom 1 moves x by one column, 5 + 512 = 517, and leaves y alone. A negative kingdom has
    // no place on the grid, so the position is 0, 0 although 5, 6 was sent. Without realK the
    // position is that of kingdom 0.
    const Case cases[] = {
        {R"({"countryCode": "", "displayedX": 5, "displayedY": 6, "realK": 0})", "XX", 5, 6},
        {R"({"countryCode": null, "displayedX": 5, "displayedY": 6, "realK": 1})", "XX", 517, 6},
        {R"({"countryCode": "DE", "displayedX": 5, "displayedY": 6, "realK": -1})", "DE", 0, 0},
        {R"({"displayedX": 5, "displayedY": 6})", std::nullopt, 5, 6},
    };
    for (const Case& c : cases) {
        const AllianceMember member(ParseJson(c.json));
        EXPECT_EQ(member.CountryCode, c.country) << c.json;
        EXPECT_EQ(member.Coordinates.x, c.x) << c.json;
        EXPECT_EQ(member.Coordinates.y, c.y) << c.json;
    }
}

TEST(AllianceMemberRecord, ValueConstructorsLeaveTheCoordinatesAtTheOrigin) {
    // Read from a server object, kingdom 33 with 10, 20 would give 522, 1044. This constructor
    // stores the three numbers but does not work out the position.
    const AllianceMember castle(5000, "Owner", 33, 10, 20, "open", 0, 0);
    EXPECT_EQ(castle.RealK, 33);
    EXPECT_EQ(castle.DisplayX, 10);
    EXPECT_EQ(castle.DisplayY, 20);
    EXPECT_EQ(castle.AllianceStatus, "open");
    EXPECT_EQ(castle.Coordinates.x, 0);
    EXPECT_EQ(castle.Coordinates.y, 0);
    EXPECT_EQ(castle.CountryCode, std::nullopt);

    // The numbers after the name are avatar id, user id and rank, in that order. Different values
    // are used for them so that two swapped arguments show up.
    const AllianceMember player(7, "Ranked", 105, 9, 1, std::string("XX"), "closed", 12, 1);
    EXPECT_EQ(player.AvatarId, 105);
    EXPECT_EQ(player.UserId, 9);
    EXPECT_EQ(player.Rank, 1u);
    EXPECT_EQ(player.AllianceId, 12);
    EXPECT_EQ(player.Side, 1);

    const AllianceMember alliance(99, "Alliance");
    EXPECT_EQ(alliance.Value, 99);
    EXPECT_EQ(alliance.UserId, 0);
}

TEST(AllianceMemberRecord, OutOfRangeValuesAreClampedAndTheRestOfTheListLands) {
    engine::LogCapture log;
    const engine::Json list = ParseJson(R"([
        {"user_id": 1, "power": 5000000000, "rank": -2, "name": "Big"},
        "nobody",
        {"user_id": 7, "power": -5, "rank": 5},
        {"user_id": 3, "power": 12}])");
    // The second argument is the player's own user id, which decides the highlighted row.
    const auto members = AllianceMember::ReadList(&list, 7);
    ASSERT_EQ(members.size(), 3u);
    // The value stops at the unsigned 32-bit limit, 4294967295, and at 0 below, as the -5 of the
    // next row shows.
    EXPECT_EQ(members[0].Value, 4294967295);
    EXPECT_EQ(members[0].Rank, 0u);
    EXPECT_EQ(members[0].Name, "Big");
    // Index 1 is the third element sent: "nobody" was skipped and leaves no gap in the result.
    EXPECT_EQ(members[1].Value, 0);
    EXPECT_EQ(members[1].Rank, 5u);
    EXPECT_EQ(members[2].Value, 12);
    // The player's own row, and only that one.
    EXPECT_FALSE(members[0].IsHighlighted);
    EXPECT_TRUE(members[1].IsHighlighted);
    EXPECT_FALSE(members[2].IsHighlighted);
    // The three are the power 5000000000, the rank -2 and the power -5.
    EXPECT_EQ(log.Count("out of range"), 3u);
    EXPECT_EQ(log.Count("is not an object; skipped"), 1u);

    // Without a player record nobody is highlighted, not even a member without an id.
    const engine::Json noId = ParseJson(R"([{"name": "Anon"}])");
    const auto anonymous = AllianceMember::ReadList(&noId, std::nullopt);
    ASSERT_EQ(anonymous.size(), 1u);
    EXPECT_FALSE(anonymous[0].IsHighlighted);
}

}  // namespace
}  // namespace zolt
