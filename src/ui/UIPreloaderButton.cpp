/*
 * Cross-fades a button's label and its spinner, skipping whichever of them is unset.
 */
#include "ui/UIPreloaderButton.h"

#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"

namespace zolt {

namespace {
engine::widgets::AnchoredRect* Spinner(const engine::Ref<engine::GameObject>& preloader) {
    return preloader ? engine::widgets::AnchoredRect::On(*preloader) : nullptr;
}
}  // namespace

void UIPreloaderButton::SetPreloader() {
    if (auto* spinner = Spinner(preloader)) {
        // Made transparent before activation, so it does not show at its old alpha before the
        // fade.
        spinner->SetAlpha(0);
        preloader->SetActive(true);
        engine::Tweens::AlphaTo(*spinner, 1.0f, 0.1f);
    } else if (preloader) {
        // Without a rect there is nothing to fade, so the object simply appears.
        preloader->SetActive(true);
    }
    if (auto* label = buttonLabel.get()) engine::Tweens::AlphaTo(*label, 0.0f, 0.1f);
}

void UIPreloaderButton::SetInitialState() {
    if (auto* label = buttonLabel.get()) engine::Tweens::AlphaTo(*label, 1.0f, 0.1f);
    if (auto* spinner = Spinner(preloader)) engine::Tweens::AlphaTo(*spinner, 0.0f, 0.1f);
}

}  // namespace zolt
