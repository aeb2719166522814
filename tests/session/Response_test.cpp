// The reply holder: what `Response::Set` takes from a reply (the code, the message of any kind,
// the power a reply grants, announced a frame later), and the names of the result codes.
#include "session/Response.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "session/RequestManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {
namespace {

using engine::Json;

// Counts what a reply sets off: the power passed to the hook, and the announcements made through
// UpdatePower. The announcement needs stepped frames and a GameManager to run the task queue,
// hence the hub object.
class ResponseTest : public test::EngineTest {
protected:
    ResponseTest() {
        // The queue is static, so tasks left by an earlier test would otherwise run in this one.
        GameManager::TaskQueue().Clear();
        MakeObject("Hub").AddComponent<GameManager>();
        Step();  // the hub's start empties the queue before its first login
        Response::SetAddPower([this](std::uint32_t amount) { power += amount; });
        Response::UpdatePower.Add(announce);
    }
    // The hook and the delegate both capture this fixture while their holders are static, so both
    // must go before it does. Clearing the queue drops an announcement that was set off but not
    // yet run.
    ~ResponseTest() override {
        Response::UpdatePower.Remove(announce);
        Response::SetAddPower(nullptr);
        GameManager::TaskQueue().Clear();
    }

    std::uint64_t power = 0;
    int announced = 0;
    // Kept as a member so that Remove is given the same delegate as Add.
    const Delegate<> announce = Delegate<>::From([this] { ++announced; });
};

TEST_F(ResponseTest, SetTakesTheCodeTheMessageAndThePowerOfAReply) {
    struct Case {
        const char* reply;
        int code;
        std::optional<std::string> message;  // as written; none: no message
        std::uint64_t power;
    };
    // A code given as text is converted, so "200" gives 200 and "abc" gives 0, while 3000000000
    // stops at the largest 32-bit int. Power counts only as a key of an object message: "12" adds
    // 12, but the bare string "addPower" adds nothing. A null msg still makes a message, whereas a
    // missing one leaves the pointer null.
    const Case cases[] = {
        {R"({"code":200,"msg":{"addPower":150}})", 200, R"({"addPower":150})", 150},
        {R"({"code":500,"msg":"not enough gold"})", 500, "not enough gold", 0},
        {R"({"code":200})", 200, std::nullopt, 0},
        {R"({"msg":{"a":1}})", 0, R"({"a":1})", 0},
        {R"({"code":"200"})", 200, std::nullopt, 0},
        {R"({"code":"abc"})", 0, std::nullopt, 0},
        {R"({"code":3000000000})", 2147483647, std::nullopt, 0},  // clamped, logged
        {R"({"code":200,"msg":["addPower"]})", 200, R"(["addPower" ])", 0},
        {R"({"code":200,"msg":"addPower"})", 200, "addPower", 0},
        {R"({"code":200,"msg":{"addPower":"12"}})", 200, R"({"addPower":"12"})", 12},
        {R"({"code":200,"msg":{"addPower":-5}})", 200, R"({"addPower":-5})", 0},  // clamped
        {R"([200])", 0, std::nullopt, 0},
        {R"({"code":200,"msg":null})", 200, "null", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The hook adds up, so the sum starts again for each reply; the new Response likewise
        // makes a missing code show as 0.
        power = 0;
        Response response;
        response.Set(Json::Parse(c.reply).value);
        EXPECT_EQ(response.Code, c.code);
        // Asserted before the message is read, since the next lines dereference the pointer.
        ASSERT_EQ(response.Message != nullptr, c.message.has_value());
        if (c.message) {
            const Json& message = *response.Message;
            // Scalars are compared by their bare text, without JSON quotes; objects and arrays by
            // their written form.
            EXPECT_EQ(message.IsScalar() ? message.Text() : message.Write(), *c.message);
        }
        EXPECT_EQ(power, c.power);
    }
}

TEST_F(ResponseTest, AReplyWithoutCodeOrMessageKeepsWhatTheResponseHeld) {
    Response response;
    response.Set(Json::Parse(R"({"code":200,"msg":{"a":1}})").value);
    response.Set(Json::Parse(R"({"other":true})").value);
    EXPECT_EQ(response.Code, Response::OK);
    ASSERT_TRUE(response.Message);
    EXPECT_EQ(response.Message->Write(), R"({"a":1})");
}

TEST_F(ResponseTest, PowerIsAddedAtOnceAndAnnouncedOnALaterFrame) {
    Response response;
    response.Set(Json::Parse(R"({"code":200,"msg":{"addPower":150}})").value);
    EXPECT_EQ(power, 150u);
    // Still 0 straight after Set: the announcement waits for a frame, and the further frames below
    // must not repeat it.
    EXPECT_EQ(announced, 0);
    Step();
    EXPECT_EQ(announced, 1);
    Step(3);
    EXPECT_EQ(announced, 1);

    // Without the model's hook or any subscriber nothing breaks.
    Response::SetAddPower(nullptr);
    Response::UpdatePower.Remove(announce);
    response.Set(Json::Parse(R"({"code":200,"msg":{"addPower":7}})").value);
    Step(2);
    // The 7 is not added, because the hook was removed before that reply; the total stays at the
    // earlier 150.
    EXPECT_EQ(power, 150u);
    EXPECT_EQ(announced, 1);
    // Added again so that the destructor's Remove finds it.
    Response::UpdatePower.Add(announce);
}

TEST(ResponseCodeTest, ACodesTextIsItsNameOrItsNumber) {
    struct Case {
        int code;
        const char* text;
    };
    // Code 0, with which a request ends when it had no connection, has a name too. Codes outside
    // the table fall back to their decimal form, negative ones included.
    const Case cases[] = {
        {0, "Error"},
        {200, "Success"},
        {500, "Fail"},
        {1001, "TokenInvalid"},
        {1002, "TokenExpired"},
        {1003, "UserNotFound"},
        {1004, "UserIsSignedOut"},
        {1005, "UserBanned"},
        {2001, "NoServerAvailable"},
        {2002, "Maintenance"},
        {2003, "OutdatedClient"},
        {3001, "ChannelCantCreate"},
        {3002, "ChannelDoesntExist"},
        {3003, "UnknownConnector"},
        {3004, "UserNotOnline"},
        {404, "404"},
        {-1, "-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(RequestManager::CodeName(c.code), c.text) << c.code;
}

}  // namespace
}  // namespace zolt
