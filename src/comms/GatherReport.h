// `GatherReport`: the record of a finished gathering ("gather"): what was gathered, on which tile
// and where. "details": {"resources": {resource id: amount}, "items", "fromTile":
// {"resourceType", "resourceLevel", "location": {"x", "y", "k"}}}. The report names its last
// resource only, as the keys stand in the message. A key that is no resource id (0 to 6) gives
// no name (one log line); a tile type outside the tile names gives an empty tile name. A plain
// value once built; the names are read from the localization package (main thread).
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class GatherReport : public Report {
public:
    explicit GatherReport(const engine::Json& report);

    std::optional<std::string> ResourceName;
    std::int32_t ResourceAmount = 0;
    engine::JsonPtr ResourcesObject;
    engine::JsonPtr ItemsObject;
    std::uint8_t TileType = 0;
    std::uint8_t TileLevel = 0;
    engine::Vector3 TilePosition{0, 0, 0};

    // The localized map tile name of `TileType`; empty outside the tile table.
    std::string TileName() const;
    // True when `TileType` names a gathering tile (1 to 6).
    bool HasTileType() const;
};

}  // namespace zolt
