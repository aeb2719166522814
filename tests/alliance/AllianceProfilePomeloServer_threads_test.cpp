// The alliance profile and its management windows against the real Pomelo test server
// (tests/server): the canned alliance shown with the hall of war's entries and the player's
// rally arriving by push; the full applications list accepted from and rejected from; the sent
// invitations counting down, one sent again and one cancelled, each list reloaded; the
// recruitment status sent by its toggles; and the player put out of the alliance by the server,
// which unwinds the windows.
#include "alliance/Alliance.h"
#include "alliance/UIAllianceInvitesListItem.h"
#include "alliance/UIAllianceProfile.h"
#include "alliance/UIAllianceRecruitment.h"
#include "alliance/UIManageAllianceInvitesWindow.h"
#include "alliance/UIManageAllianceWindow.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "marches/Rally.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;

constexpr std::int32_t kPlayer = 1048213;
constexpr std::int32_t kKnightRider = 3001055;  // invited, the invitation expired
constexpr std::int32_t kSeraphine = 3001477;    // invited, 90 s left when the world was made
constexpr std::int32_t kFirstApplicant = 3200000;

class AllianceProfilePomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        // The server's dates are real ones.
        app->clock().SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::system_clock::now()));
        Connect();
    }
    void TearDown() override {
        UIAllianceProfile::selectedAlliance = nullptr;
        UIWindow::CloseAll();
        GameServerTest::TearDown();
    }

    UIAllianceProfile& Profile() {
        return *hub->uiWindows->allianceProfile->gameObject().GetComponent<UIAllianceProfile>();
    }
    UIManageAllianceWindow& Management() { return *hub->uiScripts->uiManageAllianceWindow; }
    UIManageAllianceInvitesWindow& Invites() { return *hub->uiScripts->uiAllianceInvites; }
    engine::GameObject& Entry(std::string_view name) {
        return *Profile().menuTable->gameObject().Find(name);
    }
    // The profile shown and its fetch answered.
    bool OpenProfile() {
        UIWindow::Show(hub->uiWindows->allianceProfile.get(), true);
        return Step([&] {
            return UIAllianceProfile::selectedAlliance &&
                   UIAllianceProfile::selectedAlliance->ID != 0 && !GameManager::isUIBlocked;
        });
    }
    std::size_t Rows() { return Invites().grid->gameObject().childCount(); }
    UIAllianceInvitesListItem* RowOf(std::int32_t id) {
        for (std::size_t i = 0; i < Rows(); ++i)
            if (auto* row = Invites()
                                .grid->gameObject()
                                .GetChild(i)
                                ->GetComponent<UIAllianceInvitesListItem>();
                row && row->Id == id)
                return row;
        return nullptr;
    }
    // The list reloaded with `count` rows and nothing else waiting.
    bool Listed(std::size_t count) {
        return Step([&] { return Rows() == count && !GameManager::isUIBlocked; });
    }
};

TEST_F(AllianceProfilePomeloServer, TheCannedAllianceAndThePlayersRally) {
    ASSERT_TRUE(game.hasHallOfWarBuilding);
    // The login's rallies against the player stay; its own side's are left out, so the player's
    // rally is the one that brings the entry.
    ASSERT_FALSE(game.DefensiveRallies.empty());
    game.Rallies.clear();
    ASSERT_TRUE(OpenProfile());
    EXPECT_EQ(Profile().titleLabel->text(), "<WLF>Wolves of the North");
    EXPECT_EQ(Profile().leaderLabel->text(), "Ragnhild");
    EXPECT_EQ(Profile().membersLabel->text(), "7");
    EXPECT_EQ(Profile().flagSprite->spriteName(), "NO");
    EXPECT_TRUE(Entry("Management").activeSelf());  // the player is rank 4
    EXPECT_FALSE(Profile().flagButton->isEnabled());
    EXPECT_TRUE(Entry("Rally").activeSelf());
    EXPECT_FALSE(Entry("War Rallies").activeSelf());
    EXPECT_TRUE(Entry("Defense Rallies").activeSelf());

    hub->StartRally(15, {720, 400}, ParseJson(R"({"1": {"1": 100}})"), false, true, true,
                    std::nullopt);
    ASSERT_TRUE(Step([&] { return game.Rallies.contains(kPlayer) && !GameManager::isUIBlocked; }));
    EXPECT_TRUE(Entry("War Rallies").activeSelf());
}

TEST_F(AllianceProfilePomeloServer, ApplicationsAcceptedAndRejected) {
    ASSERT_TRUE(OpenProfile());
    Management().OpenApplicantsWindow();
    ASSERT_TRUE(Listed(20));
    EXPECT_EQ(Invites().counterLabel->text(), L::AllianceApplicationsCounter() + " 20/20");
    // Each answer reloads the list from the server.
    RowOf(kFirstApplicant)->mainButton->Click();
    ASSERT_TRUE(Listed(19));
    EXPECT_EQ(LastBody("city.allianceHandler.allianceManagement"),
              R"({"action":"accept","userId":"3200000"})");
    EXPECT_EQ(RowOf(kFirstApplicant), nullptr);
    RowOf(kFirstApplicant + 1)->secondButton->Click();
    ASSERT_TRUE(Listed(18));
    EXPECT_EQ(Invites().counterLabel->text(), L::AllianceApplicationsCounter() + " 18/20");
    EXPECT_TRUE(toasts.empty());
}

