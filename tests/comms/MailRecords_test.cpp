// The mail records from the inbox's JSON: conversations and their kinds, messages with their
// sender and the invitation and answer bodies, system message kinds, and the mail recipient.
#include "comms/Conversation.h"
#include "comms/DestinationUser.h"
#include "comms/Message.h"
#include "comms/SystemMessage.h"
#include "core/support/ModelFixture.h"
#include "map/CastleCacheResource.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using L = ScriptLocalization;
using Types = Conversation::MessageTypes;

// Builds mail records straight from short JSON texts, or from plain arguments, and compares their
// public fields with what the inbox screens rely on. No server or window takes part, since a
// record is complete once its constructor returns. The broader rules sit in tables of cases, where
// one row is one input with its expected fields. Rows of odd input, such as wrong types, missing
// keys and different letter case, pin down which default a record falls back to.
class MailRecords : public ModelTest {};

// The alliance flag needs an allianceId above zero: "12" in quotes counts, while 0, -3 and a
// missing key do not. The invitation flag needs a details object whose type is something other
// than "default". The two results for details can differ: "gift" and "Invite" raise the flag yet
// leave the type at Default, because the type names are matched by exact letter case.
TEST_F(MailRecords, ConversationKindsComeFromTheAllianceIdAndTheDetailsType) {
    struct Case {
        const char* json;
        bool alliance, invitation;
        Types type;
    };
    const Case cases[] = {
        {R"({"id": 1})", false, false, Types::Default},
        {R"({"id": 1, "allianceId": 0})", false, false, Types::Default},
        {R"({"id": 1, "allianceId": "12"})", true, false, Types::Default},
        {R"({"id": 1, "allianceId": -3})", false, false, Types::Default},
        {R"({"details": {"type": "default"}})", false, false, Types::Default},
        {R"({"details": {"type": "invite"}})", false, true, Types::Invite},
        {R"({"details": {"type": "accept"}})", false, true, Types::Accept},
        {R"({"details": {"type": "reject"}})", false, true, Types::Reject},
        {R"({"details": {"type": "Invite"}})", false, true, Types::Default},
        {R"({"details": {"type": "gift"}})", false, true, Types::Default},
        {R"({"details": "odd"})", false, false, Types::Default},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so the trace names the JSON text that a failure
        // belongs to.
        SCOPED_TRACE(c.json);
        const Conversation conversation(ParseJson(c.json));
        EXPECT_EQ(conversation.IsAllianceConversation, c.alliance);
        EXPECT_EQ(conversation.IsTypeInvitation, c.invitation);
        EXPECT_EQ(conversation.MessageType, c.type);
    }
}

TEST_F(MailRecords, AConversationKeepsItsListsAndTheInvitingAlliance) {
    // Three shapes are mixed on purpose: an id in quotes, messages as an array, and members as an
    // object where an array is expected.
    const Conversation conversation(ParseJson(R"({"id": "301", "subject": "Hi", "allianceId": 4,
        "messages": [{"id": 1}], "members": {"id": 2},
        "details": {"type": "invite", "allianceId": 88, "allianceName": "Iron Wolves",
                    "allianceAcronym": "IRW"}})"));
    EXPECT_EQ(conversation.Id, 301);
    EXPECT_EQ(conversation.Subject, "Hi");
    EXPECT_EQ(conversation.AllianceId, 4);
    ASSERT_TRUE(conversation.Messages);
    EXPECT_EQ(conversation.Messages->Size(), 1u);
    EXPECT_FALSE(conversation.Members);  // not an array
    ASSERT_TRUE(conversation.Details);
    // The two alliance ids must not be mixed up: 4 comes from the top level of the record, 88 from
    // inside details, where the inviting alliance is described.
    EXPECT_EQ(conversation.InviterAllianceId, 88);
    EXPECT_EQ(conversation.AllianceName, "Iron Wolves");
    EXPECT_EQ(conversation.AllianceAcronym, "IRW");
    // With no keys at all the list and the details stay unset, so code that uses them has to test
    // them first.
    const Conversation empty(ParseJson("{}"));
    EXPECT_FALSE(empty.Messages);
    EXPECT_FALSE(empty.Details);
    EXPECT_EQ(empty.Subject, "");
}

