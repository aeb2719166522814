/*
 * Stresses the engine's cross-thread paths: posts to the main thread and the pool, replayed
 * values, object references, shutdown and clock reads. Worker threads produce while the test's
 * thread steps frames, and the results are compared once the threads have joined or signalled
 * through a promise. Work for the main thread runs during Step, so a final Step is needed before
 * checking it.
 */
#include "engine/ReplayValue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;
using zolt::test::FreshApp;

TEST_F(EngineTest, TheInboxDeliversEveryPostFromEightThreadsInPerThreadOrder) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 2000;
    std::vector<std::vector<int>> seen(kThreads);  // main thread only
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen, &finished, this] {
            for (int i = 0; i < kPosts; ++i)
                App::PostToMain([t, i, &seen, this] {
                    EXPECT_TRUE(app.IsMainThread());
                    seen[t].push_back(i);
                });
            // Counted after the thread's last post, so once the loop below sees 8, every post has
            // been queued and one more Step must deliver the rest.
            ++finished;
        });
    // Frames drain while the threads post: the swap under the lock must lose nothing.
    while (finished.load() < kThreads) Step();
    for (auto& th : threads) th.join();
    Step();
    EXPECT_EQ(app.inbox().Pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPosts)) << "thread " << t;
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST_F(EngineTest, AReplayValueSetOnAnotherThreadReachesEachSubscriberWhereItAsked) {
    ReplayValue<int> value;
    std::vector<int> onMain;
    Subscription main = value.Subscribe(Scheduler::MainThread, [&](const int& v) {
        EXPECT_TRUE(app.IsMainThread());
        onMain.push_back(v);
    });

    constexpr int kValues = 500;
    std::mutex m;
    std::vector<int> onPool;
    std::atomic<int> inside{0};
    std::promise<void> allSeen;
    Subscription pool = value.Subscribe(Scheduler::Pool, [&](const int& v) {
        // fetch_add returns the count from before this call, so anything but 0 means another call
        // was still running.
        EXPECT_EQ(inside.fetch_add(1), 0) << "one call at a time";
        EXPECT_TRUE(app.pool().IsWorkerThread());
        std::lock_guard lock(m);
        onPool.push_back(v);
        // The last value fulfils the promise, which may happen just once; a repeated delivery of
        // 499 would throw.
        if (v == kValues - 1) allSeen.set_value();
        inside.fetch_sub(1);
    });

    std::thread io([&value] {
        for (int i = 0; i < kValues; ++i) value.Set(i);
    });
    // The main subscriber's values wait for the Step below, while the pool's arrive on their own
    // and are awaited through the promise.
    io.join();
    allSeen.get_future().wait();
    Step();
    std::vector<int> expected(kValues);
    for (int i = 0; i < kValues; ++i) expected[i] = i;
    EXPECT_EQ(onMain, expected);
    {
        // The promise is fulfilled while the callback still holds the lock, so taking it here
        // waits for that callback to let go of the vector.
        std::lock_guard lock(m);
        EXPECT_EQ(onPool, expected);
    }

    // A late pool subscriber gets the last value.
    std::promise<int> late;
    Subscription third =
        value.Subscribe(Scheduler::Pool, [&late](const int& v) { late.set_value(v); });
    EXPECT_EQ(late.get_future().get(), kValues - 1);
}

// Threads that make and destroy objects of their own at once hand their objects' places to each
// other; each thread's refs still read null exactly for its gone objects.
TEST(EngineObjects, RefsHoldOnThreadsThatMakeAndDestroyObjectsAtOnce) {
    struct Part final : Component {};
    constexpr int kThreads = 4, kRounds = 20, kObjects = 700;
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&wrong] {
            // Refs from the previous round, whose objects are destroyed. They are checked after
            // 700 new objects have been made, when old places may be in use again: a ref that
            // looked at the place alone would wrongly find the newcomer.
            std::vector<Ref<Part>> gone;
            for (int round = 0; round < kRounds; ++round) {
                std::vector<std::unique_ptr<Part>> parts;
                std::vector<Ref<Part>> live;
                for (int i = 0; i < kObjects; ++i) {
                    parts.push_back(std::make_unique<Part>());
                    live.emplace_back(parts.back().get());
                }
                for (const auto& ref : gone) wrong += ref ? 1 : 0;
                for (std::size_t i = 0; i < live.size(); ++i)
                    wrong += live[i].get() == parts[i].get() ? 0 : 1;
                // Destroys the objects while their refs live on, so each of those refs must now
                // read null.
                parts.clear();
                for (const auto& ref : live) wrong += ref ? 1 : 0;
                gone = std::move(live);
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(EngineShutdown, ShutdownWaitsForRunningPoolWorkAndLaterPostsAreRefused) {
    std::atomic<int> ran{0};
    std::promise<void> started;
    std::thread releaser;
    std::promise<void> release;  // outlives the App, which waits on it
    auto released = release.get_future().share();
    {
        FreshApp fresh;
        EXPECT_TRUE(App::PostToPool([&ran, &started, released] {
            started.set_value();
            released.wait();
            ++ran;
        }));
        // Makes sure the item is running, not just queued, before the App starts to go away.
        started.get_future().wait();
        // Lets the item finish only once the pool has begun to shut down (posts are refused).
        releaser = std::thread([&release] {
            // PostToPool returns false once shutdown has begun. Releasing the item earlier could
            // let it finish before that, and the wait in the destructor wouldn't be tested.
            while (App::PostToPool([] {})) {
            }
            release.set_value();
        });
    }  // the pool is joined here, after the running item completes
    releaser.join();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_FALSE(App::PostToMain([] {}));
    EXPECT_FALSE(App::PostToPool([] {}));
    EXPECT_EQ(App::TryCurrent(), nullptr);
}

TEST(EngineShutdown, TheManualClockIsReadableFromOtherThreadsWhileFramesRun) {
    FreshApp fresh;
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        auto last = fresh.clock().UtcNow();
        while (!stop.load()) {
            const auto now = App::Current().clock().UtcNow();
            // Equal times are allowed, because the manual clock stands still between frames.
            EXPECT_GE(now, last);
            last = now;
            (void)App::Current().clock().realtimeSinceStartup();
        }
    });
    fresh.Step(200);
    // The reader must stop and be joined before fresh is destroyed, since it keeps calling
    // App::Current().
    stop = true;
    reader.join();
    EXPECT_EQ(fresh.app().clock().frameCount(), 200);
}
