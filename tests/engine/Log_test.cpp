#include "engine/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace zolt::engine;

TEST(Log, CaptureSeesLinesFromEveryThreadAndHonoursTheLevel) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 25; ++i) Log::Info("thread {} line {}", t, i);
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.Count("line"), 100u);

    auto old = Log::Level();
    Log::SetLevel(LogLevel::Error);
    Log::Info("dropped");
    Log::Error("kept {}", 1);
    Log::SetLevel(old);
    EXPECT_FALSE(capture.Contains("dropped"));
    ASSERT_TRUE(capture.Contains("kept 1"));
    EXPECT_EQ(capture.Lines().back().level, LogLevel::Error);
}
