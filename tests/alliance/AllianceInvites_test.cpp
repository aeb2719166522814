// The alliance's invitations window and recruitment choice on the built game scene, without a
// server (requests end with code 0): the list's header, counter and empty states, the rows of
// invitations and applications (texts, buttons, castle position, the expiry countdown, bad
// values), the hub's reload slots, and which recruitment toggle changes send a status.
#include "alliance/Alliance.h"
#include "alliance/AllianceHooks.h"
#include "alliance/UIAllianceInvitesListItem.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIAllianceRecruitment.h"
#include "alliance/UIManageAllianceInvitesWindow.h"
#include "alliance/UIManageAllianceWindow.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// A castle at world grid (600, 1030): kingdom 33 (no kingdom table), (88, 6) inside it.
constexpr int kCastle = 600 + 16384 * 1030;

class AllianceInvitesTest : public PushTest {
protected:
    AllianceInvitesTest() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "allianceId": 3107, "allianceRank": 4})"));
        HubHooks::BlockUI = [this] { ++blocks; };
    }
    ~AllianceInvitesTest() override { UIAllianceProfile::selectedAlliance = nullptr; }

    UIManageAllianceInvitesWindow& Invites() { return *hub->uiScripts->uiAllianceInvites; }
    UIManageAllianceWindow& Management() { return *hub->uiScripts->uiManageAllianceWindow; }
    // Opens the list in a mode from the management window and hands it a list.
    void ShowList(bool invites, std::string_view list) {
        if (invites)
            Management().OpenSentInvitesWindow();
        else
            Management().OpenApplicantsWindow();
        Step(2);
        GameManager::UpdateAllianceInvites.Raise(ParseJson(list));
        Step();
    }
    std::size_t RowCount() { return Invites().grid->gameObject().childCount(); }
    UIAllianceInvitesListItem& Row(std::size_t i) {
        return *Invites().grid->gameObject().GetChild(i)->GetComponent<UIAllianceInvitesListItem>();
    }
    static std::string Invitation(std::string_view expireAt, int coordinates = kCastle) {
        return fmt::format(
            R"({{"id": 77, "name": "Os[b]ric", "power": 1234567, "troopsDestroyed": 4200,
                "coordinates": {}, "alliance_member_id": 5, "alliance_member_name": "Lead[i]",
                "expireAt": {}}})",
            coordinates, expireAt);
    }
    static std::string Applications(int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i)
            list += fmt::format(R"({}{{"id": {}, "name": "P{}", "power": 10, "troopsDestroyed": 0,
                                   "coordinates": 5}})",
                                i ? ", " : "", 100 + i, i);
        return list + "]";
    }

    int blocks = 0;
};

