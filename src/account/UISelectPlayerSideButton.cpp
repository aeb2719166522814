/*
 * Both looks go through Look, which switches the button's clicks at once and fades the anchored
 * rectangle on the same object.
 */
#include "account/UISelectPlayerSideButton.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/widgets/AnchoredRect.h"

namespace zolt {

void UISelectPlayerSideButton::SetActive() {
    Look(true, 1.0f);
}

void UISelectPlayerSideButton::SetSelected() {
    Look(false, 0.5f);
}

void UISelectPlayerSideButton::Look(bool clickable, float alpha) {
    if (!button) return;
    button->SetIsEnabled(clickable);
    // Without such a rectangle the clicks still change, only the fade is left out.
    if (auto* rect = button->gameObject().GetComponent<engine::widgets::AnchoredRect>())
        engine::Tweens::AlphaTo(*rect, alpha, kFade);
}

}  // namespace zolt
