// A colour of four bytes (red, green, blue, alpha), as the hex texts of the UI carry it; the
// engine's `Color` is the float form.
#pragma once

#include <cstdint>

namespace zolt {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace zolt
