/*
 * Checks how the app's frame clock derives its values from the underlying clock, with a manual
 * clock, one that moves at every read, and the real one. Stepping a frame advances the underlying
 * clock and fixes the frame's values until the next frame. The time scale affects the scaled
 * values alone.
 */
#include "engine/Clock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace zolt::engine;
using zolt::test::EngineTest;

TEST_F(EngineTest, TheFrameValuesFollowTheManualClockAndTheTimeScale) {
    const auto startUtc = clock.UtcNow();
    EXPECT_EQ(app.clock().frameCount(), 0);
    Step();
    EXPECT_EQ(app.clock().frameCount(), 1);
    EXPECT_DOUBLE_EQ(app.clock().deltaTime(), 1.0 / 30);
    app.SetFrameDelta(0.5);
    app.clock().SetTimeScale(2);
    Step();
    EXPECT_DOUBLE_EQ(app.clock().unscaledDeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(app.clock().deltaTime(), 1.0);
    // The first frame ran at scale 1 and adds 1/30; the second adds 0.5 x 2 = 1. Changing the
    // scale doesn't rescale time already counted.
    EXPECT_DOUBLE_EQ(app.clock().time(), 1.0 / 30 + 1.0);
    EXPECT_DOUBLE_EQ(app.clock().unscaledTime(), 1.0 / 30 + 0.5);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 1.0 / 30 + 0.5);
    EXPECT_NEAR(std::chrono::duration<double>(clock.UtcNow() - startUtc).count(), 1.0 / 30 + 0.5,
                1e-6);

    app.clock().SetTimeScale(-3);  // no running backwards
    EXPECT_EQ(app.clock().timeScale(), 0);
    clock.Advance(-10);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 1.0 / 30 + 0.5);

    // The device clock may be set apart from realtime (a wrong phone clock).
    clock.SetUtcNow(startUtc - std::chrono::hours(48));
    Step();
    EXPECT_LT(clock.UtcNow(), startUtc);
    // The frame's delta comes from realtime, so setting the date back 48 hours leaves it at 0.5.
    EXPECT_DOUBLE_EQ(app.clock().unscaledDeltaTime(), 0.5);
}

TEST_F(EngineTest, TheMovingClockMovesAtEveryReadWhileTheFramesTimeHoldsStill) {
    UseMovingClock();
    const double first = clock.realtimeSinceStartup();
    EXPECT_GT(clock.realtimeSinceStartup(), first);
    Step();
    const double frame = app.clock().frameRealtime();
    const auto frameUtc = app.clock().frameUtcNow();
    EXPECT_GT(frame, first + app.frameDelta());
    // Read for its side effect: it moves the clock on while the frame's values must stay put.
    clock.realtimeSinceStartup();
    EXPECT_GT(clock.UtcNow(), frameUtc);
    EXPECT_EQ(app.TimerRealtime(), frame);
    EXPECT_EQ(app.TimerUtcNow(), frameUtc);
    // Another thread runs no frames: it reads the clock live.
    double elsewhere = 0;
    std::thread([&] { elsewhere = app.TimerRealtime(); }).join();
    EXPECT_GT(elsewhere, frame);
    // A move by hand is the new time at once, between frames too.
    clock.Advance(5);
    EXPECT_GE(app.TimerRealtime(), frame + 5);
    EXPECT_GE(app.TimerUtcNow(), frameUtc + std::chrono::seconds(5));
    clock.SetUtcNow(frameUtc);
    EXPECT_LT(app.TimerUtcNow(), frameUtc + std::chrono::seconds(1));
}

TEST(RealClock, MovesForwardOnItsOwn) {
    RealClock c;
    const double a = c.realtimeSinceStartup();
    const auto utc = c.UtcNow();
    // Spins until the clock's next tick, since two quick reads may return the same value.
    while (c.realtimeSinceStartup() == a) {
    }
    EXPECT_GT(c.realtimeSinceStartup(), a);
    EXPECT_GE(c.UtcNow(), utc);
}
