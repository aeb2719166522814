/*
 * Reads the base record first, then the owner's alliance fields, into an object that may already
 * hold an earlier reading.
 */
#include "map/BuildingCacheResource.h"

#include "engine/RecordField.h"

namespace zolt {

void BuildingCacheResource::ConstructResource(const engine::Json& details) {
    MapCacheResource::ConstructResource(details);
    ReadField(details, "allianceId", AllianceID);
    std::string acronym;
    // Assigned on both paths, so an acronym from an earlier reading is not kept.
    AllianceAcronym = ReadField(details, "allianceAcronym", acronym) ? "<" + acronym + ">" : "";
    std::string name;
    if (ReadField(details, "allianceName", name)) AllianceName = std::move(name);
    ReadField(details, "watchtowerLevel", WatchtowerLevel);
    ReadField(details, "countryCode", CountryCode);
    ReadField(details, "allianceCountryCode", AllianceCountryCode);
}

}  // namespace zolt
