// MD5 digest over bytes, on OpenSSL's libcrypto. Used for checksums the server expects, never for
// security. Pure functions: safe from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zolt::engine {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    // The 16-byte digest. Should libcrypto fail (it does not for MD5), the digest is all zeros
    // and one line is logged.
    static Digest Compute(std::span<const std::uint8_t> bytes);
    static Digest Compute(std::string_view text);

    // Lower-case hexadecimal text of a digest (32 characters), and of the digest of `text`.
    static std::string Hex(const Digest& digest);
    static std::string HexOf(std::string_view text);
};

}  // namespace zolt::engine
