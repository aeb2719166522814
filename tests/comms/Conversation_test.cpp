// The conversation view without a server: what each kind of conversation shows (participants,
// options, reply box, invitation buttons), the message rows in timestamp order with their links,
// the read mark after half a second, replies that never reached the server, and the unblock of
// the partner.
#include "comms/Conversation.h"
#include "comms/BlockedUser.h"
#include "comms/ChatCoordinates.h"
#include "comms/ConversationEntry.h"
#include "comms/UIConversation.h"
#include "comms/UIConversationMessage.h"
#include "comms/UIMail.h"
#include "comms/UIMessageOptionsDropDown.h"
#include "core/support/PushFixture.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Builds one message as JSON text; the doubled braces come out as single ones. Nothing is escaped,
// so a name or body holding a quote or a backslash would break the parse. The id is 1 in every
// message, which leaves the timestamp to tell rows apart.
std::string Msg(int senderId, std::string_view name, std::string_view body,
                std::string_view timestamp, bool read = true) {
    return fmt::format(R"({{"id": 1, "read": {}, "timestamp": "{}", "body": "{}",)"
                       R"( "sender": {{"id": {}, "name": "{}", "allianceAcronym": "WLF"}}}})",
                       read ? "true" : "false", timestamp, body, senderId, name);
}

// Each test starts with the mail window open and no server behind it, then shows conversations
// built from JSON text through Open and reads the widgets directly.
class ConversationView : public PushTest {
protected:
    // The player with id 77 is set up before the mail opens, and the tests use that id for the
    // player's own messages. The kingdom table maps kingdom 11 to the displayed number 12, the
    // number written in the map links below; the destructor replaces it by building a handler from
    // nullptr.
    ConversationView() {
        GiveUser(77).SetPlayerSide(PlayerSide::North);
        KingdomsHandler table(engine::Share(ParseJson(R"({"11": {"displayedId": 12}})")));
        hub->OpenMail();
        Step();
    }
    // Closes the windows and steps a frame before clearing the state that outlives a test.
    // isMailOpen is static, and OpenMail changes nothing while it is true, so a leftover value
    // would keep the next test's mail shut.
    ~ConversationView() override {
        UIWindow::ShowClean(nullptr, true);
        Step();
        GameManager::isMailOpen = false;
        hub->blockedUsers.clear();
        KingdomsHandler table(nullptr);
    }

    UIConversation& view() { return *hub->uiScripts->uiConversation; }
    UIMessageOptionsDropDown& options() { return *view().dropDown; }
    // The Conversation passed in is a temporary that ends with the statement; tests read the
    // view's own conversation afterwards. The step runs a frame before anything is checked.
    void Open(const std::string& json) {
        view().ShowConversation(Conversation(ParseJson(json)));
        Step();
    }
    // Writes straight into the hub's table and raises no BlockUserEvent, so the tests call it
    // before Open.
    void Block(std::int32_t id) {
        hub->blockedUsers[id] = std::make_shared<BlockedUser>("B", "Bob", id);
    }
    // Rows come in the child order of the grid, which is what the order checks rest on. The
    // pointers are borrowed from the row objects, so fetch them again after another Open.
    std::vector<UIConversationMessage*> Rows() {
        std::vector<UIConversationMessage*> rows;
        for (GameObject* o : view().conversationEntry->grid->GetChildList())
            rows.push_back(o->GetComponent<UIConversationMessage>());
        return rows;
    }
    // Reads the button's own active flag, so it can be true while the drop-down is still closed,
    // as it is right after Open.
    static bool Shown(const w::Button* button) { return button->gameObject().activeSelf(); }
};

