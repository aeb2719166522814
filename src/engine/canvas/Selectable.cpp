/*
 * Derives a control's look from three flags: interactable, pointer inside and pointer down. The
 * handlers change a flag and call `Refresh`, which asks `Evaluate` for the state and passes it to
 * `DoStateTransition` to tint the target graphic or swap its sprite.
 */
#include "engine/canvas/Selectable.h"

#include "engine/GameObject.h"
#include "engine/canvas/Graphic.h"

namespace zolt::engine::canvas {

namespace {
Color Times(Color c, float m) {
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}
}  // namespace

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
}

void Selectable::Awake() {
    // A target set before waking is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Forced, because `state_` may already equal the new state while the graphic has not been
    // given its look.
    Refresh(true);
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    state_ = SelectionState::Normal;
    // Normal is applied directly, without `Evaluate`, so even a control that is not interactable
    // leaves its graphic in the normal look.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // The press is forgotten but `pointerInside_` stays: made interactable again under the
    // pointer, the control becomes Highlighted, not Pressed.
    if (!interactable) pointerDown_ = false;
    if (isActiveAndEnabled()) Refresh(false);
}

SelectionState Selectable::Evaluate() const {
    if (!interactable_) return SelectionState::Disabled;
    // A press needs both flags: dragging off the control shows Normal, and coming back while still
    // held shows Pressed again.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Refresh(bool instant) {
    const SelectionState state = Evaluate();
    if (!instant && state == state_) return;  // a transition per change of state
    state_ = state;
    DoStateTransition(state, instant);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    // The flag is cleared even on a disabled control, but its look is then left for `OnEnable` to
    // apply.
    if (isActiveAndEnabled()) Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh(false);
}

// The instant flag is ignored here: either kind of change applies at once.
void Selectable::DoStateTransition(SelectionState state, bool) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        const Color c = state == SelectionState::Highlighted ? colors.highlightedColor
                        : state == SelectionState::Pressed   ? colors.pressedColor
                        : state == SelectionState::Disabled  ? colors.disabledColor
                                                             : colors.normalColor;
        // The multiplier scales alpha too, and nothing is clamped: 0.5 times 2 gives 1, and 0.8
        // times 2 gives 1.6.
        g->SetTint(Times(c, colors.colorMultiplier));
    } else if (transition == Transition::SpriteSwap) {
        // A target that is not an `Image` has no sprite to swap and is left as it is.
        if (auto* image = dynamic_cast<Image*>(g))
            image->overrideSprite = state == SelectionState::Highlighted
                                        ? spriteState.highlightedSprite
                                    : state == SelectionState::Pressed  ? spriteState.pressedSprite
                                    : state == SelectionState::Disabled ? spriteState.disabledSprite
                                                                        : std::string();
    }
}

}  // namespace zolt::engine::canvas
