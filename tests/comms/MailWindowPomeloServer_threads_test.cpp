// The mail window against the real Pomelo test server (tests/server, lib/mail.js): opened through
// the hub on the canned inbox, its rows in order, and two conversations deleted from the bar; a
// conversation opened, read (the unread push relabels the tabs) and replied to twice; a new mail
// from the compose view and a reward claimed from the message overlay; the store-entry tracking
// of a promotion.
#include "comms/ConversationEntry.h"
#include "comms/DestinationUser.h"
#include "comms/SystemMessage.h"
#include "comms/UICompose.h"
#include "comms/UIConversation.h"
#include "comms/UIConversationMessage.h"
#include "comms/UIInbox.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "comms/UIMessageOverlay.h"
#include "comms/UISystemMessage.h"
#include "core/Delegate.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Toggle.h"
#include "items/ItemsHandler.h"
#include "map/KingdomsHandler.h"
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

using engine::GameObject;

// Plays a mail user's steps against a running server and checks both the widgets and the exact
// JSON that went out. SetUp installs a user and a notification hook and then connects; after that
// each test acts through the hub or the widgets and uses Until to wait for the replies. LastBody
// gives the last request body sent on a route. The unread counters, the item details and the
// GameManager flags are shared beyond a single test, so cleanup and order matter.
class MailWindowPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself before it uses a connection that was not prepared.
        if (HasFatalFailure()) return;
        // The user is in place before connecting. Its id 1048213 turns up again as the author of
        // the replies sent below.
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1048213, "name": "Tester", "allianceId": 77, "k": 1})"));
        // Notifications are collected in a list instead of being shown, so a test can wait for one
        // and read its title.
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
        Connect();
    }
    void TearDown() override {
        // A test may have added a listener that writes to one of its own local variables, so
        // listeners go first, before closing the windows could raise the event again.
        GameManager::UpdateUnreadMessages.RemoveAll();
        // The hub can be missing when SetUp stopped early.
        if (hub) {
            UIWindow::ShowClean(nullptr, true);
            GameManager::isMailOpen = false;
        }
        HubServerTest::TearDown();
    }
    std::vector<GameObject*> Rows() {
        // The grid is asked anew on each call, because a reload can replace the rows; do not keep
        // the pointers across one.
        return hub->uiScripts->uiInbox->conversationGrid->GetChildList();
    }
    // Opens the mail and waits for the canned inbox (7 conversations, 5 system messages).
    void OpenInbox(std::size_t rows = 12) {
        // A failed assertion in a helper leaves only the helper, so the calling test carries on
        // after it.
        hub->OpenMail();
        ASSERT_TRUE(Until([&] { return Rows().size() == rows && !GameManager::isUIBlocked; }));
    }
    // The inbox row of that conversation or system message.
    GameObject* Row(std::int32_t id) {
        // Conversations and system messages share one grid, so each row is tried as both kinds. A
        // system row may not hold a message yet, hence the extra check before its id is read.
        for (GameObject* row : Rows()) {
            if (auto* c = row->GetComponent<UIInboxMessage>(); c && c->messageId == id) return row;
            if (auto* m = row->GetComponent<UISystemMessage>();
                m && m->activeMessage && m->activeMessage->Id == id)
                return row;
        }
        return nullptr;
    }
    std::vector<UIConversationMessage*> Messages() {
        // Replies add rows to this grid, so the list is built again on each call and its size can
        // serve as a wait condition.
        std::vector<UIConversationMessage*> rows;
        for (GameObject* o :
             hub->uiScripts->uiConversation->conversationEntry->grid->GetChildList())
            rows.push_back(o->GetComponent<UIConversationMessage>());
        return rows;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (GameObject* row : Rows()) names.push_back(row->name());
        return names;
    }

    // Filled by the hook from SetUp in order of arrival, so the first entry is the first
    // notification of the test.
    std::vector<Toast> toasts;
};