TEST_F(MailRecords, MessagesReadTheSenderAndTheTermsOfInvitationsAndAnswers) {
    // The read flag arrives as the text "True" and the acronym without brackets, so both have to
    // be converted on the way in.
    const char* sender = R"({"id": 7, "read": "True", "timestamp": "2026-12-19T08:00:00.000Z",
        "body": "Hello", "allianceStatus": "open",
        "sender": {"id": 5, "name": "Osric", "avatarId": 105, "side": 2, "allianceAcronym": "ABC"}})";
    const mail::Message plain(ParseJson(sender), false, Types::Default, "");
    EXPECT_EQ(plain.Body, "Hello");
    EXPECT_EQ(plain.Id, 7);
    EXPECT_TRUE(plain.IsRead);
    EXPECT_EQ(plain.SenderId, 5);
    EXPECT_EQ(plain.SenderName, "Osric");
    EXPECT_EQ(plain.SenderAvatarId, 105);
    // The angle brackets are added by the record: "ABC" in the JSON becomes "<ABC>".
    EXPECT_EQ(plain.SenderAcronym, "<ABC>");
    EXPECT_EQ(plain.PlayerSide, PlayerSide::South);
    EXPECT_EQ(plain.AllianceStatus, "open");

    struct Case {
        Types type;
        std::string body;
    };
    // The alliance name is handed over already framed, and it lands in the text unchanged.
    const std::string alliance = "<IRW>Iron Wolves";
    // The expected bodies are built from the same localized texts the record uses, so they hold in
    // whichever language is active. An invitation fills in two places, the sender's name and the
    // alliance; the two answers fill in only the alliance.
    const Case cases[] = {
        {Types::Invite,
         L::Replace(L::Replace(L::AllianceInvitationMessajeText(), "{PLAYER_NAME}", "Osric"),
                    "{ALLIANCE_NAME}", alliance)},
        {Types::Accept,
         L::Replace(L::AllianceApplicationAcceptedMessageText(), "{ALLIANCE_NAME}", alliance)},
        {Types::Reject,
         L::Replace(L::AllianceApplicationRejectedMessageText(), "{ALLIANCE_NAME}", alliance)},
    };
    // The JSON still says "Hello", but with the second argument true the body is replaced by the
    // text for the given type.
    for (const Case& c : cases)
        EXPECT_EQ(mail::Message(ParseJson(sender), true, c.type, alliance).Body, c.body);

    // The acronym key alone frames the acronym; without the key, or without a sender, none.
    struct Acronym {
        const char* json;
        const char* acronym;
    };
    for (const Acronym a :
         {Acronym{R"({"sender": {"allianceAcronym": ""}})", "<>"},
          Acronym{R"({"sender": {"allianceAcronym": null}})", "<>"},
          Acronym{R"({"sender": {"name": "Ann"}})", ""}, Acronym{R"({"body": "x"})", ""}}) {
        SCOPED_TRACE(a.json);
        const mail::Message message(ParseJson(a.json), false, Types::Default, "");
        EXPECT_EQ(message.SenderAcronym, a.acronym);
    }
    // A sender that is a number instead of an object is treated as absent: the ids become 0, the
    // name empty and the side None.
    const mail::Message none(ParseJson(R"({"body": "x", "sender": 5})"), false, Types::Default, "");
    EXPECT_EQ(none.SenderId, 0);
    EXPECT_EQ(none.SenderName, "");
    EXPECT_EQ(none.SenderAvatarId, 0);
    EXPECT_EQ(none.PlayerSide, PlayerSide::None);

    // This constructor takes its values directly rather than from JSON. No id is passed in, so the
    // message has Id 0, and it starts unread and without an acronym.
    const mail::Message sent("Me", "On my way", "2026-12-19", 101, 9, PlayerSide::North);
    EXPECT_EQ(sent.Body, "On my way");
    EXPECT_EQ(sent.Id, 0);
    EXPECT_FALSE(sent.IsRead);
    EXPECT_EQ(sent.SenderAcronym, "");
    EXPECT_EQ(sent.SenderId, 9);
}

