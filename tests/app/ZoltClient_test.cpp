// The zolt-client executable as `make run` runs it, each run a child process with its output in a
// file: the bundled server lasts as long as the run even when its wait for a sign of life is
// shorter than the run; against a server of the test's own (--gate-port) the clock is asked only
// on 127.0.0.1, at --ntp-port or not at all, and a run whose server ends before the run does ends
// non-zero with a line that says so.
#include "app/TestServer.h"
#include "engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zolt::test {
namespace {

using namespace std::chrono_literals;

struct ClientRun {
    pid_t pid = -1;
    std::filesystem::path output;

    std::string Text() const {
        std::ifstream in(output, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Says(std::string_view line) const { return Text().find(line) != std::string::npos; }
    // The exit status, or none when it is still running after `limit` (it is then ended).
    std::optional<int> Wait(std::chrono::seconds limit = 90s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(50ms);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Waits until the output holds `line`, at most `limit`.
    bool WaitFor(std::string_view line, std::chrono::seconds limit = 60s) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Says(line)) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
};

class ZoltClient : public ::testing::Test {
protected:
    // The client with `args`, its standard output and error both in one file of the folder.
    ClientRun Start(std::vector<std::string> args) {
        ClientRun run;
        run.output = folder.path() / ("run-" + std::to_string(++runs) + ".txt");
        const std::string program = std::string(ZOLT_BINARY_DIR) + "/zolt-client";
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        EXPECT_EQ(::posix_spawn(&run.pid, program.c_str(), &actions, nullptr, argv.data(), environ),
                  0)
            << program;
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }

    TempFolder folder;
    int runs = 0;
};

TEST_F(ZoltClient, TheBundledServerLastsAsLongAsTheRun) {
    // The server waits 2 s for a sign of life; the run is far longer.
    ClientRun run =
        Start({"--fresh", "--timeout=30", "--follow=6", "--map=0", "--server-lifetime=2"});
    const std::optional<int> status = run.Wait();
    ASSERT_TRUE(status) << run.Text();
    EXPECT_EQ(*status, 0) << run.Text();
    EXPECT_TRUE(run.Says("zolt-client: in the city")) << run.Text();
    EXPECT_TRUE(run.Says("connected at the end\n")) << run.Text();
    // The bundled server's clock, on this machine.
    EXPECT_TRUE(run.Says("(asked of 127.0.0.1:")) << run.Text();
    // A clean run logs no error.
    EXPECT_FALSE(run.Says("[error]")) << run.Text();
}

TEST_F(ZoltClient, AGivenServerIsTheOnlyOneAskedAndItsEndEndsTheRunNonZero) {
    app::TestServer server;
    std::string error;
    ASSERT_TRUE(server.Start(ZOLT_SOURCE_DIR "/tests/server/run.js", 30s, 600s, error))
        << error << "\n"
        << server.LogTail();
    const std::string gate = "--gate-port=" + std::to_string(server.gatePort());

    // No clock port: the clock is not asked at all.
    ClientRun unasked =
        Start({gate, "--fresh", "--timeout=30", "--follow=0", "--map=0", "--verbose"});
    const std::optional<int> first = unasked.Wait();
    ASSERT_TRUE(first) << unasked.Text();
    EXPECT_EQ(*first, 0) << unasked.Text();
    EXPECT_TRUE(unasked.Says("zolt-client: network clock not asked, offset 0 ms"))
        << unasked.Text();
    EXPECT_TRUE(unasked.Says("No time server is set")) << unasked.Text();
    EXPECT_FALSE(unasked.Says("pool.ntp.org")) << unasked.Text();
    EXPECT_FALSE(unasked.Says("[Exception]")) << unasked.Text();

    // The server's clock, then the server ends while the client is in the city.
    ClientRun ended = Start({gate, "--ntp-port=" + std::to_string(server.sntpPort()), "--fresh",
                             "--timeout=30", "--follow=8", "--map=0"});
    ASSERT_TRUE(ended.WaitFor("zolt-client: in the city")) << ended.Text();
    server.Stop();
    const std::optional<int> second = ended.Wait();
    ASSERT_TRUE(second) << ended.Text();
    EXPECT_NE(*second, 0) << ended.Text();
    EXPECT_TRUE(ended.Says("connection to the server was down at the end")) << ended.Text();
    EXPECT_FALSE(ended.Says("connected at the end\n")) << ended.Text();
    EXPECT_TRUE(ended.Says("(asked of 127.0.0.1:" + std::to_string(server.sntpPort()) + ")"))
        << ended.Text();
}

}  // namespace
}  // namespace zolt::test
