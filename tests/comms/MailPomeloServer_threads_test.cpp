// The mail against the real Pomelo test server (tests/server, lib/mail.js): the canned inbox
// fetched and announced conversations first, read into its records; a refused fetch; new mails
// with their toasts and the forms of their ids; a read followed by the unread push; the new-mail
// push; and a player blocked from the user menu and unblocked again.
#include "comms/BlockedUser.h"
#include "comms/Conversation.h"
#include "comms/Message.h"
#include "comms/SystemMessage.h"
#include "comms/UIUserMenu.h"
#include "core/Delegate.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "core/support/HubServerFixture.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Markup.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using L = ScriptLocalization;

// Must equal the id of the user built in SetUp; the inbox test compares it with the sender of the
// player's own message.
constexpr int kPlayer = 1048213;

// The tests run the hub against a live server, so answers arrive later: each one starts an
// operation, waits with Until or Done, and then compares the request body the server received and
// the state the client was left in.
class MailPomeloServer : public HubServerTest {
protected:
    void SetUp() override {
        HubServerTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be
        // tested here before going on without a server.
        if (HasFatalFailure()) return;
        // The user is in place before connecting, so whatever arrives after that finds a player.
        Game::Instance().User = std::make_shared<User>(ParseJson(
            R"({"id": 1048213, "name": "Tester", "allianceId": 77, "allianceRank": 2,
                "allianceAcronym": "WLF", "k": 1})"));
        // Toasts go into the fixture's list instead of onto the screen. The hook keeps a pointer
        // to the fixture, so it must not be called once the fixture is gone.
        HubHooks::ShowNotification = [this](const std::string& title, const std::string& text,
                                            const std::string& icon) {
            toasts.push_back({title, text, icon});
        };
        Connect();
    }
    // The handlers removed here refer to local variables of the test body, which are gone by now,
    // so they go before the base class shuts down. TearDown also runs after a failed SetUp, hence
    // the check of hub.
    void TearDown() override {
        GameManager::UpdateMessages.RemoveAll();
        GameManager::UpdateSystemMessages.RemoveAll();
        GameManager::BlockUserEvent.RemoveAll();
        GameManager::UnblockUserEvent.RemoveAll();
        if (hub) hub->blockedUsers.clear();
        HubServerTest::TearDown();
    }
    // Sets the reply the server gives for a route; the reply is pasted in as raw JSON. It returns
    // void because a fatal assertion needs that, and such a failure leaves only this helper, not
    // the calling test.
    void Script(std::string_view route, std::string_view reply) {
        const Json scripted = Ask("city.testHandler.scriptReply",
                                  fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(scripted, "code"), 200) << route;
    }
    // Waits for the blocker to lift. It is true at once when nothing is blocked, so it says
    // something only after a call that raised the blocker.
    bool Done() {
        return Until([] { return !GameManager::isUIBlocked; });
    }
    // Blocking and unblocking ask first; nothing is sent until this click on the shared dialog.
    void ConfirmDialog() { UIGeneralModalWithConfirmation::Shared()->okButton->Click(); }

    std::vector<Toast> toasts;
};

