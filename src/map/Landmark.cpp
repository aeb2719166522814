/*
 * Builds a landmark from its kingdom, id and local coordinates, keeping both the local position
 * and the grid position that KingdomsHandler derives from it.
 */
#include "map/Landmark.h"

#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"
#include "ui/ScriptLocalization.h"

#include <limits>

namespace zolt {

// The name is translated once, here, so a stored landmark keeps its text if the language changes
// later.
Landmark::Landmark(std::uint32_t kingdom, std::uint32_t id, const engine::Json& coordinates)
    : Kingdom(kingdom), ID(id), Name(GetLandmarkName(id)) {
    const auto x = GetField<std::int32_t>(coordinates, "x");
    const auto y = GetField<std::int32_t>(coordinates, "y");
    DisplayCoordinates = {static_cast<float>(x), static_cast<float>(y)};
    // A kingdom id beyond the signed range has no place in the world: (0, 0), like a negative one.
    const std::int32_t realKingdom =
        kingdom > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())
            ? -1
            : static_cast<std::int32_t>(kingdom);
    // Kingdom 65 with local (88, 52) lands on (600, 2100). For an id out of range only this field
    // falls back to (0, 0); Kingdom keeps the received value.
    Coordinates = KingdomsHandler::GetGridPositionFromRealKingdom(x, y, realKingdom);
}

std::string Landmark::GetLandmarkName(std::uint32_t id) {
    switch (id) {
        case 1:
            return ScriptLocalization::Translate("SherwoodForest");
        case 2:
            return ScriptLocalization::Translate("Camelot");
        case 3:
            return ScriptLocalization::Translate("Excalibur");
        case 4:
            return ScriptLocalization::Translate("Stonehenge");
        default:
            return {};
    }
}

}  // namespace zolt
