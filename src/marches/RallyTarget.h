// `RallyTarget`: what a rally marches on (a player's castle, a wonder, a monster fort or a
// gathering), as the rally message's "target" describes it: the object "item" and, beside it, the
// grid position "coordinates2D" and the shown position "coordinates3D" {"x", "y", "k"}. Plain
// value; a newer message merges into it key by key, but never changes its type or level.
#pragma once

#include "comms/ReportTargetType.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class RallyTarget {
public:
    // The "target" object; without "item" the target keeps id 0, no name and type Gathering.
    // A "type" that names no target type keeps Gathering (logged). The object's text goes to the
    // debug log.
    explicit RallyTarget(const engine::Json& data);
    // `existing` with every key that `updatedData` carries read again, except "type" and
    // "level".
    RallyTarget(const RallyTarget& existing, const engine::Json& updatedData);

    ReportTargetType Type = ReportTargetType::Gathering;
    std::uint32_t ID = 0;  // for a player target, the player's id
    std::string Name;
    std::string AllianceName;
    std::string AllianceAcronym;
    std::uint32_t AllianceId = 0;
    engine::Vector2 Coordinates;         // "coordinates2D": the grid position
    engine::Vector2 DisplayCoordinates;  // "coordinates3D": kingdom-local, as shown
    std::uint32_t AllianceRank = 0;
    std::uint32_t AvatarId = 0;
    std::uint32_t KingdomId = 0;        // the displayed number of "coordinates3D"."k"
    std::uint32_t RealKingdomId = 0;    // "coordinates3D"."k"
    std::int32_t TargetLevel = 0;       // "level": a fort's level
    std::int32_t SuperKingdomType = 0;  // "ownType"

private:
    void Read(const engine::Json& data, bool typeAndLevel);
};

}  // namespace zolt
