/*
 * Drives the verifier with a fake probe that stores its answer callbacks, so a test decides when,
 * in what order and how often a probe answers. An answer does not change the status at once: it is
 * picked up in the next frame, so the tests call Step before they look. The last test uses the
 * real TCP probe on loopback sockets.
 */
#include "engine/ReachabilityVerifier.h"

#include "support/EngineFixture.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace zolt::engine {
namespace {

using S = ReachabilityStatus;

class ReachabilityVerifierTest : public test::EngineTest {
protected:
    // A verifier whose probe answers only when the test says.
    ReachabilityVerifier& Make() {
        auto& object = MakeObject("Reachability");
        // The object stays inactive until the target, the probe and the listener are set, because
        // activating it sends the first probe and raises the first event.
        object.SetActive(false);
        auto* verifier = object.AddComponent<ReachabilityVerifier>();
        verifier->SetTarget("gate.example", 3014);
        verifier->SetProbe([this](const std::string& host, int port,
                                  ReachabilityVerifier::Answer answer) {
            asked.push_back(host + ":" + std::to_string(port));
            // The callback is kept and not called, so it can be used late, twice or after the
            // verifier is gone.
            answers.push_back(std::move(answer));
        });
        verifier->AddStatusChanged([this](S status) { seen.push_back(status); });
        object.SetActive(true);
        return *verifier;
    }

    std::vector<std::string> asked;
    std::vector<ReachabilityVerifier::Answer> answers;
    std::vector<S> seen;
};

TEST_F(ReachabilityVerifierTest, EachAnswerBecomesTheStatusThroughTheInbox) {
    struct Case {
        S answer;
        std::vector<S> expected;
    };
    const std::vector<Case> cases = {
        {S::NetVerified, {S::PendingVerification, S::NetVerified}},
        {S::Offline, {S::PendingVerification, S::Offline}},
        {S::Error, {S::PendingVerification, S::Error}},
        {S::Mismatch, {S::PendingVerification, S::Mismatch}},
        {S::PendingVerification, {S::PendingVerification}},  // not an answer: still waiting
    };
    for (const Case& c : cases) {
        // The lists belong to the fixture and outlive a verifier, so they are emptied for each
        // case.
        seen.clear();
        answers.clear();
        auto& verifier = Make();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(asked.back(), "gate.example:3014");
        answers[0](c.answer);
        EXPECT_EQ(verifier.status(), S::PendingVerification) << "delivered in the next frame";
        Step();
        EXPECT_EQ(seen, c.expected) << ToString(c.answer);
        Object::DestroyImmediate(&verifier.gameObject());
    }
}

TEST_F(ReachabilityVerifierTest, ForcedVerificationReplacesTheOneWaitingAndRepeatsNoStatus) {
    auto& verifier = Make();
    verifier.ForceReverification();  // already pending: no second event
    ASSERT_EQ(answers.size(), 2u);
    // Both answers arrive before the same Step. The one from the replaced probe must not win,
    // although it came first.
    answers[0](S::NetVerified);  // the replaced probe
    answers[1](S::Offline);
    answers[1](S::NetVerified);  // a second answer of one probe is ignored
    Step();
    EXPECT_EQ(seen, (std::vector<S>{S::PendingVerification, S::Offline}));

    // Offline is reported a second time because a new verification passes through
    // PendingVerification in between.
    verifier.ForceReverification();
    answers[2](S::Offline);
    Step();
    EXPECT_EQ(seen, (std::vector<S>{S::PendingVerification, S::Offline, S::PendingVerification,
                                    S::Offline}));
}

TEST_F(ReachabilityVerifierTest, RecheckIntervalVerifiesAgainAndLateAnswersAfterDestroyAreDropped) {
    auto& verifier = Make();
    verifier.SetRecheckInterval(10);
    answers[0](S::NetVerified);
    Step();
    // The first run stops short of the 10 seconds; the next brings the total to about 10.1 and
    // triggers one new probe.
    RunFor(9.9);
    EXPECT_EQ(answers.size(), 1u);
    RunFor(0.2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(verifier.status(), S::PendingVerification);

    Object::DestroyImmediate(&verifier.gameObject());
    // The callback outlives its verifier, so calling it now must neither crash nor add an event.
    answers[1](S::Offline);
    Step();  // nothing left to reach
    EXPECT_EQ(seen.back(), S::PendingVerification);
}

TEST_F(ReachabilityVerifierTest, TcpProbeTakesAListeningHostOrARefusalForAWorkingNetwork) {
    namespace asio = boost::asio;
    asio::io_context io;
    // Port 0 lets the system pick a free port. The listening socket completes connections by
    // itself, so no accept call is needed.
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const int open = acceptor.local_endpoint().port();
    EXPECT_EQ(ReachabilityVerifier::ProbeTcp("127.0.0.1", open, 2), S::NetVerified);

    asio::ip::tcp::acceptor other(io, {asio::ip::make_address("127.0.0.1"), 0});
    // The port is read before the close, since a closed acceptor has no endpoint to ask.
    // Afterwards nothing listens there and a connection is refused.
    const int closed = other.local_endpoint().port();
    other.close();
    // The host refuses: the network works, only the server is down.
    EXPECT_EQ(ReachabilityVerifier::ProbeTcp("127.0.0.1", closed, 2), S::NetVerified);
    EXPECT_EQ(ReachabilityVerifier::ProbeTcp("", 3014, 2), S::Offline);
    // 70000 is above the highest TCP port, 65535, so like the empty host it gives Offline.
    EXPECT_EQ(ReachabilityVerifier::ProbeTcp("127.0.0.1", 70000, 2), S::Offline);
}

}  // namespace
}  // namespace zolt::engine