TEST_F(MailRecords, SystemMessageKindsTakeTheFirstMatch) {
    struct Case {
        const char* json;
        SystemMessageType type;
        const char* link;
        int packId;
    };
    const Case cases[] = {
        {R"({})", SystemMessageType::Normal, "", 0},
        {R"({"link": ""})", SystemMessageType::Normal, "", 0},
        {R"({"link": "http://a.example/x"})", SystemMessageType::Link, "http://a.example/x", 0},
        {R"({"link": "see http:// here"})", SystemMessageType::Link, "see http:// here", 0},
        {R"({"link": "https://a.example/x"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "HTTP://a.example"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "Pack Id:42"})", SystemMessageType::Promotion, "", 42},
        {R"({"link": "Pack Id: 42 "})", SystemMessageType::Promotion, "", 42},
        {R"({"link": "Pack Id: Pack Id:7"})", SystemMessageType::Promotion, "", 7},
        {R"({"link": "Pack Id: winter"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "Pack Id:"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "Pack Id: 4.5"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "Pack Id: 99999999999"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "pack id: 42"})", SystemMessageType::Normal, "", 0},
        {R"({"link": "http://a Pack Id: 3"})", SystemMessageType::Link, "http://a Pack Id: 3", 0},
        {R"({"link": "http://a.example", "items": [{"id": "3005", "amount": 2}]})",
         SystemMessageType::Reward, "", 0},
        {R"({"items": "none"})", SystemMessageType::Reward, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const SystemMessage message(ParseJson(c.json));
        EXPECT_EQ(message.MessageType, c.type);
        EXPECT_EQ(message.Link, c.link);
        EXPECT_EQ(message.PackId, c.packId);
    }
    // Here read is a JSON boolean and claimed a text; both forms count as true.
    const SystemMessage reward(ParseJson(R"({"id": 5, "subject": "S", "body": "B", "read": true,
        "claimed": "true", "timestamp": "t", "items": [{"id": "3005", "amount": 2}]})"));
    ASSERT_TRUE(reward.Rewards);
    EXPECT_EQ(reward.Rewards->Size(), 1u);
    EXPECT_TRUE(reward.IsRead);
    EXPECT_TRUE(reward.IsRewardClaimed);
    EXPECT_EQ(reward.Subject, "S");
    // The items key alone makes the message a Reward, but the list is set only from an array. A
    // Reward can thus have no Rewards, which its users must check.
    EXPECT_FALSE(SystemMessage(ParseJson(R"({"items": "none"})")).Rewards);
}

TEST_F(MailRecords, RecipientsOfEachFormAndTheWholeAlliance) {
    CastleCacheResource castle(ParseJson(
        R"({"x": 5, "y": 6, "id": 9, "name": "Osric", "allianceAcronym": "ABC", "allianceId": 4})"));
    // The castle's own values serve as expected results further down, so they are pinned first;
    // otherwise two empty names could match each other.
    ASSERT_EQ(castle.OwnerID(), 9);
    ASSERT_EQ(castle.AllianceAcronym + castle.OwnerName(), "<ABC>Osric");
    struct Case {
        DestinationUser user;
        int id;
        std::string name;
    };
    const Case cases[] = {
        {DestinationUser(), 0, ""},
        {DestinationUser(42, "Bob"), 42, "Bob"},
        {DestinationUser(castle), castle.OwnerID(), castle.AllianceAcronym + castle.OwnerName()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.user.ownerId, c.id);
        EXPECT_EQ(c.user.playerName, c.name);
        EXPECT_FALSE(c.user.isForAlliance);
        // SetToAlliance changes the object it is called on, so it works on a copy and the case
        // stays as it was.
        DestinationUser all = c.user;
        all.SetToAlliance();
        // The former recipient is dropped whatever form it had: 42 and "Bob" become 0 and the
        // localized alliance word, leaving the flag to mark the whole alliance.
        EXPECT_EQ(all.ownerId, 0);
        EXPECT_EQ(all.playerName, L::Alliance());
        EXPECT_TRUE(all.isForAlliance);
    }
}

}  // namespace
}  // namespace zolt::test
