// `BonusImageDetails`: the icon of a bonus type or of a perk, as the store and buffs windows show
// it: which of the two icon atlases holds the sprite, and the sprite's name in it (empty: the
// atlas's blank). The atlas is named, not held: the texture handler resolves the name to the
// loaded atlas of the current resolution when a window draws the icon. A plain constant value;
// the tables that hand these out (`Bonuses`, `Perks`) live for the whole run, on any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolt {

class BonusImageDetails {
public:
    // The game atlas and the research atlas of the texture handler.
    enum class Atlas : std::uint8_t { Game = 0, Research = 1 };

    Atlas atlas = Atlas::Game;
    std::string_view imageName;
};

}  // namespace zolt
