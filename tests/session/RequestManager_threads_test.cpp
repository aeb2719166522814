// The request front against a scripted server: a request routine ends when its reply has been
// stored on the main thread, at once with code 0 when there is no connection, with code 0 when
// the connection closes first, and after about 6.1 s when it gives up; a response that is gone
// before its reply is left alone. Push handlers run on the main thread and belong to the client
// they were added on.
#include "session/RequestManager.h"

#include "engine/Component.h"
#include "session/PomeloClient.h"
#include "session/support/FakePeer.h"
#include "session/support/SessionFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace zolt {
namespace {

using engine::Json;
using test::FakePeer;

// Routines are started, queried and stopped on a component, so the tests need one of their own; it
// adds no behaviour.
class Runner final : public engine::Component {};

// Tests call MakeManagers themselves, because one case has to start a request before any session
// exists. Connect and Start can then be used in any number, each Connect replacing the session's
// current client.
class RequestManagerTest : public test::SessionTest {
protected:
    RequestManagerTest() { runner = engine::GameObject::Create("Runner").AddComponent<Runner>(); }
    // The hook is static, and one test installs a lambda that refers to a local of its body.
    // Clearing it here keeps a later reply from calling through a dead reference.
    ~RequestManagerTest() override { Response::SetAddPower(nullptr); }

    // A working client on `peer`, made the session's current one.
    std::shared_ptr<PomeloClient> Connect(FakePeer& peer) {
        PomeloClient::Options options;
        // With this dispatch the handshake callback can run off the main thread, which is why the
        // flag it sets is atomic.
        options.dispatch = Dispatch::IoThread;
        auto client = PomeloClient::Create("127.0.0.1", peer.port(), {}, options);
        if (!client) return nullptr;
        // The callback holds its own reference to the flag, so an outcome that arrives after
        // Connect has given up still writes to live memory.
        auto accepted = std::make_shared<std::atomic<bool>>(false);
        client->Connect([accepted](HandshakeOutcome outcome, const Json&) {
            *accepted = outcome == HandshakeOutcome::Accepted;
        });
        // The peer's side of the handshake comes first, then frames run until the client reports
        // acceptance. The session gets the client only after both, so a failed handshake leaves
        // its current client as it was and the caller's ASSERT_TRUE sees null.
        if (!peer.Open() || !StepUntil([&] { return accepted->load(); })) return nullptr;
        session->SetClient(client);
        return client;
    }

    // The response stays the caller's and is passed on by reference. It must outlive the routine,
    // or the routine must be stopped before the response is destroyed.
    engine::RoutineHandle Start(std::string route, Json body, Response& response,
                                RequestWait wait = RequestWait::UntilReply) {
        // The routine runs up to its first wait inside this call, so a request that cannot be sent
        // has already ended when the handle comes back.
        return runner->StartRoutine(
            RequestManager::Instance().Send(std::move(route), std::move(body), response, wait));
    }
    bool Running(engine::RoutineHandle handle) const { return runner->IsRoutineRunning(handle); }

    Runner* runner = nullptr;
};

TEST_F(RequestManagerTest, AReplyIsStoredOnTheMainThreadAndEndsTheRoutine) {
    MakeManagers();
    FakePeer peer;
    ASSERT_TRUE(Connect(peer));
    // A default id matches no running thread, so the comparison at the end also fails when the
    // hook was not called at all.
    std::thread::id setOn;
    Response::SetAddPower([&](std::uint32_t) { setOn = std::this_thread::get_id(); });

    Response response;
    const auto handle = Start("city.cityHandler.upgrade", Parse(R"({"id":7})"), response);
    std::optional<test::ReceivedRequest> request = peer.Next();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->route, "city.cityHandler.upgrade");
    EXPECT_EQ(request->body.Write(), R"({"id":7})");
    // Frames alone must not end the routine. Nothing has been answered, so the code is still the 0
    // of a fresh response.
    Step(3);
    EXPECT_TRUE(Running(handle));
    EXPECT_EQ(response.Code, 0);

    // The reply carries the id read from the request, which pairs the two. Its addPower of 3 makes
    // Set call the hook, and so records the thread on which the reply was stored.
    peer.Answer(request->id, R"({"code":200,"msg":{"addPower":3}})");
    ASSERT_TRUE(StepUntil([&] { return !Running(handle); }));
    EXPECT_EQ(response.Code, Response::OK);
    EXPECT_EQ(response.Message->Write(), R"({"addPower":3})");
    EXPECT_EQ(setOn, std::this_thread::get_id());
}

TEST_F(RequestManagerTest, WithoutAConnectionTheRoutineEndsAtOnceWithCodeZero) {
    // The pass without a session has to come first, since MakeManagers in the second pass creates
    // one that stays. The second pass then has a session to which no client was given.
    for (bool withSession : {false, true}) {
        SCOPED_TRACE(withSession ? "no client" : "no session");
        if (withSession) MakeManagers();
        // Clearing on each pass makes the count of 1 below stand for this request alone.
        log.Clear();
        Response response;
        // Starting from 200 shows that the 0 is written by the routine and is not just the
        // default.
        response.Code = Response::OK;
        const auto handle = Start("city.cityHandler.upgrade", Json::Object(), response);
        // No frame is stepped between the start and this check: the routine must end within Start
        // itself.
        EXPECT_FALSE(Running(handle));
        EXPECT_EQ(response.Code, 0);
        EXPECT_EQ(log.Count("Request to city.cityHandler.upgrade not sent: there is no connection"),
                  1u);
    }
}

