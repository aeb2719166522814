// `CloseGuide`: the tap area of a quest guide. On a press of the primary pointer whose ray from
// the main camera hits a collider named as this object, the city scrolls again and the holder's
// current guide closes. Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt {

class CloseGuide : public engine::Component {
protected:
    void Update() override;
};

}  // namespace zolt
