// Encoded PNG headers for tests: the signature and a correct IHDR chunk (with its CRC) for any
// size and pixel layout, and a way to write one as a resource file. No pixel data follows; the
// engine reads no further than the header.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zolt::test {

inline std::uint32_t TestCrc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline std::vector<std::uint8_t> PngBytes(std::uint32_t width, std::uint32_t height,
                                          std::uint8_t colorType = 6, std::uint8_t bitDepth = 8,
                                          std::uint8_t interlace = 0) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    auto put32 = [&b](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(std::uint8_t(v >> shift));
    };
    put32(width);
    put32(height);
    b.insert(b.end(), {bitDepth, colorType, 0, 0, interlace});
    put32(TestCrc32(b.data() + 12, 17));
    // An IDAT-less tail, as a real file would continue past the header.
    b.insert(b.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    return b;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    WriteFile(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace zolt::test
