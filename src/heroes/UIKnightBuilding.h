// `UIKnightBuilding`: the knight indicator on a city building (the castle's tile): while shown,
// once a second, the first hired knight among the ids 1 up to the number of knights shows its
// portrait on the indicator; without one the indicator is hidden. The city's castle tile builds
// it through the `CityViewHooks::AddKnightIndicator` slot. Main thread only; the widgets are set
// by the scene.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Sprite;
}

class UIKnightBuilding : public engine::Component {
public:
    engine::Ref<engine::GameObject> knightIndicator;
    engine::Ref<engine::widgets::Sprite> knightAvatar;

    void CheckKnightStatus();

    // The indicator under `tile`, hidden until a knight is hired.
    static UIKnightBuilding& Build(engine::GameObject& tile);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
