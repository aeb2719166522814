// The alliance's management and the answers the server refuses, against the real Pomelo test
// server (tests/server), whose alliance world enforces the ranks' rights; replies the world does
// not give (a plain-text refusal, a success without its list) are scripted on the server. The
// canned player is a rank 4 member of "WLF".
#include "alliance/AllianceRecruitment.h"
#include "alliance/support/AllianceFixture.h"

#include "ui/ScriptLocalization.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using L = ScriptLocalization;

// The canned player is rank 4, so Maelis (3) and Torvald (2) rank below and Osric (4) stands
// level. The kick and rank tests rest on that difference.
constexpr std::int32_t kMaelis = 2000274;       // rank 3
constexpr std::int32_t kOsric = 2000137;        // rank 4
constexpr std::int32_t kTorvald = 2000411;      // rank 2
constexpr std::int32_t kIronFist = 3000000;     // leads "RED"
constexpr std::int32_t kDuke = 3000422;         // has blocked the player
constexpr std::int32_t kKnightRider = 3001055;  // invited, the invitation expired
constexpr std::int32_t kSeraphine = 3001477;    // invited
// The id after this one is an applicant too: the table of answers accepts this one and rejects
// kApplicant + 1.
constexpr std::int32_t kApplicant = 3200000;    // has applied

// Builds the expected toast as "title / text / icon", the form the recorder's ToastLines are
// compared in. The default icon fits the toasts here except the refused join by id, which passes
// "error_icon".
std::string Line(const std::string& title, const std::string& text,
                 std::string_view icon = "advisor_circle") {
    return title + " / " + text + " / " + std::string(icon);
}

class AllianceManagementPomeloServer : public AllianceServerTest {
protected:
    // Expects exactly one toast, returns its line and empties the recorder, so the next call sees
    // only what came after. A failed EXPECT does not stop the test, so the empty check keeps
    // back() off an empty list.
    std::string Take() {
        EXPECT_EQ(recorder->toasts.size(), 1u);
        std::string line = recorder->ToastLines().empty() ? "" : recorder->ToastLines().back();
        recorder->toasts.clear();
        return line;
    }
};

// The player is still in an alliance here, so the world refuses the first, unscripted join by
// itself.
TEST_F(AllianceManagementPomeloServer, AJoinByAcronymShowsTheServersReasonEscaped) {
    struct Case {
        std::string_view scripted;  // empty: the world's own answer
        std::string text;
    };
    // An empty reason and a missing one both give the bare text, without the ": ". In the last
    // case each "[" becomes "[[]", so "[FF0000]closed[-]" is expected as "[[]FF0000]closed[[]-]".
    const Case cases[] = {
        {"", L::JoinAllianceFailed() + ": " + "Player is already in an alliance"},
        {R"({"code": 500, "msg": {"errorMessage": ""}})", L::JoinAllianceFailed()},
        {R"({"code": 500})", L::JoinAllianceFailed()},
        {R"({"code": 500, "msg": {"errorMessage": "[FF0000]closed[-]"}})",
         L::JoinAllianceFailed() + ": [[]FF0000]closed[[]-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.scripted.empty()) Script("city.allianceHandler.join", c.scripted);
        // Cleared for each case because the whole list is compared below: one dialog, no more.
        recorder->dialogs.clear();
        ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(std::string("RED")); }));
        EXPECT_EQ(recorder->dialogs, (std::vector<Dialog>{{L::JoinAlliance(), "", c.text}}));
    }
    // By id the refusal is a toast, whatever the reason.
    ASSERT_TRUE(RunBlocking([&] { hub->JointAlliance(5120); }));
    EXPECT_EQ(Take(), Line(L::JoinAlliance(), L::JoinAllianceFailed(), "error_icon"));
}

TEST_F(AllianceManagementPomeloServer, OutsideAnAllianceTheFetchesBringNone) {
    Leave();
    ASSERT_TRUE(RunBlocking([&] { hub->GetAlliance(); }));
    // Code 500 without "members": an empty list all the same.
    ASSERT_TRUE(RunBlocking([&] { hub->GetAllianceMembers(); }));
    // Being in no alliance is an answer, so the event is raised once with a null alliance. A
    // request that got no answer would raise nothing and leave this list empty.
    ASSERT_EQ(recorder->alliances.size(), 1u);
    EXPECT_FALSE(recorder->alliances[0]);
    ASSERT_EQ(recorder->members.size(), 1u);
    EXPECT_TRUE(recorder->members[0].empty());
    // The join list now holds the player's old alliance too.
    hub->GetJoinAlliances(std::string("wolves"));
    // The join list is fetched without blocking the interface, so the test steps until its event
    // arrives.
    ASSERT_TRUE(Step([&] { return recorder->joinLists.size() == 1; }));
    ASSERT_EQ(Game::Instance().Alliances.size(), 1u);
    // The alliance has 7 members with the player in it, so 6 are left after the leave.
    EXPECT_EQ(Game::Instance().Alliances[0]->Members, 6);
}

