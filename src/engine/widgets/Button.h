// `Button`: a clickable object that runs its `onClick` callbacks and shows its state through a
// sprite. Main thread only.
//
// A click (a tap that reaches the button's collider, Events.h) runs `onClick` in order, once,
// with `Button::current()` naming the button for the duration, but only while `isEnabled()`:
// the component is enabled and its collider, if it has one, is on. `SetIsEnabled` turns the
// collider on or off (the component itself when there is no collider), so a disabled button also
// lets taps through to what lies behind it. The state sprite: the sprite on the tween target (the
// button's own object unless set) takes the normal, pressed or disabled sprite name as the state
// changes; an empty name leaves the sprite as it is. The normal name, when not set, is taken from
// the sprite when the button wakes.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"

#include <string>

namespace zolt::engine::widgets {

class Sprite;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Component, public EventReceiver, public Describable {
public:
    Callbacks<> onClick;
    // The tint of a disabled look, for callers that colour a background of their own with it.
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    // The button whose click is running, or null.
    static Button* current();

    bool isEnabled() const;
    void SetIsEnabled(bool enabled);

    ButtonState state() const { return state_; }
    void SetState(ButtonState state);

    const std::string& normalSprite() const { return normalSprite_; }
    void SetNormalSprite(std::string name);
    const std::string& hoverSprite() const { return hoverSprite_; }
    void SetHoverSprite(std::string name) { hoverSprite_ = std::move(name); }
    const std::string& pressedSprite() const { return pressedSprite_; }
    void SetPressedSprite(std::string name) { pressedSprite_ = std::move(name); }
    const std::string& disabledSprite() const { return disabledSprite_; }
    void SetDisabledSprite(std::string name);

    GameObject* tweenTarget() const;
    void SetTweenTarget(GameObject* target) { tweenTarget_ = target; }

    // What a tap does: the callbacks, when enabled. For code that clicks on the player's behalf.
    void Click();

    void OnPress(const PointerEvent& e, bool pressed) override;
    void OnClick(const PointerEvent& e) override;
    void Describe(std::string& line) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Sprite* targetSprite() const;
    void ShowState();

    std::string normalSprite_, hoverSprite_, pressedSprite_, disabledSprite_;
    Ref<GameObject> tweenTarget_;
    ButtonState state_ = ButtonState::Normal;
};

}  // namespace zolt::engine::widgets
