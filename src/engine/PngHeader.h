// Reads what the headless engine needs of an encoded PNG image: the size and pixel layout from
// its IHDR chunk. Nothing is inflated and no pixel is touched. Any bytes are safe: the reader
// looks at the first 33 at most, checks the signature, the chunk's length, type and CRC and the
// field values the format allows, and answers a status in place of throwing. Pure: any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zolt::engine {

enum class PngStatus {
    Ok = 0,
    TooShort = 1,     // fewer bytes than a signature and an IHDR chunk
    NoSignature = 2,  // not a PNG file
    NoHeader = 3,     // the first chunk is not a 13-byte IHDR
    BadCrc = 4,       // the IHDR chunk is damaged
    BadSize = 5,      // a width or height of 0 or above 2^31 - 1
    BadFormat = 6,    // a bit depth, colour type, compression, filter or interlace not allowed
};

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t bitDepth = 0;
    std::uint8_t colorType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;

    bool hasAlpha() const { return colorType == 4 || colorType == 6; }
};

struct PngResult {
    PngStatus status = PngStatus::TooShort;
    PngHeader header;
    bool ok() const { return status == PngStatus::Ok; }
};

// The signature and the IHDR chunk: the bytes a header needs.
inline constexpr std::size_t kPngHeaderBytes = 33;

PngResult ReadPngHeader(std::span<const std::uint8_t> bytes);
// A short English name of a status ("bad CRC"), for log lines.
std::string_view PngStatusText(PngStatus status);

}  // namespace zolt::engine
