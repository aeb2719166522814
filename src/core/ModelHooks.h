// What the model's records and the top bar call of later subsystems, in slots that those
// subsystems fill when the game starts, so the model builds and is tested before they exist.
// Main thread only: slots are set at start-up (or by a test) and called from frame code. An empty
// slot does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zolt {

class ModelHooks {
public:
    // `MetricsManagerHandler::Log_ActionCityView` (services): the city-view analytics record of
    // its texts (category, action, detail). Filled at start-up with that handler.
    static inline std::function<void(const std::vector<std::string>&)> LogActionCityView;

    // `GameManager.SetUpgradeArrowsForAvailableUpgrade` of the running hub (city): redraws the
    // upgrade arrows of the city tiles. Filled by the city; it does nothing while no hub exists.
    static inline std::function<void()> SetUpgradeArrowsForAvailableUpgrade;

    // Empties every slot (tests).
    static void Reset() {
        LogActionCityView = nullptr;
        SetUpgradeArrowsForAvailableUpgrade = nullptr;
    }
};

}  // namespace zolt
