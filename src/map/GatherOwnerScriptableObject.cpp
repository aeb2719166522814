/*
 * Scans the pairs in order; an owner without a pair yields no sprite, not a default.
 */
#include "map/GatherOwnerScriptableObject.h"

namespace zolt {

std::optional<std::string> GatherOwnerScriptableObject::GetGatherIndicatorForOwner(
    GatherOwner owner) const {
    for (const auto& [kind, sprite] : gatherOwners)
        if (kind == owner) return sprite;
    return std::nullopt;
}

}  // namespace zolt
