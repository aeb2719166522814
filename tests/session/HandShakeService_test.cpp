/*
 * Checks the opening exchange of a session from both sides: the request the client builds and
 * frames, and the reply it accepts or refuses. An accepted reply is split into heartbeat, route
 * dictionary, message descriptions and user data, and the last test feeds these to a
 * MessageProtocol to decode a compressed push. The type sent in the request is class-wide state,
 * so the test that changes it puts the default back.
 */
#include "session/HandShakeService.h"
#include "engine/Log.h"
#include "session/MessageProtocol.h"
#include "session/support/Bytes.h"

#include <gtest/gtest.h>

using namespace zolt;
using engine::Json;
using engine::LogCapture;

TEST(HandShakeService, RequestCarriesVersionAndType) {
    EXPECT_EQ(HandShakeService::Type(), "linux-cpp");
    EXPECT_EQ(HandShakeService::BuildRequest().Write(),
              R"({"sys":{"version":"0.3.0", "type":"linux-cpp"}, "user":{}})");
    auto package = HandShakeService::EncodeRequest();
    const std::string text = R"({"sys":{"version":"0.3.0", "type":"linux-cpp"}, "user":{}})";
    ASSERT_EQ(package.size(), 4 + text.size());
    // The header is a type byte, 1, and the body length in three bytes, high byte first: 0x3A is
    // 58, the size of the JSON text.
    EXPECT_EQ(test::ToHex(std::span(package).first(4)), "01 00 00 3A");
    EXPECT_EQ(std::string(package.begin() + 4, package.end()), text);

    HandShakeService::SetType("test-client");
    EXPECT_EQ(HandShakeService::BuildRequest().Find("sys")->Find("type")->Text(), "test-client");
    HandShakeService::SetType(std::string(HandShakeService::DefaultType));
}

TEST(HandShakeService, ValidatesTheReply) {
    struct Case {
        const char* reply;
        bool accepted;
    };
    // The code has to come out as 200, from a number or a text, and sys has to be an object,
    // though an empty one will do.
    const Case cases[] = {
        {R"({"code":200,"sys":{}})", true},
        {R"({"code":"200","sys":{"heartbeat":3}})", true},
        {R"({"code":200.4,"sys":{}})", true},  // rounds to 200
        {R"({"code":500,"sys":{}})", false},
        {R"({"code":200})", false},
        {R"({"sys":{}})", false},
        {R"({"code":200,"sys":5})", false},
        {R"({"code":"ok","sys":{}})", false},
        {R"({"code":99999999999,"sys":{}})", false},
        {R"([200])", false},
        {R"(null)", false},
    };
    for (const auto& c : cases) {
        Json reply = Json::Parse(c.reply).value;
        EXPECT_EQ(HandShakeService::Validate(reply), c.accepted) << c.reply;
        // The capture starts after Validate has run, so the one line counted comes from
        // ParseReply.
        LogCapture capture;
        auto parsed = HandShakeService::ParseReply(std::move(reply));
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.reply;
        if (!c.accepted) {
            EXPECT_EQ(capture.Count("Handshake error! Please check your handshake config."), 1u);
        }
    }
}

TEST(HandShakeService, ReplyPartsBuildTheCodec) {
    auto full = HandShakeService::ParseReply(Json::Parse(R"({
        "code":200,
        "sys":{"heartbeat":"3","dict":{"onChat":1},
               "protos":{"server":{"onChat":{"m":{"option":"optional","type":"string","tag":1},
                                              "__tags":{"1":"m"}}},
                         "client":{}}},
        "user":{"x":1}})")
                                                 .value);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->heartbeat, 3);
    EXPECT_EQ(full->user.Write(), R"({"x":1})");
    MessageProtocol codec(std::move(full->dict), std::move(full->serverProtos),
                          std::move(full->clientProtos));
    // 07 marks a push with a compressed route, 00 01 is the number the dictionary gives onChat, 0A
    // is tag 1 with a length-prefixed value, 02 is that length and 68 69 spells "hi".
    auto push = codec.decode(test::Hex("07 00 01 0A 02 68 69"));
    ASSERT_TRUE(push);
    EXPECT_EQ(push->route, "onChat");
    EXPECT_EQ(push->data.Write(), R"({"m":"hi"})");

    // Parts the reply leaves out become 0 or objects, not null.
    auto bare = HandShakeService::ParseReply(Json::Parse(R"({"code":200,"sys":{}})").value);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->heartbeat, 0);
    EXPECT_TRUE(bare->dict.IsObject() && bare->dict.Empty());
    EXPECT_TRUE(bare->serverProtos.IsObject() && bare->clientProtos.IsObject());
    EXPECT_EQ(bare->user.Write(), "{}");
}
