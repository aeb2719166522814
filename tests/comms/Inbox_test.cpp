// The inbox view without a server: what one load makes of the conversations and system messages
// (rows, order, read looks, texts, count bubbles, the empty-inbox object, the bounds) and leaving a
// conversation before the server answers.
#include "comms/UIInbox.h"
#include "comms/UIInboxMessage.h"
#include "comms/UIMail.h"
#include "comms/UISystemMessage.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Json;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Each test announces a load through the same two events a fetch raises, lets the view draw it,
// and then reads the rows and the records kept by the inbox.
class Inbox : public PushTest {
protected:
    // The player must exist before the mail opens. Id 77 marks the messages that count as sent by
    // the player.
    Inbox() {
        GiveUser(77).SetPlayerSide(PlayerSide::North);
        hub->OpenMail();  // opens on the inbox; its own fetch fails at once: no server
        Step();
    }
    // isMailOpen is static and would carry over: while it is true, the next test's OpenMail would
    // do nothing.
    ~Inbox() override {
        UIWindow::ShowClean(nullptr, true);
        Step();
        GameManager::isMailOpen = false;
    }

    UIInbox& inbox() { return *hub->uiScripts->uiInbox; }
    UIMail& mail() { return *hub->uiScripts->uiMail; }

    // One inbox load as the fetch announces it, drawn at the end of the frame.
    void Load(std::string_view conversations, std::string_view systemMessages = "{}") {
        // Conversations are announced before system messages, as a fetch does. Both events are
        // raised even for an empty list, and the two steps let the rows be drawn before a test
        // reads them.
        GameManager::UpdateMessages.Raise(ParseJson(conversations));
        GameManager::UpdateSystemMessages.Raise(ParseJson(systemMessages));
        Step(2);
    }
    // System message rows are children of the same grid, so index 0 is a conversation only when
    // the load had no system message.
    std::vector<GameObject*> Rows() { return inbox().conversationGrid->GetChildList(); }
    // The component is dereferenced unchecked, so the index must be that of a conversation row;
    // at() throws when it is past the end.
    UIInboxMessage& Row(std::size_t i) { return *Rows().at(i)->GetComponent<UIInboxMessage>(); }

    // Messages are unread here unless the caller says otherwise.
    static std::string Msg(int senderId, std::string_view name, std::string_view body,
                           std::string_view timestamp, bool read = false) {
        return fmt::format(R"({{"id": 1, "read": {}, "timestamp": "{}", "body": "{}",)"
                           R"( "sender": {{"id": {}, "name": "{}"}}}})",
                           read ? "true" : "false", timestamp, body, senderId, name);
    }
};

