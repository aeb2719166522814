// A finish push may end a timer on another thread while a timer bar reads it on the main thread:
// each value is one store, so the reader sees the old or the new finish, never a torn one.
#include "core/QueueTimer.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using zolt::QueueTimer;

TEST(QueueTimerThreads, ExpiryFromAnotherThreadIsSeenWhole) {
    zolt::test::FreshApp app;
    QueueTimer timer;
    timer.SetTimeLeft(1000);
    timer.SetRealTime(1000);
    std::atomic<bool> done{false};
    std::thread pusher([&] {
        for (int i = 0; i < 2000; ++i) {
            timer.SetTimeLeft(i % 2 ? 1000 : 0);
            timer.SetRealTime(i % 2 ? 1000 : 500);
        }
        timer.ExpireTimer();
        done = true;
    });
    while (!done) {
        const auto left = timer.TimeLeft();
        EXPECT_TRUE(left == 0 || left == 1000) << left;
        const auto real = timer.RealTime();
        EXPECT_TRUE(real == 500 || real == 1000) << real;
    }
    pusher.join();
    EXPECT_EQ(timer.TimeLeft(), 0);
}

}  // namespace
