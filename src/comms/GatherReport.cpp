/*
 * Turns the JSON of a gathering report into plain fields, once, in the constructor. The resources
 * loop overwrites name and amount at each entry, so the last key in message order wins, while
 * `ResourcesObject` keeps a clone of the whole set. `TileName` goes through `HasTileType` before
 * it indexes the name table.
 */
#include "comms/GatherReport.h"

#include "data/ResourcesTypes.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <charconv>

namespace zolt {

using engine::Json;

namespace {

// The resource id a key of "resources" names: its decimal digits, 0 to 6; none otherwise.
std::optional<std::size_t> ResourceId(std::string_view key) {
    std::size_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // The whole key has to be digits: "6" gives 6, "6a" stops before the end, an empty key is a
    // parse error and "7" is past the last id.
    if (error != std::errc() || end != key.data() + key.size() || id >= ResourcesTypes::Count)
        return std::nullopt;
    return id;
}

}  // namespace

GatherReport::GatherReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    if (const Json* resources = Object(details, "resources")) {
        ResourcesObject = engine::Share(resources->Clone());
        for (const engine::JsonMember& entry : resources->Members()) {
            if (const auto id = ResourceId(entry.key)) {
                ResourceName = ResourcesTypes::names()[*id];
            } else {
                engine::Log::Warning("Gather report {}: \"{}\" is no resource; no name", Id,
                                     entry.key);
                ResourceName.reset();
            }
            // Cleared first, so that the previous entry's amount does not stand beside this
            // entry's name.
            ResourceAmount = 0;
            ReadValue(&entry.value, "gather.resources", ResourceAmount);
        }
    }
    ItemsObject = Keep(details, "items");
    if (const Json* tile = Object(details, "fromTile")) {
        ReadField(*tile, "resourceType", TileType);
        ReadField(*tile, "resourceLevel", TileLevel);
        // Only logged: the value stays in `TileType`, and `TileName` does the guarding.
        if (TileType >= ResourcesTypes::Count)
            engine::Log::Warning("Gather report {}: tile type {} is no tile; no tile name", Id,
                                 TileType);
        if (const Json* location = Object(tile, "location")) {
            ReadField(*location, "x", TilePosition.x);
            ReadField(*location, "y", TilePosition.y);
            ReadField(*location, "k", TilePosition.z);
        }
    }
}

bool GatherReport::HasTileType() const {
    return ResourcesTypes::GetMapGatherResourceType(TileType) != 0;
}

std::string GatherReport::TileName() const {
    if (!HasTileType()) return {};
    return ResourcesTypes::kingdomTileNames()[TileType];
}

}  // namespace zolt
