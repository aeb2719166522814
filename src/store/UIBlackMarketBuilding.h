// `UIBlackMarketBuilding`: the black market's entry on the city view. The black market opens
// above castle level 5: below it the entry shows its lock and a tap explains that it is locked;
// from level 6 a tap opens the black-market window, and the new-offers indicator shows while no
// refresh was done today. Checked after each login and whenever the window hides. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Panel.h"

#include <cstdint>

namespace zolt {

class UIBlackMarketBuilding : public engine::Component {
public:
    static constexpr std::int32_t kLockedUpToCastleLevel = 5;

    engine::Ref<engine::GameObject> lockedGO;
    engine::Ref<engine::GameObject> indicatorGO;
    // The black-market window's panel.
    engine::Ref<engine::widgets::Panel> window;

    // The castle's level (the building on city tile 0); 0 without one.
    static std::int32_t CastleLevel();
    void CheckForBlackMarketIcon();
    void ShowBlackMarketWindow();
    void ShowIndicator();
};

}  // namespace zolt
