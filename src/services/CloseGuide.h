// `CloseGuide`: the tap area of a quest guide. On a press of the primary pointer whose ray from
// the main camera hits a collider named as this object, the city scrolls again and the holder's
// current guide closes. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

class UIOnboardingHolder;

class CloseGuide : public engine::Component {
public:
    // The holder whose guide closes; none: the hub's.
    engine::Ref<UIOnboardingHolder> holder;

protected:
    void Update() override;
};

}  // namespace zolt
