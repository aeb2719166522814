/*
 * Turns integers into varints with the 64-bit loops; the 32-bit forms widen into them and get the
 * same bytes, as leading zero groups are not written.
 */
#include "session/Encoder.h"

namespace zolt {

std::size_t Encoder::sizeUInt64(std::uint64_t n) {
    // Zero still takes one byte.
    std::size_t size = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++size;
    }
    return size;
}

std::size_t Encoder::sizeUInt32(std::uint32_t n) {
    return sizeUInt64(n);
}

std::uint8_t* Encoder::writeUInt64(std::uint8_t* out, std::uint64_t n) {
    while (n >= 0x80) {
        *out++ = static_cast<std::uint8_t>(n | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(n);
    return out;
}

std::uint8_t* Encoder::writeUInt32(std::uint8_t* out, std::uint32_t n) {
    return writeUInt64(out, n);
}

Encoder::Bytes Encoder::encodeUInt64(std::uint64_t n) {
    Bytes b;
    // At most 10, since ten 7-bit groups cover 64 bits.
    b.size = static_cast<std::uint8_t>(writeUInt64(b.data.data(), n) - b.data.data());
    return b;
}

Encoder::Bytes Encoder::encodeUInt32(std::uint32_t n) {
    return encodeUInt64(n);
}

}  // namespace zolt
