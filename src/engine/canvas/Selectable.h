// `Selectable`: the base of the canvas UI's controls (buttons, sliders): it follows the pointer
// through the event system's handlers and shows one of four states on its target graphic (the
// graphic on its own object unless set): `Disabled` while not interactable, else `Pressed` while a
// pointer that went down on it is over it, else `Highlighted` while a pointer is over it, else
// `Normal`. Each change runs `DoStateTransition`, which a kind may extend (calling this one keeps
// the standard look): a colour tint of the target graphic (`ColorTint`, the state's colour times
// `colorMultiplier`, applied at once), a sprite swap on an Image target (`SpriteSwap`; the normal
// state shows the image's own sprite), or nothing. Enabling shows the current state; disabling
// forgets the pointer and shows `Normal`. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/canvas/EventData.h"

#include <string>

namespace zolt::engine::canvas {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
};

struct SpriteState {
    std::string highlightedSprite, pressedSprite, disabledSprite;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    SelectionState currentSelectionState() const { return state_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    SelectionState Evaluate() const;
    void Refresh(bool instant);

    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace zolt::engine::canvas
