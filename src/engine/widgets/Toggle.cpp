/*
 * Keeps a list of all living toggles, which constructors and destructors maintain, and uses it to
 * make groups exclusive. Clicks and `SetValue` both go through `Set`, which updates the sprite,
 * turns off the rest of the group and then runs `onChange`.
 */
#include "engine/widgets/Toggle.h"

#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <vector>

namespace zolt::engine::widgets {

namespace {
Toggle* gCurrent = nullptr;

std::vector<Toggle*>& All() {
    static std::vector<Toggle*> all;
    return all;
}
}  // namespace

Toggle::Toggle() {
    All().push_back(this);
}

Toggle::~Toggle() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Toggle* Toggle::current() {
    return gCurrent;
}

bool Toggle::isEnabled() const {
    if (!enabled()) return false;
    const BoxCollider* c = gameObject().GetComponent<BoxCollider>();
    return !c || c->enabled();
}

void Toggle::SetActiveSprite(Widget* sprite) {
    activeSprite_ = sprite;
    ShowValue();
}

// Searches in construction order; group 0 means ungrouped and so has no active toggle.
Toggle* Toggle::GetActiveToggle(int group) {
    if (group == 0) return nullptr;
    for (Toggle* t : All())
        if (t->group_ == group && t->value_ && t->isActiveAndEnabled()) return t;
    return nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (value == value_) return;
    // Stored before the others are turned off, so their callbacks already see this toggle on. With
    // A on, turning B on runs A's `onChange` first, then B's.
    value_ = value;
    ShowValue();
    Ref<Toggle> self(this);
    if (value && group_ != 0) {
        // Copied: a change callback may add or remove toggles.
        const std::vector<Toggle*> others = All();
        std::vector<Ref<Toggle>> refs(others.begin(), others.end());
        for (const Ref<Toggle>& r : refs) {
            Toggle* t = r.get();
            if (t && t != this && t->group_ == group_ && t->value_ && t->isActiveAndEnabled())
                t->Set(false, notify);
        }
    }
    if (!notify || !self) return;
    // Callbacks can nest through another `Set`; restoring the earlier value lets the outer
    // callback see its own toggle again.
    Toggle* before = gCurrent;
    gCurrent = this;
    onChange.Invoke();
    gCurrent = before;
}

void Toggle::ShowValue() {
    if (Widget* w = activeSprite_.get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void Toggle::OnClick(const PointerEvent&) {
    if (!isEnabled()) return;
    // The option that is on ignores clicks, as flipping it would leave the group with none.
    if (value_ && group_ != 0 && !optionCanBeNone_) return;
    Set(!value_, true);
}

void Toggle::Describe(std::string& line) const {
    line += value_ ? " [toggle on" : " [toggle off";
    if (group_ != 0) line += " group=" + std::to_string(group_);
    if (!isEnabled()) line += " disabled";
    line += ']';
}

}  // namespace zolt::engine::widgets
