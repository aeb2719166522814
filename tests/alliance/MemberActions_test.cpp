// The member modal, the change-rank modal and the rank privileges window on the built game scene,
// without a server (every request answered with code 0: refused): which controls each viewer
// gets against each target, the ranks offered, the confirmations and what they send, and the
// rights of each rank.
#include "alliance/support/AllianceFixture.h"

#include "alliance/UIAllianceChangeUserRankModal.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIAllianceRankDescription.h"
#include "alliance/UIManageAllianceMemberModal.h"
#include "alliance/UIRankDisplay.h"
#include "comms/UICompose.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// The tests describe the viewer, the target member and the alliance in small JSON texts, hand them
// to the modals the scene already holds, and read which buttons are enabled or press them. The
// viewer is set in Game before a modal is filled, because the rights come from comparing the
// viewer's rank with the target's and the viewer's id with the leader's. The recorder collects
// dialogs, toasts and interface blocks; a block is the sign that a request was sent. Results of a
// press are read after some steps.
constexpr int kPlayer = 1;

class MemberActionsTest : public PushTest {
protected:
    // The selected alliance is static, so it is cleared to keep one test's alliance out of the
    // next.
    ~MemberActionsTest() override { UIAllianceProfile::selectedAlliance = nullptr; }

    // Replaces the whole user. The id is always kPlayer, so whether the viewer leads depends only
    // on the leader id given to AllianceLedBy. Doubled braces are literal ones to fmt.
    static void Viewer(int rank) {
        Game::Instance().User = std::make_shared<User>(ParseJson(fmt::format(
            R"({{"id": {}, "name": "Me", "allianceId": 3107, "allianceRank": {}, "side": 2}})",
            kPlayer, rank)));
    }
    // User 10 is never the viewer, whose id is 1. The name goes into the JSON unescaped, so it
    // must not hold quotes or backslashes.
    static AllianceMember Target(int rank, const char* name = "Osric") {
        return AllianceMember(ParseJson(fmt::format(
            R"({{"user_id": 10, "name": "{}", "rank": {}, "displayedX": 11, "displayedY": 22,
                "realK": 3}})",
            name, rank)));
    }
    static std::shared_ptr<Alliance> AllianceLedBy(int leaderId) {
        return std::make_shared<Alliance>(
            ParseJson(fmt::format(R"({{"id": 3107, "leader_id": {}}})", leaderId)));
    }
    UIManageAllianceMemberModal& Modal() { return *hub->uiModals->manageAllianceMemberModal; }
    UIAllianceChangeUserRankModal& RankModal() {
        return *hub->uiModals->changeAllianceUserRankModal;
    }
    // The enabled controls: g(o to), G(ift), m(essage), p(romote), k(ick), t(ransfer).
    std::string Enabled() {
        UIManageAllianceMemberModal& m = Modal();
        std::string out;
        // The expected strings follow this order, so a reordered entry here would break
        // comparisons such as "gGmpkt".
        const std::pair<w::Button*, char> controls[] = {
            {m.goToButton.get(), 'g'},    {m.giftButton.get(), 'G'},
            {m.messageButton.get(), 'm'}, {m.promoteOrDemoteButton.get(), 'p'},
            {m.kickButton.get(), 'k'},    {m.transferLeadershipButton.get(), 't'}};
        for (const auto& [button, letter] : controls)
            if (button->isEnabled()) out += letter;
        return out;
    }
    // The ranks the change-rank modal offers.
    std::vector<int> Offered() {
        std::vector<int> ranks;
        // Position i stands for rank i + 1; hidden buttons are ranks that are not on offer.
        for (std::size_t i = 0; i < RankModal().rankButtons.size(); ++i)
            if (RankModal().rankButtons[i]->gameObject().activeSelf())
                ranks.push_back(static_cast<int>(i) + 1);
        return ranks;
    }
    UIGeneralModalWithConfirmation& Confirmation() {
        return *UIGeneralModalWithConfirmation::Shared();
    }

    // A new fixture is made for each test, so the block count and the dialogs start empty every
    // time.
    AllianceRecorder recorder;
};

