// The rally records: the waiting state, the start times, offense and the march slot against the
// player, the merge with a newer message and the start timer's countdown.
#include "marches/Rally.h"
#include "city/Troop.h"
#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Json.h"
#include "marches/RallyMember.h"
#include "marches/StartRallyTimer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;

// A text that fails to parse is reported together with its content, but the test goes on: a
// function that returns a value cannot use the aborting ASSERT macros. The value is moved out in
// both cases.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

// The result is dereferenced directly, so the text must be a date that GetDateValue can read.
DateTime Date(const char* text) {
    return *Utils::GetDateValue(std::string_view(text));
}

// The player 7 of alliance 3.
class RallyTest : public test::EngineTest {
protected:
    RallyTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        // Game is one instance shared by the tests, so the offset starts from zero here, whatever
        // ran before.
        Game::Instance().SetTimeOffset(TimeSpan::zero());
        Game::Instance().User = std::make_shared<User>(Parse(R"({"id": 7, "allianceId": 3})"));
    }
    // The user lives in the shared Game instance and would otherwise still be there for the next
    // test.
    ~RallyTest() override { Game::Instance().User = nullptr; }
};

TEST_F(RallyTest, WaitingForIsNeitherNobodyNorMarching) {
    struct Case {
        int value;
        bool waiting, marching;
    };
    // 0 and 255 are the special values: 0 sets neither flag and 255 means marching without
    // waiting. An ordinary value such as 3 means waiting.
    for (const Case& c : {Case{0, false, false}, Case{255, false, true}, Case{3, true, false}}) {
        const Rally rally(Parse(fmt::format(R"({{"waitingFor": {}}})", c.value)));
        EXPECT_EQ(rally.WaitingForMembers, c.waiting) << c.value;
        EXPECT_EQ(rally.IsMarching(), c.marching) << c.value;
    }
}

TEST_F(RallyTest, TheStartTimerCountsToTheStartByTheServerClock) {
    test::SetTestClock(clock, test::TestClock::Frozen);  // whole seconds on the dot
    auto rally = std::make_shared<Rally>(Parse(R"({"minutes": 15,
        "startAt": "2024-03-01T10:00:00.000Z", "owner": {"id": 7, "allianceId": 3}})"));
    // The record carries no creation time, so it is derived: the start at 10:00 less 15 minutes
    // gives 09:45.
    EXPECT_EQ(rally->InitTime, Date("2024-03-01T09:45:00.000Z"));
    // The message has no id of its own at the top level; the rally takes its owner's.
    EXPECT_EQ(rally->ID, 7u);
    EXPECT_TRUE(rally->IsOffensive);
    EXPECT_TRUE(rally->CountsAsMarch);  // the player's own rally

    // The device is a minute slow; the server clock says 09:58.
    clock.SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        Date("2024-03-01T09:57:00.000Z")));
    // The offset is added to the device clock: 09:57 plus one minute is 09:58, which leaves 120
    // seconds until 10:00.
    Game::Instance().SetTimeOffset(std::chrono::minutes(1));
    const StartRallyTimer timer(rally);
    EXPECT_EQ(timer.TimeLeft(), 120);
    // The full length of the countdown, 15 minutes * 60 = 900 seconds, does not shrink as time
    // passes, unlike TimeLeft.
    EXPECT_EQ(timer.RealTime(), 900);
    EXPECT_EQ(timer.Description(), "Rally starts in");
    // The same timer object is read again, so TimeLeft has to be worked out from the clock at each
    // call: 120 - 20 = 100.
    clock.Advance(20);
    EXPECT_EQ(timer.TimeLeft(), 100);
    Game::Instance().SetTimeOffset(TimeSpan::zero());

    // Without a start date the countdown is long over, not wrapped around.
    EXPECT_LT(StartRallyTimer(std::make_shared<Rally>(Parse(R"({"minutes": 5})"))).TimeLeft(), 0);
}

