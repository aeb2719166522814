// `CanvasGroup`: an alpha that the canvas UI multiplies into every graphic on its object and
// below it; a whole interface fades through one group. `Alpha(object)` is what shows there: the
// product of the enabled groups on the object and its ancestors (1 with none). Main thread only.
#pragma once

#include "engine/Component.h"

namespace zolt::engine::canvas {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);

    static float Alpha(const GameObject& object);

private:
    float alpha_ = 1;
};

}  // namespace zolt::engine::canvas
