// `UIOpenBuildingDetailsButton` names the building whose details a button stands for (hospital,
// barracks or university; barracks when unset); `UIBuildingTipHolder` marks the tip frame of the
// building details window. Neither has behaviour of its own. Main thread only.
#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace zolt {

class UIOpenBuildingDetailsButton : public engine::Component {
public:
    enum class BuildingMenu : std::int32_t { Barracks = 10, University = 11, Hospital = 12 };

    BuildingMenu buildingMenu = BuildingMenu::Barracks;

    std::int32_t buildingType() const { return static_cast<std::int32_t>(buildingMenu); }
};

class UIBuildingTipHolder : public engine::Component {};

}  // namespace zolt