TEST_F(MailPomeloServer, TheInboxAnnouncesConversationsThenSystemMessages) {
    std::vector<std::string> order;
    std::map<int, std::unique_ptr<Conversation>> conversations;
    std::map<int, std::unique_ptr<SystemMessage>> system;
    // The inbox view's part: read the conversations, then lift the blocker.
    GameManager::UpdateMessages.Add(Delegate<const Json&>::From([&](const Json& list) {
        order.push_back("conversations");
        for (const engine::JsonMember& entry : list.Members()) {
            auto record = std::make_unique<Conversation>(entry.value);
            // Reading the id here is sound: std::move only casts, and the record is emptied inside
            // the assignment, after the key has been worked out. A repeated id would replace the
            // earlier record, and the size check below would notice.
            conversations[record->Id] = std::move(record);
        }
        GameManager::UnBlockUI();
    }));
    GameManager::UpdateSystemMessages.Add(Delegate<const Json&>::From([&](const Json& list) {
        order.push_back("system");
        for (const engine::JsonMember& entry : list.Members()) {
            auto record = std::make_unique<SystemMessage>(entry.value);
            system[record->Id] = std::move(record);
        }
    }));
    hub->GetInbox();
    // Checked before the first wait, so it shows that the blocker goes up within the call and not
    // with the answer.
    EXPECT_TRUE(GameManager::isUIBlocked);
    // Waiting for both announcements matters, as the blocker is already lifted during the first.
    ASSERT_TRUE(Until([&] { return order.size() == 2; }));
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(order, (std::vector<std::string>{"conversations", "system"}));
    EXPECT_EQ(LastBody("city.cityHandler.getInbox"), "{}");

    ASSERT_EQ(conversations.size(), 7u);
    EXPECT_FALSE(conversations.at(301)->IsAllianceConversation);
    EXPECT_TRUE(conversations.at(302)->IsAllianceConversation);
    const Conversation& invite = *conversations.at(303);
    EXPECT_EQ(invite.MessageType, Conversation::MessageTypes::Invite);
    EXPECT_TRUE(invite.IsTypeInvitation);
    EXPECT_EQ(invite.InviterAllianceId, 88);
    // Gives "<IRW>Iron Wolves". The message takes this text ready-made, because the alliance is
    // known to the conversation and not to its messages.
    const std::string alliance = "<" + invite.AllianceAcronym + ">" + invite.AllianceName;
    const mail::Message first(invite.Messages->Elements()[0], invite.IsTypeInvitation,
                              invite.MessageType, alliance);
    // The message text is put together from the localized invitation, with the inviter's name and
    // the alliance filled in.
    EXPECT_EQ(first.Body,
              L::Replace(L::Replace(L::AllianceInvitationMessajeText(), "{PLAYER_NAME}", "Torvald"),
                         "{ALLIANCE_NAME}", "<IRW>Iron Wolves"));
    EXPECT_EQ(conversations.at(304)->MessageType, Conversation::MessageTypes::Accept);
    EXPECT_EQ(conversations.at(305)->MessageType, Conversation::MessageTypes::Reject);
    const Conversation& adviser = *conversations.at(250);
    EXPECT_FALSE(adviser.IsTypeInvitation);
    EXPECT_EQ(GetField<int>(adviser.Members->Elements()[0], "id"), mail::Message::AdviserId);
    const Conversation& own = *conversations.at(307);
    // The sender is the player, so the id read from the message must match the one set up in
    // SetUp.
    EXPECT_EQ(mail::Message(own.Messages->Elements()[0], false, own.MessageType, "").SenderId,
              kPlayer);

    ASSERT_EQ(system.size(), 5u);
    // The five messages cover the four types; 403 is there as a further case that must come out as
    // Normal.
    EXPECT_EQ(system.at(401)->MessageType, SystemMessageType::Normal);
    EXPECT_EQ(system.at(402)->MessageType, SystemMessageType::Link);
    EXPECT_EQ(system.at(402)->Link, "http://news.example.com/winter");
    EXPECT_EQ(system.at(403)->MessageType, SystemMessageType::Normal);
    EXPECT_EQ(system.at(404)->MessageType, SystemMessageType::Promotion);
    EXPECT_EQ(system.at(404)->PackId, 201);
    EXPECT_EQ(system.at(405)->MessageType, SystemMessageType::Reward);
    EXPECT_EQ(system.at(405)->Rewards->Size(), 2u);

    // Refused: nothing announced, the blocker lifted by the fetch itself.
    order.clear();
    Script("city.cityHandler.getInbox", R"({"code": 500})");
    hub->GetInbox();
    ASSERT_TRUE(Done());
    EXPECT_TRUE(order.empty());
    // No conversations: only the system messages, and the fetch lifts the blocker.
    Script("city.cityHandler.getInbox", R"({"code": 200, "msg": {"systemMessages": {}}})");
    hub->GetInbox();
    // Waits for an announcement, not for the blocker, since the order list is what is compared
    // below.
    ASSERT_TRUE(Until([&] { return !order.empty(); }));
    EXPECT_TRUE(Done());
    EXPECT_EQ(order, std::vector<std::string>{"system"});
}

