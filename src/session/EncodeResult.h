// The bytes an encoder made, or why it made none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

struct EncodeResult {
    std::vector<std::uint8_t> bytes;  // empty on failure
    std::string error;                // empty on success

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }

    static EncodeResult Failure(std::string why) {
        EncodeResult r;
        r.error = std::move(why);
        return r;
    }
};

}  // namespace zolt
