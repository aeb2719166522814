// The mail window's frame without a server: the tab labels, select-all over the listed rows, a
// delete that never reached the server, and the unread-mail badge.
#include "comms/KingTaxReport.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "comms/UIUnreadMessages.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/SceneBuilding.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// Exercises the mail window with rows made by hand and no server behind it. Counters are set on
// the game object and announced through GameManager, and Step then advances the frames in which
// labels, heights and fades settle. AddRow stands in for a loaded inbox by putting rows into the
// window's own list, so the selection code sees them as usual. The fixture keeps these rows as
// well and destroys them once the window has let go of them.
class MailWindow : public PushTest {
protected:
    MailWindow() { mail = hub->uiScripts->uiMail.get(); }
    ~MailWindow() override {
        // The order matters: close the windows, let a frame pass, empty the window's lists, and
        // only then destroy the rows those lists refer to.
        UIWindow::ShowClean(nullptr, true);
        Step();
        GameManager::isMailOpen = false;
        // The window pointer is checked because a scene without the mail window would leave it
        // null.
        if (mail) {
            mail->ResetLists();
            mail->tempUnreadMessages = 0;
        }
        for (engine::GameObject* row : rows_) engine::Object::Destroy(row);
    }

    // A conversation row with its selection toggle, listed in the mail window.
    UIInboxMessage& AddRow(std::int32_t id) {
        engine::GameObject& row = engine::GameObject::Create("row");
        rows_.push_back(&row);
        auto* message = row.AddComponent<UIInboxMessage>();
        engine::GameObject& select = engine::GameObject::Create("Toggle", &row);
        auto* toggle = select.AddComponent<w::Toggle>();
        toggle->SetOptionCanBeNone(true);
        // The row must know its toggle before it is listed, since ticking it and select-all both
        // work through this pointer.
        message->toggle = toggle;
        // A report with nothing but an id is enough, because the id is what ends up in the
        // selection.
        const KingTaxReport report(
            engine::Json::Parse("{\"id\": " + std::to_string(id) + "}").value);
        message->SetMessageData("s", "b", "", report);
        // The window finds its rows through this list; a row that is only created would be missed
        // by select-all.
        mail->inboxMessages.emplace_back(message);
        return *message;
    }

    UIMail* mail = nullptr;

private:
    std::vector<engine::GameObject*> rows_;
};

TEST_F(MailWindow, TabsCountTheUnreadMailAndReportsFromOne) {
    ASSERT_NE(mail, nullptr);
    struct Case {
        int conversations, system, reports;
        std::string mailTab, reportsTab;
    };
    // The mail tab adds conversations and system messages, 2 + 1 = 3, while reports are counted on
    // their own tab. A count of zero leaves the bare word without brackets.
    for (const Case& c : {Case{2, 1, 0, L::MailMenu() + " (3)", L::ReportsTab()},
                          Case{0, 0, 4, L::MailMenu(), L::ReportsTab() + " (4)"},
                          Case{0, 1, 1, L::MailMenu() + " (1)", L::ReportsTab() + " (1)"}}) {
        SCOPED_TRACE(c.mailTab + " / " + c.reportsTab);
        Game& game = Game::Instance();
        // The counters are set before the window opens, because opening it is what writes the
        // labels.
        game.UnreadConversations = c.conversations;
        game.UnreadSystemMessages = c.system;
        game.UnreadReports = c.reports;
        hub->OpenMail();
        Step();
        EXPECT_EQ(mail->mailTabLabel->text(), c.mailTab);
        EXPECT_EQ(mail->reportsTabLabel->text(), c.reportsTab);
        // The tab of the view the window opened on is the one switched on.
        EXPECT_EQ(mail->reportsTab->value(), UIMail::selectedView == UIMail::View::Reports);
        // Closing the window lets the next case open it afresh with its own counters.
        UIWindow::ShowClean(nullptr, true);
        Step();
    }
}

TEST_F(MailWindow, AnUnreadUpdateOfZeroOnlyRelabelsTheTabs) {
    hub->OpenMail();
    Step();
    Game::Instance().UnreadConversations = 2;
    // Changing the counter tells nobody; this call passes the total to the listeners, and the
    // window remembers it, first 2 and then 0.
    GameManager::UpdateUnreadMessagesDelegates();
    EXPECT_EQ(mail->tempUnreadMessages, 2);
    EXPECT_EQ(mail->mailTabLabel->text(), L::MailMenu() + " (2)");
    Game::Instance().UnreadConversations = 0;
    GameManager::UpdateUnreadMessagesDelegates();
    EXPECT_EQ(mail->tempUnreadMessages, 0);
    EXPECT_EQ(mail->mailTabLabel->text(), L::MailMenu());
    EXPECT_FALSE(GameManager::isUIBlocked);  // no reload was started
}

