/*
 * Finds a flag sprite name with a linear scan over the pairs, comparing codes exactly, case
 * included, and can fill those pairs from a country table, using the code as sprite name.
 */
#include "account/CountryFlagsAsset.h"

#include "engine/sdk/CountryDetection.h"

namespace zolt {

std::optional<std::string> CountryFlagsAsset::GetCountryFlag(std::string_view countryCode) const {
    for (const auto& pair : flags)
        if (pair.Code == countryCode) return pair.flagImage;
    return std::nullopt;
}

CountryFlagsAsset CountryFlagsAsset::ForCountries(
    const std::vector<engine::sdk::CountryInfo>& countries) {
    CountryFlagsAsset asset;
    for (const auto& country : countries)
        asset.flags.push_back({country.countryCode, country.countryCode});
    return asset;
}

}  // namespace zolt
