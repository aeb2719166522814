/*
 * Turns presses and clicks into callbacks and sprite changes. Whether the button reacts is worked
 * out on each query from the enabled flags of the component and its collider, while state_ only
 * drives the look. SetIsEnabled and OnEnable bring the two together, and state changes end in
 * ShowState, which puts a sprite name on the target.
 */
#include "engine/widgets/Button.h"

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Sprite.h"

namespace zolt::engine::widgets {

namespace {
Button* gCurrent = nullptr;
}  // namespace

Button* Button::current() {
    return gCurrent;
}

bool Button::isEnabled() const {
    if (!enabled()) return false;
    const BoxCollider* c = gameObject().GetComponent<BoxCollider>();
    return !c || c->enabled();
}

void Button::SetIsEnabled(bool on) {
    if (BoxCollider* c = gameObject().GetComponent<BoxCollider>())
        c->SetEnabled(on);
    else
        SetEnabled(on);
    SetState(on ? ButtonState::Normal : ButtonState::Disabled);
}

void Button::SetState(ButtonState state) {
    state_ = state;
    ShowState();
}

void Button::SetNormalSprite(std::string name) {
    normalSprite_ = std::move(name);
    if (state_ == ButtonState::Normal) ShowState();
}

void Button::SetDisabledSprite(std::string name) {
    disabledSprite_ = std::move(name);
    if (state_ == ButtonState::Disabled) ShowState();
}

GameObject* Button::tweenTarget() const {
    GameObject* t = tweenTarget_.get();
    return t ? t : &gameObject();
}

Sprite* Button::targetSprite() const {
    return tweenTarget()->GetComponent<Sprite>();
}

void Button::ShowState() {
    Sprite* s = targetSprite();
    if (!s) return;
    const std::string* name = &normalSprite_;
    switch (state_) {
        case ButtonState::Hover:
            name = &hoverSprite_;
            break;
        case ButtonState::Pressed:
            name = &pressedSprite_;
            break;
        case ButtonState::Disabled:
            name = &disabledSprite_;
            break;
        case ButtonState::Normal:
            break;
    }
    // A state without a name of its own borrows the normal one; if that is empty too, the sprite
    // keeps what it shows.
    if (name->empty()) name = &normalSprite_;
    if (!name->empty()) s->SetSpriteName(*name);
}

void Button::Click() {
    if (!isEnabled()) return;
    // Saved for nested clicks: when a callback of A clicks B, current() is B during B's callbacks
    // and A again afterwards.
    Button* before = gCurrent;
    gCurrent = this;
    onClick.Invoke();
    gCurrent = before;
}

void Button::OnPress(const PointerEvent&, bool pressed) {
    // Also drops the release that follows when the button was disabled in mid-press, so the
    // disabled look is not replaced by the normal one.
    if (!isEnabled()) return;
    SetState(pressed ? ButtonState::Pressed : ButtonState::Normal);
}

void Button::OnClick(const PointerEvent&) {
    Click();
}

void Button::Awake() {
    // A name set earlier wins; otherwise the sprite's present name becomes the look to return to
    // after a press.
    if (normalSprite_.empty())
        if (const Sprite* s = targetSprite()) normalSprite_ = s->spriteName();
}

void Button::OnEnable() {
    if (!isEnabled()) {
        state_ = ButtonState::Disabled;
        ShowState();
    } else if (state_ == ButtonState::Disabled) {
        SetState(ButtonState::Normal);
    }
}

void Button::Describe(std::string& line) const {
    line += isEnabled() ? " [button]" : " [button disabled]";
}

}  // namespace zolt::engine::widgets