TEST_F(AllianceProfilePomeloServer, InvitationsCountDownAndAreSentAgainAndCancelled) {
    ASSERT_TRUE(OpenProfile());
    Management().OpenSentInvitesWindow();
    ASSERT_TRUE(Listed(2));
    UIAllianceInvitesListItem* seraphine = RowOf(kSeraphine);
    UIAllianceInvitesListItem* knight = RowOf(kKnightRider);
    ASSERT_TRUE(seraphine && knight);
    ASSERT_TRUE(seraphine->ExpireDate);
    const double left =
        std::chrono::duration<double>(*seraphine->ExpireDate - Utils::ServerNow()).count();
    // About 90 s: the client's frames and the server's clock only roughly keep pace.
    EXPECT_GT(left, 30);
    EXPECT_LT(left, 150);
    ASSERT_TRUE(Step([&] { return knight->expiryLabel->text() == L::ExpiredGoldGift(); }));
    const std::string timer = L::AllianceInvitationTimer();
    const std::string before = timer.substr(0, timer.find("{TIME}"));
    EXPECT_EQ(seraphine->expiryLabel->text().rfind(before + "\n0", 0), 0u)
        << seraphine->expiryLabel->text();

    // Sent again: a day more on the server, seen when the list is asked for again.
    knight->mainButton->Click();
    ASSERT_TRUE(Step([&] { return !toasts.empty() && !GameManager::isUIBlocked; }));
    EXPECT_EQ(toasts.back().title, L::AllianceInviteSuccessfulTitle());
    Management().OpenSentInvitesWindow();
    ASSERT_TRUE(Listed(2));
    knight = RowOf(kKnightRider);
    ASSERT_TRUE(knight && knight->ExpireDate);
    EXPECT_GT(*knight->ExpireDate - Utils::ServerNow(), std::chrono::hours(23));

    // Cancelled: the list comes back without it.
    RowOf(kSeraphine)->secondButton->Click();
    ASSERT_TRUE(Listed(1));
    EXPECT_EQ(RowOf(kSeraphine), nullptr);
    EXPECT_EQ(LastBody("city.allianceHandler.allianceManagement"),
              R"({"action":"cancel","userId":"3001477"})");
}

TEST_F(AllianceProfilePomeloServer, TheRecruitmentStatusIsSent) {
    ASSERT_TRUE(OpenProfile());
    ASSERT_EQ(UIAllianceProfile::selectedAlliance->Status, "join");
    Management().OpenAllianceStatusWindow();
    ASSERT_TRUE(Step([&] { return Management().statusWindow->activeInHierarchy(); }));
    auto& recruitment = *Management().statusWindow->GetComponent<UIAllianceRecruitment>();
    ASSERT_TRUE(recruitment.toggles[1]->value());  // "Join", from the alliance shown
    ASSERT_TRUE(Step([&] { return !recruitment.suppress; }));
    for (const char* status : {"open", "closed"}) {
        recruitment.toggles[status[0] == 'o' ? 0 : 2]->SetValue(true);
        ASSERT_TRUE(Step([&] { return !GameManager::isUIBlocked; }));
        EXPECT_EQ(LastBody("city.allianceHandler.setStatus"),
                  std::string(R"({"status":")") + status + R"("})");
    }
    // The next fetch brings the new status.
    UIWindow::ShowClean(nullptr, false);
    ASSERT_TRUE(Step([&] { return !hub->uiWindows->allianceProfile->gameObject().activeSelf(); }));
    ASSERT_TRUE(OpenProfile());
    EXPECT_EQ(UIAllianceProfile::selectedAlliance->Status, "closed");
}

TEST_F(AllianceProfilePomeloServer, PutOutOfTheAllianceTheWindowsUnwind) {
    ASSERT_TRUE(OpenProfile());
    Management().OpenSentInvitesWindow();
    ASSERT_TRUE(Listed(2));
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->allianceManagementWindows.get());
    ASSERT_EQ(GetField<int>(Ask("city.allianceTestHandler.expel", "{}"), "code"), 200);
    ASSERT_TRUE(Step([&] {
        return game.User && !game.User->IsInAlliance() &&
               UIWindow::current() == hub->uiWindows->cityView.get();
    }));
    ASSERT_TRUE(Step([&] { return !hub->uiWindows->allianceProfile->gameObject().activeSelf(); }));
    // Opened now, the profile's fetch finds no alliance and goes back at once.
    UIWindow::Show(hub->uiWindows->allianceProfile.get(), true);
    ASSERT_TRUE(Step([&] {
        return !UIAllianceProfile::selectedAlliance && !GameManager::isUIBlocked &&
               UIWindow::current() == hub->uiWindows->cityView.get();
    }));
}

}  // namespace
}  // namespace zolt::test
