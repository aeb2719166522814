// The analytics-and-messaging service's manager: one readiness check at the end of its first
// frame, what each answer leads to, the push tokens, and the end of the subscription.
#include "services/FirebaseManager.h"

#include "engine/Object.h"
#include "services/support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Object;
using engine::sdk::AnalyticsMessaging;
using engine::sdk::DependencyStatus;

// The manager is driven by frames and by a scripted messaging service: a test sets the answers
// first, adds the manager, then steps so that the check can run.
class FirebaseManagerTest : public test::ServicesTest {
protected:
    // The returned reference belongs to the game object and is valid only until that object is
    // destroyed.
    FirebaseManager& MakeManager() {
        return *MakeObject("Firebase").AddComponent<FirebaseManager>();
    }
};

TEST_F(FirebaseManagerTest, ChecksOnceAtTheEndOfItsFirstFrameAndSubscribesWhenAvailable) {
    LogCapture log;
    FirebaseManager& manager = MakeManager();
    // This is the status before any answer. It is also a real answer, so the number of checks is
    // what tells the two apart.
    EXPECT_EQ(manager.Status(), DependencyStatus::UnavailableOther);
    EXPECT_EQ(AnalyticsMessaging::ReadinessChecks(), 0);

    Step();
    EXPECT_EQ(AnalyticsMessaging::ReadinessChecks(), 1);
    EXPECT_EQ(manager.Status(), DependencyStatus::Available);
    EXPECT_EQ(AnalyticsMessaging::TokenSubscribers(), 1u);
    EXPECT_TRUE(log.Contains("service is ready"));
    // Being available and subscribed is not enough to finish: that takes a token, and none is
    // scripted here.
    EXPECT_FALSE(manager.FirebaseFinished());
    EXPECT_EQ(manager.Token(), "");

    Step(5);
    EXPECT_EQ(AnalyticsMessaging::ReadinessChecks(), 1) << "no further check";
}

TEST_F(FirebaseManagerTest, AnyOtherAnswerIsKeptAndLoggedAsAnErrorWithoutASubscription) {
    struct Case {
        DependencyStatus answer;
        const char* named;
    };
    // The log is expected to give both the name of the status and its number.
    const Case cases[] = {
        {DependencyStatus::UnavailableDisabled, "UnavailableDisabled (1)"},
        {DependencyStatus::UnavailableInvalid, "UnavailableInvalid (2)"},
        {DependencyStatus::UnavailableMissing, "UnavailableMissing (3)"},
        {DependencyStatus::UnavailablePermission, "UnavailablePermission (4)"},
        {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired (5)"},
        {DependencyStatus::UnavailableUpdating, "UnavailableUpdating (6)"},
        {DependencyStatus::UnavailableOther, "UnavailableOther (7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        test::ResetServiceStandIns();
        AnalyticsMessaging::ScriptReadiness(c.answer);
        // A token lies ready, so a manager that subscribed by mistake would receive it and count
        // as finished.
        AnalyticsMessaging::ScriptToken("never-delivered");
        LogCapture log;
        auto& object = MakeObject("Firebase");
        FirebaseManager& manager = *object.AddComponent<FirebaseManager>();
        Step();
        EXPECT_EQ(manager.Status(), c.answer);
        EXPECT_EQ(AnalyticsMessaging::TokenSubscribers(), 0u);
        EXPECT_FALSE(manager.FirebaseFinished());
        bool named = false;
        // One line must be both an error and name the status; two separate lines would not do.
        for (const auto& line : log.Lines())
            named |= line.level == LogLevel::Error && line.text.find(c.named) != std::string::npos;
        EXPECT_TRUE(named);
        // Destruction takes effect with the next frame. The old manager has to be gone before the
        // next row, since a second one beside it makes no check of its own.
        Object::Destroy(&object);
        Step();
    }
}

TEST_F(FirebaseManagerTest, TheLatestTokenIsKeptAndNoTokenReachesTheLog) {
    // With every level logged, a token written at a low level would be caught as well.
    LogEverything();
    LogCapture log;
    // Scripted before the manager exists, this token arrives as soon as the first frame
    // subscribes.
    AnalyticsMessaging::ScriptToken("push-token-first-7f3a");
    FirebaseManager& manager = MakeManager();
    Step();
    EXPECT_TRUE(manager.FirebaseFinished());
    EXPECT_EQ(manager.Token(), "push-token-first-7f3a");

    // The return value is the number of subscribers reached. The new token replaces the first and
    // the manager stays finished.
    EXPECT_EQ(AnalyticsMessaging::DeliverToken("push-token-second-9b1c"), 1u);
    EXPECT_TRUE(manager.FirebaseFinished());
    EXPECT_EQ(manager.Token(), "push-token-second-9b1c");

    // Both tokens begin with this text, so one search covers the two.
    EXPECT_FALSE(log.Contains("push-token"));
}

TEST_F(FirebaseManagerTest, DestroyingTheManagerEndsItsTokenSubscription) {
    FirebaseManager& manager = MakeManager();
    Step();
    ASSERT_EQ(AnalyticsMessaging::TokenSubscribers(), 1u);
    Object::Destroy(&manager.gameObject());
    Step();
    EXPECT_EQ(AnalyticsMessaging::TokenSubscribers(), 0u);
}

TEST_F(FirebaseManagerTest, AnAnswerThatArrivesAfterTheManagerIsGoneLandsHarmlessly) {
    // Holding the answer lets the manager ask in its first frame and be destroyed while the
    // question is still open.
    AnalyticsMessaging::HoldReadinessAnswers(true);
    FirebaseManager& manager = MakeManager();
    Step();
    Object::Destroy(&manager.gameObject());
    Step();
    // The one held answer is still delivered, although the manager that asked for it no longer
    // exists.
    EXPECT_EQ(AnalyticsMessaging::AnswerReadiness(), 1u);
    EXPECT_EQ(AnalyticsMessaging::TokenSubscribers(), 0u) << "a gone manager subscribes no more";
}

TEST_F(FirebaseManagerTest, ASecondStartSceneCopyMakesNoSecondCheck) {
    MakeManager();
    MakeObject("FirebaseAgain").AddComponent<FirebaseManager>();
    // Both managers get their first frame and two more, so a late second check would show as well.
    Step(3);
    EXPECT_EQ(AnalyticsMessaging::ReadinessChecks(), 1);
    EXPECT_EQ(AnalyticsMessaging::TokenSubscribers(), 1u);
}

}  // namespace
}  // namespace zolt
