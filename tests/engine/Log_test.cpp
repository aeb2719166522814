/*
 * Checks the logger through LogCapture, which records the lines written while it exists: that
 * lines from several threads all arrive, that the level filters them, and that control characters
 * in logged text come out escaped. EscapeControls is called directly as well, to show that a log
 * line holds the same escaped form.
 */
#include "engine/Log.h"

#include "engine/ControlEscape.h"

#include <gtest/gtest.h>

#include <string>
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
    // Joining first makes the count final: 4 threads with 25 lines each give 100.
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.Count("line"), 100u);

    // The level outlives the capture, so the old one is put back for later tests.
    auto old = Log::Level();
    Log::SetLevel(LogLevel::Error);
    Log::Info("dropped");
    Log::Error("kept {}", 1);
    Log::SetLevel(old);
    EXPECT_FALSE(capture.Contains("dropped"));
    ASSERT_TRUE(capture.Contains("kept 1"));
    EXPECT_EQ(capture.Lines().back().level, LogLevel::Error);
}

// Server and player text reached the terminal raw: ESC, BEL, NUL and CR could rewrite it.
TEST(Log, ControlCharactersOfAnyTextAreWrittenEscaped) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
        {"a\0b"s, "a\\x00b"},
        {"line\rover", "line\\rover"},
        {"two\nlines\tand\x7f", "two\\nlines\\tand\\x7f"},
        {"\xc2\x9b"
         "31m and \xc2\x85",
         "\\u009b31m and \\u0085"},
        {"\x9b"
         "31m \xff\xc3",
         "\\x9b31m \\xff\\xc3"},
        {"\xed\xa0\x80 \xc0\xaf", "\\xed\\xa0\\x80 \\xc0\\xaf"},
        {"Größe \xe2\x82\xac \xf0\x9f\x8f\xb0 \xc2\xa0",
         "Größe \xe2\x82\xac \xf0\x9f\x8f\xb0 \xc2\xa0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EscapeControls(c.text), c.shown);
        LogCapture capture;
        Log::Warning("Push \"{}\" dropped", c.text);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "Push \"" + c.shown + "\" dropped");
    }
    // A line's own leading breaks stay; the same breaks further in do not.
    LogCapture capture;
    Log::Warning("\n[dump] {}", "a\nb");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "\n[dump] a\\nb");
}
