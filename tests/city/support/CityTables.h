// A small building table for the city tests: castle levels 1 and 5, barracks levels 1 to 3,
// marketplace level 2 and embassy levels 3 and 5, installed as the model's configuration tables.
#pragma once

#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Requirements.h"

#include <memory>

namespace zolt::test {

inline constexpr std::string_view kCityTable = R"({"buildings": {
  "1": {"levels": {"1": {"marchCapacity": 1000, "activeMarchesCapacity": 2},
                   "5": {"marchCapacity": 5000, "activeMarchesCapacity": 3}}},
  "10": {"levels": {"1": {"capacity": 10}, "2": {"capacity": 20}, "3": {"capacity": 35}}},
  "14": {"levels": {"2": {"totalResourceHelpCapacity": 40000, "totalTax": 12.5,
                          "kingTax": 2.25}}},
  "16": {"levels": {"3": {"totalReinforceCapacity": 9000},
                    "5": {"totalReinforceCapacity": 15000}}}
}})";

inline void GiveCityTable() {
    Game::Instance().Requirements = Requirements::FromConfiguration(SharedJson(kCityTable));
}

}  // namespace zolt::test