TEST_F(RallyTest, OffenseAndTheMarchSlotFollowTheOwnerAndTheMembers) {
    struct Case {
        const char* rally;
        bool offensive, counts;
    };
    // Offense needs an owner in the player's alliance, 3. The slot needs offense and the player,
    // 7, among the members (or as the owner, as in the timer test). So membership alone takes no
    // slot when the owner is of alliance 8, or when there is no owner at all.
    const Case cases[] = {
        {R"({"owner": {"id": 40, "allianceId": 3}})", true, false},
        {R"({"owner": {"id": 40, "allianceId": 3}, "members": [{"player": {"id": 7}}]})", true,
         true},
        {R"({"owner": {"id": 40, "allianceId": 8}, "members": [{"player": {"id": 7}}]})", false,
         false},
        {R"({"members": [{"player": {"id": 7}}]})", false, false},
    };
    for (const Case& c : cases) {
        const Rally rally(Parse(c.rally));
        EXPECT_EQ(rally.IsOffensive, c.offensive) << c.rally;
        EXPECT_EQ(rally.CountsAsMarch, c.counts) << c.rally;
    }
}

TEST_F(RallyTest, AMergeKeepsWhatTheNewerMessageLeavesOut) {
    const Rally first(Parse(R"({"troopsRallied": 100, "troopsCapacity": 5000, "minutes": 30,
        "waitingFor": 2, "startAt": "2024-03-01T10:00:00.000Z", "hero": 1,
        "owner": {"id": 40, "name": "Max", "allianceId": 3, "x": 10, "y": 20},
        "target": {"item": {"type": "Fort", "id": 9, "name": "Keep", "level": 4},
                   "coordinates2D": {"x": 300, "y": 400}},
        "members": [{"player": {"id": 41}}, {"player": {"id": 42}}]})"));
    // Fatal on failure, because the lines below dereference the target.
    ASSERT_TRUE(first.Target);
    EXPECT_EQ(first.Target->Type, ReportTargetType::Fort);

    // This constructor takes the older record and a newer, partial message. Fields present in the
    // message replace the old ones, and the rest come from the older record, also inside the
    // nested owner.
    const Rally owner(first,
                      Parse(R"({"owner": {"id": 40, "name": "Maxi"}, "troopsRallied": 900})"));
    EXPECT_EQ(owner.TroopsRallied, 900u);
    EXPECT_EQ(owner.Minutes, 30u);
    EXPECT_EQ(owner.TroopCapacity, 5000u);
    EXPECT_EQ(owner.StartTime, first.StartTime);
    EXPECT_TRUE(owner.WaitingForMembers);
    EXPECT_TRUE(owner.HasHero);
    EXPECT_EQ(owner.Owner->Name, "Maxi");
    // The newer owner object has a name but no x or y, so the place (10, 20) must survive the
    // change of name.
    EXPECT_EQ(owner.Owner->Coordinates, first.Owner->Coordinates);
    EXPECT_EQ(owner.Target->Name, "Keep");
    EXPECT_EQ(owner.Members, first.Members);  // the very same table

    // A target update never changes the type or the level; a members list is all there is now.
    const Rally target(first, Parse(R"({"target": {"item": {"type": "Player", "name": "K2",
        "level": 9}}, "members": [{"player": {"id": 7}}]})"));
    EXPECT_EQ(target.Target->Type, ReportTargetType::Fort);
    EXPECT_EQ(target.Target->TargetLevel, 4);
    EXPECT_EQ(target.Target->Name, "K2");
    // The update has no "coordinates2D", so the target stays at (300, 400) while its name changes.
    EXPECT_EQ(target.Target->Coordinates, first.Target->Coordinates);
    // A new list gets a table of its own instead of being added to the shared one. The merged
    // rally has 1 member and the older record still has its 2.
    EXPECT_NE(target.Members, first.Members);
    EXPECT_EQ(target.Members->size(), 1u);
    // The slot is worked out again after the merge: the owner of alliance 3 comes from the older
    // record, and player 7 from the new members list.
    EXPECT_TRUE(target.CountsAsMarch);
    EXPECT_EQ(first.Members->size(), 2u);
}

