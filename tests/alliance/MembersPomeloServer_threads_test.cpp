// The alliance entry and member windows against the real Pomelo test server: an alliance created
// from the form, one joined from the list and one found by search; the members window of the
// player's alliance, a member promoted and one kicked by the leader, and the leadership handed
// over. Each step goes through the windows' own buttons and fields.
#include "alliance/support/AllianceFixture.h"

#include "alliance/UIAllianceChangeUserRankModal.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UICreateAlliance.h"
#include "alliance/UIJoinAllianceItem.h"
#include "alliance/UIJoinAllianceTab.h"
#include "alliance/UIManageAllianceMemberModal.h"
#include "alliance/UIMemberManager.h"
#include "alliance/UIMemberStatsItem.h"
#include "alliance/UIMembersView.h"
#include "alliance/UIRankDisplay.h"
#include "alliance/UISearchAlliance.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

class MembersPomeloServer : public AllianceServerTest {
protected:
    void TearDown() override {
        UIAllianceProfile::selectedAlliance = nullptr;
        AllianceServerTest::TearDown();
    }

    engine::GameObject& JoinWindow() { return hub->uiWindows->joinAlliance->gameObject(); }
    UIJoinAllianceTab& Tab() {
        return *hub->uiWindows->joinAllianceTab->gameObject().GetComponent<UIJoinAllianceTab>();
    }
    UICreateAlliance& Form() {
        return *JoinWindow().GetComponentInChildren<UICreateAlliance>(engine::Inactive::Include);
    }
    void Click(engine::GameObject& under, std::string_view path) {
        engine::GameObject* o = under.Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<w::Button>()->Click();
    }
    // The join window over the city with its list in.
    void OpenJoinWindow() {
        OpenWindow();
        UIWindow::Show(hub->uiWindows->joinAlliance.get(), true);
        app->Step();
        Click(JoinWindow(), "Join");
        ASSERT_TRUE(Step([&] { return Tab().grid->gameObject().childCount() > 0; }));
    }
    UIJoinAllianceItem* JoinRow(std::int32_t allianceId) {
        const engine::GameObject& grid = Tab().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            auto* row = grid.GetChild(i)->GetComponent<UIJoinAllianceItem>();
            if (row && row->allianceID == allianceId) return row;
        }
        return nullptr;
    }
    // Types into a form field and steps until its check has answered.
    bool TypeAndCheck(w::Input& field, w::Sprite& icon, const std::string& text) {
        const int before = recorder->unblocks;
        field.SetValue("");
        field.Type(text);
        return Step([&] { return recorder->unblocks > before && icon.gameObject().activeSelf(); });
    }

    UIMemberManager& Frame() {
        return *hub->uiWindows->allianceMembersViews->gameObject().GetComponent<UIMemberManager>();
    }
    UIMembersView& View() { return *hub->uiScripts->uiMembersView; }
    UIMemberStatsItem& MemberRow(std::int32_t userId) {
        return *View().memberListDictionary.at(userId);
    }
    // The next member list on screen (the old rows go before the new are built).
    bool NextMembers() {
        const std::size_t lists = recorder->members.size();
        return Step([&] {
            return recorder->members.size() > lists && !View().memberListDictionary.empty();
        });
    }
    UIGeneralModalWithConfirmation& Confirmation() {
        return *UIGeneralModalWithConfirmation::Shared();
    }
};

