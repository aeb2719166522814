// The hub's mail operations without a server: which view the mail window opens on, the compose
// hand-over, and what the operations do with a request that was never answered (code 0).
#include "comms/UICompose.h"
#include "comms/UIMail.h"
#include "core/support/PushFixture.h"
#include "engine/Json.h"
#include "ui/ScriptLocalization.h"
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

class MailHub : public PushTest {
protected:
    ~MailHub() override {
        GameManager::UpdateMessages.RemoveAll();
        GameManager::UpdateSystemMessages.RemoveAll();
        UIWindow::ShowClean(nullptr, true);
        Step();
        GameManager::isMailOpen = false;
    }
    engine::widgets::Panel* mailWindow() { return hub->uiWindows->mail.get(); }
};

TEST_F(MailHub, OpenMailPicksTheReportsOnlyWhenOnlyReportsAreUnread) {
    struct Case {
        int conversations, reports;
        UIMail::View view;
    };
    for (const Case c : {Case{0, 3, UIMail::View::Reports}, Case{1, 3, UIMail::View::Inbox},
                         Case{0, 0, UIMail::View::Inbox}, Case{2, 0, UIMail::View::Inbox}}) {
        SCOPED_TRACE(c.conversations * 10 + c.reports);
        Game::Instance().UnreadConversations = c.conversations;
        Game::Instance().UnreadReports = c.reports;
        UIMail::selectedView = UIMail::View::Compose;
        hub->OpenMail();
        EXPECT_EQ(UIMail::selectedView, c.view);
        EXPECT_TRUE(GameManager::isMailOpen);
        // The window shows its view over its frame.
        EXPECT_EQ(UIWindow::current(), c.view == UIMail::View::Reports
                                           ? hub->uiWindows->reports.get()
                                           : hub->uiWindows->inbox.get());
        // Open already: a second opening changes nothing.
        Game::Instance().UnreadConversations = 5;
        hub->OpenMail();
        EXPECT_EQ(UIMail::selectedView, c.view);
        // Closing the window lets it open again.
        UIWindow::GoBack();
        Step(2);
        EXPECT_FALSE(GameManager::isMailOpen);
    }
}

TEST_F(MailHub, ComposeEmptiesTheHistoryWhetherShownCleanOrNot) {
    for (const bool clean : {true, false}) {
        SCOPED_TRACE(clean);
        UIWindow::Show(hub->uiWindows->reports.get(), true);
        Step();
        DestinationUser all;
        all.SetToAlliance();
        hub->ComposeMessage(all, clean);
        EXPECT_NE(UIMail::selectedView, UIMail::View::Compose);  // at the end of the frame
        Step();
        EXPECT_EQ(UIMail::selectedView, UIMail::View::Compose);
        EXPECT_TRUE(UICompose::destinationUser.isForAlliance);
        EXPECT_EQ(UICompose::destinationUser.ownerId, 0);
        // The compose view over the mail window, over the bottom window.
        EXPECT_EQ(UIWindow::current(), hub->uiScripts->uiMail->composePanel.get());
        EXPECT_EQ(UIWindow::history(),
                  (std::vector<w::Panel*>{hub->uiWindows->cityView.get(), mailWindow()}));
        UIWindow::ShowClean(nullptr, true);
        UIMail::selectedView = UIMail::View::Inbox;
        Step();
    }
}

TEST_F(MailHub, UnansweredRequestsLiftTheBlockerAndANewMailSaysItWasNotSent) {
    // No server: every request ends with code 0.
    std::vector<std::string> raised;
    GameManager::UpdateMessages.Add(
        Delegate<const engine::Json&>::From([&](const engine::Json&) { raised.push_back("c"); }));
    hub->GetInbox();
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(raised.empty());

    hub->StartConversation(5, "Bob", "Hi", "There");
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::MessageNotSentNotificationTitle());
    EXPECT_EQ(toasts[0].text, L::MessageNotSentNotificationMessage());
    EXPECT_EQ(toasts[0].icon, "error_icon");

    hub->SendReply(3, "Yes");
    Step();
    EXPECT_FALSE(GameManager::isUIBlocked);

    UIWindow::Show(mailWindow(), true);  // opens on the inbox
    Step();
    w::Panel* inbox = hub->uiWindows->inbox.get();
    ASSERT_EQ(UIWindow::current(), inbox);
    hub->LeaveConversation(3, true);
    Step();
    EXPECT_EQ(UIWindow::current(), inbox);  // only an accepted leave goes back
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(MailHub, TheAdviserIsNamedAfterThePlayersSide) {
    EXPECT_EQ(GameManager::AdviserName(), L::NorthSideAdviserName());  // no player yet
    User& user = GiveUser();
    user.SetPlayerSide(PlayerSide::South);
    EXPECT_EQ(GameManager::AdviserName(), L::SouthSideAdviserName());
    user.SetPlayerSide(PlayerSide::North);
    EXPECT_EQ(GameManager::AdviserName(), L::NorthSideAdviserName());
}

}  // namespace
}  // namespace zolt::test
