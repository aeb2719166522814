/*
 * Splits pinch handling in two: pinch events move only the target, and Update walks the applied
 * value toward it. SetScaleAmount is the one place that touches the panel. Start captures the base
 * scale used for sizing and sets the target to the applied value, so nothing moves before the
 * first pinch.
 */
#include "ui/UIPinchToScale.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/PinchRecognizer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace zolt {

float UIPinchToScale::Clamp(float value) const {
    // std::clamp needs its bounds in order, so a maximum below the minimum is raised to it: bounds
    // 3 and 2 pin the result to 3.
    return std::clamp(value, minScaleAmount, std::max(minScaleAmount, maxScaleAmount));
}

void UIPinchToScale::SetIdealScaleAmount(float value) {
    idealScaleAmount = Clamp(value);
}

void UIPinchToScale::SetScaleAmount(float value) {
    const float v = Clamp(value);
    if (v == scaleAmount) return;
    // Stored before the panel is looked up, so the value advances even without one.
    scaleAmount = v;
    engine::widgets::Panel* panel = scrollView ? scrollView->panel() : nullptr;
    if (!panel) return;
    panel->SetBaseClipRegion({0, 0}, {scaleAmount * baseScale.x * scaleWeights.x,
                                      scaleAmount * baseScale.y * scaleWeights.y});
}

void UIPinchToScale::OnPinch(const engine::Pinch& pinch) {
    SetIdealScaleAmount(idealScaleAmount + sensitivity * pinch.deltaCentimetres());
}

void UIPinchToScale::Start() {
    baseScale = gameObject().transform().localScale();
    SetIdealScaleAmount(scaleAmount);
    if (auto* recogniser = GetComponent<engine::PinchRecognizer>())
        recogniser->onPinch.Add([self = engine::Ref<UIPinchToScale>(this)](const engine::Pinch& p) {
            if (self && self->isActiveAndEnabled()) self->OnPinch(p);
        });
}

void UIPinchToScale::Update() {
    if (smoothingSpeed > 0) {
        const auto t =
            static_cast<float>(engine::App::Current().clock().deltaTime()) * smoothingSpeed;
        // Clamping the step prevents an overshoot on slow frames: at speed 12, 0.05 s covers 0.6
        // of the gap and 0.1 s all of it.
        SetScaleAmount(scaleAmount + (idealScaleAmount - scaleAmount) * engine::Clamp01(t));
    } else {
        SetScaleAmount(idealScaleAmount);
    }
}

}  // namespace zolt
