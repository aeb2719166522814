/*
 * Forwards both look-ups to the assets of the scene's helper, and answers none while there is no
 * helper, so callers need no check beforehand.
 */
#include "map/AR/ARHelper.h"

namespace zolt::AR {

std::optional<std::string> ARHelper::GetCountryFlag(std::string_view countryCode) {
    const ARHelper* helper = Instance();
    return helper ? helper->flagsData.GetCountryFlag(countryCode) : std::nullopt;
}

std::optional<std::string> ARHelper::GetGatherIndicatorForOwner(GatherOwner owner) {
    const ARHelper* helper = Instance();
    return helper ? helper->gatherIndicators.GetGatherIndicatorForOwner(owner) : std::nullopt;
}

}  // namespace zolt::AR