TEST_F(ConversationView, EachKindShowsItsParticipantsOptionsAndReplyBox) {
    // The two blocks have different effects: 9 is only a sender inside the alliance conversation,
    // so just the body is hidden, while 42 is the partner of a conversation, so the reply box is
    // closed.
    Block(9);
    Block(42);
    const std::string me = R"({"id": 77, "name": "Me", "allianceAcronym": "A"})";
    // replyArea says whether the box is there at all, replyOpen whether its button and input are
    // enabled. The placeholder is compared only when the box is there, so the rows without one
    // leave it empty.
    struct Case {
        const char* kind;
        std::string json;
        std::string participants;
        bool leave, block, unblock;
        bool replyArea, replyOpen, invitation;
        std::string placeholder;
    };
    // The participants text joins "<acronym>name" entries with commas. Member 5 of the invitation
    // has no name, hence the trailing ", ", and the name "B[b]" is shown with its bracket escaped
    // as "B[[]b]". The accepted application lists nobody but the player and still offers the block
    // button.
    const Case cases[] = {
        // Its members include a blocked player: the box stays open, the body is hidden.
        {"alliance",
         fmt::format(R"({{"id": 8, "allianceId": 4, "subject": "All", "members": [{}],)"
                     R"( "messages": [{}]}})",
                     me, Msg(9, "Ann", "hi", "2026-12-01")),
         L::Alliance(), true, false, false, true, true, false, L::Translate("SendReply")},
        {"adviser",
         fmt::format(R"({{"id": 250, "members": [{}, {{"id": 2, "name": "x"}}],)"
                     R"( "messages": [{}]}})",
                     me, Msg(2, "x", "news", "2026-12-01")),
         L::Members() + ": <A>Me, " + GameManager::AdviserName(), false, false, false, true, false,
         false, L::AdminMessageFeedbackInMail()},
        {"blocked player",
         fmt::format(R"({{"id": 9, "members": [{}, {{"id": 42, "name": "B[b]",)"
                     R"( "allianceAcronym": "X"}}], "messages": [{}]}})",
                     me, Msg(42, "B", "x", "2026-12-01")),
         L::Members() + ": <A>Me, <X>B[[]b]", false, false, true, true, false, false,
         L::BlockedUserFeedbackInMail()},
        {"invitation",
         fmt::format(R"({{"id": 10, "details": {{"type": "invite", "allianceName": "Wolves",)"
                     R"( "allianceAcronym": "W", "allianceId": 4}}, "members": [{}, {{"id": 5}}],)"
                     R"( "messages": [{}]}})",
                     me, Msg(5, "Lea", "", "2026-12-01")),
         L::Members() + ": <A>Me, ", false, true, false, false, false, true, ""},
        {"accepted application",
         fmt::format(R"({{"id": 11, "details": {{"type": "accept", "allianceName": "Wolves",)"
                     R"( "allianceAcronym": "W"}}, "members": [{}], "messages": [{}]}})",
                     me, Msg(5, "Lea", "", "2026-12-01")),
         L::Members() + ": <A>Me", false, true, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Open(c.json);
        EXPECT_EQ(UIWindow::current(), view().panel.get());
        EXPECT_EQ(view().conversationParticipants->text(), c.participants);
        EXPECT_EQ(Shown(options().leaveConversationButton.get()), c.leave);
        EXPECT_EQ(Shown(options().blockUserButton.get()), c.block);
        EXPECT_EQ(Shown(options().unblockUserButton.get()), c.unblock);
        EXPECT_TRUE(Shown(options().deleteMessagesButton.get()));
        // The delete button is there for every kind, and each bool adds 0 or 1. The alliance case
        // gives 1 + 1 = 2 buttons and a height of 58 * 2 + 10 = 126; the adviser case has the
        // delete button alone and gives 68.
        const int buttons = 1 + c.leave + c.block + c.unblock;
        EXPECT_EQ(options().dropDownHolder->height(), 58 * buttons + 10);
        EXPECT_EQ(view().replyArea->activeSelf(), c.replyArea);
        EXPECT_EQ(view().invitationButtonsArea->activeSelf(), c.invitation);
        if (c.replyArea) {
            EXPECT_EQ(view().sendMessageButton->isEnabled(), c.replyOpen);
            EXPECT_EQ(view().replyInput->enabled(), c.replyOpen);
            EXPECT_EQ(view().replyInput->defaultText(), c.placeholder);
        }
        // The mail window has to follow the conversation on show, so its active id is compared
        // after each opening.
        EXPECT_EQ(hub->uiScripts->uiMail->activeMessageId, view().conversation->Id);
        UIWindow::GoBack();
        Step(2);
    }
    // The alliance member's body: the blocked term; the invitation's subject names the alliance.
    Open(cases[0].json);
    // Blocking replaces the text of the message but not its author: the sender's name still stands
    // on the row.
    EXPECT_EQ(Rows().at(0)->body->text(), L::BlockedUserMessage());
    EXPECT_EQ(Rows().at(0)->sender->text(), "Ann");
    UIWindow::GoBack();
    Step(2);
    Open(cases[3].json);
    // The JSON of this case has no subject; the text is put together from the alliance acronym and
    // name in its details.
    EXPECT_EQ(view().conversationSubject->text(),
              L::Replace(L::AllianceInvitationMessajeSubject(), "{ALLIANCE_NAME}", "<W>Wolves"));
    // The invitation's message has an empty body and still gets a row.
    ASSERT_EQ(Rows().size(), 1u);
}

TEST_F(ConversationView, RowsStandInTimestampOrderAndLinkTheirMapPositions) {
    // The messages are handed over as the 3rd, 1st and 2nd of the month, so the order checked
    // below can't come from the input.
    Open(fmt::format(R"({{"id": 5, "members": [{{"id": 77}}, {{"id": 9, "name": "Ann"}}],)"
                     R"( "messages": [{}, {}, {}]}})",
                     Msg(9, "Ann", "meet ~#12:100:200~ [b]now", "2026-12-03"),
                     Msg(77, "Me", "first", "2026-12-01"), Msg(9, "Ann", "plain", "2026-12-02")));
    const std::vector<UIConversationMessage*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->gameObject().name(), "message_2026-12-01");
    EXPECT_EQ(rows[2]->gameObject().name(), "message_2026-12-03");
    EXPECT_EQ(rows[0]->m_UserId, 77);  // the player's own row
    // The tildes around "~#12:100:200~" mark a position in the body; they are dropped, and the
    // text between them becomes both the link target and its label.
    const std::string link = "[40E0D0][b][url=#12:100:200]#12:100:200[/url][/b][-]";
    // Only the generated link keeps live mark-up. The "[b]" typed by the sender is escaped to
    // "[[]b]", so it is displayed instead of turning the rest bold.
    EXPECT_EQ(rows[2]->body->text(), "meet " + link + " [[]b]now");
    // The log line proves that the link was split into its three numbers, with 12 kept as the
    // displayed kingdom.
    rows[2]->coordinates->OnClick();
    EXPECT_TRUE(log.Contains("Go to the map: kingdom 12, x 100, y 200"));
    // The copy holds the link and the text as written, not the escapes.
    rows[2]->CopyMessage();
    EXPECT_EQ(engine::Clipboard::Text(), "meet " + link + " [b]now");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, L::CoordinatesCopiedConfirmationTitle());
}

