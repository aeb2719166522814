// `BuildingCacheResource`: the part of a castle's or a wonder's tile record that names its owner's
// alliance. Never built on its own: the base of `CastleCacheResource` and `WonderCacheResource`.
// Main thread only.
#pragma once

#include "map/MapCacheResource.h"

#include <optional>
#include <string>

namespace zolt {

class BuildingCacheResource : public MapCacheResource {
public:
    // "allianceId", "allianceName", "watchtowerLevel", "countryCode" and "allianceCountryCode"
    // each kept when missing; "allianceAcronym" framed as "<" acronym ">" (also an empty one),
    // the empty text when missing.
    void ConstructResource(const engine::Json& details) override;

    std::int32_t AllianceID = 0;
    std::string AllianceAcronym;
    std::optional<std::string> AllianceName;
    std::int32_t WatchtowerLevel = 0;  // the owner's
    std::string AllianceCountryCode = "XX";
    std::optional<std::string> AllianceStatus;  // not sent with the tile
    std::string CountryCode = "XX";

protected:
    BuildingCacheResource() = default;
};

}  // namespace zolt
