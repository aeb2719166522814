// A colour of four bytes (red, green, blue, alpha), as the hex texts of the UI carry it; the
// engine's `Color` is the float form.
#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace zolt {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
};

// The float form of the colour.
inline engine::Color ToEngineColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace zolt