TEST_F(MailWindowPomeloServer, TheInboxListsTheCannedMailAndTheBarDeletesTwoConversations) {
    hub->OpenMail();
    UIInbox& inbox = *hub->uiScripts->uiInbox;
    ASSERT_TRUE(Until([&] { return Rows().size() == 12 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
    // The five system messages come first under one common name, then the conversations from
    // newest to oldest, each named after its timestamp.
    std::vector<std::string> expected(5, std::string(UIInbox::SystemMessageRowName));
    for (const char* day : {"19", "18", "17", "16", "15", "14", "13"})
        expected.push_back(std::string("conversation_2026-12-") + day + "T08:00:00.000Z");
    EXPECT_EQ(Names(), expected);
    // Index 5 is the first conversation, right after system rows 0 to 4.
    EXPECT_EQ(Rows()[5]->GetComponent<UIInboxMessage>()->subject->text(), "Wood for stone");

    UIMail& mail = *hub->uiScripts->uiMail;
    // This list holds just the conversations, 7 of the 12 rows.
    ASSERT_EQ(mail.inboxMessages.size(), 7u);
    // The outer loop runs over the ids, so 301 is ticked before 307 and the selection has that
    // order, which the request body then repeats.
    for (const std::int32_t id : {301, 307})
        for (const auto& row : mail.inboxMessages)
            if (row->messageId == id) row->toggle->SetValue(true);
    EXPECT_EQ(mail.selectedMessages, (std::vector<std::int32_t>{301, 307}));
    mail.DeleteMessages();
    // Two of twelve rows are gone after the reload. Waiting for the interface to be unblocked as
    // well keeps the checks from running in the middle of it.
    ASSERT_TRUE(Until([&] { return Rows().size() == 10 && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.messagesHandler.deleteMessages"),
              R"({"ids":[301,307],"type":"conversation"})");
    EXPECT_TRUE(mail.selectedMessages.empty());
    EXPECT_FALSE(mail.quickActionOpen);
    EXPECT_EQ(inbox.conversations.size(), 5u);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
}

TEST_F(MailWindowPomeloServer, AConversationIsReadAndRepliedToTwiceInSendingOrder) {
    OpenInbox();
    UIMail& mail = *hub->uiScripts->uiMail;
    UIConversation& view = *hub->uiScripts->uiConversation;
    int raised = 0;
    // The listener only counts how often the event is raised; both the read reply and the server's
    // push raise it.
    GameManager::UpdateUnreadMessages.Add(Delegate<int>::From([&raised](int) { ++raised; }));
    Game::Instance().UnreadConversations = 2;
    ASSERT_NE(Row(301), nullptr);
    Row(301)->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_EQ(UIWindow::current(), view.panel.get());
    // The messages are there as soon as the click returns, without waiting for the server.
    ASSERT_EQ(Messages().size(), 1u);
    // An opening bracket in received text is shown as "[[]", so "[b]" appears as plain characters
    // instead of turning the text bold.
    EXPECT_EQ(Messages()[0]->body->text(), "Need wood? [[]b]cheap[[]/b]");
    // Half a second later the read goes out; its reply and the server's unread push both relabel
    // the tabs, in whichever order they come.
    ASSERT_TRUE(Until([&] { return raised >= 2; }));
    EXPECT_EQ(LastBody("city.messagesHandler.readConversation"), R"({"conversationId":"301"})");
    const Game& game = Game::Instance();
    EXPECT_EQ(game.UnreadSystemMessages, 3);  // from the push
    // The expected label is computed from the current counters, since the conversation count
    // depends on which of the two updates came last.
    EXPECT_EQ(mail.mailTabLabel->text(),
              ScriptLocalization::MailMenu() + " (" +
                  std::to_string(game.UnreadConversations + game.UnreadSystemMessages) + ")");

    // The second text is sent only after the first one has its row, which fixes the order of the
    // two.
    for (const char* text : {"first [b]reply", "second"}) {
        view.replyInput->SetValue(text);
        view.sendMessageButton->Click();
        // The target is read after the click, so it relies on the new row appearing later, while
        // Until is waiting. The counts go from 1 to 2 and then to 3.
        const std::size_t rows = Messages().size() + 1;
        ASSERT_TRUE(Until([&] { return Messages().size() == rows; })) << text;
    }
    EXPECT_EQ(LastBody("city.messagesHandler.replyToConversation"),
              R"({"conversation_id":"301","body":"second"})");
    const std::vector<UIConversationMessage*> rows = Messages();
    ASSERT_EQ(rows.size(), 3u);
    // Sent replies get a running number at the end of the row name, 0 for the first and 1 for the
    // second.
    EXPECT_EQ(rows[1]->gameObject().name(), "message_zzzzz0");
    EXPECT_EQ(rows[1]->body->text(), "first reply");  // the mark-up stripped before sending
    EXPECT_EQ(rows[2]->gameObject().name(), "message_zzzzz1");
    EXPECT_EQ(rows[2]->m_UserId, 1048213);

    // The alliance conversation's two messages, each with its map link (kingdom 2 known).
    KingdomsHandler kingdoms(engine::Share(ParseJson(R"({"1": {"displayedId": 2}})")));
    // Going back loads the inbox again, so row 302 is looked up only after the full list has
    // returned.
    UIWindow::GoBack();
    ASSERT_TRUE(Until([&] { return Rows().size() == 12 && !GameManager::isUIBlocked; }));
    Row(302)->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(view.conversationParticipants->text(), ScriptLocalization::Alliance());
    // The link carries the displayed number 2, not the key "1" under which the kingdom is stored.
    for (UIConversationMessage* row : Messages())
        EXPECT_NE(row->body->text().find("[url=#2:"), std::string::npos) << row->body->text();
    // Building a handler is enough to change the known kingdoms, so this one, made from nothing,
    // clears them for whatever runs next.
    KingdomsHandler none(nullptr);
}

TEST_F(MailWindowPomeloServer, ANewMailGoesOutAndARewardIsClaimedFromTheOverlay) {
    hub->ComposeMessage(DestinationUser(2000137, "Osric"), true);
    UICompose& compose = *hub->uiScripts->uiCompose;
    ASSERT_TRUE(Until([&] { return compose.isActiveAndEnabled(); }));
    compose.subjectInput->SetValue("Hi");
    compose.messageInput->SetValue("Hello");
    compose.sendMessageButton->Click();
    // The notification shows that the reply has come, and the unblocked interface that the inbox
    // can be opened next.
    ASSERT_TRUE(Until([&] { return !toasts.empty() && !GameManager::isUIBlocked; }));
    EXPECT_EQ(toasts[0].title, "Message sent");
    EXPECT_EQ(LastBody("city.messagesHandler.startConversation"),
              R"({"recipientId":2000137,"subject":"Hi","body":"Hello"})");

    // The details of both reward items must be known before the overlay is opened, as it lists
    // them on its grid.
    Game::Instance().Items->ItemDetails(engine::Share(
        ParseJson(R"({"3005": {"category": "resources", "resourceType": 4, "quantity": 1000},)"
                  R"( "1500": {"category": "heroStamina", "amount": 500}})")));
    OpenInbox(13);  // the new conversation is listed too
    auto& overlay = *hub->uiWindows->messageOverlay->gameObject().GetComponent<UIMessageOverlay>();
    // The read answered without the unread push: the counter falls by one and the tabs follow.
    const engine::Json scripted =
        Ask("city.testHandler.scriptReply",
            R"({"route": "city.messagesHandler.readSystemMessage", "reply": {"code": 200}})");
    // Without the scripted answer the server would push its own counter, and the check for a fall
    // of one would mean nothing.
    ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    Game& game = Game::Instance();
    // Starting from 3 makes the expected fall visible: reading one message leaves 2.
    game.UnreadSystemMessages = 3;
    Row(405)->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->messageOverlay.get());
    // The items and the counter are awaited together because the counter changes only when the
    // read is answered.
    ASSERT_TRUE(Until([&] {
        return overlay.itemsGrid->GetChildList().size() == 2 && game.UnreadSystemMessages == 2;
    }));
    EXPECT_TRUE(overlay.activeMessage->IsRead);
    EXPECT_EQ(
        hub->uiScripts->uiMail->mailTabLabel->text(),
        ScriptLocalization::MailMenu() + " (" + std::to_string(game.UnreadConversations + 2) + ")");
    overlay.button->Click();
    // Claimed: the overlay closes and the inbox loads again.
    ASSERT_TRUE(Until([&] {
        // The request, the change of window and the reload happen one after another, so a single
        // wait covers them all.
        return LastBody("city.messagesHandler.claimItemsFromSystemMessage") ==
                   R"({"messageId":405})" &&
               UIWindow::current() == hub->uiWindows->inbox.get() && Rows().size() == 13 &&
               !GameManager::isUIBlocked;
    }));
    // The item details are shared through the game object, so they are emptied again for later
    // tests.
    Game::Instance().Items->ItemDetails(engine::Share(ParseJson("{}")));
}

TEST_F(MailWindowPomeloServer, TheStoreEntryFromAMessageSendsThePackIdAsItsDigits) {
    // A float would write 12345678 in exponent form.
    for (const int pack : {201, 12345678}) {
        SCOPED_TRACE(pack);
        hub->LogEnterStoreFromSystemMasage(pack);
        // The id goes out as a text in quotes. Since the two packs give different bodies, the
        // second wait cannot be satisfied by the first request.
        const std::string expected =
            R"({"systemMessage":"1","pack id":")" + std::to_string(pack) + R"("})";
        ASSERT_TRUE(Until([&] { return LastBody("city.trackingHandler.store") == expected; }));
    }
}

}  // namespace
}  // namespace zolt::test
