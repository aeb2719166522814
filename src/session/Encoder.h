// Base-128 varints of the wire format: 7 bits per byte, least significant group first, bit 7 set
// on every byte but the last. 0 is 00; 300 is AC 02. Pure functions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zolt {

class Encoder {
public:
    // Up to 10 bytes, held inline (no allocation).
    struct Bytes {
        std::array<std::uint8_t, 10> data{};
        std::uint8_t size = 0;
        std::span<const std::uint8_t> span() const { return {data.data(), size}; }
    };

    static Bytes encodeUInt32(std::uint32_t n);
    static Bytes encodeUInt64(std::uint64_t n);
    // Zig-zag first: 2n for n at or above 0, -2n-1 below.
    static Bytes encodeSInt32(std::int32_t n) { return encodeUInt32(zigzag32(n)); }
    static Bytes encodeSInt64(std::int64_t n) { return encodeUInt64(zigzag64(n)); }

    static std::size_t sizeUInt32(std::uint32_t n);
    static std::size_t sizeUInt64(std::uint64_t n);
    // Writes at `out` (room for the size above); gives the end.
    static std::uint8_t* writeUInt32(std::uint8_t* out, std::uint32_t n);
    static std::uint8_t* writeUInt64(std::uint8_t* out, std::uint64_t n);

    static std::uint32_t zigzag32(std::int32_t n) {
        return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
    }
    static std::uint64_t zigzag64(std::int64_t n) {
        return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
    }
};

}  // namespace zolt
