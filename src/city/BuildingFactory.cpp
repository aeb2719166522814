/*
 * Writes the castle's resource report from the model and turns building type ids into records. The
 * two parts share no state: GetDetails reads the Game singleton at each call, while make works
 * from its arguments. Each case number must equal the TypeId of the class it makes, because
 * Building finds a kind's properties by Type().
 */
#include "city/BuildingFactory.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace zolt {

std::string Castle::GetDetails() const {
    const Game& game = Game::Instance();
    std::string details;
    // This order is the order of the report, not that of the ids: wood (2) comes before stone (1).
    const std::pair<std::int32_t, std::string_view> lines[] = {
        {2, "Wood"}, {1, "Stone"}, {3, "Ore"}, {4, "Food"}, {5, "Silver"}};
    for (const auto& [type, name] : lines) {
        const auto resource = game.getResource(type);
        // The line break goes before each resource except the first, so the text neither starts
        // nor ends with one; five resources give ten lines.
        details += fmt::format("{}{} Production: {}\n{} Capacity: {}", details.empty() ? "" : "\n",
                               name, resource ? resource->OverallHourlyIncome() : 0u, name,
                               resource ? resource->Capacity() : std::uint64_t{0});
    }
    return details;
}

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