TEST_F(MailWindow, SelectAllSelectsEveryRowOnceAndASecondOneClearsTheBar) {
    hub->OpenMail();
    Step();
    std::vector<UIInboxMessage*> rows;
    for (const std::int32_t id : {11, 12, 13, 14}) rows.push_back(&AddRow(id));
    // Ticking the second and fourth rows selects 12 and 14 and opens the bar, so select-all starts
    // from a partial selection.
    rows[1]->toggle->SetValue(true);
    rows[3]->toggle->SetValue(true);
    EXPECT_EQ(mail->selectedMessages, (std::vector<std::int32_t>{12, 14}));
    EXPECT_TRUE(mail->quickActionOpen);
    EXPECT_EQ(mail->deleteMessagesButtonLabel->text(), L::Delete() + " (2)");

    mail->ToggleAllMessages();
    // The result follows the order of the rows and holds 12 and 14 once, although they were
    // selected earlier.
    EXPECT_EQ(mail->selectedMessages, (std::vector<std::int32_t>{11, 12, 13, 14}));
    EXPECT_TRUE(mail->allMessagesSelected);
    EXPECT_EQ(mail->deleteMessagesButtonLabel->text(), L::Delete() + " (4)");
    // The bar's height is animated, so it is read after ten steps, whereas the flags and labels
    // change at once.
    Step(10);
    EXPECT_EQ(mail->quickActionHeightModifier->height(), UIMail::QuickActionHeight);

    mail->ToggleAllMessages();
    EXPECT_TRUE(mail->selectedMessages.empty());
    EXPECT_FALSE(mail->allMessagesSelected);
    EXPECT_FALSE(mail->quickActionOpen);
    // Clearing must also untick the rows, or the ticks on screen would no longer match the empty
    // selection.
    for (UIInboxMessage* row : rows) EXPECT_FALSE(row->toggle->value());
    Step(10);
    EXPECT_EQ(mail->quickActionHeightModifier->height(), 0);

    // Nothing selected: select-all does nothing.
    mail->ToggleAllMessages();
    EXPECT_FALSE(mail->allMessagesSelected);
}

TEST_F(MailWindow, ADeleteThatNeverReachedTheServerKeepsTheSelectionAndTheView) {
    hub->OpenMail();
    Step();
    AddRow(21).toggle->SetValue(true);
    AddRow(22).toggle->SetValue(true);
    mail->DeleteMessages();  // no server: code 0
    // Two steps give the failed request time to be answered before the checks.
    Step(2);
    // After a failure the selection and the open bar stay, so the user can try again, and the
    // interface must not remain blocked.
    EXPECT_EQ(mail->selectedMessages, (std::vector<std::int32_t>{21, 22}));
    EXPECT_TRUE(mail->quickActionOpen);
    EXPECT_FALSE(GameManager::isUIBlocked);

    // The single delete of an open conversation stays in its view.
    w::Panel* reports = hub->uiWindows->reports.get();
    // A window other than the inbox is shown, so an unwanted jump back to the inbox would be
    // noticed.
    UIWindow::Show(reports, false);
    Step();
    mail->activeMessageId = 21;
    mail->DeleteCurrentMessage();
    Step(2);
    EXPECT_EQ(UIWindow::current(), reports);
    // The single delete works on the active message id and leaves the two ticked rows alone.
    EXPECT_EQ(mail->selectedMessages.size(), 2u);
}

TEST_F(MailWindow, TheBadgePulsesOnlyWhenTheTotalGrowsAndFadesOutAtZero) {
    engine::GameObject& holder = engine::GameObject::Create("Unread Mail");
    // The fade acts on this widget's alpha, which starts at its full value.
    auto& look = WidgetOn<w::Widget>(holder, 40, 40, 1);
    engine::GameObject& labelObject = engine::GameObject::Create("Label", &holder);
    auto* label = labelObject.AddComponent<w::Label>();
    auto* badge = holder.AddComponent<UIUnreadMessages>();
    badge->unreadMessagesLabel = label;
    badge->unreadMessagesHolder = &holder;
    struct Case {
        int total;
        bool pulse;
        float alpha;
        std::string text;
    };
    // The cases build on each other and must keep their order, as each total is compared with the
    // one before: 0 to 2 and 2 to 5 grow and pulse, 5 to 3 does not. At 0 the label keeps its "3"
    // while the badge fades out.
    for (const Case& c : {Case{2, true, 1, "2"}, Case{5, true, 1, "5"}, Case{3, false, 1, "3"},
                          Case{0, false, 0, "3"}}) {
        SCOPED_TRACE(c.total);
        badge->OnUnreadMessagesUpdate(c.total);
        Step();
        // One step into the pulse the scale has already left its resting value, which tells a
        // pulse from a plain update.
        EXPECT_EQ(holder.transform().localScale() != engine::Vector3::One(), c.pulse);
        Step(90);  // the pulse's 4 passes of 0.5 s and the fade
        EXPECT_EQ(holder.transform().localScale(), engine::Vector3::One());
        EXPECT_FLOAT_EQ(look.alpha(), c.alpha);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(badge->lastUnreadMessagesNumber, c.total);
    }
    // This badge is not among the fixture's rows, so the test destroys it itself.
    engine::Object::Destroy(&holder);
}

TEST_F(MailWindow, TheMainScreenMailButtonCarriesTheBadgeAndOpensTheMail) {
    engine::GameObject* badge = hub->uiComponents->unreadMail.get();
    ASSERT_NE(badge, nullptr);
    auto* unread = badge->GetComponent<UIUnreadMessages>();
    ASSERT_NE(unread, nullptr);
    Game::Instance().UnreadConversations = 4;
    // The badge is a listener of the same event as the mail window, so one call is enough to
    // update it.
    GameManager::UpdateUnreadMessagesDelegates();
    EXPECT_EQ(unread->unreadMessagesLabel->text(), "4");
    // The button sits on the badge's parent object, not on the badge.
    badge->parent()->GetComponent<w::Button>()->Click();
    Step();
    EXPECT_TRUE(GameManager::isMailOpen);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
}

}  // namespace
}  // namespace zolt::test