TEST_F(AllianceInvitesTest, HeaderCounterAndEmptyStatesFollowTheList) {
    struct Case {
        bool invites;
        std::string list;
        bool header, noEntries;
        std::string counter, noEntriesText;
        std::size_t rows;
    } cases[] = {
        {false, Applications(20), true, false, L::AllianceApplicationsCounter() + " 20/20", "", 20},
        {true, "[" + Invitation(R"("2030-01-01T01:00:00.000Z")") + "]", true, false,
         L::AllianceInvitesCounter() + " 1/20", "", 1},
        {true, "[]", false, true, "", L::NoInvites(), 0},
        {false, "[]", false, true, "", L::NoApplications(), 0},
        // A failed fetch: the empty state, its text left as it was.
        {true, "{}", false, true, "", "unchanged", 0},
    };
    for (const Case& c : cases) {
        Invites().counterLabel->SetText("");
        Invites().noEntriesLabel->SetText(c.noEntriesText == "unchanged" ? "unchanged" : "");
        ShowList(c.invites, c.list);
        SCOPED_TRACE(c.list.substr(0, 40));
        EXPECT_TRUE(Invites().gameObject().activeInHierarchy());
        EXPECT_EQ(Invites().isInvitesWindow, c.invites);
        EXPECT_EQ(Invites().header->activeSelf(), c.header);
        EXPECT_EQ(Invites().noEntriesContainer->activeSelf(), c.noEntries);
        EXPECT_EQ(Invites().counterLabel->text(), c.counter);
        EXPECT_EQ(Invites().noEntriesLabel->text(), c.noEntriesText);
        EXPECT_EQ(RowCount(), c.rows);
    }
    EXPECT_EQ(Management().subWindowTitle->text(), "Sent Invitations");
    // A list adds to the rows; the hub's reload (`Set`) clears them and asks again.
    GameManager::UpdateAllianceInvites.Raise(ParseJson(Applications(2)));
    GameManager::UpdateAllianceInvites.Raise(ParseJson(Applications(3)));
    Step();
    EXPECT_EQ(RowCount(), 5u);
    ASSERT_TRUE(AllianceHooks::IsManageAllianceInvitesWindowShown());
    AllianceHooks::ManageAllianceInvitesWindowSet(false);
    EXPECT_EQ(RowCount(), 0u);
    EXPECT_FALSE(Invites().isInvitesWindow);
    EXPECT_TRUE(log.Contains("Request to city.allianceHandler.applications not sent"));
    // Hidden, the window ignores lists and its empty notice goes.
    Invites().gameObject().SetActive(false);
    Step();
    EXPECT_FALSE(Invites().noEntriesContainer->activeSelf());
    GameManager::UpdateAllianceInvites.Raise(ParseJson(Applications(2)));
    Step();
    EXPECT_EQ(RowCount(), 0u);
}

TEST_F(AllianceInvitesTest, AnInvitationRowAndItsCountdown) {
    ShowList(true, "[" + Invitation(R"("2030-01-01T00:01:30.500Z")") + "]");
    UIAllianceInvitesListItem& row = Row(0);
    EXPECT_EQ(row.Id, 77);
    EXPECT_EQ(row.InviterId, 5);
    EXPECT_EQ(row.Coord1D, kCastle);
    EXPECT_EQ((std::vector<int>{row.CoordX, row.CoordY, row.CoordK}),
              (std::vector<int>{88, 6, 33}));
    const std::string timer = L::AllianceInvitationTimer();
    EXPECT_EQ(
        w::Dump(row.gameObject()),
        fmt::format(R"(Player [sprite "list_row"]
  Name [label "{}: Os[[]b]ric"]
  Power [label "{}: 1,234,567"]
  Kills [label "{}: 4,200"]
  Kingdom [label "{}: 33"]
  Coordinates [label "{}: X: 88 Y: 6"]
  Invitation
    Invited By [label "{}"]
    Expiry [label "{}"]
  Main [sprite "btn_green"] [collider] [button]
    Label [label "{}"]
  Second [sprite "btn_red"] [collider] [button]
    Label [label "X"]
  See On Map [sprite "map_pin_icon"] [collider] [button]
)",
                    L::LordOfPlayerName(), L::Power(), L::Kills(), L::Kingdom(), L::KingdomCoord(),
                    L::Replace(L::AllianceNameOfInviter(), "{PLAYER_NAME}", "Lead[[]i]"),
                    L::Replace(timer, "{TIME}", "\\n01:30"), L::AllianceInviteAgainButton()));
    RunFor(1.0);
    EXPECT_EQ(row.expiryLabel->text(), L::Replace(timer, "{TIME}", "\n01:29"));
    // The countdown keeps running past the expiry, showing it.
    RunFor(95.0);
    EXPECT_EQ(row.expiryLabel->text(), L::ExpiredGoldGift());
    EXPECT_TRUE(row.IsInvoking("UpdateTimer"));
    // Filled again, every button still has its one handler.
    row.Set(ParseJson(Invitation(R"("2029-12-31T00:00:00.000Z")")));
    Step();
    EXPECT_EQ(row.mainButton->onClick.size(), 1u);
    EXPECT_EQ(row.secondButton->onClick.size(), 1u);
    EXPECT_EQ(row.seeOnMapButton->onClick.size(), 1u);
    EXPECT_EQ(row.expiryLabel->text(), L::ExpiredGoldGift());
}