TEST_F(Inbox, RowsStandSystemMessagesFirstThenNewestConversationFirst) {
    // The keys run a, b, c while the expected rows run b, c, a. Conversation b is placed by its
    // newest message, that of the 3rd, although its other two are from the 2nd.
    Load(
        fmt::format(R"({{"a": {{"id": 5, "subject": "Old", "messages": [{}]}},)"
                    R"( "b": {{"id": 6, "subject": "New", "messages": [{}, {}, {}]}},)"
                    R"( "c": {{"id": 7, "subject": "Mine", "messages": [{}]}}}})",
                    Msg(9, "Ann", "hello", "2026-12-01T08:00:00.000Z", true),
                    Msg(10, "Bob", "[b]x[/b]", "2026-12-03T08:00:00.000Z"),
                    Msg(77, "Me", "a", "2026-12-02T08:00:00.000Z"),
                    Msg(9, "Ann", "b", "2026-12-02T09:00:00.000Z"),
                    Msg(77, "Me", "mine", "2026-12-02T08:00:00.000Z")),
        R"({"s": {"id": 3, "subject": "Gift", "body": "Take it", "items": [{"id": "gold", "amount": 5}]}})");
    const std::vector<GameObject*> rows = Rows();
    // One system message and three conversations share the grid.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->name(), UIInbox::SystemMessageRowName);
    EXPECT_EQ(rows[1]->name(), "conversation_2026-12-03T08:00:00.000Z");
    EXPECT_EQ(rows[3]->name(), "conversation_2026-12-01T08:00:00.000Z");
    EXPECT_FALSE(inbox().noMailContainer->activeSelf());
    EXPECT_FALSE(GameManager::isUIBlocked);

    auto* system = rows[0]->GetComponent<UISystemMessage>();
    EXPECT_EQ(system->sender->text(), GameManager::AdviserName());
    EXPECT_EQ(system->adviser->spriteName(), "1_advisor_circle");
    // The message carries one item, which turns the gift icon on.
    EXPECT_TRUE(system->giftIcon->activeSelf());

    struct Case {
        std::size_t row;
        std::string subject, sender, body;
        float alpha;  // 1 unread, 0.6 read
        bool bubble;
        std::string count;
    };
    // Row numbers start at 1 because the system message holds row 0. "Mine" is marked unread in
    // the JSON and still looks read, since its sender is the player. The bubble gives the number
    // of messages, 3 for "New"; a conversation with a single message has none.
    for (const Case& c : {
             Case{1, "New", "Bob", "[[]b]x[[]/b]", 1.0f, true, "3"},  // written as sent
             Case{2, "Mine", "Me", "mine", 0.6f, false, ""},          // sent by the player: read
             Case{3, "Old", "Ann", "hello", 0.6f, false, ""},
         }) {
        SCOPED_TRACE(c.subject);
        UIInboxMessage& row = Row(c.row);
        EXPECT_EQ(row.subject->text(), c.subject);
        EXPECT_EQ(row.sender->text(), c.sender);
        EXPECT_EQ(row.body->text(), c.body);
        EXPECT_FLOAT_EQ(row.alphaHolder->alpha(), c.alpha);
        EXPECT_EQ(row.conversationCountBg->activeSelf(), c.bubble);
        if (c.bubble) EXPECT_EQ(row.conversationCount->text(), c.count);
    }
    // Only conversation rows can be selected.
    EXPECT_EQ(mail().inboxMessages.size(), 3u);
}

TEST_F(Inbox, KindsAdviserAllianceAndEmptyConversations) {
    // The timestamps fall from a to c and d has none, which fixes the rows as 0 to 3 in key order.
    // Conversation 250 has no sender in its JSON, so the adviser's name comes from the id, and the
    // rejection's own subject "S" gives way to a text built from its details.
    Load(
        R"({"a": {"id": 250, "subject": "Hi", "messages": [{"timestamp": "2026-12-05", "body": "x"}]},)"
        R"( "b": {"id": 8, "allianceId": 4, "subject": "All", "messages": [{"timestamp": "2026-12-04",)"
        R"( "body": "y", "sender": {"id": 9, "name": "Ann"}}]},)"
        R"( "c": {"id": 9, "subject": "S", "details": {"type": "reject", "allianceName": "Wolves",)"
        R"( "allianceAcronym": "W"}, "messages": [{"timestamp": "2026-12-03"}]},)"
        R"( "d": {"id": 10, "subject": "Nothing"}})");
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Row(0).sender->text(), GameManager::AdviserName());  // conversation 250
    // An alliance conversation names the author of the message first and then the alliance, so the
    // row tells who wrote last.
    EXPECT_EQ(Row(1).sender->text(), "Ann » " + L::Alliance());
    EXPECT_EQ(Row(2).subject->text(), L::Replace(L::AllianceApplicationRejectedMessageSubject(),
                                                 "{ALLIANCE_NAME}", "<W>Wolves"));
    // No messages: a row from an empty head message, no bubble.
    EXPECT_EQ(Rows().at(3)->name(), "conversation_");
    EXPECT_EQ(Row(3).body->text(), "");
    EXPECT_FALSE(Row(3).conversationCountBg->activeSelf());
}

