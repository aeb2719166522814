/*
 * Turns the JSON ports file into a PomeloServer value for a test. Find takes the path from
 * PortsFile, parses the whole text and returns its local value only once both required ports are
 * valid; each failing exit runs through one lambda that stores the reason. SetUp copies the result
 * into the fixture, so Server() holds real ports only after it.
 */
#include "support/PomeloServer.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zolt::test {
namespace {

// Writes `out` only on success, so a rejected key leaves the field's earlier value. The range is
// checked before the cast, because 65536 would otherwise wrap to 0.
bool ReadPort(const boost::json::object& file, const char* key, std::uint16_t& out) {
    const auto* value = file.if_contains(key);
    if (value == nullptr || !value->is_int64()) return false;
    const auto port = value->as_int64();
    if (port <= 0 || port > 65535) return false;
    out = static_cast<std::uint16_t>(port);
    return true;
}

}  // namespace

std::string PomeloServer::PortsFile() {
    if (const char* path = std::getenv("ZOLT_POMELO_PORTS_FILE"); path != nullptr && *path != '\0')
        return path;
#ifdef ZOLT_POMELO_PORTS_FILE
    return ZOLT_POMELO_PORTS_FILE;
#else
    return {};
#endif
}

std::optional<PomeloServer> PomeloServer::Find(std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<PomeloServer> {
        if (error != nullptr) *error = std::move(reason);
        return std::nullopt;
    };
    const auto path = PortsFile();
    if (path.empty()) return fail("no ports file is configured (ZOLT_POMELO_PORTS_FILE)");
    std::ifstream in(path);
    if (!in)
        return fail("the Pomelo test server is not running: no " + path +
                    " (run the test through ctest, or start tests/server/run.js --free-ports"
                    " --ports-file " +
                    path + ")");
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    auto json = boost::json::parse(text.str(), ec);
    if (ec || !json.is_object()) return fail(path + " is not a JSON object");
    const auto& file = json.as_object();

    PomeloServer server;
    server.host = "127.0.0.1";
    if (!ReadPort(file, "gatePort", server.gatePort) ||
        !ReadPort(file, "connectorPort", server.connectorPort))
        return fail(path + " lacks a valid gatePort or connectorPort");
    // The result is not checked: this port is optional and stays 0 when absent or invalid.
    ReadPort(file, "sntpPort", server.sntpPort);
    if (const auto* beat = file.if_contains("heartbeat"); beat != nullptr && beat->is_int64())
        server.heartbeatSeconds = static_cast<int>(beat->as_int64());
    return server;
}

void PomeloServerTest::SetUp() {
    std::string error;
    auto found = PomeloServer::Find(&error);
    // GTEST_FAIL returns from SetUp, so an empty optional is never dereferenced, and GoogleTest
    // then skips the test body.
    if (!found) GTEST_FAIL() << error;
    server_ = *found;
}

}  // namespace zolt::test
