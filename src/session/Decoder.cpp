/*
 * Unpacks base-128 varints in one shared loop, whose template arguments set the longest form and
 * the largest final byte for each width.
 */
#include "session/Decoder.h"

namespace zolt {

namespace {

template <std::size_t MaxBytes, std::uint8_t LastMax>
std::optional<std::uint64_t> Read(std::size_t offset, std::span<const std::uint8_t> bytes,
                                  std::size_t& length) {
    length = 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < MaxBytes; ++i) {
        // Subtracting after the first test cannot wrap, whereas `offset + i` could for a huge
        // offset.
        if (offset >= bytes.size() || bytes.size() - offset <= i) return std::nullopt;
        const std::uint8_t b = bytes[offset + i];
        // A fifth byte lands at shift 28, leaving room for four bits; a tenth at shift 63, leaving
        // one. The bound also refuses a continuation bit there.
        if (i == MaxBytes - 1 && b > LastMax) return std::nullopt;
        // AC 02 gives 0x2C, then 2 << 7 = 256, together 300.
        value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) {
            length = i + 1;
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> Decoder::decodeUInt32(std::size_t offset,
                                                   std::span<const std::uint8_t> bytes,
                                                   std::size_t& length) {
    auto v = Read<5, 0x0F>(offset, bytes, length);
    if (!v) return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

std::optional<std::uint64_t> Decoder::decodeUInt64(std::size_t offset,
                                                   std::span<const std::uint8_t> bytes,
                                                   std::size_t& length) {
    return Read<10, 0x01>(offset, bytes, length);
}

}  // namespace zolt