TEST_F(MembersPomeloServer, CreatedFromTheFormJoinedFromTheListAndFoundBySearch) {
    Leave();
    OpenJoinWindow();
    // Every alliance but the player's: more than a screen.
    EXPECT_EQ(Tab().grid->gameObject().childCount(), 13u);
    EXPECT_FALSE(Tab().loader->activeSelf());
    UIJoinAllianceItem* red = JoinRow(4410);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->nameLabel->text(), "<RED>Red Banner");

    // The form: a taken name, then a free one, and a free acronym.
    Click(JoinWindow(), "Create");
    UICreateAlliance& form = Form();
    ASSERT_TRUE(form.gameObject().activeInHierarchy());
    ASSERT_TRUE(TypeAndCheck(*form.allianceName, *form.nameFeedbackIcon, "Red Banner"));
    EXPECT_EQ(form.nameFeedbackLabel->text(), "[D8004CFF]" + L::AllianceNameTaken());
    EXPECT_TRUE(form.typedNameTaken);
    ASSERT_TRUE(TypeAndCheck(*form.allianceName, *form.nameFeedbackIcon, "Grey Wolves"));
    EXPECT_EQ(form.nameFeedbackIcon->spriteName(), "mark_check");
    EXPECT_FALSE(form.typedNameTaken);
    ASSERT_TRUE(TypeAndCheck(*form.allianceAcronym, *form.acronymFeedbackIcon, "GRW"));
    EXPECT_EQ(form.acronymFeedbackIcon->spriteName(), "mark_check");
    Click(form.gameObject(), "Create");
    ASSERT_TRUE(UntilAlliance(9001));
    ASSERT_TRUE(Step([&] { return !recorder->dialogs.empty(); }));
    EXPECT_EQ(recorder->dialogs.back(),
              (Dialog{L::Alliance(), "<GRW>Grey Wolves", L::AllianceCreationSuccesful()}));
    EXPECT_EQ(Player().AllianceRank(), 5);
    ASSERT_TRUE(Step([&] { return WindowsUnwound(); }));

    // Joined from the whole list: an open alliance's join button.
    Leave();
    OpenJoinWindow();
    UIJoinAllianceItem* hawks = JoinRow(6001);
    ASSERT_NE(hawks, nullptr);
    ASSERT_TRUE(hawks->joinButton->gameObject().activeSelf());
    hawks->joinButton->Click();
    ASSERT_TRUE(UntilAlliance(6001));
    // The reply's toast may come after the user push.
    EXPECT_TRUE(Step([&] {
        return !recorder->toasts.empty() &&
               recorder->toasts.back().text == L::JoinAllianceSuccess();
    }));
    ASSERT_TRUE(Step([&] { return WindowsUnwound(); }));

    // Found by search.
    Leave();
    OpenJoinWindow();
    auto& search =
        *hub->uiWindows->joinAllianceTab->gameObject().GetComponentInChildren<UISearchAlliance>();
    search.searchInput->Type("Red");
    ASSERT_TRUE(search.searchButton->isEnabled());
    search.searchButton->Click();
    ASSERT_TRUE(Step(
        [&] { return Tab().grid->gameObject().childCount() == 1 && JoinRow(4410) != nullptr; }));
    EXPECT_EQ(LastBody("city.allianceHandler.getByName"), R"({"name":"Red"})");
    JoinRow(4410)->joinButton->Click();
    ASSERT_TRUE(UntilAlliance(4410));
}

