// `UIPinchToScale`: turns the two-finger pinch of the pinch recogniser on its object into a
// smoothed scale factor and sizes the clip region of a toolkit scroll view's panel with it: each
// pinch step moves the target (`IdealScaleAmount`) by `sensitivity` per centimetre of finger gap,
// within [`minScaleAmount`, `maxScaleAmount`]; each frame the applied value (`ScaleAmount`) moves
// toward it by frame time × `smoothingSpeed` (at once when that is 0 or less). A changed value
// gives the panel a clip region at (0, 0) of `scaleAmount` × the object's scale at start ×
// `scaleWeights`, in x and y; an unchanged one touches nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class ScrollView;
}

class UIPinchToScale : public engine::Component {
public:
    engine::Vector3 scaleWeights = engine::Vector3::One();
    float minScaleAmount = 1;
    float maxScaleAmount = 2;
    float sensitivity = 1;
    float smoothingSpeed = 12;
    engine::Ref<engine::widgets::ScrollView> scrollView;
    float idealScaleAmount = 1;
    float scaleAmount = 1;
    engine::Vector3 baseScale = engine::Vector3::One();

    float ScaleAmount() const { return scaleAmount; }
    void SetScaleAmount(float value);
    float IdealScaleAmount() const { return idealScaleAmount; }
    void SetIdealScaleAmount(float value);

    void OnPinch(const engine::Pinch& pinch);

protected:
    void Start() override;
    void Update() override;

private:
    float Clamp(float value) const;
};

}  // namespace zolt