TEST_F(AllianceManagementPomeloServer, KicksAndRankChangesFollowTheRanksRights) {
    ASSERT_TRUE(RunBlocking([&] { hub->KickAllianceUser(kMaelis); }));
    // The member id travels as a JSON string, although the call takes a number.
    EXPECT_EQ(LastBody("city.allianceHandler.kick"),
              fmt::format(R"({{"memberId":"{}"}})", kMaelis));
    EXPECT_EQ(recorder->dialogs, (std::vector<Dialog>{{L::Kick(), "", L::KickSuccess()}}));
    // Only a kick that succeeded dims the member; after the refused kick below the list still has
    // this one entry.
    EXPECT_EQ(recorder->dimmedMembers, std::vector<std::int32_t>{kMaelis});
    // Another rank 4 member is beyond a rank 4 player.
    ASSERT_TRUE(RunBlocking([&] { hub->KickAllianceUser(kOsric); }));
    // The dialogs are not cleared between the two kicks, so the refusal is the last entry, behind
    // the success.
    EXPECT_EQ(recorder->dialogs.back(), (Dialog{L::Kick(), "", L::KickFailed()}));
    EXPECT_EQ(recorder->dimmedMembers.size(), 1u);

    std::vector<bool> answers;
    const auto answer = [&](bool success) { answers.push_back(success); };
    // Torvald goes from 2 to 3, still below the player's own rank 4, and the world allows it.
    ASSERT_TRUE(RunBlocking([&] { hub->SetAllianceUserRank(kTorvald, 3, answer); }));
    EXPECT_EQ(LastBody("city.allianceHandler.setUserRank"),
              fmt::format(R"({{"memberId":"{}","newRank":"3"}})", kTorvald));
    // Refused: the new rank would equal the player's own.
    ASSERT_TRUE(RunBlocking([&] { hub->SetAllianceUserRank(kTorvald, 4, answer); }));
    // Refused although the new rank is low enough, because Osric already holds the player's rank.
    ASSERT_TRUE(RunBlocking([&] { hub->SetAllianceUserRank(kOsric, 3, answer); }));
    // Taking Torvald from 3 back to 2 is refused by script, so the callback's false here comes
    // from the reply's code alone.
    Script("city.allianceHandler.setUserRank", R"({"code": 500})");
    ASSERT_TRUE(RunBlocking([&] { hub->SetAllianceUserRank(kTorvald, 2, answer); }));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));

    ASSERT_TRUE(RunBlocking([&] { hub->GetAllianceMembers(); }));
    ASSERT_EQ(recorder->members.size(), 1u);
    std::map<std::int32_t, std::uint32_t> ranks;
    // Indexed by id to compare the world's state with the answers: Maelis must be gone, and
    // Torvald must have kept rank 3 through the two refusals that followed.
    for (const AllianceMember& m : recorder->members[0]) ranks[m.UserId] = m.Rank;
    EXPECT_FALSE(ranks.contains(kMaelis));
    EXPECT_EQ(ranks[kTorvald], 3u);

    // The recruitment status: the reply is not examined; the next fetch shows it.
    hub->StartRoutine(SetAllianceStatusRoutine("closed"));
    // The routine hands back no result, so its end is seen by every block having been matched by
    // an unblock.
    ASSERT_TRUE(Step([&] { return recorder->blocks == recorder->unblocks; }));
    EXPECT_EQ(LastBody("city.allianceHandler.setStatus"), R"({"status":"closed"})");
    ASSERT_TRUE(RunBlocking([&] { hub->GetAlliance(); }));
    // The alliance may be null, as it is outside an alliance, so this must stop the test before
    // Status is read.
    ASSERT_TRUE(recorder->alliances.back());
    EXPECT_EQ(recorder->alliances.back()->Status, "closed");
}

