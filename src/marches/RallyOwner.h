// `RallyOwner`: the player who started a rally, as the rally message's "owner" describes them.
// The rally's id is the owner's id. Plain value; a newer message merges into it key by key.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class RallyOwner {
public:
    // {"id", "name", "allianceName", "allianceAcronym", "allianceId", "x", "y", "coordinates"
    // {"x", "y"}, "allianceRank", "avatarId", "k"}; missing keys read 0 or the empty text.
    explicit RallyOwner(const engine::Json& data);
    // `existing` with every key that `updatedData` carries read again.
    RallyOwner(const RallyOwner& existing, const engine::Json& updatedData);

    std::uint32_t ID = 0;
    std::string Name;
    std::string AllianceName;
    std::string AllianceAcronym;
    std::uint32_t AllianceId = 0;
    engine::Vector2 Coordinates;         // the owner's castle on the world grid
    engine::Vector2 DisplayCoordinates;  // kingdom-local, as shown
    std::uint32_t AllianceRank = 0;
    std::uint32_t AvatarId = 0;
    std::uint32_t KingdomId = 0;  // the displayed number of the real kingdom "k"
    std::int32_t _x = 0;
    std::int32_t _y = 0;

private:
    void Read(const engine::Json& data);
};

}  // namespace zolt