TEST_F(MembersPomeloServer, TheLeaderPromotesKicksAndHandsTheLeadershipOver) {
    const engine::Json lead = Ask("city.allianceTestHandler.lead", "{}");
    ASSERT_EQ(GetField<int>(lead, "code"), 200) << lead.Write();
    ASSERT_TRUE(Step([&] { return Player().AllianceRank() == 5; }));
    ASSERT_TRUE(RunBlocking([&] { hub->GetAlliance(); }));
    ASSERT_TRUE(recorder->alliances.back());
    UIAllianceProfile::selectedAlliance = std::make_shared<Alliance>(*recorder->alliances.back());
    ASSERT_EQ(UIAllianceProfile::selectedAlliance->LeaderId, kPlayerId);
    // The kick dims the row of the members view itself.
    const engine::Ref<UIMembersView> view(&View());
    AllianceHooks::RemoveUserFromView = [view](std::int32_t id) {
        if (view) view->RemoveUserFromView(id);
    };

    OpenWindow();
    Frame().SetMemberView();
    ASSERT_TRUE(NextMembers());
    ASSERT_EQ(View().memberListDictionary.size(), 7u);
    const engine::GameObject& grid = View().grid->gameObject();
    EXPECT_EQ(grid.childCount(), 12u);  // seven members under five headers
    EXPECT_EQ(grid.GetChild(0)->name(), "1. Header");
    EXPECT_EQ(grid.GetChild(0)->GetComponent<UIMemberStatsItem>()->Rank, 5);
    // The leader sees when each member was last online: today (0 or 1 day), or days ago.
    constexpr std::int32_t kOsric = 2000137, kTorvald = 2000411, kBertram = 2000685;
    EXPECT_EQ(MemberRow(kOsric).lastSeenLabel->text(), UIMembersView::FormatLastSeen(2));
    EXPECT_EQ(MemberRow(kTorvald).lastSeenLabel->text(), UIMembersView::FormatLastSeen(0));
    EXPECT_NE(MemberRow(kOsric).lastSeenLabel->text(), MemberRow(kTorvald).lastSeenLabel->text());
    EXPECT_FALSE(MemberRow(kPlayerId).button->gameObject().activeSelf());

    // Torvald promoted from rank 2 to 3.
    UIManageAllianceMemberModal& modal = *hub->uiModals->manageAllianceMemberModal;
    MemberRow(kTorvald).button->Click();
    ASSERT_TRUE(Step([&] { return modal.gameObject().activeSelf(); }));
    ASSERT_TRUE(modal.promoteOrDemoteButton->isEnabled());
    modal.promoteOrDemoteButton->Click();
    UIAllianceChangeUserRankModal& ranks = *hub->uiModals->changeAllianceUserRankModal;
    ASSERT_TRUE(Step([&] { return ranks.gameObject().activeSelf(); }));
    ranks.rankButtons[2]->button->Click();
    Click(ranks.gameObject(), "Confirm");
    ASSERT_TRUE(NextMembers());
    EXPECT_EQ(recorder->dialogs.back(),
              (Dialog{L::RankChanged(), "", L::RankChangedDescription()}));
    EXPECT_EQ(MemberRow(kTorvald).allianceMember->Rank, 3u);
    EXPECT_EQ(LastBody("city.allianceHandler.setUserRank"),
              R"({"memberId":"2000411","newRank":"3"})");

    // Bertram kicked: the row stays, dimmed.
    MemberRow(kBertram).button->Click();
    ASSERT_TRUE(Step([&] { return modal.gameObject().activeSelf(); }));
    ASSERT_TRUE(modal.kickButton->isEnabled());
    modal.kickButton->Click();
    ASSERT_TRUE(Step([&] { return Confirmation().gameObject().activeSelf(); }));
    Confirmation().okButton->Click();
    ASSERT_TRUE(Step([&] { return recorder->dialogs.back().text == L::KickSuccess(); }));
    UIMemberStatsItem& kicked = MemberRow(kBertram);
    EXPECT_FLOAT_EQ(kicked.gameObject().GetComponent<w::Widget>()->color().a, 0.3f);
    EXPECT_FALSE(kicked.button->isEnabled());

    // The leadership to Osric: the player steps down to rank 4 and the shown alliance follows.
    MemberRow(kOsric).button->Click();
    ASSERT_TRUE(Step([&] { return modal.gameObject().activeSelf(); }));
    ASSERT_TRUE(modal.transferLeadershipButton->isEnabled());
    modal.transferLeadershipButton->Click();
    ASSERT_TRUE(Step([&] { return Confirmation().gameObject().activeSelf(); }));
    Confirmation().okButton->Click();
    ASSERT_TRUE(Step([&] {
        return UIAllianceProfile::selectedAlliance &&
               UIAllianceProfile::selectedAlliance->LeaderId == kOsric;
    }));
    EXPECT_EQ(recorder->dialogs.back(), (Dialog{L::LeadershipTransferSuccesful(), "",
                                                L::LeadershipTransferedSuccesfulDescription()}));
    ASSERT_TRUE(Step([&] { return Player().AllianceRank() == 4; }));
}

}  // namespace
}  // namespace zolt::test
