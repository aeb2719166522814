// `ScaleButton`: a canvas-UI button (engine/canvas/Button.h) that shrinks to 95 % while pressed
// and plays the tap sound (`SoundManager`) each time it becomes pressed. The rectangle it scales is chosen when it wakes: the
// target graphic's when `MoveTarget` is unset and there is a target graphic, else its own. Each
// state change tweens that rectangle's scale over 0.1 s (normal and highlighted: 1, pressed: 0.95;
// disabled keeps the scale), then shows the button's usual colours or sprites. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/canvas/Button.h"

namespace zolt {

namespace engine::canvas {
class RectTransform;
}

class ScaleButton : public engine::canvas::Button {
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kScaleSeconds = 0.1f;

    engine::Ref<engine::canvas::RectTransform> MoveTarget;

    engine::canvas::RectTransform* scaledRect() const { return _rectTransform.get(); }

protected:
    void Awake() override;
    void DoStateTransition(engine::canvas::SelectionState state, bool instant) override;

private:
    engine::Ref<engine::canvas::RectTransform> _rectTransform;
};

}  // namespace zolt