TEST_F(ConversationView, AConversationShowsItsNewest200Messages) {
    std::string messages;
    // The counter is padded to three digits so that text order equals number order; unpadded,
    // "T10" would sort before "T9".
    for (int i = 0; i < 205; ++i)
        messages += (i ? ", " : "") + Msg(9, "Ann", "m", fmt::format("2026-12-01T{:03}", i));
    Open(R"({"id": 5, "members": [{"id": 9, "name": "Ann"}], "messages": [)" + messages + "]}");
    const std::vector<UIConversationMessage*> rows = Rows();
    ASSERT_EQ(rows.size(), UIConversation::MaxMessages);
    // Of 205 messages the 5 oldest, T000 to T004, fall away, so the first row is T005.
    EXPECT_EQ(rows.front()->gameObject().name(), "message_2026-12-01T005");
    EXPECT_TRUE(log.Contains("5 oldest messages are not shown"));
}

TEST_F(ConversationView, TheReadMarkIsSentOnlyAfterHalfASecond) {
    const std::string unread =
        fmt::format(R"({{"id": 5, "members": [{{"id": 9, "name": "Ann"}}], "messages": [{}]}})",
                    Msg(9, "Ann", "hi", "2026-12-01", false));
    const std::string_view request = "city.messagesHandler.readConversation";
    Open(unread);
    EXPECT_TRUE(view().areUnreadMessages);
    // Leaving after 0.3 seconds must cancel the pending mark: the further second runs well past
    // the half-second limit, and still no request may appear in the log.
    RunFor(0.3);
    UIWindow::GoBack();
    RunFor(1);
    EXPECT_FALSE(log.Contains(request));

    Open(unread);
    RunFor(0.6);
    EXPECT_TRUE(log.Contains(request));
    // The flag is cleared once the request has gone out, although no answer came.
    EXPECT_FALSE(view().areUnreadMessages);
    // No server: code 0 changes no counter.
    EXPECT_EQ(Game::Instance().UnreadConversations, 0);
}

