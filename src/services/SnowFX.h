// `SnowFX`: sits beside a snow effect and applies the snow switch (`GameManager.IsSnowFXOn`) to it
// each time it is shown; a change of the switch reaches an effect already shown only when it is
// shown again. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine {
class GameObject;
}

class SnowFX : public engine::Component {
public:
    engine::Ref<engine::GameObject> snowFx;

protected:
    void OnEnable() override;
};

}  // namespace zolt
