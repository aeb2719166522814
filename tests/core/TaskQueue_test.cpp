// The main-thread task queue: its bound, its order, one task a frame through the hub, the
// rate-limited refusal log, and tasks that throw or queue further tasks.
#include "core/TaskQueue.h"
#include "core/GameManager.h"

#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zolt::GameManager;
using zolt::TaskQueue;
using zolt::engine::LogCapture;

// Checks the queue through what Schedule accepts, what Count reports and what RunOne runs, first
// on local queues and then on the one the hub shares through a static function. For the hub's
// queue it is a frame step that takes out one task. Time in the log test comes from a clock passed
// to the constructor, so no test waits for real seconds.
TEST(TaskQueueTest, AcceptsWhileFewerThanTheLimitWaitAndNeverRunsARefusedTask) {
    struct Case {
        std::size_t waiting;
        bool accepted;
        std::size_t after;
    };
    // The default limit is 100 waiting tasks. With 99 waiting one more fits and makes 100; with
    // 100 waiting the offer is refused and the count stays at 100.
    const Case cases[] = {{0, true, 1}, {98, true, 99}, {99, true, 100}, {100, false, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        TaskQueue queue("Test");
        for (std::size_t i = 0; i < c.waiting; ++i) ASSERT_TRUE(queue.Schedule([] {}));
        bool ran = false;
        EXPECT_EQ(queue.Schedule([&ran] { ran = true; }), c.accepted);
        EXPECT_EQ(queue.Count(), c.after);
        // Drains the queue until nothing is left, so the flag shows for certain whether the probe
        // was kept, even if it was queued last.
        while (queue.RunOne()) {
        }
        EXPECT_EQ(ran, c.accepted);
    }
}

TEST(TaskQueueTest, AnEmptyTaskTakesNoPlace) {
    TaskQueue queue("Test");
    // A null function is turned away at the door; otherwise it would use up a place and a frame,
    // and calling it would throw.
    EXPECT_FALSE(queue.Schedule(nullptr));
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.RunOne());
}

TEST(TaskQueueTest, RefusalsAreLoggedAtMostOnceASecondWithTheirCount) {
    // The queue reads this variable through the lambda's reference, so adding to it is what makes
    // time pass.
    auto now = TaskQueue::Clock::time_point{} + std::chrono::hours(1);
    TaskQueue queue("Hub", 2, [&now] { return now; });
    // These two fill the limit of 2, so each Schedule that follows is refused until a RunOne frees
    // a place.
    queue.Schedule([] {});
    queue.Schedule([] {});
    LogCapture log;
    const auto refusals = [&log] {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.find("refused") != std::string::npos) lines.push_back(line.text);
        return lines;
    };

    // The first refusal is reported at once, with the singular wording.
    EXPECT_FALSE(queue.Schedule([] {}));
    EXPECT_EQ(refusals(), std::vector<std::string>{
                              "Hub: a task was refused, the task queue was full (2 waiting)"});
    for (int i = 0; i < 500; ++i) queue.Schedule([] {});
    EXPECT_EQ(refusals().size(), 1u) << "a burst within the second is only counted";

    // At 999 ms the second is not over, so this refusal is only added to the count. One more
    // millisecond reaches exactly 1000, which is enough for the next report.
    now += std::chrono::milliseconds(999);
    queue.Schedule([] {});
    EXPECT_EQ(refusals().size(), 1u);
    now += std::chrono::milliseconds(1);
    queue.RunOne();  // the frame step reports what the second counted, even with no new refusal
    ASSERT_EQ(refusals().size(), 2u);
    // 500 refusals from the burst and 1 at 999 ms make 501. The very first one was already
    // reported and is not counted again.
    EXPECT_EQ(refusals()[1], "Hub: 501 tasks were refused, the task queue was full (2 waiting)");

    queue.RunOne();
    now += std::chrono::seconds(5);
    queue.RunOne();
    EXPECT_EQ(refusals().size(), 2u) << "nothing refused since, nothing to say";
}

TEST(TaskQueueTest, ClearDropsEveryWaitingTaskUnrun) {
    TaskQueue queue("Test");
    int ran = 0;
    for (int i = 0; i < 5; ++i) queue.Schedule([&ran] { ++ran; });
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.RunOne());
    EXPECT_EQ(ran, 0);
}

// Sets up a running hub around the shared queue. Tasks here capture test locals by reference, so
// leftovers are cleared both before the first frame and on the way out.
class HubTaskTest : public zolt::test::EngineTest {
protected:
    HubTaskTest() {
        GameManager::TaskQueue().Clear();
        MakeObject("GameManager").AddComponent<GameManager>();
        Step();  // the hub's start empties the queue before its first login
    }
    ~HubTaskTest() override { GameManager::TaskQueue().Clear(); }
};

TEST_F(HubTaskTest, ThreeTasksQueuedInOneFrameRunInThreeFramesOldestFirst) {
    std::vector<std::pair<int, std::int64_t>> ran;  // task, frame
    for (int task = 1; task <= 3; ++task)
        GameManager::ScheduleTask([&, task] { ran.emplace_back(task, clock.frameCount()); });
    // The first task runs in this frame, so the number read next is the one it recorded. Three
    // more frames follow for two remaining tasks; the spare one shows that nothing runs twice.
    Step();
    const std::int64_t first = clock.frameCount();
    Step(3);
    const std::vector<std::pair<int, std::int64_t>> expected = {
        {1, first}, {2, first + 1}, {3, first + 2}};
    EXPECT_EQ(ran, expected);
}

TEST_F(HubTaskTest, ATaskThatQueuesATaskCompletesAndTheNewOneRunsInALaterFrame) {
    std::vector<std::string> ran;
    GameManager::ScheduleTask([&] {
        // Schedule is called while a task is running, so it must return normally; a queue that
        // kept a plain lock during the call would hang here.
        GameManager::ScheduleTask([&] { ran.push_back("inner"); });
        ran.push_back("outer");
    });
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(HubTaskTest, ATaskThatThrowsIsLoggedAndTheNextRunsInTheNextFrame) {
    bool nextRan = false;
    GameManager::ScheduleTask([] { throw std::runtime_error("bad push"); });
    GameManager::ScheduleTask([&] { nextRan = true; });
    LogCapture log;
    // The exception must not leave the frame step, and the failed task still uses up its frame, so
    // the next one waits.
    Step();
    EXPECT_EQ(log.Count("[Exception] in a task of GameManager: bad push"), 1u);
    EXPECT_FALSE(nextRan);
    Step();
    EXPECT_TRUE(nextRan);
}

TEST_F(HubTaskTest, TheHubQueueHoldsAHundredAndALoginClearsIt) {
    int ran = 0;
    for (int i = 0; i < 150; ++i) GameManager::ScheduleTask([&ran] { ++ran; });
    EXPECT_EQ(GameManager::TaskQueue().Count(), 100u);
    Step(2);
    EXPECT_EQ(ran, 2);
    // Of 150 offers 100 were kept and 2 have run, so this drops 98; five more frames then leave
    // the count at 2.
    GameManager::TaskQueue().Clear();
    Step(5);
    EXPECT_EQ(ran, 2);
}

}  // namespace
