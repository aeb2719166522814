/*
 * Copies the castle's coordinates from the report's details, "k" going into z; without a
 * "coordinates" object the position stays 0, 0, 0.
 */
#include "comms/KingdomPassExpiredRaport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

KingdomPassExpiredRaport::KingdomPassExpiredRaport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (const Json* coordinates = Object(details, "coordinates")) {
        ReadField(*coordinates, "x", TilePosition.x);
        ReadField(*coordinates, "y", TilePosition.y);
        ReadField(*coordinates, "k", TilePosition.z);
    }
}

}  // namespace zolt
