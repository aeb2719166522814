// `UIFonts`: the five UI fonts the windows use, by the toolkit's font names (`Label::SetFont`),
// set where the scene is built. Inbox rows use `boldSerif` for an unread and `regularSerif` for a
// read subject. A plain value.
#pragma once

#include <string>

namespace zolt {

struct UIFonts {
    std::string bold;
    std::string regular;
    std::string italic;
    std::string boldSerif;
    std::string regularSerif;
};

}  // namespace zolt
