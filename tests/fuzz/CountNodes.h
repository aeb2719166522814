// The number of values in a document (objects, arrays and scalars each count one), as the node
// budget of a decode counts them.
#pragma once

#include "engine/Json.h"

#include <cstddef>

namespace zolt::fuzz {

inline std::size_t CountNodes(const engine::Json& j) {
    std::size_t n = 1;
    for (const auto& m : j.Members()) n += CountNodes(m.value);
    for (const auto& e : j.Elements()) n += CountNodes(e);
    return n;
}

}  // namespace zolt::fuzz
