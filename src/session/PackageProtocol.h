// The package frame of the session's TCP connection: one type byte, a 24-bit big-endian body
// length, then the body. The transport cuts the stream into whole packages; these functions only
// frame and unframe them. Pure functions: safe from any thread.
#pragma once

#include "session/EncodeResult.h"
#include "session/Package.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zolt {

class PackageProtocol {
public:
    static constexpr std::size_t HEADER_LENGTH = 4;
    static constexpr std::size_t MaxBodyLength = 0xFFFFFF;

    // The 4-byte frame of an empty package: type, 0, 0, 0.
    static std::vector<std::uint8_t> encode(PackageType type);
    // Frame and body, in one allocation. A body over MaxBodyLength fails.
    static EncodeResult encode(PackageType type, std::span<const std::uint8_t> body);

    // One whole package (as cut by the transport). The body is every byte after the fourth,
    // whatever the length field says. Fewer than 4 bytes: nothing, with one log line.
    // The first form copies the body once; the second reuses the package's own buffer.
    static std::optional<Package> decode(std::span<const std::uint8_t> bytes);
    static std::optional<Package> decode(std::vector<std::uint8_t>&& bytes);

    // The body length of a frame header (its bytes 1 to 3); `header` holds at least 4 bytes.
    static std::uint32_t bodyLength(const std::uint8_t* header) {
        return (std::uint32_t(header[1]) << 16) | (std::uint32_t(header[2]) << 8) | header[3];
    }
    // Writes a frame header at `out` (4 bytes); `length` is at most MaxBodyLength.
    static void writeHeader(std::uint8_t* out, PackageType type, std::size_t length) {
        out[0] = static_cast<std::uint8_t>(type);
        out[1] = static_cast<std::uint8_t>(length >> 16);
        out[2] = static_cast<std::uint8_t>(length >> 8);
        out[3] = static_cast<std::uint8_t>(length);
    }
};

}  // namespace zolt