TEST_F(AllianceManagementPomeloServer, TheInvitationsAndApplicationsLists) {
    hub->GetAllianceInvites();
    ASSERT_TRUE(Step([&] { return recorder->invites.size() == 1; }));
    // Invitations and applications arrive through the same event and are recorded as JSON text in
    // order of arrival, so the index tells which fetch an entry belongs to.
    const engine::Json invites = ParseJson(recorder->invites[0]);
    ASSERT_TRUE(invites.IsArray());
    ASSERT_EQ(invites.Size(), 2u);
    const engine::Json& first = invites.Elements()[0];
    EXPECT_EQ(GetField<std::int32_t>(first, "id"), kSeraphine);
    EXPECT_EQ(GetField<std::string>(first, "alliance_member_name"), "Osric");
    EXPECT_EQ(GetField<std::int32_t>(first, "alliance_member_id"), kOsric);
    EXPECT_TRUE(first.Has("expireAt"));
    EXPECT_TRUE(first.Has("coordinates"));
    hub->GetAllianceApplications();
    ASSERT_TRUE(Step([&] { return recorder->invites.size() == 2; }));
    const engine::Json applications = ParseJson(recorder->invites[1]);
    ASSERT_EQ(applications.Size(), 20u);  // the list is full
    // An application has no inviter, so its entries lack the fields that the invitations above
    // carry.
    EXPECT_FALSE(applications.Elements()[0].Has("alliance_member_name"));

    // A success without the list raises nothing: the window keeps its rows. A refusal empties
    // it. The applications fetch behind it shows that the first one has been answered.
    Script("city.allianceHandler.invites", R"({"code": 200, "msg": {}})");
    hub->GetAllianceInvites();
    hub->GetAllianceApplications();
    // Two fetches, but one new entry: had the invitations reply raised its event, the third entry
    // would be that one and not the 20 applications checked below.
    ASSERT_TRUE(Step([&] { return recorder->invites.size() == 3; }));
    EXPECT_EQ(ParseJson(recorder->invites[2]).Size(), 20u);
    Script("city.allianceHandler.applications", R"({"code": 500, "msg": "no"})");
    hub->GetAllianceApplications();
    ASSERT_TRUE(Step([&] { return recorder->invites.size() == 4; }));
    // A refusal is passed on as an empty object and not as an empty array, which lets the window
    // tell a failed fetch from a list with no entries.
    EXPECT_EQ(recorder->invites[3], "{}");
    // None of the list fetches in this test blocks the interface.
    EXPECT_EQ(recorder->blocks, 0);
}

TEST_F(AllianceManagementPomeloServer, TheAlliancesAnswersToPlayers) {
    struct Case {
        std::string action;
        std::int32_t userId;
        std::string_view scripted;  // empty: the world's own answer
        // Whether the recorder reports the invitations window as shown while the action runs; in
        // these cases only "invite" depends on it.
        bool windowShown;
        std::string toast;          // empty: none
        std::vector<bool> reloads;  // the invitations window's modes, in order
    };
    const std::string listFull =
        Line(L::AllianceInviteErrorListFullTitle(), L::AllianceInviteErrorListFullText());
    const std::string applicationError = Line(L::AllianceAcceptApplicationGenericErrorTitle(),
                                              L::AllianceAcceptApplicationGenericErrorText());
    // The rows share one world, so their order matters: the accept makes the later reject of the
    // same applicant fail, and the first cancel makes the second fail. An invite reloads the
    // window only when it is shown, while accept, reject and cancel reload it after success and
    // refusal alike, in mode false for applications and true for invitations. The full-list reason
    // is recognised both as plain text and inside "errorMessage", and "alliance invitation list"
    // must not be confused with "alliance list".
    const Case cases[] = {
        {"invite",
         kSeraphine,
         "",
         false,
         Line(L::AllianceInviteSuccessfulTitle(), L::AllianceInviteSuccessfulText()),
         {}},
        {"invite",
         kDuke,
         "",
         true,
         Line(L::AllianceInviteErrorBlockedTitle(), L::AllianceInviteErrorBlockedText()),
         {true}},
        {"invite",
         kIronFist,
         "",
         false,
         Line(L::AllianceInviteGenericErrorTitle(), L::AllianceInviteGenericErrorText()),
         {}},
        {"invite",
         kKnightRider,
         R"({"code": 500, "msg": "invite fail due to alliance invitation list is already full"})",
         false,
         listFull,
         {}},
        {"invite",
         kKnightRider,
         R"({"code": 500, "msg": {"errorMessage": "invite fail due to alliance invitation list is already full"}})",
         true,
         listFull,
         {true}},
        {"invite",
         kKnightRider,
         R"({"code": 500, "msg": {"errorMessage": "invite fail due to alliance list is already full"}})",
         false,
         Line(L::AllianceMaximumMembersReachedTitle(), L::AllianceMaximumMembersReachedText()),
         {}},
        {"accept", kApplicant, "", false, "", {false}},
        {"reject", kApplicant + 1, "", false, "", {false}},
        {"reject", kApplicant, "", false, applicationError, {false}},  // answered already
        {"cancel", kSeraphine, "", false, "", {true}},
        {"cancel", kSeraphine, "", true, applicationError, {true}},
        {"promote", kSeraphine, "", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.action, c.userId, c.scripted));
        // A scripted reply serves one request: the unscripted rows after these get the world's own
        // answer on the same route.
        if (!c.scripted.empty()) Script("city.allianceHandler.allianceManagement", c.scripted);
        recorder->invitesWindowShown = c.windowShown;
        recorder->invitesWindowReloads.clear();
        ASSERT_TRUE(RunBlocking([&] { hub->AllianceMemberActions(c.action, c.userId); }));
        // The whole list is compared, so a row without a toast also proves that none was shown.
        EXPECT_EQ(recorder->ToastLines(),
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(recorder->invitesWindowReloads, c.reloads);
        recorder->toasts.clear();
    }
    // The last row's action is sent to the server as given, though its answer leads to no toast
    // and no reload.
    EXPECT_EQ(LastBody("city.allianceHandler.allianceManagement"),
              fmt::format(R"({{"action":"promote","userId":"{}"}})", kSeraphine));
    // The accepted applicant is a member now.
    ASSERT_TRUE(RunBlocking([&] { hub->GetAlliance(); }));
    // The 7 members from before plus the accepted applicant; the invitations and the rejection add
    // nobody.
    EXPECT_EQ(recorder->alliances.back()->Members, 8);
}

