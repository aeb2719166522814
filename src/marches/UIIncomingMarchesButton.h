// `UIIncomingMarchesButton`: the city screen's warning of marches heading for the player (the
// hub's `uiComponents.incomingMarchButton`). Its icon and glow tell the most dangerous kind:
// the first rally or attack of the list, else a scout, a reinforcement, a defensive rally or a
// trade seen before it; the danger indicator shows for a rally, attack or scout, the side
// indicator for a reinforcement or trade. The hub shows it (pushes, login, peace shield); an
// empty list hides it. While shown it follows `GameManager.UpdateIncomingMarches` and lights the
// watchtower tile's "Watchtower FX"; its tap opens the watchtower's window. Fields are set where
// the scene is built; main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Sprite.h"

namespace zolt {

class UIIncomingMarchesButton : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Sprite> glow;
    engine::Ref<engine::widgets::Sprite> sideIndicator;
    engine::Ref<engine::GameObject> dangerIndicator;

    void UpdateView();
    // The watchtower's tile made the active one and the building-details window shown, when the
    // city has a watchtower.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetWatchtowerFX(bool on);
};

}  // namespace zolt
