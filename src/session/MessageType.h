// The kind of a message inside a data package (bits 1 to 3 of its flag byte).
#pragma once

#include <cstdint>

namespace zolt {

enum class MessageType : std::uint8_t {
    MSG_REQUEST = 0,   // client: id and route
    MSG_NOTIFY = 1,    // client: route, no id
    MSG_RESPONSE = 2,  // server: id; the route is that of the request
    MSG_PUSH = 3,      // server: route, no id
};

}  // namespace zolt
