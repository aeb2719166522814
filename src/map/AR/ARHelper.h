// `ARHelper`: the 3D map's look-ups of the flag of a country and of the indicator of a gatherer,
// from the two assets the scene gives it. One per scene (`Singleton`). Main thread only.
#pragma once

#include "account/CountryFlagsAsset.h"
#include "data/Singleton.h"
#include "map/GatherOwnerScriptableObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace zolt::AR {

class ARHelper : public Singleton<ARHelper> {
public:
    CountryFlagsAsset flagsData;
    GatherOwnerScriptableObject gatherIndicators;

    // None without a helper or an entry.
    static std::optional<std::string> GetCountryFlag(std::string_view countryCode);
    static std::optional<std::string> GetGatherIndicatorForOwner(GatherOwner owner);
};

}  // namespace zolt::AR