TEST_F(MemberActionsTest, TheControlsFollowTheViewersRankAndTheLeader) {
    struct Case {
        int viewer, target, leaderId;
        const char* enabled;
    };
    // Going to the castle starts at rank 3. Promoting also needs a target of lower rank: 3 on 2
    // has p, 3 on 3 does not. Rank 4 may kick a lower rank, 4 on 3 but not 4 on 4. For rank 5,
    // kick and transfer hang on being the leader, so 5 on 4 gives "gGmpkt" when the player leads
    // and "gGmp" when user 99 does.
    const std::vector<Case> cases = {
        {1, 1, 99, "Gm"},         {2, 1, 99, "Gm"},  {3, 2, 99, "gGmp"}, {3, 3, 99, "gGm"},
        {4, 3, 99, "gGmpk"},      {4, 4, 99, "gGm"}, {4, 5, 99, "gGm"},  {5, 4, kPlayer, "gGmpkt"},
        {5, 5, kPlayer, "gGmkt"}, {5, 4, 0, "gGmp"},  // the placeholder alliance names no leader
        {5, 4, 99, "gGmp"},                           // rank 5 yet not the alliance's leader
    };
    for (const Case& c : cases) {
        Viewer(c.viewer);
        const AllianceMember target = Target(c.target);
        Modal().SetUser(&target, AllianceLedBy(c.leaderId));
        EXPECT_EQ(Enabled(), c.enabled)
            << c.viewer << " on " << c.target << " led by " << c.leaderId;
    }
    // Without the alliance or the member only the gift stays.
    Viewer(5);
    const AllianceMember target = Target(1);
    // The target and the viewer would allow more; the missing alliance alone takes the other
    // controls away.
    Modal().SetUser(&target, nullptr);
    EXPECT_EQ(Enabled(), "G");
    Modal().SetUser(nullptr, AllianceLedBy(kPlayer));
    EXPECT_EQ(Enabled(), "G");
    // The name from the earlier call must not stay on a modal that has no member.
    EXPECT_EQ(Modal().nameLabel->text(), "");
}

TEST_F(MemberActionsTest, TheChangeRankModalOffersTheRanksBelowTheViewers) {
    struct Case {
        int viewer;
        std::vector<int> offered;
    };
    // The highest rank on offer is one below the viewer's: a rank 3 viewer can give 1 and 2.
    for (const Case& c : std::vector<Case>{{3, {1, 2}}, {4, {1, 2, 3}}, {5, {1, 2, 3, 4}}}) {
        Viewer(c.viewer);
        RankModal().Set(Target(1));
        EXPECT_EQ(Offered(), c.offered) << c.viewer;
    }
    // The member's rank starts selected; the choice starts empty each time the modal is shown.
    RankModal().Set(Target(2, "O[b]sric"));
    // One mark per rank button, so rank 2 selected reads false, true, false, false.
    const auto selected = [&] {
        std::vector<bool> marks;
        for (const auto& b : RankModal().rankButtons) marks.push_back(b->checkMark->activeSelf());
        return marks;
    };
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, false}));
    // The dark overlay lies on the ranks that are not selected.
    EXPECT_TRUE(RankModal().rankButtons[0]->darkOverlay->activeSelf());
    EXPECT_FALSE(RankModal().rankButtons[1]->darkOverlay->activeSelf());
    UIModal::Show(&RankModal().gameObject(), 0);
    Step(2);
    // Showing the modal resets the choice to -1, although the member's rank 2 is marked. That
    // tells a deliberate press of rank 2 from no press at all.
    EXPECT_EQ(RankModal().selectedRank(), -1);
    // An opening bracket in the name becomes "[[]", so "[b]" is shown as text and does not start
    // bold type.
    EXPECT_EQ(RankModal().descriptionLabel->text(),
              L::Replace(L::Replace(L::RankChangeDescriptionModal(), "{Player}", "O[[]b]sric"),
                         "{rankLevel}", "2"));

    // Confirming without a choice asks for one and sends nothing.
    RankModal().SetRank();
    EXPECT_EQ(recorder.dialogs, (std::vector<Dialog>{{"", L::PleaseSelectNewRankFirst(), ""}}));
    EXPECT_EQ(recorder.blocks, 0);
    // The member's own rank pressed and confirmed is sent as it is.
    RankModal().rankButtons[1]->button->Click();
    EXPECT_EQ(RankModal().selectedRank(), 2);
    // Rank 4 is on offer because the loop above ended with a rank 5 viewer.
    RankModal().rankButtons[3]->button->Click();
    // Pressing one rank clears the mark of the one before, so a single rank is marked.
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false, true}));
    RankModal().rankButtons[1]->button->Click();
    RankModal().SetRank();
    Step(2);
    // This is the first block, so the earlier attempt without a choice really sent nothing.
    EXPECT_EQ(recorder.blocks, 1);
    EXPECT_EQ(recorder.dialogs.back(),
              (Dialog{L::RankNotChanged(), "", L::RankNotChangedDescription()}));
    // The success reply is fed in by hand, since no request succeeds without a server.
    RankModal().SetRankCallback(true);
    EXPECT_EQ(recorder.dialogs.back(), (Dialog{L::RankChanged(), "", L::RankChangedDescription()}));
}

