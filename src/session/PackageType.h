// The kind of a package of the session's TCP connection (the first byte of its frame).
#pragma once

#include <cstdint>

namespace zolt {

enum class PackageType : std::uint8_t {
    PKG_HANDSHAKE = 1,      // client to server, then server to client: handshake JSON
    PKG_HANDSHAKE_ACK = 2,  // client to server, empty
    PKG_HEARTBEAT = 3,      // both ways, empty
    PKG_DATA = 4,           // both ways: one encoded message
    PKG_KICK = 5,           // server to client; its body is not read
};

}  // namespace zolt
