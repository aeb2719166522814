// `UIComponentsSpecific`: the hub's holder of the country-detection component and the panel of
// the country-flag choice, set where the game scene is built. Weak references; main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/widgets/Panel.h"

namespace zolt {

namespace engine::sdk {
class CountryDetection;
}

class UIComponentsSpecific {
public:
    engine::Ref<engine::sdk::CountryDetection> countryDetection;  // locates the player's country
    engine::Ref<engine::widgets::Panel> changeCountryFlag;        // panel of the country-flag choice
};

}  // namespace zolt
