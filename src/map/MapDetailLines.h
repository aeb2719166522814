// The detail lines of the map's tile windows: a bold label, a colon and a value in the toolkit's
// markup, the value in the light yellow of "[FFFFAAFF]"; in right-to-left languages the value
// comes first and the label follows after " :". Labels and values go in as given: callers escape
// server and player text first, so only these lines' own markup styles it. Main thread (the
// language decides the order).
#pragma once

#include <string>
#include <string_view>

namespace zolt {

class MapDetailLines {
public:
    // The value colour and its end.
    static constexpr std::string_view kValueColor = "[FFFFAAFF]";
    static constexpr std::string_view kColorEnd = "[-]";

    // "[b]" label ": [/b]" + the value in the value colour.
    static std::string Colored(std::string_view label, std::string_view value);
    // "[b]" label ": [/b]" + the value without colour.
    static std::string Plain(std::string_view label, std::string_view value);
    // "[b]" label "[/b]" + a blank and the value in the value colour: the coordinates line.
    static std::string Coordinates(std::string_view label, std::string_view value);

private:
    static bool RightToLeft();
};

}  // namespace zolt
