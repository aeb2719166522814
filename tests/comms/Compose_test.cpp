// The compose view without a server: the recipient shown and locked, the send button of a blocked
// recipient, an empty subject or body, a send that closes the mail window, and the mail tab that
// leaves the compose view for the inbox.
#include "comms/BlockedUser.h"
#include "comms/DestinationUser.h"
#include "comms/UICompose.h"
#include "comms/UIMail.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Toggle.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
namespace w = engine::widgets;

// Drives the compose view through the hub's real window stack and checks which window is current
// after each action. A test opens the view with Write, works its inputs, button or tab, then steps
// frames before looking at the result. Modals are caught by a hook into a list, while toasts come
// from the base fixture. The window stack, mail flags and blocked list outlive a single test, so
// the destructor resets them.
class Compose : public PushTest {
protected:
    Compose() {
        GiveUser(77);
        // Records the modal as "title / description" and ignores the other two arguments, so a
        // test can compare one string.
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            modals.push_back(title + " / " + description);
        };
    }
    ~Compose() override {
        UIWindow::ShowClean(nullptr, true);
        Step();
        GameManager::isMailOpen = false;
        UIMail::selectedView = UIMail::View::Inbox;
        hub->blockedUsers.clear();
    }
    UICompose& compose() { return *hub->uiScripts->uiCompose; }
    void Write(std::int32_t id, std::string name) {
        hub->ComposeMessage(DestinationUser(id, std::move(name)), true);
        Step(2);
    }

    std::vector<std::string> modals;
};

TEST_F(Compose, TheRecipientIsShownLockedAndABlockedOneCannotBeWritten) {
    // The unblocked pass has to come first: the entry for 42 stays in the hub until the
    // destructor, so the reverse order would block both passes.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        if (blocked) hub->blockedUsers[42] = std::make_shared<BlockedUser>("", "B[o]b", 42);
        // The brackets look like markup; the name must still come back from the input unchanged.
        Write(42, "B[o]b");
        EXPECT_EQ(UIWindow::current(), compose().gameObject().GetComponent<w::Panel>());
        EXPECT_EQ(compose().playerNameInput->value(), "B[o]b");
        EXPECT_FALSE(compose().playerNameInput->enabled());
        EXPECT_TRUE(compose().subjectInput->isSelected());
        EXPECT_EQ(compose().messageInput->defaultText(), L::Translate("SendReply"));
        EXPECT_EQ(compose().sendMessageButton->isEnabled(), !blocked);
        UIWindow::ShowClean(nullptr, true);
        Step();
    }
}

TEST_F(Compose, AnEmptySubjectOrBodySendsNothingAndASendClosesTheMail) {
    Write(42, "Bob");
    // Seeded with a real action, since otherwise the check for None after the loop would pass even
    // if nothing had cleared it.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    struct Case {
        const char* subject;
        const char* body;
    };
    // The third subject is not an empty string, but holds only markup tags and must be refused
    // like an empty one.
    for (const Case& c : {Case{"", "text"}, Case{"Hi", ""}, Case{"[b][/b]", "text"}}) {
        SCOPED_TRACE(c.subject);
        // Emptied for each case, so the count of one below means one modal per click and not a
        // running total.
        modals.clear();
        compose().subjectInput->SetValue(c.subject);
        compose().messageInput->SetValue(c.body);
        compose().sendMessageButton->Click();
        Step();
        ASSERT_EQ(modals.size(), 1u);
        EXPECT_EQ(modals[0], L::PleaseFillBodyAndSubjectTitle() + " / " +
                                 L::PleaseFillBodyAndSubjectDescription());
        EXPECT_EQ(UIWindow::current(), compose().gameObject().GetComponent<w::Panel>());
    }
    EXPECT_EQ(GameManager::ExecuteAfterHideAll, GameManager::QueueAction::None);

    compose().subjectInput->SetValue("Hi");
    compose().messageInput->SetValue("text");
    compose().sendMessageButton->Click();
    Step(3);
    // Back from the compose view: the whole mail window closes; no server, so not sent.
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->cityView.get());
    EXPECT_FALSE(GameManager::isMailOpen);
    // Toasts are not cleared in this test, so a count of one also shows that the three refused
    // attempts raised none. It is an assertion because the next line indexes the list.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::MessageNotSentNotificationTitle());
}

TEST_F(Compose, TheMailTabLeavesTheComposeViewForTheInbox) {
    Write(42, "Bob");
    UIMail& mail = *hub->uiScripts->uiMail;
    mail.mailTab->SetValue(true);
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
    EXPECT_FALSE(compose().gameObject().activeSelf());
    // The history holds the windows beneath the current one, oldest first; the compose view must
    // be absent or going back would reach it.
    EXPECT_EQ(UIWindow::history(),
              (std::vector<w::Panel*>{hub->uiWindows->cityView.get(), hub->uiWindows->mail.get()}));
    // Back from the inbox closes the mail window, not back to the compose view.
    UIWindow::GoBack();
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->cityView.get());
}

}  // namespace
}  // namespace zolt::test
