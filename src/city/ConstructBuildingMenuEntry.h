// `ConstructBuildingMenuEntry`: one row of the construction menu, the building kind it offers.
// A plain value.
#pragma once

#include <cstdint>

namespace zolt {

class ConstructBuildingMenuEntry {
public:
    explicit ConstructBuildingMenuEntry(std::int32_t buildingType) : m_BuildingType(buildingType) {}
    std::int32_t BuildingType() const { return m_BuildingType; }

private:
    std::int32_t m_BuildingType = 0;
};

}  // namespace zolt