TEST_F(MemberActionsTest, KickAndTransferAskFirst) {
    Viewer(5);
    const AllianceMember target = Target(4, "Os[b]ric");
    // The player has rank 5 and leads the alliance, the one combination that allows both actions.
    Modal().SetUser(&target, AllianceLedBy(kPlayer));

    Modal().KickUser();
    Step(2);
    // The confirmation is a shared object, so this reference serves the kick and the transfer
    // alike.
    UIGeneralModalWithConfirmation& dialog = Confirmation();
    EXPECT_TRUE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.headerLabel->text(), L::Kick());
    EXPECT_EQ(dialog.statementLabel->text(), L::KickUserPopUp());
    dialog.cancelButton->Click();
    Step(2);
    // Cancelling closes the question without sending anything; the kick has to be asked for again.
    EXPECT_EQ(recorder.blocks, 0);
    Modal().KickUser();
    Step(2);
    dialog.okButton->Click();
    Step(2);
    EXPECT_EQ(recorder.blocks, 1);
    EXPECT_EQ(recorder.dialogs.back(), (Dialog{L::Kick(), "", L::KickFailed()}));

    Modal().TransferLeadershipToUser();
    Step(2);
    EXPECT_EQ(dialog.headerLabel->text(), L::TransferLeadershipTitle());
    // Unlike the kick text, this one names the member, so the name is escaped before it goes in.
    EXPECT_EQ(dialog.statementLabel->text(),
              L::Replace(L::TransferLeadershipDescription(), "{Player}", "Os[[]b]ric"));
    dialog.okButton->Click();
    Step(2);
    // The count runs on from the kick: one block for each confirmed action.
    EXPECT_EQ(recorder.blocks, 2);
    EXPECT_EQ(recorder.dialogs.back(), (Dialog{L::LeadershipTransferFailed(), "",
                                               L::LeadershipTransferedFailedDescription()}));
}

TEST_F(MemberActionsTest, TheOtherButtons) {
    Viewer(4);
    const AllianceMember target = Target(3);
    Modal().SetUser(&target, AllianceLedBy(99));
    // The gift button only raises a toast and sends nothing.
    Modal().GiftUser();
    EXPECT_EQ(recorder.ToastLines(),
              std::vector<std::string>{L::FeatureUnavailable() + " / " + L::ComingSoon() +
                                       " / advisor_circle"});

    // The message: the mail window's compose view on the member.
    UICompose::destinationUser = {};
    // The compose view takes its recipient from a static field, emptied just above so that an
    // earlier recipient cannot satisfy the checks.
    Modal().MessageUser();
    Step(2);
    EXPECT_EQ(UICompose::destinationUser.ownerId, 10);
    EXPECT_EQ(UICompose::destinationUser.playerName, "Osric");
    EXPECT_FALSE(UICompose::destinationUser.isForAlliance);

    Modal().PromoteOrDemoteUser();
    Step(2);
    EXPECT_TRUE(RankModal().gameObject().activeSelf());
    // Asserted and not just expected, because the next line dereferences the member.
    ASSERT_TRUE(RankModal().member());
    EXPECT_EQ(RankModal().member()->UserId, 10);
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MemberActionsTest, ThePrivilegesOfEachRank) {
    auto& description = *hub->uiWindows->allianceRankPrivileges->gameObject()
                             .GetComponent<UIAllianceRankDescription>();
    // Writes the marks as one string in the order of rightSprites, '+' for a right the rank has.
    const auto marks = [&] {
        std::string out;
        for (const auto& sprite : description.rightSprites)
            out += sprite->spriteName() == "mark_check" ? '+' : '-';
        return out;
    };
    Viewer(1);
    // Promote, demote, kick, messaging, transfer, go to, status, activity, invite, approve.
    const char* expected[] = {"---+------", "---+------", "++-+-+----", "++++-+++++", "++++++++++"};
    for (int rank = 1; rank <= 5; ++rank) {
        description.Set(rank);
        EXPECT_EQ(marks(), expected[rank - 1]) << rank;
        EXPECT_EQ(description.rank5Line->activeSelf(), rank == 5);
    }
    EXPECT_EQ(description.adviserSprite->spriteName(), "2_advisor_circle");
    description.Set(9);  // no such rank: the marks stay, the leader's line goes
    // The loop ended on rank 5, so the marks left standing are the leader's.
    EXPECT_EQ(marks(), expected[4]);
    EXPECT_FALSE(description.rank5Line->activeSelf());
    description.Set(3);
    // The window was never shown, so the root is inactive and Set must fill it in that state. The
    // dump pins the object names, their order and the sprites, so a change to this part of the
    // scene has to be made here too.
    EXPECT_EQ(w::Dump(description.gameObject()), R"(AllianceRankPrivileges (inactive) [panel]
  Background [sprite "window_bg"]
  Close [sprite "btn_blue"] [collider]
  Promote
    Access [sprite "mark_check"]
  Demote
    Access [sprite "mark_check"]
  Kick
    Access [sprite "mark_x"]
  Private Messaging
    Access [sprite "mark_check"]
  Transfer Leadership
    Access [sprite "mark_x"]
  Go To Castle
    Access [sprite "mark_check"]
  Change Status
    Access [sprite "mark_x"]
  Login Activity
    Access [sprite "mark_x"]
  Invite
    Access [sprite "mark_x"]
  Approve Applications
    Access [sprite "mark_x"]
  Rank 5 Line (inactive)
    Label [label ""]
    Adviser [sprite "2_advisor_circle"]
)");
}

}  // namespace
}  // namespace zolt::test