// Entries that are no conversation once became empty rows with id 0.
TEST_F(Inbox, EntriesThatAreNoObjectAreSkippedAndTheRestLand) {
    // Covers every JSON kind other than a filled object, plus 2147483648, which is one more than a
    // signed 32-bit integer can hold.
    for (const char* entry : {"7", "null", "[]", "-1", "0", R"("abc")", "true", "2147483648"}) {
        SCOPED_TRACE(entry);
        // A new capture for each pass keeps the count below at one per entry; it hides the
        // fixture's own log inside the loop.
        engine::LogCapture log;
        Load(fmt::format(R"({{"a": {{"id": 5, "subject": "Kept", "messages": [{}]}},)"
                         R"( "b": {}}})",
                         Msg(9, "Ann", "hello", "2026-12-05T10:00:00.000Z"), entry));
        ASSERT_EQ(Rows().size(), 1u);
        EXPECT_EQ(Row(0).subject->text(), "Kept");
        // The records are checked as well as the rows, so a skipped entry may not linger as a
        // conversation with id 0.
        ASSERT_EQ(inbox().conversations.size(), 1u);
        EXPECT_EQ(inbox().conversations[0].Id, 5);
        EXPECT_EQ(log.Count("Inbox: conversation \"b\" is not an object; skipped"), 1u);
    }
}

TEST_F(Inbox, AnEmptyInboxShowsTheEmptyObjectAndALoadIsBounded) {
    Load("{}");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(inbox().noMailContainer->activeSelf());

    std::string many = "{";
    // Writes 205 conversations with ids 1 to 205 and timestamps t000 to t204; the comma is left
    // out before the first.
    for (int i = 0; i < 205; ++i)
        many += fmt::format(R"({}"k{}": {{"id": {}, "messages": [{{"timestamp": "t{:03}"}}]}})",
                            i ? "," : "", i, i + 1, i);
    many += "}";
    Load(many);
    EXPECT_EQ(Rows().size(), UIInbox::MaxConversations);
    // The limit holds for the stored records too, not just for what is drawn.
    EXPECT_EQ(inbox().conversations.size(), UIInbox::MaxConversations);
}

TEST_F(Inbox, BodiesAreCutToWholeCharacters) {
    EXPECT_EQ(UIInbox::CutBody("short"), "short");
    // Plain letters take one byte each, so here the number of bytes kept equals the number of
    // characters.
    const std::string accented(UIInbox::MaxBodyLength + 3, 'a');
    EXPECT_EQ(UIInbox::CutBody(accented).size(), UIInbox::MaxBodyLength);
    std::string wide;
    for (std::size_t i = 0; i < UIInbox::MaxBodyLength + 1; ++i) wide += "\xC3\xA9";  // é
    // The limit counts characters: each é takes two bytes in UTF-8, so a full-length body keeps
    // twice as many bytes. Counting bytes instead would keep half the text and could split a
    // letter in two.
    EXPECT_EQ(UIInbox::CutBody(wide).size(), 2 * UIInbox::MaxBodyLength);
}

TEST_F(Inbox, LeavingAConversationTakesItOutBeforeTheServerAnswers) {
    Load(
        fmt::format(R"({{"a": {{"id": 5, "messages": [{}]}}, "b": {{"id": 6, "messages": [{}]}}}})",
                    Msg(9, "Ann", "x", "2026-12-01"), Msg(9, "Ann", "y", "2026-12-02")));
    ASSERT_EQ(Rows().size(), 2u);
    // The record and its row must go without waiting for an accepted answer, because with no
    // server none will come.
    inbox().LeaveConversation(6, true);
    Step(3);
    ASSERT_EQ(inbox().conversations.size(), 1u);
    EXPECT_EQ(inbox().conversations[0].Id, 5);
    EXPECT_EQ(Rows().size(), 1u);
    // No server: the leave is not accepted, so the inbox stays.
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->inbox.get());
    // A tap on a conversation no longer listed opens nothing.
    inbox().GetConversation(6);
}

}  // namespace
}  // namespace zolt::test
