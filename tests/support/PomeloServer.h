// Where the Pomelo test server (tests/server) listens, for tests that talk to it. CTest starts
// the server before any test whose full name contains "PomeloServer" and sets
// ZOLT_POMELO_PORTS_FILE for it; the server writes that file once it is ready. Without the
// variable the build tree's default path is read, so such a test also runs from its own binary
// while `node tests/server/run.js --free-ports --ports-file <that path>` runs.
//
// The file is read on every call to Find (it changes when the server restarts); nothing is
// cached and nothing is shared between threads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zolt::test {

struct PomeloServer {
    std::string host;                 // always "127.0.0.1"
    std::uint16_t gatePort = 0;       // the gate's client port
    std::uint16_t connectorPort = 0;  // the connector's client port
    std::uint16_t sntpPort = 0;       // the network clock (SNTP, UDP); 0 when the file has none
    int heartbeatSeconds = 0;         // the "heartbeat" of the handshake reply

    // The ports file's path: ZOLT_POMELO_PORTS_FILE from the environment, else the build's.
    static std::string PortsFile();
    // The running server, or nullopt with the reason in `error` (file missing or malformed).
    static std::optional<PomeloServer> Find(std::string* error = nullptr);
};

// Base of test suites that need the server: fails the test at once, with the reason, when the
// server is not running. Name a derived suite "...PomeloServer..." so CTest starts the server.
class PomeloServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    const PomeloServer& Server() const { return server_; }

private:
    PomeloServer server_;
};

}  // namespace zolt::test
