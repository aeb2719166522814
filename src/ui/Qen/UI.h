// `Qen::UI`: the named colours of the toolkit's inline text markup. A span opens with the colour
// in square brackets and closes with "[-]": `fmt::format("[{}]{}[-]", Qen::UI::ERROR_RED, text)`.
// Four of them carry no alpha byte (six hex digits): they keep the alpha already in force.
#pragma once

#include <string_view>

namespace Qen {

class UI {
public:
    static constexpr std::string_view ERROR_RED = "D8004CFF";
    static constexpr std::string_view DEFAULT_TEXT_COLOR = "FFFFAAFF";
    static constexpr std::string_view SUCCESS_GREEN = "B5E121FF";
    static constexpr std::string_view WARNING_YELLOW = "F6CB51";
    static constexpr std::string_view WARM_YELLOW = "FAFBAA";
    static constexpr std::string_view DRAW_ORANGE = "FFA71EFF";
    static constexpr std::string_view MINT_GREEN = "CDEB8B";
    static constexpr std::string_view BLUE = "2DA3DA";
    static constexpr std::string_view BRAWN = "2F0B0BFF";
};

}  // namespace Qen
