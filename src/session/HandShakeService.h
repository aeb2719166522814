// The handshake of a connection, as bytes and JSON: the request the client opens with and the
// validation of the server's reply. The protocol client sends the one, checks the other, builds
// its MessageProtocol and heartbeat from the reply, then acknowledges.
//
// `Type` is the client-type text the request carries next to the version "0.3.0": a setting,
// "linux-cpp" unless set otherwise (before connecting). The static part is safe from any thread.
//
// An instance belongs to one connection's Protocol: it sends the request and keeps the caller's
// handshake callback, which it hands the outcome exactly once (accepted with the reply's "user",
// refused, or closed before any reply), so no caller waits forever. Its members run on the
// client's I/O thread.
#pragma once

#include "engine/Json.h"
#include "session/EventManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// What the client takes from an accepted handshake reply.
struct HandshakeReply {
    std::int32_t heartbeat = 0;  // seconds between heartbeats; 0 when absent (no heartbeat)
    engine::Json dict;           // route dictionary; an empty object when absent
    engine::Json serverProtos;   // "protos"."server"; an empty object when absent
    engine::Json clientProtos;   // "protos"."client"; an empty object when absent
    engine::Json user;           // "user"; an empty object when absent
};

enum class HandshakeOutcome : std::uint8_t {
    Accepted,  // the reply was valid; `user` is its "user" (an empty object when absent)
    Refused,   // the reply failed validation (logged); the connection stays handshaking
    Closed,    // the client closed before a reply was accepted; `user` is null
};
using HandshakeCallback = std::function<void(HandshakeOutcome outcome, const engine::Json& user)>;

class Protocol;

class HandShakeService {
public:
    static constexpr std::string_view Version = "0.3.0";
    static constexpr std::string_view DefaultType = "linux-cpp";
    static constexpr std::string_view HandshakeError =
        "Handshake error! Please check your handshake config.";

    static std::string Type();
    static void SetType(std::string type);

    // {"sys":{"version":"0.3.0","type":<Type>}, "user":{}}: the client never sends user data.
    static engine::Json BuildRequest();
    // The same with the given "user" (an object; anything else is sent as {}).
    static engine::Json BuildRequest(const engine::Json& user);
    // The request as a whole PKG_HANDSHAKE package.
    static std::vector<std::uint8_t> EncodeRequest();
    static std::vector<std::uint8_t> EncodeRequest(const engine::Json& user);

    // A reply is accepted when it is an object with "code" 200 (a number or numeric text) and
    // an object "sys".
    static bool Validate(const engine::Json& reply);
    // The accepted reply's parts (taken out of `reply`); nothing when `Validate` refuses it,
    // with one log line carrying HandshakeError.
    static std::optional<HandshakeReply> ParseReply(engine::Json reply);

    // --- one connection's handshake (I/O thread)
    explicit HandShakeService(Protocol& protocol);
    HandShakeService(const HandShakeService&) = delete;
    HandShakeService& operator=(const HandShakeService&) = delete;

    // Sends the request as a PKG_HANDSHAKE package and keeps the callback with its thread.
    void request(const engine::Json& user, HandshakeCallback callback, Dispatch where);
    // Hands the outcome to the kept callback; later calls do nothing.
    void invokeCallback(HandshakeOutcome outcome, engine::Json user);
    bool answered() const { return answered_; }

private:
    Protocol& protocol_;
    HandshakeCallback callback_;
    Dispatch where_ = Dispatch::MainThread;
    bool answered_ = false;
};

}  // namespace zolt