TEST_F(ConversationView, AReplyThatNeverReachedTheServerSaysSoAndAddsNoRow) {
    Open(fmt::format(R"({{"id": 5, "members": [{{"id": 9, "name": "Ann"}}], "messages": [{}]}})",
                     Msg(9, "Ann", "hi", "2026-12-01")));
    view().replyInput->SetValue("[b][/b]");  // nothing left once the mark-up is stripped
    view().sendMessageButton->Click();
    // Gives a toast two frames to appear, so that the empty list means nothing was sent.
    Step(2);
    EXPECT_TRUE(toasts.empty());
    view().replyInput->SetValue("[b]answer");
    view().sendMessageButton->Click();
    EXPECT_EQ(view().replyInput->value(), "");  // emptied before the reply
    Step(2);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, L::MessageNotSentNotificationTitle());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    // The one row is the message the conversation was opened with; the failed answer is not added.
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(ConversationView, OnlyAnUnblockOfThePartnerReopensTheBoxAndSaysSo) {
    struct Case {
        const char* acronym;
        std::string shown;
    };
    // The angle brackets belong to the acronym: "X" gives "<X>Bob", and an empty acronym gives
    // plain "Bob" instead of "<>Bob".
    for (const Case& c : {Case{"X", "<X>Bob"}, Case{"", "Bob"}}) {
        SCOPED_TRACE(c.shown);
        Block(42);
        Open(fmt::format(R"({{"id": 9, "members": [{{"id": 77}}, {{"id": 42, "name": "Bob",)"
                         R"( "allianceAcronym": "{}"}}], "messages": []}})",
                         c.acronym));
        EXPECT_FALSE(view().sendMessageButton->isEnabled());
        // Toasts pile up over the passes of the loop, and the check below expects exactly one.
        toasts.clear();
        GameManager::UnblockUserEvent.Raise(43);  // another player, from elsewhere
        EXPECT_TRUE(toasts.empty());
        EXPECT_FALSE(view().sendMessageButton->isEnabled());
        // The entry is removed by hand before the event, because the event carries just the id and
        // does not itself touch the table.
        hub->blockedUsers.erase(42);
        GameManager::UnblockUserEvent.Raise(42);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title, "Success!");
        EXPECT_EQ(toasts[0].text, "You have unblocked " + c.shown);
        EXPECT_TRUE(view().sendMessageButton->isEnabled());
        UIWindow::GoBack();
        Step(2);
    }
}

TEST_F(ConversationView, TheOptionsToggleAndADeleteThatNeverReachedTheServerStays) {
    Open(fmt::format(R"({{"id": 5, "members": [{{"id": 9, "name": "Ann"}}], "messages": [{}]}})",
                     Msg(9, "Ann", "hi", "2026-12-01")));
    GameObject& dropDown = options().gameObject();
    EXPECT_FALSE(dropDown.activeSelf());
    GameObject* optionsButton = view().gameObject().Find("Options");
    // A fatal check, since the pointer is used on the next line.
    ASSERT_NE(optionsButton, nullptr);
    optionsButton->GetComponent<w::Button>()->Click();
    EXPECT_TRUE(dropDown.activeSelf());
    options().deleteMessagesButton->Click();
    Step(2);
    EXPECT_EQ(UIWindow::current(), view().panel.get());  // code 0: still open
    // Two clicks bring the toggle back to where it was, so the drop-down being shown afterwards
    // also proves that the failed delete had left it open.
    optionsButton->GetComponent<w::Button>()->Click();
    optionsButton->GetComponent<w::Button>()->Click();
    EXPECT_TRUE(dropDown.activeSelf());
    dropDown.GetComponent<w::Button>()->Click();  // a tap on the drop-down hides it
    EXPECT_FALSE(dropDown.activeSelf());
    // Back from the conversation: the inbox again, the mail window still open.
    UIWindow::GoBack();
    Step(2);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
}

}  // namespace
}  // namespace zolt::test
