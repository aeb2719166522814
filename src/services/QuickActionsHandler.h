// `QuickActionsHandler`: the game scene's receiver of the home-screen shortcuts (the stand-in of
// engine/sdk/HomeShortcuts.h). When it is made and whenever the application resumes, it takes
// the shortcut that launched or resumed the application (`Shortcut`, logged by type) and clears
// it in the facility, so it is handled once, and reads the list of dynamic shortcuts. The hub
// calls `HandleShortcut` at the end of every loading of the game; it acts on no shortcut, so a
// launch through one opens the game as usual. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/sdk/HomeShortcuts.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zolt {

class QuickActionsHandler : public engine::Component {
public:
    // A dynamic shortcut's type is its number in decimal.
    enum class QuickShortcuts : std::int32_t {
        none = 0,
        boostersView = 1,
        mapView = 2,
        quests = 3,
        chat = 4,
        gifts = 5,
    };

    static inline QuickActionsHandler* Instance = nullptr;

    std::optional<engine::sdk::HomeShortcut> Shortcut;
    std::vector<engine::sdk::HomeShortcut> Shortcuts;

    void HandleShortcut();

    ~QuickActionsHandler() override;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void TakeShortcuts();
};

}  // namespace zolt
