// `CountryFlagsAsset`: the asset that pairs country codes with their flag sprites, for the flags
// the 3D map shows on castles and wonders. The shipped asset pairs every country of the device's
// country table with the flag sprite named as its code (`ForCountries`); tests fill their own.
// The first pair of a code wins. Main thread, like its readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine::sdk {
struct CountryInfo;
}

class CountryFlagsAsset {
public:
    struct CodeToFlag {
        std::string Code;
        std::string flagImage;
    };

    // The flag of the first pair whose code equals it; none when no pair does.
    std::optional<std::string> GetCountryFlag(std::string_view countryCode) const;

    // One pair per country, its flag sprite named as its code.
    static CountryFlagsAsset ForCountries(const std::vector<engine::sdk::CountryInfo>& countries);

    std::vector<CodeToFlag> flags;
};

}  // namespace zolt
