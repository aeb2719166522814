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
                                                     std::size_t& length) {
        auto v = Read<5, 0x0F>(offset, bytes, length);
        if (!v) return std::nullopt;
        return static_cast<std::uint32_t>(*v);
    }
    // The same for 64 bits (at most 10 bytes).
    static std::optional<std::uint64_t> decodeUInt64(std::size_t offset,
                                                     std::span<const std::uint8_t> bytes,
                                                     std::size_t& length) {
        return Read<10, 0x01>(offset, bytes, length);
    }

    static std::int32_t unzigzag32(std::uint32_t n) {
        return static_cast<std::int32_t>((n >> 1) ^ (0u - (n & 1u)));
    }
    static std::int64_t unzigzag64(std::uint64_t n) {
        return static_cast<std::int64_t>((n >> 1) ^ (0ull - (n & 1ull)));
    }

private:
    // Inline: a protobuf body is mostly varints, read one after another.
    template <std::size_t MaxBytes, std::uint8_t LastMax>
    static std::optional<std::uint64_t> Read(std::size_t offset,
                                             std::span<const std::uint8_t> bytes,
                                             std::size_t& length) {
        length = 0;
        if (offset >= bytes.size()) return std::nullopt;
        const std::size_t available = bytes.size() - offset;
        const std::size_t limit = available < MaxBytes ? available : MaxBytes;
        const std::uint8_t* p = bytes.data() + offset;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < limit; ++i) {
            const std::uint8_t b = p[i];
            if (i == MaxBytes - 1 && b > LastMax) return std::nullopt;
            value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) {
                length = i + 1;
                return value;
            }
        }
        return std::nullopt;
    }
};

}  // namespace zolt
