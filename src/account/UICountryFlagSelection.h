// `UICountryFlagSelection`: one row of the country-flag choice: the country's flag and name; a
// click sends its code for the player or the alliance (the choice's mode) and closes the modals.
// Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::sdk {
struct CountryInfo;
}
namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class UICountryFlagSelection : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> flag;
    engine::Ref<engine::widgets::Label> countryName;
    std::string countryCode;

    void Set(const engine::sdk::CountryInfo& country);
    void OnClick();
};

}  // namespace zolt
