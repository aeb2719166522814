// One decoded package. `type` may hold a value outside PackageType when the server sent one;
// the dispatcher ignores those.
#pragma once

#include "session/PackageType.h"

#include <cstdint>
#include <vector>

namespace zolt {

struct Package {
    PackageType type = PackageType::PKG_HEARTBEAT;
    int length = 0;  // the body's length in bytes
    std::vector<std::uint8_t> body;
};

}  // namespace zolt
