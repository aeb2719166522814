/*
 * Runs a node script as a child process and learns its address from a file the child writes. Start
 * makes a temporary folder, spawns the child and polls ReadPortsFile until the ports are there;
 * options held in members, such as fixed ports and the keep-alive window, are read only at that
 * moment. Stop, which the destructor calls too, ends the child and removes the folder. It resets
 * the pipe, the process id and the folder as it releases them, so a second call does nothing.
 */
#include "app/TestServer.h"

#include "engine/Json.h"
#include "engine/RecordField.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

extern char** environ;

namespace zolt::app {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TestServer::~TestServer() {
    Stop();
}

// On failure error holds the reason. A folder or a child that is still running, as after the
// timeout, is kept until Stop, so LogTail can still read the log.
bool TestServer::Start(const fs::path& runScript, std::chrono::seconds timeout,
                       std::chrono::seconds lifetime, std::string& error) {
    std::string pattern = (fs::temp_directory_path() / "zolt-client-server-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // path afterwards.
    if (!::mkdtemp(pattern.data())) {
        error = std::string("cannot make a temporary folder: ") + std::strerror(errno);
        return false;
    }
    folder_ = pattern;
    portsFile_ = folder_ / "ports.json";
    logFile_ = folder_ / "server.log";

    // argv stores bare pointers, so every converted value needs a named string that lives until
    // the spawn; c_str() of a temporary would dangle.
    const std::string script = runScript.string();
    const std::string ports = portsFile_.string();
    const std::string seconds = std::to_string(lifetime.count());
    const std::string gate = std::to_string(fixedGatePort_);
    const std::string connector = std::to_string(fixedConnectorPort_);
    std::vector<const char*> argv = {"node",        script.c_str(), "--free-ports",  "--ports-file",
                                     ports.c_str(), "--lifetime",   seconds.c_str()};
    // A fixed port of 0 means none was asked for, and its option is left out.
    if (fixedGatePort_) argv.insert(argv.end(), {"--gate-port", gate.c_str()});
    if (fixedConnectorPort_) argv.insert(argv.end(), {"--connector-port", connector.c_str()});
    const std::string window = std::to_string(keepAlive_.count());
    if (keepAlive_.count() > 0) argv.insert(argv.end(), {"--keep-alive", window.c_str()});
    const std::string bundles = bundles_.string();
    if (!bundles_.empty()) argv.insert(argv.end(), {"--bundles", bundles.c_str()});
    for (const std::string& argument : extra_) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps both original ends out of the child; only the copy placed on its stdin
    // survives. If the child inherited the write end, it could never see its input end.
    if (keepAlive_.count() > 0 && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = std::string("cannot make the keep-alive pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeEnds[0] >= 0)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after stdout is opened, since the actions run in order and this one copies stdout so
    // that both streams share the log.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = ::posix_spawnp(&pid_, "node", &actions, nullptr,
                                       const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[0] >= 0) {
        ::close(pipeEnds[0]);
        keepAliveFd_ = pipeEnds[1];
        // A sign of life never waits for a server that does not read.
        ::fcntl(keepAliveFd_, F_SETFL, ::fcntl(keepAliveFd_, F_GETFL) | O_NONBLOCK);
    }
    // posix_spawnp returns the error number itself, so errno is not used. The id is reset because
    // its content is unspecified after a failure.
    if (spawned != 0) {
        pid_ = -1;
        error = std::string("cannot start node: ") + std::strerror(spawned);
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadPortsFile()) return true;
        int status = 0;
        // Collects a child that died early, so the wait ends at once instead of at the deadline.
        // The id is then forgotten, as the system may give it to another process.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "the test server ended before it was ready";
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    error = "the test server was not ready after " + std::to_string(timeout.count()) + " s";
    return false;
}

bool TestServer::ReadPortsFile() {
    std::ifstream in(portsFile_, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::JsonResult parsed = engine::Json::TryParse(text);
    if (!parsed) return false;  // still being written
    host_ = GetField<std::string>(parsed.value, "host");
    gatePort_ = GetField<std::uint16_t>(parsed.value, "gatePort");
    connectorPort_ = GetField<std::uint16_t>(parsed.value, "connectorPort");
    sntpPort_ = GetField<std::uint16_t>(parsed.value, "sntpPort");
    contentPort_ = GetField<std::uint16_t>(parsed.value, "contentPort");
    // Host and gate port decide readiness; the other ports are not checked.
    return !host_.empty() && gatePort_ != 0;
}

std::string TestServer::LogTail(std::size_t maxBytes) const {
    std::ifstream in(logFile_, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With maxBytes 2000, a log of 5000 bytes gives its last 2000, from offset 3000; a shorter one
    // comes back whole.
    return text.size() > maxBytes ? text.substr(text.size() - maxBytes) : text;
}

void TestServer::KeepAlive() {
    if (keepAliveFd_ < 0) return;
    const char beat = '.';
    // The result is ignored on purpose: a beat that finds the pipe full is dropped, with earlier
    // ones still waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(keepAliveFd_, &beat, 1);
}

bool TestServer::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // A result of 0 means the child still runs. Its own id means it has ended and is now
    // collected, so the id must not be waited for or signalled again.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    pid_ = -1;
    return false;
}

void TestServer::Stop() {
    // Closed before the signal, which also ends the input the server reads its beats from.
    if (keepAliveFd_ >= 0) {
        ::close(keepAliveFd_);
        keepAliveFd_ = -1;
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        int status = 0;
        // Polls for up to 5 seconds after SIGTERM, then kills. The wait after SIGKILL may block,
        // because that signal cannot be ignored, and it leaves no zombie behind.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        pid_ = -1;
    }
    if (!folder_.empty()) {
        std::error_code ec;
        // Runs after the child has ended, since its log lies in this folder. The error_code form
        // reports a failure without throwing, which matters as the destructor comes through here.
        fs::remove_all(folder_, ec);
        folder_.clear();
    }
}

}  // namespace zolt::app
