// `Landmark`: one of the four landmarks of a kingdom (id 1 to 4), a value the model root keeps
// per kingdom (`Game.Landmarks`) and for the player's own kingdom (`Game::KingdomLandmarks`, four
// empty ones until the login data). Built from the login data's coordinates object of one
// landmark: "x" and "y" are the kingdom-local position, turned into the grid position with the
// kingdom's place in the world. A plain value; the name needs the localization package (main
// thread).
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class Landmark {
public:
    Landmark() = default;
    // Real kingdom id, landmark id and the {"x", "y"} object (missing or not numbers: 0).
    Landmark(std::uint32_t kingdom, std::uint32_t id, const engine::Json& coordinates);

    // The localized name of landmark ids 1 to 4; the empty text for any other id.
    static std::string GetLandmarkName(std::uint32_t id);

    std::uint32_t Kingdom = 0;           // real kingdom id
    std::uint32_t ID = 0;                // 1 to 4; 0 for an empty landmark
    engine::Vector2 DisplayCoordinates;  // kingdom-local, as received
    engine::Vector2 Coordinates;         // grid position
    std::string Name;
};

}  // namespace zolt