TEST_F(RallyTest, AMembersMarchTakesTheSecondDateWhenTheFirstIsNone) {
    const RallyMember member(Parse(R"({"player": {"id": 5, "name": "Zed", "x": 3, "y": 4},
        "troops": {"1": {"1": 100}}, "march": {"id": 8, "realTime": 60, "finishAt": "soon",
        "finishAtDate": "2024-03-01T10:01:00.000Z"}})"));
    EXPECT_EQ(member.ID, 5u);
    ASSERT_TRUE(member.March);
    // "soon" is not a date, so "finishAt" gives nothing and "finishAtDate" is used in its place.
    EXPECT_EQ(member.March->FinishAt, Date("2024-03-01T10:01:00.000Z"));
    // The march's start is derived from its end: 10:01:00 less the real time of 60 seconds is
    // 10:00:00.
    EXPECT_EQ(member.March->InitTime, Date("2024-03-01T10:00:00.000Z"));
    EXPECT_FALSE(member.IsRemoved);
    // Without a "march" object the pointer stays null, so callers have to check it before use.
    EXPECT_FALSE(RallyMember(Parse(R"({"player": {"id": 5}})")).March);
}

// The catalogue of the given (tier, type) kinds.
std::vector<std::shared_ptr<Troop>> Catalogue(std::vector<std::pair<int, int>> kinds) {
    std::vector<std::shared_ptr<Troop>> troops;
    for (const auto& [tier, type] : kinds)
        troops.push_back(
            std::make_shared<Troop>(Parse(fmt::format(R"({{"tier": {}, "type": {}}})", tier, type))));
    return troops;
}

TEST_F(RallyTest, AMembersTroopsCountTheKindsOfTheCatalogue) {
    const RallyMember member(
        Parse(R"({"player": {"id": 5}, "troops": {"1": {"1": 100, "3": 50}, "2": {"2": 10}}})"));
    // The outer key of "troops" is the tier and the inner one the type: 100 for (1, 1), 50 for (1,
    // 3) and 10 for (2, 2) make 160. The kind (5, 4) is in the catalogue but not in the message,
    // and adds 0.
    EXPECT_EQ(member.GetTotalTroops(Catalogue({{1, 1}, {1, 3}, {2, 2}, {5, 4}})), 160u);
    // Kinds the catalogue lacks are not counted.
    EXPECT_EQ(member.GetTotalTroops(Catalogue({{1, 1}})), 100u);
    EXPECT_EQ(RallyMember(Parse(R"({"player": {"id": 5}})")).GetTotalTroops(Catalogue({{1, 1}})),
              0u);
    // Counts the server could send in full add up to the 32-bit maximum, never past it.
    const RallyMember huge(Parse(
        R"({"troops": {"1": {"1": 4294967295, "2": 4294967295}, "2": {"1": 4294967295}}})"));
    // The true sum is three times the maximum. Plain 32-bit addition would wrap around to
    // 4294967293, so the total has to stop at the limit.
    EXPECT_EQ(huge.GetTotalTroops(Catalogue({{1, 1}, {1, 2}, {2, 1}})), 4294967295u);
}

TEST_F(RallyTest, MembersKeepTheOrderTheyJoinedIn) {
    Rally rally(Parse(R"({"owner": {"id": 9, "allianceId": 3}, "members": [
        {"player": {"id": 30}}, {"player": {"id": 10}}, {"player": {"id": 20}}]})"));
    // Collects the ids in the table's own iteration order, which is what this test checks.
    const auto ids = [&] {
        std::vector<std::uint32_t> out;
        for (const auto& [id, member] : *rally.Members) out.push_back(id);
        return out;
    };
    // The ids are deliberately unsorted, so a table ordered by key would give 10, 20, 30 and fail.
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{30, 10, 20}));
    // A new key goes to the end, although 5 is the smallest id.
    rally.Members->insert_or_assign(5, std::make_shared<RallyMember>(Parse(R"({"player": {"id": 5}})")));
    rally.Members->insert_or_assign(10, nullptr);  // a known member keeps its place
    rally.Members->erase(30u);
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{10, 20, 5}));
    // Lookup is checked apart from iteration, since an erased member must be gone from both.
    EXPECT_EQ(rally.Members->count(30), 0u);
}

}  // namespace
}  // namespace zolt
