/*
 * Each frame the view's local y goes through AlphaAt, and SetContainerAlpha writes the result to
 * the rect cached at enabling.
 */
#include "ui/ContainerScrollFader.h"

namespace zolt {

void ContainerScrollFader::OnEnable() {
    thisRect = engine::widgets::AnchoredRect::On(gameObject());
}

float ContainerScrollFader::AlphaAt(float y) const {
    const float start = static_cast<float>(yStartFade), stop = static_cast<float>(yStopFade);
    // With bounds 0 and 71, y 35.5 gives 0.5. Equal bounds are handled apart because the ramp
    // would divide zero by zero. If the start lies above the stop, no y is in range and the alpha
    // jumps at the start bound.
    if (start <= y && y <= stop)
        return stop == start ? stopAlphaValue : (y - start) / (stop - start);
    return y < start ? startAlphaValue : stopAlphaValue;
}

void ContainerScrollFader::Update() {
    if (const engine::GameObject* view = scrollView.get())
        SetContainerAlpha(AlphaAt(view->transform().localPosition().y));
}

void ContainerScrollFader::SetContainerAlpha(float alpha) {
    engine::widgets::AnchoredRect* rect = thisRect.get();
    if (rect && rect->alpha() != alpha) rect->SetAlpha(alpha);
}

}  // namespace zolt
