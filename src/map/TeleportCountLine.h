// The teleport line of the terrain and forest windows: how many teleports the player owns, of
// the kind a teleport from the map would spend (beginner ones first, else advanced; random ones
// are not counted), and whether a tile can be teleported to at all. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

class MapCacheResource;

class TeleportCountLine {
public:
    struct Counts {
        std::int64_t beginner = 0;
        std::int64_t advanced = 0;
    };

    // The owned amounts of the beginner and the advanced teleports among the Special items.
    static Counts Count();
    // Term NumberOfTeleportsAvailable + ": " + count + " x " + the teleport kind's term, or
    // + ": 0" without one.
    static std::string TerrainText(const Counts& counts);
    // The same as a detail line: the label bold and the value in the value colour.
    static std::string ForestText(const Counts& counts);
    // Off a kingdom border and inside a kingdom of the configuration; false without a record.
    static bool CanTeleportTo(const MapCacheResource* record);
};

}  // namespace zolt
