#include "account/CountryFlagsAsset.h"

namespace zolt {

std::optional<std::string> CountryFlagsAsset::GetCountryFlag(std::string_view countryCode) const {
    for (const auto& pair : flags)
        if (pair.Code == countryCode) return pair.flagImage;
    return std::nullopt;
}

}  // namespace zolt