TEST_F(MailPomeloServer, ANewMailIsSentWithItsToast) {
    // The name carries mark-up on purpose: the toast has to show it escaped, while the request
    // holds just the numeric id.
    hub->StartConversation(2000137, "<ABC>Os[b]ric", "Trade", "Wood for stone?");
    EXPECT_TRUE(GameManager::isUIBlocked);
    ASSERT_TRUE(Until([&] { return !toasts.empty(); }));
    EXPECT_TRUE(Done());
    EXPECT_EQ(toasts[0].title, "Message sent");
    EXPECT_EQ(toasts[0].text,
              "Your message has been sent to " + engine::widgets::EscapeSymbols("<ABC>Os[b]ric"));
    EXPECT_EQ(toasts[0].icon, "mail_icon");
    // Compares the whole body as text, so the order of the members and the recipient being a
    // number, not a string, are fixed as well.
    EXPECT_EQ(LastBody("city.messagesHandler.startConversation"),
              R"({"recipientId":2000137,"subject":"Trade","body":"Wood for stone?"})");

    // To the whole alliance: recipient 0.
    hub->StartConversation(0, L::Alliance(), "All", "Rally");
    // The list keeps growing over the test, so each wait names the total expected so far.
    ASSERT_TRUE(Until([&] { return toasts.size() == 2; }));
    EXPECT_EQ(LastBody("city.messagesHandler.startConversation"),
              R"({"recipientId":0,"subject":"All","body":"Rally"})");

    // Refused: the not-sent toast.
    Script("city.messagesHandler.startConversation", R"({"code": 500})");
    hub->StartConversation(2000137, "Osric", "Again", "Hello");
    ASSERT_TRUE(Until([&] { return toasts.size() == 3; }));
    EXPECT_TRUE(Done());
    EXPECT_EQ(toasts[2].title, L::MessageNotSentNotificationTitle());
    EXPECT_EQ(toasts[2].icon, "error_icon");
}

TEST_F(MailPomeloServer, AReadIsFollowedByTheUnreadCounts) {
    std::vector<int> totals;
    GameManager::UpdateUnreadMessages.Add(
        Delegate<int>::From([&totals](int total) { totals.push_back(total); }));
    // The routine fills this object in by reference, so it must live until the answer is in. A
    // code of 0 means no answer yet, which is why the waits test for anything else.
    Response read;
    hub->StartRoutine(RequestManager::Instance().ReadConversation(301, read));
    // The reply and the push that follows it travel apart: either may come first.
    ASSERT_TRUE(Until([&] { return read.Code != 0 && !totals.empty(); }));
    EXPECT_EQ(read.Code, 200);
    // The conversation id travels as a string, whereas the message id of a claim further down is a
    // number.
    EXPECT_EQ(LastBody("city.messagesHandler.readConversation"), R"({"conversationId":"301"})");
    // 303 stays unread; the system messages 401, 404 and 405.
    EXPECT_EQ(Game::Instance().UnreadConversations, 1);
    EXPECT_EQ(Game::Instance().UnreadSystemMessages, 3);
    // The total adds up all three counters: 1 conversation + 3 system messages = 4, plus the
    // unread reports.
    EXPECT_EQ(totals.back(), 4 + Game::Instance().UnreadReports);

    Response claim, again;
    hub->StartRoutine(RequestManager::Instance().ClaimItemsFromSystemMessage(405, claim));
    ASSERT_TRUE(Until([&] { return claim.Code != 0; }));
    EXPECT_EQ(LastBody("city.messagesHandler.claimItemsFromSystemMessage"), R"({"messageId":405})");
    // The same claim a second time must be refused: the first returns 200, the repeat 500 with a
    // reason in its message.
    hub->StartRoutine(RequestManager::Instance().ClaimItemsFromSystemMessage(405, again));
    ASSERT_TRUE(Until([&] { return again.Code != 0; }));
    EXPECT_EQ(claim.Code, 200);
    EXPECT_EQ(again.Code, 500);
    // Fatal, because the message is dereferenced on the next line.
    ASSERT_TRUE(again.Message);
    EXPECT_EQ(again.Message->Text(), "already claimed");

    // A new message from another player counts; one the player sent does not.
    totals.clear();
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.mailPush", "{}"), "code"), 200);
    ASSERT_TRUE(Until([&] { return !totals.empty(); }));
    EXPECT_EQ(Game::Instance().UnreadConversations, 2);
    totals.clear();
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.mailPush", R"({"own": true})"), "code"), 200);
    // The wait is needed even though the number stays at 2: without it the check would pass before
    // the push had been handled.
    ASSERT_TRUE(Until([&] { return !totals.empty(); }));
    EXPECT_EQ(Game::Instance().UnreadConversations, 2);

    // Leave and delete.
    Response leave, remove;
    // This call gives the test no response to wait on, so the wait is on the delete sent right
    // after it, and both bodies are compared then.
    hub->LeaveConversation(302, false);
    Json ids = Json::Array();
    ids.Push(Json::Number(303));
    hub->StartRoutine(
        RequestManager::Instance().DeleteMessages(std::move(ids), "conversation", remove));
    ASSERT_TRUE(Until([&] { return remove.Code != 0; }));
    EXPECT_EQ(remove.Code, 200);
    EXPECT_EQ(LastBody("city.messagesHandler.leaveConversation"), R"({"conversationId":"302"})");
    EXPECT_EQ(LastBody("city.messagesHandler.deleteMessages"),
              R"({"ids":[303],"type":"conversation"})");
    hub->SendReply(301, "Yes");
    EXPECT_TRUE(Done());
    // The reply names its member conversation_id, unlike the conversationId of the read and leave
    // requests; the server reads these names as they stand.
    EXPECT_EQ(LastBody("city.messagesHandler.replyToConversation"),
              R"({"conversation_id":"301","body":"Yes"})");
}

