// The alliance's hub operations without a connection: every request ends at once with code 0,
// which is no answer. The fetches raise nothing on it (an open window keeps what it shows), the
// other operations count it as refused and every blocker is lifted. And the alliance entry
// window chosen by the player's membership.
#include "alliance/support/AllianceFixture.h"

#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using L = ScriptLocalization;

class AllianceOperationsTest : public PushTest {
protected:
    AllianceRecorder recorder;
};

TEST_F(AllianceOperationsTest, AFetchWithoutAnAnswerRaisesNothing) {
    GiveUser(7, 3107);
    Game::Instance().Alliances = {std::make_shared<Alliance>(), std::make_shared<Alliance>()};
    hub->GetAlliance();
    hub->GetAllianceMembers();
    hub->GetJoinAlliances(std::nullopt);
    hub->GetJoinAlliances(std::string("wolves"));
    hub->GetAllianceInvites();
    hub->GetAllianceApplications();
    Step(3);
    EXPECT_TRUE(recorder.alliances.empty());
    EXPECT_TRUE(recorder.members.empty());
    EXPECT_TRUE(recorder.joinLists.empty());
    EXPECT_TRUE(recorder.invites.empty());
    EXPECT_EQ(Game::Instance().Alliances.size(), 2u);  // the join list as it was
    EXPECT_EQ(log.Count("no answer (not sent, or the connection closed)"), 6u);
    EXPECT_EQ(recorder.blocks, 2);
    EXPECT_EQ(recorder.unblocks, 2);
}

TEST_F(AllianceOperationsTest, EveryOtherOperationCountsNoAnswerAsRefused) {
    GiveUser(7, 3107);
    Game& game = Game::Instance();
    game.IsAllianceChatJoined = true;
    std::vector<std::string> answers;
    hub->CheckAllianceName("Wolves",
                           [&](bool taken) { answers.push_back(fmt::format("name {}", taken)); });
    hub->CheckAllianceAcronym(
        "WLF", [&](bool taken) { answers.push_back(fmt::format("acronym {}", taken)); });
    // A create never answered still hands the form a failure, never a success.
    hub->CreateAlliance("Wolves", "WLF", [&](engine::JsonPtr failure, bool neverBeen) {
        answers.push_back(
            fmt::format("create {} {}", failure ? failure->Write() : "none", neverBeen));
    });
    hub->SetAllianceUserRank(
        9, 2, [&](bool success) { answers.push_back(fmt::format("rank {}", success)); });
    hub->JointAlliance(4410);
    hub->LeaveAlliance();
    hub->KickAllianceUser(9);
    hub->AllianceMemberActions("cancel", 9);
    hub->PlayerAllianceActions("apply", 4410);
    Step(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"name true", "acronym true", "create {} false",
                                                 "rank false"}));
    const auto line = [](const std::string& title, const std::string& text, std::string_view icon) {
        return title + " / " + text + " / " + std::string(icon);
    };
    EXPECT_EQ(recorder.ToastLines(),
              (std::vector<std::string>{
                  line(L::JoinAlliance(), L::JoinAllianceFailed(), "error_icon"),
                  line(L::LeaveAlliance(), L::LeaveAllianceFailed(), "advisor_circle"),
                  line(L::AllianceAcceptApplicationGenericErrorTitle(),
                       L::AllianceAcceptApplicationGenericErrorText(), "advisor_circle"),
                  line(L::AllianceApplicationGenericErrorTitle(),
                       L::AllianceApplicationGenericErrorText(), "advisor_circle")}));
    EXPECT_EQ(recorder.dialogs, (std::vector<Dialog>{{L::Kick(), "", L::KickFailed()}}));
    EXPECT_EQ(recorder.invitesWindowReloads, std::vector<bool>{true});
    EXPECT_TRUE(recorder.dimmedMembers.empty());
    EXPECT_FALSE(game.IsAllianceChatJoined);  // the chat is left whatever the alliance says
    // The nine operations and the chat's leave, each blocking until its answer.
    EXPECT_EQ(recorder.blocks, 10);
    EXPECT_EQ(recorder.unblocks, 10);
}

TEST_F(AllianceOperationsTest, TheEntryWindowFollowsTheMembership) {
    UIWindows& windows = *hub->uiWindows;
    UIModals& modals = *hub->uiModals;
    const auto panel = [&](const char* name) {
        engine::GameObject& o = MakeObject(name, &windows.windowHolder->gameObject());
        o.SetActive(false);
        return o.AddComponent<engine::widgets::Panel>();
    };
    windows.allianceProfile = panel("AllianceProfile");
    windows.joinAlliance = panel("JoinAlliance");
    engine::GameObject& promoObject =
        MakeObject("JoinAlliancePromo", UIHooks::Hub()->uiComponents->uiModalHolder.get());
    promoObject.SetActive(false);
    modals.joinAlliancePromo = promoObject.AddComponent<engine::widgets::Panel>();

    struct Case {
        std::string_view user;
        engine::widgets::Panel* window;
        bool promo;
    };
    const Case cases[] = {
        {R"({"id": 7, "allianceId": 3107})", windows.allianceProfile.get(), false},
        {R"({"id": 7, "allianceId": 0})", windows.joinAlliance.get(), false},
        {R"({"id": 7})", windows.joinAlliance.get(), true},
        {R"({"id": 7, "allianceId": null})", windows.joinAlliance.get(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        Game::Instance().User = std::make_shared<User>(ParseJson(c.user));
        UIWindow::Show(hub->uiWindows->store.get(), true);
        Step();
        const int blocks = recorder.blocks;
        hub->LaunchJoinAllianceOrAllianceWindow();
        EXPECT_EQ(recorder.blocks, blocks + 1);
        EXPECT_EQ(UIWindow::current(), hub->uiWindows->store.get());  // at the end of the frame
        Step(3);
        EXPECT_EQ(recorder.unblocks, recorder.blocks);
        EXPECT_EQ(UIWindow::current(), c.window);
        // A clean stack: the base window alone below it.
        EXPECT_EQ(UIWindow::history(),
                  std::vector<engine::widgets::Panel*>{windows.cityView.get()});
        const auto shown = UIModal::modalHistory();
        EXPECT_EQ(shown.size(), c.promo ? 1u : 0u);
        if (c.promo && !shown.empty()) {
            EXPECT_EQ(shown[0], &promoObject);
        }
        UIModal::HideAll();
        UIWindow::ShowClean(nullptr, true);
        Step();
    }
    // Without a record nothing shows, and the blocker is lifted.
    Game::Instance().User = nullptr;
    hub->LaunchJoinAllianceOrAllianceWindow();
    Step(2);
    EXPECT_EQ(UIWindow::current(), windows.cityView.get());
    EXPECT_EQ(recorder.unblocks, recorder.blocks);
}

}  // namespace
}  // namespace zolt::test
