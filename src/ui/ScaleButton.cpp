/*
 * Turns button state changes into scale tweens and the tap sound, then lets the base class run its
 * own transition. `Awake` caches the rectangle that later transitions scale, so a target graphic
 * swapped afterwards is not picked up.
 */
#include "ui/ScaleButton.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "services/SoundManager.h"

namespace zolt {

using engine::canvas::SelectionState;

void ScaleButton::Awake() {
    engine::canvas::Graphic* target = targetGraphic();
    if (!MoveTarget && target)
        _rectTransform = target->rectTransform();
    else
        _rectTransform = GetComponent<engine::canvas::RectTransform>();
    Button::Awake();
}

void ScaleButton::DoStateTransition(SelectionState state, bool instant) {
    // Without a rectangle only the tween is skipped; the sound and the base transition still run.
    if (engine::canvas::RectTransform* rect = _rectTransform.get()) {
        if (state == SelectionState::Normal || state == SelectionState::Highlighted) {
            engine::Tweens::ScaleTo(rect->gameObject(), {1, 1, 0}, kScaleSeconds);
        } else if (state == SelectionState::Pressed) {
            engine::Tweens::ScaleTo(rect->gameObject(), {kPressedScale, kPressedScale, 0},
                                    kScaleSeconds);
        }
    }
    if (state == SelectionState::Pressed)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayTapSound();
    Button::DoStateTransition(state, instant);
}

}  // namespace zolt