TEST_F(MailPomeloServer, APlayerIsBlockedFromTheMenuAndUnblocked) {
    std::vector<int> blocked, unblocked;
    GameManager::BlockUserEvent.Add(Delegate<int>::From([&](int id) { blocked.push_back(id); }));
    GameManager::UnblockUserEvent.Add(
        Delegate<int>::From([&](int id) { unblocked.push_back(id); }));
    UIUserMenu& menu = *hub->uiScripts->uiUserMenu;
    // The acronym is handed over in its brackets, "<ABC>", and is kept for the blocked user
    // without them, as "ABC".
    menu.ShowUserMenu(105, "<ABC>", "Osric", 2000137, PlayerSide::North, "open", 88, false,
                      "Need wood?");
    app->Step();
    ASSERT_EQ(UIWindow::current(), hub->uiWindows->userMenuOverlay.get());
    menu.BlockUser();
    ConfirmDialog();
    // The event is raised only after the server has accepted, so waiting for it covers the whole
    // round trip.
    ASSERT_TRUE(Until([&] { return !blocked.empty(); }));
    EXPECT_TRUE(Done());
    EXPECT_EQ(LastBody("city.messagesHandler.blockUser"), R"({"userId":"2000137"})");
    ASSERT_TRUE(hub->CheckIfUserIsBlocked(2000137));
    EXPECT_EQ(hub->blockedUsers.at(2000137)->AllianceAcronym(), "ABC");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::BlockedUserNotificationTitle());
    EXPECT_EQ(toasts[0].text,
              L::Replace(L::BlockedUserNotificationMessage(), "{PLAYER_NAME}", "<ABC>Osric"));
    EXPECT_NE(UIWindow::current(), hub->uiWindows->userMenuOverlay.get());  // the menu closed

    // Asks for confirmation just as the block did, so no request leaves before the next line.
    hub->UnblockUser(2000137);
    ConfirmDialog();
    ASSERT_TRUE(Until([&] { return !unblocked.empty(); }));
    EXPECT_TRUE(Done());
    EXPECT_FALSE(hub->CheckIfUserIsBlocked(2000137));
    EXPECT_EQ(LastBody("city.messagesHandler.unblockUser"), R"({"userId":"2000137"})");
    // Unblocking again is refused and changes nothing.
    hub->UnblockUser(2000137);
    ConfirmDialog();
    EXPECT_TRUE(Done());
    // Still the one entry from the first unblock: a refused request raises no event.
    EXPECT_EQ(unblocked.size(), 1u);
}

// The three actions share the same course and differ in route and body, so they run from one table
// of member function pointers.
TEST_F(MailPomeloServer, TheMenusAllianceActionsCloseItAndNameThePlayer) {
    UIUserMenu& menu = *hub->uiScripts->uiUserMenu;
    struct Case {
        void (UIUserMenu::*action)();
        const char* route;
        const char* body;
    };
    // Joining names the alliance by its acronym, taken from "<DEF>" without the brackets. The
    // other two send ids as strings: the alliance 88 when applying, the player 2000137 when
    // inviting.
    const Case cases[] = {
        {&UIUserMenu::JoinAlliance, "city.allianceHandler.join", R"({"allianceAcronym":"DEF"})"},
        {&UIUserMenu::ApplyToAlliance, "city.allianceHandler.playerManagement",
         R"({"action":"apply","allianceId":"88"})"},
        {&UIUserMenu::InviteInAlliance, "city.allianceHandler.allianceManagement",
         R"({"action":"invite","userId":"2000137"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // The menu is shown anew in each pass because the action before has closed it.
        menu.ShowUserMenu(105, "<DEF>", "Osric", 2000137, PlayerSide::North, "join", 88, false, "");
        app->Step();
        ASSERT_EQ(UIWindow::current(), hub->uiWindows->userMenuOverlay.get());
        (menu.*c.action)();
        // Compared before the next step, so the menu has to close within the action itself and not
        // when the server answers.
        EXPECT_NE(UIWindow::current(), hub->uiWindows->userMenuOverlay.get());
        app->Step();
        // The body is read only after the blocker has lifted, when the request has surely reached
        // the server.
        EXPECT_TRUE(Done());
        EXPECT_EQ(LastBody(c.route), c.body);
    }
}

}  // namespace
}  // namespace zolt::test
