// `Landmark`: one of the four landmarks of a kingdom (id 1 to 4), a value the model root keeps
// per kingdom (`Game.Landmarks`) and for the player's own kingdom (`Game::KingdomLandmarks`, four
// empty ones until the login data). This is the record's data; the world map adds its reading
// from the login data and its localized names. A plain value.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

class Landmark {
public:
    std::uint32_t Kingdom = 0;           // real kingdom id
    std::uint32_t ID = 0;                // 1 to 4; 0 for an empty landmark
    engine::Vector2 DisplayCoordinates;  // kingdom-local, as received
    engine::Vector2 Coordinates;         // grid position
    std::string Name;
};

}  // namespace zolt
