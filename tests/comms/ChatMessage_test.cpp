// The chat message as the push and the channel history carry it.
#include "comms/ChatMessage.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using engine::Json;

// Feeds JSON text to ChatMessage::Read and checks the message that comes back, or the null pointer
// and the log line when it is refused. Parse turns the text into Json first; its expectation
// reports bad text without stopping the test, so the parsed value is returned even then. The last
// test uses no JSON and builds a message with the three-argument constructor.
Json Parse(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

TEST(ChatMessageTest, BothShapesReadTheSameFields) {
    // The id comes as a string and is larger than 32 bits can hold, so a narrower field would cut
    // 123456789012; the timestamp stays text.
    const char* fields = R"("id": "123456789012", "body": "Hello", "timestamp": "1700000000",
        "playerName": "Ann", "playerId": 55, "playerDetails": {"vipLevel": 4, "avatarId": 203,
        "titleId": 2, "k": 9, "countryCode": "de", "side": 2, "allianceStatus": "open",
        "allianceId": 77, "allianceAcronym": "ABC"})";
    // Only channelId stands outside the message object; the first closing brace ends that object,
    // the second the whole text.
    const std::string wrapped =
        std::string(R"({"channelId": "alliance_77", "message": {)") + fields + "}}";
    const std::string bare = std::string(R"({"channelId": "alliance_77", )") + fields + "}";
    for (const std::string& text : {wrapped, bare}) {
        SCOPED_TRACE(text);
        const auto m = ChatMessage::Read(Parse(text));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Id, 123456789012u);
        EXPECT_EQ(m->Body, "Hello");
        EXPECT_EQ(m->Timestamp, "1700000000");
        EXPECT_EQ(m->SenderName, "Ann");
        EXPECT_EQ(m->PlayerId, 55);
        EXPECT_EQ(m->Channel, "alliance_77");
        EXPECT_EQ(m->VipLevel, 4);
        EXPECT_EQ(m->AvatarId, 203);
        EXPECT_EQ(m->WonderTitleId, 2);
        EXPECT_EQ(m->OriginalKingdomId, 9);
        EXPECT_EQ(m->CountryCode, "de");
        EXPECT_EQ(m->PlayerSide, PlayerSide::South);
        EXPECT_EQ(m->AllianceStatus, "open");
        EXPECT_EQ(m->AllianceId, 77);
        // ABC is stored with the angle brackets already around it.
        EXPECT_EQ(m->SenderAcronym, "<ABC>");
        EXPECT_TRUE(m->TranslatedBody.empty());
    }
}

TEST(ChatMessageTest, WithoutPlayerDetailsTheDefaults) {
    const auto m = ChatMessage::Read(Parse(R"({"message": {"id": 7, "body": "x"}})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PlayerSide, PlayerSide::None);
    EXPECT_EQ(m->WonderTitleId, 0);
    EXPECT_EQ(m->VipLevel, 0);
    EXPECT_EQ(m->CountryCode, "");
    EXPECT_EQ(m->SenderAcronym, "");
    EXPECT_EQ(m->Channel, "");

    // An alliance id without an acronym must leave the acronym empty, not an empty pair of angle
    // brackets.
    const auto noAcronym =
        ChatMessage::Read(Parse(R"({"id": 8, "playerDetails": {"allianceId": 3}})"));
    ASSERT_NE(noAcronym, nullptr);
    EXPECT_EQ(noAcronym->SenderAcronym, "");
    EXPECT_EQ(noAcronym->AllianceId, 3);
}

TEST(ChatMessageTest, AMessageWithoutAWholeNumberIdIsNotAccepted) {
    engine::LogCapture log;
    // The last text has a usable id, 5, but beside its message object, where it does not count.
    // Nine texts are refused and nine lines logged, so the capture has to exist before the loop.
    for (const char* text :
         {R"({"body": "x"})", R"({"id": "abc"})", R"({"id": -1})", R"({"id": "1.5"})",
          R"({"id": {}})", R"({"id": null})", R"({"id": true})", R"([1])",
          R"({"message": {"body": "x"}, "id": 5})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChatMessage::Read(Parse(text)), nullptr);
    }
    EXPECT_EQ(log.Lines().size(), 9u);
}

TEST(ChatMessageTest, TheAdvisersLine) {
    const ChatMessage line("Adviser", "Welcome!", "0");
    EXPECT_EQ(line.SenderName, "Adviser");
    EXPECT_EQ(line.Body, "Welcome!");
    EXPECT_EQ(line.Timestamp, "0");
    EXPECT_EQ(line.Id, 0u);
    EXPECT_EQ(line.PlayerSide, PlayerSide::None);
}

}  // namespace
}  // namespace zolt
