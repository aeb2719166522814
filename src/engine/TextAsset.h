// `TextAsset`: a raw data asset, the bytes of a file shipped among the resources (an encoded
// image kept as bytes, a small table), under the asset's name. Shared and read-only once loaded;
// any thread may read it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

struct TextAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;

    std::span<const std::uint8_t> data() const { return bytes; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

}  // namespace zolt::engine