TEST_F(AllianceManagementPomeloServer, ThePlayersAnswersToAlliances) {
    OpenWindow();
    const std::string alreadyIn = Line(L::AllianceInvitationAlreayInAllianceErrorTitle(),
                                       L::AllianceInvitationAlreayInAllianceErrorText());
    // The player is still a member, so applying and accepting are both refused with the same
    // toast. Alliance 5340 is used again after the leave, where the same application succeeds.
    ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions("apply", 5340); }));
    EXPECT_EQ(Take(), alreadyIn);
    ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions("accept", 5120); }));
    EXPECT_EQ(Take(), alreadyIn);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());  // a refusal stays

    Leave();
    // Take expects a single toast, so whatever the leave showed must be dropped first.
    recorder->toasts.clear();
    OpenWindow();
    struct Case {
        std::string action;
        std::int32_t allianceId;
        std::string toast;
    };
    // The same action can be refused with different toasts: 5230 has a full application list,
    // while 4410 gives the general error. A refused "reject" has its own text, about the
    // invitation.
    const Case refusals[] = {
        {"apply", 5230,
         Line(L::AllianceApplicationListFullErrorTitle(),
              L::AllianceApplicationListFullErrorText())},
        {"apply", 4410,
         Line(L::AllianceApplicationGenericErrorTitle(), L::AllianceApplicationGenericErrorText())},
        {"reject", 4410,
         Line(L::AllianceInvitationGenericErrorTitle(), L::AllianceInvitationGenericErrorText())},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.action + " " + std::to_string(c.allianceId));
        ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions(c.action, c.allianceId); }));
        EXPECT_EQ(Take(), c.toast);
    }
    // After all three refusals the window opened above is still the current one.
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());

    // A success goes back a window; an application changes no membership yet.
    ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions("apply", 5340); }));
    EXPECT_EQ(Take(), Line(L::AllianceApplicationSuccessfulTitle(),
                           L::AllianceApplicationSuccessfulText()));
    // Only this success unwinds the window; Take has already emptied the toasts, so the check
    // after the decline below covers the decline alone.
    EXPECT_TRUE(WindowsUnwound());
    EXPECT_EQ(Player().AllianceId(), 0);
    // Declining an invitation shows nothing.
    ASSERT_TRUE(RunBlocking([&] { hub->PlayerAllianceActions("reject", 5120); }));
    EXPECT_TRUE(recorder->toasts.empty());
    EXPECT_TRUE(recorder->dialogs.empty());
}

}  // namespace
}  // namespace zolt::test
