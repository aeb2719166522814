// The analytics front: its bounded queue run one task a frame, the custom events and their
// parameters, the screen views gated by the service's readiness, the first-session mark, and
// what happens with no front at all.
#include "services/MetricsManager.h"

#include "data/AssetBundles/BundleMetrics.h"
#include "engine/Object.h"
#include "services/FirebaseManager.h"
#include "services/support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::LogCapture;
using engine::Object;
using engine::Preferences;
using engine::PreferenceStore;
using engine::sdk::Analytics;
using engine::sdk::AnalyticsMessaging;
using engine::sdk::AnalyticsResult;
using engine::sdk::DependencyStatus;
using engine::sdk::TextValues;

// Drives the analytics front frame by frame and reads what reached the engine's recording
// Analytics and AnalyticsMessaging. The static LogEvent and LogScreen put tasks on the queue of
// the live MetricsManager, and Step runs frames, which take one task each. A test therefore
// creates the front first, logs, steps at least as many frames as it queued tasks, and then looks
// at the records. Those records and the preferences are shared state outside the front.
class MetricsManagerTest : public test::ServicesTest {
protected:
    // Adds the component to a fresh object. Tests that log through the static calls can drop the
    // returned reference, because those calls find the live front themselves.
    MetricsManager& MakeFront() { return *MakeObject("Metrics").AddComponent<MetricsManager>(); }
};

TEST_F(MetricsManagerTest, AFullQueueLosesTheNewEventAndSendsTheFirstHundredInOrderOneAFrame) {
    MetricsManager& front = MakeFront();
    // The bound is inclusive, so 101 events, E0 to E100, meet a queue that holds 100. E100 arrives
    // when it is full.
    for (int i = 0; i <= 100; ++i) MetricsManager::LogEvent("E" + std::to_string(i));
    EXPECT_EQ(front.WaitingTasks(), 100u);
    EXPECT_TRUE(Analytics::Events().empty()) << "nothing is sent from the caller";

    Step();
    EXPECT_EQ(SentNames(), std::vector<std::string>{"E0"});
    // One frame has sent E0, so 99 more bring the total to 100, the whole queue.
    Step(99);
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) expected.push_back("E" + std::to_string(i));
    EXPECT_EQ(SentNames(), expected);
    // Further frames would show E100 if it had been kept somewhere for later.
    Step(3);
    EXPECT_EQ(SentNames().size(), 100u) << "the 101st was lost";
}

TEST_F(MetricsManagerTest, ParametersTravelAsATextDictionaryInTheCallersOrder) {
    // The given and sent values are separate because a repeated key changes the list on its way:
    // b=1, a=2, b=3 leaves as b=3, a=2.
    struct Case {
        const char* name;
        TextValues given;
        TextValues sent;
    };
    const std::vector<Case> cases = {
        {"SHOW_MAINTENANCE_SCREEN", {}, {}},
        {"ERROR_LOADING_ASSET_BUNDLE",
         {{"Product", "castle"}, {"URL", "https://cdn.example/castle"}},
         {{"Product", "castle"}, {"URL", "https://cdn.example/castle"}}},
        // A dictionary holds a key once: its first place, its last value.
        {"REPEATED", {{"b", "1"}, {"a", "2"}, {"b", "3"}}, {{"b", "3"}, {"a", "2"}}},
    };
    MakeFront();
    for (const Case& c : cases) MetricsManager::LogEvent(c.name, c.given);
    // The queue gives up one task a frame, so sending takes as many frames as there are cases.
    Step(static_cast<int>(cases.size()));
    const auto events = Analytics::Events();
    // Stops the test here on a wrong count, since the loop below indexes events by the position of
    // the case.
    ASSERT_EQ(events.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(events[i].name, cases[i].name);
        EXPECT_EQ(events[i].values, cases[i].sent) << cases[i].name;
    }
}

TEST_F(MetricsManagerTest, TheAssetBundlesEventsComeThroughTheirSlot) {
    MakeFront();
    // The call names BundleMetrics and not the front. It arrives only because creating the front
    // has filled the LogEvent slot.
    AssetBundles::BundleMetrics::LogEvent(
        "ERROR_LOADING_ASSET_BUNDLE", {{"Product", "castle"}, {"URL", "http://127.0.0.1/castle"}});
    Step();
    const auto events = Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ERROR_LOADING_ASSET_BUNDLE");
    EXPECT_EQ(events[0].values,
              (TextValues{{"Product", "castle"}, {"URL", "http://127.0.0.1/castle"}}));
    // The slot is static and would carry over into later tests, so it is emptied by hand.
    AssetBundles::BundleMetrics::SetLogEvent(nullptr);
}

