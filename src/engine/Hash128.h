// `Hash128`: the 128-bit version hash of an asset bundle, as the manifest gives it (32 hex
// digits). The bundle cache keeps one copy per bundle name and version hash. A plain value.
#pragma once

#include "engine/HexText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt::engine {

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    // 32 hex digits (either case); empty for any other text.
    static std::optional<Hash128> Parse(std::string_view hex) {
        Hash128 hash;
        if (!detail::FromHex(hex, hash.bytes)) return std::nullopt;
        return hash;
    }
    // 32 lower-case hex digits.
    std::string ToString() const { return detail::ToHex(bytes); }
    bool operator==(const Hash128&) const = default;
};

}  // namespace zolt::engine
