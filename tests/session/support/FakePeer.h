// One side of a conversation with the session, on a scripted loopback server: accept the
// client's connection and answer its handshake, read its requests (route and parsed JSON body,
// heartbeats skipped) and answer them. Everything runs on the test's thread and waits at most
// the fake server's timeout.
#pragma once

#include "engine/Json.h"
#include "session/support/FakePomeloServer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

struct ReceivedRequest {
    std::uint32_t id = 0;
    std::string route;
    engine::Json body;

    // The body's member names in their order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& member : body.Members()) keys.push_back(member.key);
        return keys;
    }
    std::string Text(std::string_view key) const {
        const engine::Json* value = body.Find(key);
        return value ? value->Text() : "<absent>";
    }
};

class FakePeer {
public:
    explicit FakePeer(std::uint16_t port = 0) : server("127.0.0.1", port) {}

    std::uint16_t port() const { return server.port(); }
    bool Open() { return server.Accept() && server.Handshake(); }
    std::optional<ReceivedRequest> Next(
        std::chrono::milliseconds timeout = FakePomeloServer::kWait) {
        std::optional<Package> package = server.ReceiveSkippingHeartbeats(timeout);
        if (!package) return std::nullopt;
        std::optional<FakePomeloServer::Request> request = FakePomeloServer::ReadRequest(*package);
        if (!request) return std::nullopt;
        engine::JsonResult body = engine::Json::Parse(request->body);
        if (!body) return std::nullopt;
        return ReceivedRequest{request->id, request->route, std::move(body.value)};
    }
    bool Answer(std::uint32_t id, std::string_view reply) {
        return server.Send(FakePomeloServer::Response(id, reply));
    }

    FakePomeloServer server;
};

}  // namespace zolt::test
