// The more menu's building lookup: the tile of the highest-level building of a kind, the lowest
// tile among equals, none without one.
#include "city/BuildingFactory.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "services/UIMoreMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

struct Placed {
    int type, tile, level;
};

TEST(UIMoreMenuTest, TheHighestLevelBuildingOfAKindAndTheLowestTileAmongEquals) {
    struct Case {
        const char* name;
        std::vector<Placed> city;
        // Empty when the city has no building of the kind, which keeps "none" apart from a valid
        // tile number.
        std::optional<std::int32_t> university;
    };
    const int university = BuildingsTypes::UNIVERSITY;
    const Case cases[] = {
        {"none", {{BuildingsTypes::FARM, 3, 9}}, std::nullopt},
        {"one", {{university, 30, 1}}, 30},
        {"two of level 5", {{university, 30, 5}, {university, 12, 5}}, 12},
        {"a higher level further on", {{university, 12, 5}, {university, 40, 6}}, 40},
        {"the last slot", {{university, 52, 2}}, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tiles are static, so each case starts from an empty city and the last one is cleared
        // after the loop.
        GameManager::buildingTiles = {};
        for (const Placed& p : c.city) {
            auto building = BuildingFactory::make(p.type, p.tile);
            building->SetLevel(p.level);
            // The slot index is the tile number, so the order in `city` is lost. Tile 12 wins over
            // 30 at equal level 5 although it is listed second, while level 6 on tile 40 beats
            // level 5 on tile 12.
            GameManager::buildingTiles[static_cast<std::size_t>(p.tile)] = std::move(building);
        }
        EXPECT_EQ(UIMoreMenu::GetBuildingTileId(university), c.university);
    }
    GameManager::buildingTiles = {};
}

}  // namespace
}  // namespace zolt::test
