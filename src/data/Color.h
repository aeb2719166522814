// Colours as the windows pass them: four bytes (`Color32`) and four floats from 0 to 1 (`Color`),
// red, green, blue and alpha. Plain values.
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

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace zolt