TEST_F(MetricsManagerTest, ARefusedEventOrAThrowingTaskDoesNotStopTheNextOne) {
    MetricsManager& front = MakeFront();
    // The failure waits for the next call to Analytics, which happens when the queued task runs in
    // the first frame and not at LogEvent.
    Analytics::FailNextCall();
    MetricsManager::LogEvent("REFUSED");
    front.ScheduleTask([] { throw std::runtime_error("analytics fault"); });
    MetricsManager::LogEvent("AFTER");
    LogCapture log;
    // Three frames for three tasks: the refused event, the throwing task, then AFTER.
    Step(3);
    const auto events = Analytics::Events();
    // The refused event is still recorded, with its Failed result. The throwing task records
    // nothing, hence two entries from three tasks.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].result, AnalyticsResult::Failed);
    EXPECT_EQ(events[1].name, "AFTER");
    EXPECT_EQ(events[1].result, AnalyticsResult::Ok);
    EXPECT_TRUE(log.Contains("analytics fault"));
    // The throwing task has left the queue as well; if it stayed at the head, it would hold up
    // everything behind it.
    EXPECT_EQ(front.WaitingTasks(), 0u);
}

TEST_F(MetricsManagerTest, ATaskMayLogFurtherEventsWhichRunInLaterFrames) {
    MetricsManager& front = MakeFront();
    MetricsManager::LogEvent("OUTER");
    // INNER joins the queue while this task runs in the second frame, so the third frame is the
    // earliest that can send it.
    front.ScheduleTask([] { MetricsManager::LogEvent("INNER"); });
    Step(2);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"OUTER"});
    Step();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"OUTER", "INNER"}));
}

TEST_F(MetricsManagerTest, WithoutAFrontLoggingDoesNothingAndSaysNothing) {
    LogCapture log;
    MetricsManager::LogEvent("BEFORE");
    MetricsManager::LogScreen("BeforeWindow");

    MetricsManager& front = MakeFront();
    EXPECT_EQ(front.WaitingTasks(), 0u) << "nothing was kept for a later front";
    // A second start-scene copy is not a second front: each event is sent once.
    MakeObject("MetricsAgain").AddComponent<MetricsManager>();
    MetricsManager::LogEvent("ONCE");
    Step(3);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"ONCE"});

    // Logged before the destruction, this event still goes out in the next frame. AFTER, logged
    // once that frame has passed, finds no front and is dropped.
    MetricsManager::LogEvent("QUEUED_AT_THE_END");
    Object::Destroy(&front.gameObject());
    Step();
    MetricsManager::LogEvent("AFTER");
    Step(3);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"ONCE", "QUEUED_AT_THE_END"}));
    // The capture began before the first call, so this also covers the second copy and the
    // destruction of the front.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MetricsManagerTest, AScreenViewIsSentOnlyIfTheServiceIsAvailableWhenItsTaskRuns) {
    // Set before FirebaseManager exists, so that its readiness check is held open until
    // AnswerReadiness.
    AnalyticsMessaging::HoldReadinessAnswers(true);
    MakeObject("Firebase").AddComponent<FirebaseManager>();
    MakeFront();
    Step();  // the readiness check goes out at the end of this frame

    MetricsManager::LogScreen("WhileUnanswered");
    MetricsManager::LogEvent("EVENT_WHILE_UNANSWERED");
    MetricsManager::LogScreen("QueuedBeforeTheAnswer");
    // Two frames take the first two tasks: the screen view is dropped for want of an answer and
    // the event is sent. The third task is still waiting when the answer comes, so its view goes
    // through.
    Step(2);
    AnalyticsMessaging::AnswerReadiness();
    Step();
    MetricsManager::LogScreen("Answered");
    Step();

    const auto screens = AnalyticsMessaging::ScreenViews();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].screenName, "QueuedBeforeTheAnswer") << "readiness is read when it runs";
    EXPECT_EQ(screens[1].screenName, "Answered");
    EXPECT_EQ(screens[1].screenClass, "Window");
    EXPECT_EQ(SentNames(), std::vector<std::string>{"EVENT_WHILE_UNANSWERED"})
        << "custom events do not wait for the service";
}

TEST_F(MetricsManagerTest, AnUnavailableServiceDropsEveryScreenView) {
    // Scripted before the component is created, because its check goes out in the first frame.
    AnalyticsMessaging::ScriptReadiness(DependencyStatus::UnavailableMissing);
    MakeObject("Firebase").AddComponent<FirebaseManager>();
    MakeFront();
    Step();
    MetricsManager::LogScreen("Dropped");
    Step(2);
    EXPECT_TRUE(AnalyticsMessaging::ScreenViews().empty());
}

TEST_F(MetricsManagerTest, TheFirstStartOnTheDeviceStoresAndSavesTheFirstSessionMark) {
    MakeFront();
    // No frame has been stepped yet, so the mark is written while the component is being added.
    EXPECT_EQ(Preferences::GetString("is_first_session"), "true");
    // A second store opened on the same folder reads the file, where Preferences could answer from
    // memory.
    PreferenceStore onDisk;
    ASSERT_TRUE(onDisk.Open(prefsFolder.path()));
    EXPECT_EQ(onDisk.GetString("is_first_session"), "true") << "saved at once";
}

TEST_F(MetricsManagerTest, ALaterStartLeavesTheFirstSessionMarkAlone) {
    // Any stored text counts as a mark; a front that wrote it regardless would replace "kept" with
    // "true".
    Preferences::SetString("is_first_session", "kept");
    MakeFront();
    EXPECT_EQ(Preferences::GetString("is_first_session"), "kept");
}

}  // namespace
}  // namespace zolt
