/*
 * Tests the leading bytes of an image in a fixed order: signature, length, chunk length and type,
 * CRC, then field values. The first failure sets the status, and the order matters: the reads at
 * fixed offsets rely on the length check before them, and the fields are read only once the CRC
 * has matched.
 */
#include "engine/PngHeader.h"

#include <array>

namespace zolt::engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kMaxDimension = 0x7FFFFFFFu;

// Entry n is the CRC remainder of the single byte n, worked out bit by bit from the low end, so
// that Crc32 needs one lookup per byte.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Most significant byte first: 00 00 01 00 gives 256. The caller must have made sure that `at + 3`
// is in range.
std::uint32_t ReadBig32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Depth 4 fits grey or palette images but not RGB, and 16 fits everything but a palette.
bool DepthFitsColourType(std::uint8_t depth, std::uint8_t colorType) {
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

}  // namespace

PngResult ReadPngHeader(std::span<const std::uint8_t> bytes) {
    // Empty input passes the signature loop untouched and ends as TooShort.
    PngResult result;
    // What there is of the signature must match, so a short foreign file is named as foreign.
    for (std::size_t i = 0; i < kSignature.size() && i < bytes.size(); ++i) {
        if (bytes[i] != kSignature[i]) {
            result.status = PngStatus::NoSignature;
            return result;
        }
    }
    if (bytes.size() < kPngHeaderBytes) {
        result.status = PngStatus::TooShort;
        return result;
    }
    // Offsets: 8 length, 12 type, 16 data (13 bytes), 29 CRC over type and data.
    if (ReadBig32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R') {
        result.status = PngStatus::NoHeader;
        return result;
    }
    // The 17 bytes are the 4 of the type and the 13 of data; the CRC does not cover the length
    // field, which was compared on its own above.
    if (Crc32(bytes.subspan(12, 17)) != ReadBig32(bytes, 29)) {
        result.status = PngStatus::BadCrc;
        return result;
    }
    PngHeader& h = result.header;
    h.width = ReadBig32(bytes, 16);
    h.height = ReadBig32(bytes, 20);
    h.bitDepth = bytes[24];
    h.colorType = bytes[25];
    const std::uint8_t compression = bytes[26], filter = bytes[27], interlace = bytes[28];
    h.interlaced = interlace == 1;
    if (h.width == 0 || h.height == 0 || h.width > kMaxDimension || h.height > kMaxDimension) {
        result.status = PngStatus::BadSize;
    } else if (!DepthFitsColourType(h.bitDepth, h.colorType) || compression != 0 || filter != 0 ||
               interlace > 1) {
        result.status = PngStatus::BadFormat;
    } else {
        result.status = PngStatus::Ok;
    }
    // A bad size or format is found after the fields were filled, so they are reset: a failed
    // result carries no half-valid header.
    if (!result.ok()) h = PngHeader{};
    return result;
}

std::string_view PngStatusText(PngStatus status) {
    switch (status) {
        case PngStatus::Ok:
            return "ok";
        case PngStatus::TooShort:
            return "too short";
        case PngStatus::NoSignature:
            return "not a PNG image";
        case PngStatus::NoHeader:
            return "no IHDR chunk";
        case PngStatus::BadCrc:
            return "bad CRC";
        case PngStatus::BadSize:
            return "bad size";
        case PngStatus::BadFormat:
            return "bad pixel format";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

}  // namespace zolt::engine
