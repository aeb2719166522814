// The task queue and the change events under contention: offers from eight threads while the
// main thread runs frames, and subscriptions changed from eight threads while it raises.
#include "core/ChangeEvent.h"
#include "core/GameManager.h"
#include "core/TaskQueue.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using zolt::ChangeEvent;
using zolt::Delegate;
using zolt::GameManager;
using zolt::TaskQueue;

constexpr int kThreads = 8;

class HubThreadsTest : public zolt::test::EngineTest {
protected:
    HubThreadsTest() {
        GameManager::TaskQueue().Clear();
        MakeObject("GameManager").AddComponent<GameManager>();
        Step();  // the hub's start empties the queue before its first login
    }
    ~HubThreadsTest() override { GameManager::TaskQueue().Clear(); }
};

TEST_F(HubThreadsTest, ScheduleTaskFromEightThreadsAtOnceLosesNoTask) {
    // 96 offers fit under the bound, so every one must be accepted and run, in each thread's order.
    constexpr int kPerThread = 12;
    std::vector<std::vector<int>> ran(kThreads);  // main thread only
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &ran, &ready] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();  // all start together
            for (int i = 0; i < kPerThread; ++i)
                GameManager::ScheduleTask([t, i, &ran] { ran[t].push_back(i); });
        });
    int frames = 0;
    while (ready.load() < kThreads) std::this_thread::yield();
    for (; frames < 20; ++frames) Step();  // frames run while the threads offer
    for (auto& th : threads) th.join();
    Step(kThreads * kPerThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(ran[t][i], i);
    }
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
}

TEST(TaskQueueThreadsTest, UnderABurstEveryAcceptedTaskRunsAndNoRefusedOneDoes) {
    TaskQueue queue("Burst");
    constexpr int kPerThread = 2000;
    std::atomic<int> accepted{0};
    std::atomic<int> done{0};
    std::vector<std::vector<char>> wasAccepted(kThreads, std::vector<char>(kPerThread, 0));
    std::vector<std::vector<char>> hasRun(kThreads, std::vector<char>(kPerThread, 0));
    std::vector<int> lastRun(kThreads, -1);
    bool ordered = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                const bool ok = queue.Schedule([&, t, i] {
                    hasRun[t][i] = 1;
                    if (i <= lastRun[t]) ordered = false;
                    lastRun[t] = i;
                });
                wasAccepted[t][i] = ok;
                if (ok) ++accepted;
            }
            ++done;
        });
    int ran = 0;
    while (done.load() < kThreads)
        if (queue.RunOne()) ++ran;
    for (auto& th : threads) th.join();
    while (queue.RunOne()) ++ran;
    EXPECT_EQ(ran, accepted.load());
    EXPECT_TRUE(ordered);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kPerThread; ++i)
            ASSERT_EQ(hasRun[t][i], wasAccepted[t][i]) << "thread " << t << " task " << i;
}

TEST(ChangeEventThreadsTest, SubscriptionsChangedFromEightThreadsDuringRaisesAreAllKept) {
    ChangeEvent<int> event;
    constexpr int kPerThread = 300;
    struct Listener {
        std::atomic<int> calls{0};
        void On(int) { ++calls; }
    };
    std::vector<Listener> listeners(kThreads * kPerThread);
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread adds its listeners, removes every other one, and keeps the rest.
            for (int i = 0; i < kPerThread; ++i)
                event.Add(&listeners[t * kPerThread + i], &Listener::On);
            for (int i = 0; i < kPerThread; i += 2)
                event.Remove(&listeners[t * kPerThread + i], &Listener::On);
            ++done;
        });
    while (done.load() < kThreads) event.Raise(1);  // no App: any thread may raise here
    for (auto& th : threads) th.join();

    EXPECT_EQ(event.SubscriberCount(), static_cast<std::size_t>(kThreads * kPerThread / 2));
    for (auto& l : listeners) l.calls = 0;
    event.Raise(1);
    for (int n = 0; n < kThreads * kPerThread; ++n)
        ASSERT_EQ(listeners[n].calls.load(), n % 2) << "listener " << n;
}

}  // namespace
