// One decoded (or to-be-encoded) message: its kind, request id (0 when it has none), route and
// body as a JSON node. Move-only, like its body.
#pragma once

#include "engine/Json.h"
#include "session/MessageType.h"

#include <cstdint>
#include <string>

namespace zolt {

struct Message {
    MessageType type = MessageType::MSG_PUSH;
    std::uint32_t id = 0;
    std::string route;
    engine::Json data;
};

}  // namespace zolt
