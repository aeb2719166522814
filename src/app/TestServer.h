// The bundled Pomelo test server (tests/server) as a child process of the client, for `make run`:
// `Start` spawns `node tests/server/run.js --free-ports` on loopback, waits until the server has
// written its ports file, and gives the gate and connector ports and the UDP port of its network
// clock (an SNTP server, for the client's clock query); the server's own output goes to
// a log file beside the ports file. `Stop` (and the destructor) ends it with SIGTERM (SIGKILL
// after a grace period) and removes the folder. The server also ends by itself after `lifetime`
// seconds (0: never), so nothing outlives a client that is killed outright. With a keep-alive
// window (`SetKeepAlive`) it lives as long as its client instead: its standard input is a pipe
// from this process, `KeepAlive` is the client's sign of life, and the server stops once the pipe
// closes (this process ended, however) or stays silent for the window. A write to a server that
// already ended fails quietly only with SIGPIPE ignored, which the client does. Main thread only.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zolt::app {

class TestServer {
public:
    TestServer() = default;
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // False with the reason in `error` when the server did not come up within `timeout`.
    bool Start(const std::filesystem::path& runScript, std::chrono::seconds timeout,
               std::chrono::seconds lifetime, std::string& error);
    // For the next Start: the gate and connector on these ports instead of free ones (0: free),
    // so a restarted server answers where the client knows it; and further run.js options.
    void SetFixedPorts(std::uint16_t gatePort, std::uint16_t connectorPort) {
        fixedGatePort_ = gatePort;
        fixedConnectorPort_ = connectorPort;
    }
    void SetExtraArguments(std::vector<std::string> arguments) { extra_ = std::move(arguments); }
    // For the next Start: the server stops after `window` without a `KeepAlive` (0: no watch).
    void SetKeepAlive(std::chrono::seconds window) { keepAlive_ = window; }
    // The client's sign of life; does nothing without a keep-alive window or a server.
    void KeepAlive();
    // Whether the started server is still running.
    bool Running();
    void Stop();

    const std::string& host() const { return host_; }
    std::uint16_t gatePort() const { return gatePort_; }
    std::uint16_t connectorPort() const { return connectorPort_; }
    std::uint16_t sntpPort() const { return sntpPort_; }
    const std::filesystem::path& logFile() const { return logFile_; }
    // The last lines of the server's output (for a failure report).
    std::string LogTail(std::size_t maxBytes = 2000) const;

private:
    bool ReadPortsFile();

    std::uint16_t fixedGatePort_ = 0;
    std::uint16_t fixedConnectorPort_ = 0;
    std::vector<std::string> extra_;
    std::chrono::seconds keepAlive_{0};
    int keepAliveFd_ = -1;  // the write end of the server's standard input

    pid_t pid_ = -1;
    std::filesystem::path folder_;
    std::filesystem::path portsFile_;
    std::filesystem::path logFile_;
    std::string host_;
    std::uint16_t gatePort_ = 0;
    std::uint16_t connectorPort_ = 0;
    std::uint16_t sntpPort_ = 0;
};

}  // namespace zolt::app
