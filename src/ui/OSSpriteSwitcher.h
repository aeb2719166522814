// `OSSpriteSwitcher`: at every enabling, the toolkit sprite on its object (when there is one) shows
// `androidSpriteName`; this client builds as the Android edition, so `iOSSpriteName` is kept for
// the scene and not consulted. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace zolt {

class OSSpriteSwitcher : public engine::Component {
public:
    engine::Ref<engine::widgets::Sprite> sprite;
    std::string androidSpriteName;
    std::string iOSSpriteName;

protected:
    void OnEnable() override;
};

}  // namespace zolt
