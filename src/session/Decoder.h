// Reading the base-128 varints of the wire format from bytes that came from the network: every
// read is bounds-checked and a malformed varint gives nothing. Pure functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zolt {

class Decoder {
public:
    // The value at `offset`; `length` = the bytes it took. Nothing (and `length` 0) when the
    // bytes end inside it, or it does not fit 32 bits (longer than 5 bytes, or a 5th byte
    // above 0x0F).
    static std::optional<std::uint32_t> decodeUInt32(std::size_t offset,
                                                     std::span<const std::uint8_t> bytes,
                                                     std::size_t& length);
    // The same for 64 bits (at most 10 bytes).
    static std::optional<std::uint64_t> decodeUInt64(std::size_t offset,
                                                     std::span<const std::uint8_t> bytes,
                                                     std::size_t& length);

    static std::int32_t unzigzag32(std::uint32_t n) {
        return static_cast<std::int32_t>((n >> 1) ^ (0u - (n & 1u)));
    }
    static std::int64_t unzigzag64(std::uint64_t n) {
        return static_cast<std::int64_t>((n >> 1) ^ (0ull - (n & 1ull)));
    }
};

}  // namespace zolt
