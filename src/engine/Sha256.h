// SHA-256 digest over bytes, on OpenSSL's libcrypto (EVP): the integrity check of downloaded
// asset bundles against their manifest. Pure functions: safe from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zolt::engine {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    // The 32-byte digest. Should libcrypto fail, the digest is all zeros and one line is logged
    // (a zero digest matches no real content, so a check against it fails safely).
    static Digest Compute(std::span<const std::uint8_t> bytes);
    static Digest Compute(std::string_view text);

    // Lower-case hexadecimal text (64 characters), and its reading (either case); empty for any
    // other text.
    static std::string Hex(const Digest& digest);
    static std::optional<Digest> ParseHex(std::string_view hex);
};

}  // namespace zolt::engine
