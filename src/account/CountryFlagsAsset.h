// `CountryFlagsAsset`: the asset that pairs country codes with their flag sprites, for the flags
// the 3D map shows on castles and wonders. Its contents come with the asset (tests fill them);
// the first pair of a code wins. Main thread, like its readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class CountryFlagsAsset {
public:
    struct CodeToFlag {
        std::string Code;
        std::string flagImage;
    };

    // The flag of the first pair whose code equals it; none when no pair does.
    std::optional<std::string> GetCountryFlag(std::string_view countryCode) const;

    std::vector<CodeToFlag> flags;
};

}  // namespace zolt
