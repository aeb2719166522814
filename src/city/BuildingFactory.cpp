#include "city/BuildingFactory.h"

#include "engine/Log.h"

namespace zolt {

std::shared_ptr<Building> BuildingFactory::make(std::int32_t type, std::int32_t tile) {
    switch (type) {
        case 1:
            return std::make_shared<Castle>(tile);
        case 2:
            return std::make_shared<Walls>(tile);
        case 3:
            return std::make_shared<Graveyard>(tile);
        case 4:
            return std::make_shared<Storehouse>(tile);
        case 5:
            return std::make_shared<House>(tile);
        case 6:
            return std::make_shared<Farm>(tile);
        case 7:
            return std::make_shared<LumberCamp>(tile);
        case 8:
            return std::make_shared<IronMine>(tile);
        case 9:
            return std::make_shared<Quarry>(tile);
        case 10:
            return std::make_shared<Barracks>(tile);
        case 11:
            return std::make_shared<University>(tile);
        case 12:
            return std::make_shared<Hospital>(tile);
        case 13:
            return std::make_shared<Watchtower>(tile);
        case 14:
            return std::make_shared<Marketplace>(tile);
        case 15:
            return std::make_shared<GoldMine>(tile);
        case 16:
            return std::make_shared<Embassy>(tile);
        case 17:
            return std::make_shared<HallOfWar>(tile);
        default:
            engine::Log::Error("Building type does not exist.");
            return std::make_shared<Castle>(tile);
    }
}

}  // namespace zolt