TEST_F(AllianceInvitesTest, BadValuesAndApplicationRows) {
    ShowList(true, "[" + Invitation(R"("tomorrow")", -40) + ", 7, " +
                       Invitation(R"("2030-01-01T00:01:30Z")") + "]");
    ASSERT_EQ(RowCount(), 2u);  // the entry that is no object is skipped
    for (std::size_t i = 0; i < 2; ++i) {
        Step();
        EXPECT_FALSE(Row(i).ExpireDate) << i;  // neither is the server's date form
        EXPECT_FALSE(Row(i).IsInvoking("UpdateTimer"));
        EXPECT_EQ(Row(i).expiryLabel->text(), "");
    }
    EXPECT_EQ(Row(0).Coord1D, 0);
    EXPECT_EQ((std::vector<int>{Row(0).CoordX, Row(0).CoordY, Row(0).CoordK}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(log.Contains("coordinates -40 read as 0"));
    EXPECT_EQ(log.Count("its expiry does not parse"), 2u);
    EXPECT_TRUE(log.Contains("not an object"));

    ShowList(false, Applications(1));
    UIAllianceInvitesListItem& row = Row(0);
    EXPECT_FALSE(row.invitationDetails->activeSelf());
    EXPECT_EQ(row.mainButtonLabel->text(), L::AllianceAcceptButton());
    EXPECT_EQ(row.Id, 100);
    // Accept and reject send at once (blocking the interface), one request a click.
    row.mainButton->Click();
    row.secondButton->Click();
    Step(2);
    EXPECT_EQ(blocks, 2);
}

// After the choice wakes, the toggles set from the shown alliance; then the player switches
// Closed on and then Join on. The first change after waking sends nothing; every later one that
// switches a toggle on sends its word.
struct RecruitmentCase {
    const char* status;    // of the alliance shown when the choice wakes
    bool waitFirst;        // a second passes before the player's first change
    std::vector<bool> on;  // Open, Join, Closed after waking
    int sent;              // set-status requests after both clicks
};

class RecruitmentTest : public AllianceInvitesTest,
                        public ::testing::WithParamInterface<RecruitmentCase> {};

TEST_P(RecruitmentTest, OnlyLaterTogglesSwitchedOnSendTheirStatus) {
    const RecruitmentCase& c = GetParam();
    UIAllianceProfile::selectedAlliance = std::make_shared<Alliance>(
        ParseJson(fmt::format(R"({{"id": 3107, "status": "{}"}})", c.status)));
    Management().OpenAllianceStatusWindow();
    Step(2);
    engine::GameObject* status = Management().statusWindow.get();
    ASSERT_TRUE(status->activeInHierarchy());
    EXPECT_FALSE(Management().invitesWindow->activeSelf());
    EXPECT_EQ(Management().subWindowTitle->text(), "Recruitment");
    auto& recruitment = *status->GetComponent<UIAllianceRecruitment>();
    std::vector<bool> on;
    for (const auto& toggle : recruitment.toggles) on.push_back(toggle->value());
    EXPECT_EQ(on, c.on);
    if (c.waitFirst) RunFor(1.1);
    recruitment.toggles[2]->SetValue(true);
    recruitment.toggles[1]->SetValue(true);
    Step(2);
    EXPECT_EQ(blocks, c.sent);
    // Shown again, the toggles stay as the player left them.
    UIWindow::GoBack();
    Step(2);
    Management().OpenAllianceStatusWindow();
    Step(2);
    EXPECT_TRUE(recruitment.toggles[1]->value());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, RecruitmentTest,
    ::testing::Values(
        // Setting Open on is the quiet change; both clicks send.
        RecruitmentCase{"open", false, {true, false, false}, 2},
        // Nothing to set: the player's first change within the second is the quiet one.
        RecruitmentCase{"", false, {false, false, false}, 1},
        RecruitmentCase{"", true, {false, false, false}, 2},
        // Closed is on already: only Join changes anything.
        RecruitmentCase{"Closed", false, {false, false, false}, 1},
        RecruitmentCase{"closed", true, {false, false, true}, 1}));

}  // namespace
}  // namespace zolt::test
