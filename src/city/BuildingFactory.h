// `BuildingFactory`: makes the building record of a building type id for a city tile, and the
// seventeen kinds it makes (`Castle` 1 to `HallOfWar` 17). A kind only passes its tile on and
// answers its type; the properties of each kind come from the base (Building.h).
//
// `make` gives a new record at level 0. A type id outside 1 to 17 (from the server) logs the
// error "Building type does not exist." and gives a `Castle` on that tile, so the caller always
// has a record; what goes into the city checks `IsBuildingType` first, since a stand-in castle
// would set the march size from its level. Any thread (nothing shared); the records themselves are
// main-thread model data.
#pragma once

#include "city/Building.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

template <std::int32_t TypeId>
class BuildingKind : public Building {
public:
    static constexpr std::int32_t kType = TypeId;
    using Building::Building;
    std::int32_t Type() const final { return TypeId; }
};

class Castle final : public BuildingKind<1> {
public:
    using BuildingKind::BuildingKind;
    // The five resources' hourly income and capacity (wood, stone, ore, food, silver) as plain
    // numbers, one "<Name> Production: " / "<Name> Capacity: " line each; 0 for a resource the
    // model does not hold yet. Main thread (it reads the model).
    std::string GetDetails() const;
};
class Walls final : public BuildingKind<2> {
public:
    using BuildingKind::BuildingKind;
};
class Graveyard final : public BuildingKind<3> {
public:
    using BuildingKind::BuildingKind;
};
class Storehouse final : public BuildingKind<4> {
public:
    using BuildingKind::BuildingKind;
};
class House final : public BuildingKind<5> {
public:
    using BuildingKind::BuildingKind;
};
class Farm final : public BuildingKind<6> {
public:
    using BuildingKind::BuildingKind;
};
class LumberCamp final : public BuildingKind<7> {
public:
    using BuildingKind::BuildingKind;
};
class IronMine final : public BuildingKind<8> {
public:
    using BuildingKind::BuildingKind;
};
class Quarry final : public BuildingKind<9> {
public:
    using BuildingKind::BuildingKind;
};
class Barracks final : public BuildingKind<10> {
public:
    using BuildingKind::BuildingKind;
};
class University final : public BuildingKind<11> {
public:
    using BuildingKind::BuildingKind;
};
class Hospital final : public BuildingKind<12> {
public:
    using BuildingKind::BuildingKind;
};
class Watchtower final : public BuildingKind<13> {
public:
    using BuildingKind::BuildingKind;
};
class Marketplace final : public BuildingKind<14> {
public:
    using BuildingKind::BuildingKind;
};
class GoldMine final : public BuildingKind<15> {
public:
    using BuildingKind::BuildingKind;
};
class Embassy final : public BuildingKind<16> {
public:
    using BuildingKind::BuildingKind;
};
class HallOfWar final : public BuildingKind<17> {
public:
    using BuildingKind::BuildingKind;
};

class BuildingFactory {
public:
    static std::shared_ptr<Building> make(std::int32_t type, std::int32_t tile);
    // A type id of one of the seventeen kinds (1 to 17), which `make` gives as itself.
    static constexpr bool IsBuildingType(std::int32_t type) { return type >= 1 && type <= 17; }
};

}  // namespace zolt
