// `UIHeroDisplay`: the hero portrait of the city's main screen. While shown it refreshes once a
// second (`UpdateInfo`): the stamina bar from `HeroHandler.Stamina` (left as it is before the
// server sent stamina; empty for a capacity of 0), and, while the hero has skill points to place,
// a pulse-and-wiggle of the portrait (`StartHeroAnimation`) that loops forwards and backwards
// until the points are placed. With nothing left to place and full stamina the refresh stops
// itself; every new hero record (`HeroHandler.heroUpdate`) starts the animation and the refresh
// again, and the next refresh ends the animation when no points wait.
//
// The component sits on the portrait's object, whose transform the animation moves. Main thread
// only; the bar is set by the scene and may be absent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace zolt {

namespace engine::widgets {
class ProgressBar;
}

class UIHeroDisplay : public engine::Component {
public:
    engine::Ref<engine::widgets::ProgressBar> staminaProgressBar;
    // The running portrait sequence, or an empty handle.
    engine::Sequence heroPortraitSkills;

    void UpdateInfo();
    void StartHeroAnimation();
    void OnLevelUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRefresh();
};

}  // namespace zolt