TEST_F(RequestManagerTest, AConnectionThatClosesBeforeTheReplyEndsTheRoutineWithCodeZero) {
    MakeManagers();
    FakePeer peer;
    ASSERT_TRUE(Connect(peer));
    Response response;
    const auto handle = Start("city.cityHandler.upgrade", Json::Object(), response);
    // Waiting for the request proves it was sent and is unanswered when the server closes. Closing
    // earlier could end up on the path for a missing connection instead.
    ASSERT_TRUE(peer.Next());
    peer.server.Close();
    ASSERT_TRUE(StepUntil([&] { return !Running(handle); }));
    EXPECT_EQ(response.Code, 0);
}

TEST_F(RequestManagerTest, AResponseGoneBeforeItsReplyIsLeftAlone) {
    MakeManagers();
    FakePeer peer;
    ASSERT_TRUE(Connect(peer));
    // Held by pointer so that it can be destroyed in the middle of the test, while its request is
    // still waiting at the server.
    auto response = std::make_unique<Response>();
    const auto handle = Start("city.cityHandler.upgrade", Json::Object(), *response);
    std::optional<test::ReceivedRequest> request = peer.Next();
    ASSERT_TRUE(request);
    runner->StopRoutine(handle);  // the window closed
    response.reset();
    peer.Answer(request->id, R"({"code":200,"msg":{}})");
    // The client's count drops to 0 once the reply has been taken off its list, which shows the
    // reply was handled although nobody waits for it.
    ASSERT_TRUE(StepUntil([&] { return session->Client()->waitingRequests() == 0; }));
    // These frames give work queued for the main thread a chance to run. A write to the destroyed
    // response would happen here and show as a crash or a memory error, so there is nothing to
    // assert.
    Step(2);
}

TEST_F(RequestManagerTest, AGivingUpRoutineEndsAfterAbout6SecondsAndALateReplyStillFillsIt) {
    MakeManagers();
    // Frames of 10 ms keep the measured wait close to the real limit; long frames would blur the
    // bounds below.
    app->app().SetFrameDelta(0.01);
    FakePeer peer;
    ASSERT_TRUE(Connect(peer));
    Response response;
    const double started = app->app().clock().time();
    const auto handle =
        Start("map.mapHandler.subscribe", Json::Object(), response, RequestWait::GiveUpAfter6s);
    std::optional<test::ReceivedRequest> request = peer.Next();
    ASSERT_TRUE(request);
    RunFor(5.95);
    EXPECT_TRUE(Running(handle));
    StepUntil([&] { return !Running(handle); });
    const double waited = app->app().clock().time() - started;
    // The clock adds up many steps of 0.01, so the lower bound allows for a little rounding.
    EXPECT_GE(waited, 6.1 - 1e-6);
    EXPECT_LT(waited, 6.8);
    EXPECT_EQ(response.Code, 0);

    // Giving up ends only the routine, not the request: the response is still alive, so a reply
    // with the same id fills it.
    peer.Answer(request->id, R"({"code":200,"msg":{}})");
    ASSERT_TRUE(StepUntil([&] { return response.Code == Response::OK; }));
}

TEST_F(RequestManagerTest, PushHandlersRunOnTheMainThreadAndBelongToTheirClient) {
    MakeManagers();
    RequestManager::Instance().On("onNothing", [](const Json&) {});  // no client: dropped
    EXPECT_TRUE(log.Contains("Push handler for onNothing not added: there is no connection"));

    FakePeer first;
    ASSERT_TRUE(Connect(first));
    std::vector<std::string> pushes;
    bool offMain = false;
    const std::thread::id mainThread = std::this_thread::get_id();
    RequestManager::Instance().On("onGold", [&](const Json& msg) {
        // The flag is only ever raised, so a single call off the main thread is still seen after
        // later calls on the right one.
        offMain |= std::this_thread::get_id() != mainThread;
        pushes.push_back(msg.Write());
    });
    // Two pushes with different values check the order of delivery as well as the count.
    first.server.Send(test::FakePomeloServer::Push("onGold", R"({"gold":1})"));
    first.server.Send(test::FakePomeloServer::Push("onGold", R"({"gold":2})"));
    ASSERT_TRUE(StepUntil([&] { return pushes.size() == 2; }));
    EXPECT_EQ(pushes, (std::vector<std::string>{R"({"gold":1})", R"({"gold":2})"}));
    EXPECT_FALSE(offMain);

    // A new connection does not know the handler until it is added again.
    FakePeer second;
    ASSERT_TRUE(Connect(second));
    second.server.Send(test::FakePomeloServer::Push("onGold", R"({"gold":3})"));
    Response probe;  // a request after the push: its reply shows the push was read
    const auto handle = Start("connector.testHandler.echo", Json::Object(), probe);
    std::optional<test::ReceivedRequest> request = second.Next();
    ASSERT_TRUE(request);
    second.Answer(request->id, R"({"code":200})");
    ASSERT_TRUE(StepUntil([&] { return !Running(handle); }));
    // Frames for a handler call that might still be queued behind the reply; the count must stay
    // at the 2 pushes of the first client.
    Step(2);
    EXPECT_EQ(pushes.size(), 2u);
}

}  // namespace
}  // namespace zolt
