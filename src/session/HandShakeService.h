// The handshake of a connection, as bytes and JSON: the request the client opens with and the
// validation of the server's reply. The protocol client sends the one, checks the other, builds
// its MessageProtocol and heartbeat from the reply, then acknowledges.
//
// `Type` is the client-type text the request carries next to the version "0.3.0": a setting,
// "linux-cpp" unless set otherwise (before connecting). Safe from any thread.
#pragma once

#include "engine/Json.h"

#include <cstdint>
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
    // The request as a whole PKG_HANDSHAKE package.
    static std::vector<std::uint8_t> EncodeRequest();

    // A reply is accepted when it is an object with "code" 200 (a number or numeric text) and
    // an object "sys".
    static bool Validate(const engine::Json& reply);
    // The accepted reply's parts (taken out of `reply`); nothing when `Validate` refuses it,
    // with one log line carrying HandshakeError.
    static std::optional<HandshakeReply> ParseReply(engine::Json reply);
};

}  // namespace zolt
