// `GatherOwnerScriptableObject`: the asset that pairs each kind of gatherer on a resource tile
// (`GatherOwner`) with the sprite the 3D map marks the tile with. Its contents come with the
// asset (tests fill them); the first pair of an owner wins. Main thread, like the map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

enum class GatherOwner : std::int32_t { None = 0, User = 1, Enemy = 2, Alliance = 3 };

class GatherOwnerScriptableObject {
public:
    // The sprite of the first pair whose owner matches; none when no pair does.
    std::optional<std::string> GetGatherIndicatorForOwner(GatherOwner owner) const;

    std::vector<std::pair<GatherOwner, std::string>> gatherOwners;
};

}  // namespace zolt
