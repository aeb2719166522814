// `Toggle`: a checkbox, or one option of a radio group. Main thread only.
//
// A click flips `value` while the toggle is enabled (its collider, if any, on). Toggles that share
// a non-zero `group` are exclusive: turning one on turns the others of the group off (each with its
// own `onChange`), and the one that is on cannot be clicked off unless `optionCanBeNone`. The
// `activeSprite`, when set, shows the value through its alpha (1 on, 0 off). `onChange` runs after
// every change of the value, with `Toggle::current()` naming the toggle; `Set(value, false)`
// changes it without running it. Groups span the enabled toggles of the whole app.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Callbacks.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"

#include <string>

namespace zolt::engine::widgets {

class Widget;

class Toggle : public Component, public EventReceiver, public Describable {
public:
    Toggle();
    ~Toggle() override;

    Callbacks<> onChange;
    static Toggle* current();

    bool value() const { return value_; }
    void SetValue(bool value) { Set(value, true); }
    void Set(bool value, bool notify);

    int group() const { return group_; }
    void SetGroup(int group) { group_ = group; }
    bool optionCanBeNone() const { return optionCanBeNone_; }
    void SetOptionCanBeNone(bool can) { optionCanBeNone_ = can; }

    Widget* activeSprite() const { return activeSprite_.get(); }
    void SetActiveSprite(Widget* sprite);

    bool isEnabled() const;
    // The first toggle of the group that is on, or null.
    static Toggle* GetActiveToggle(int group);

    void OnClick(const PointerEvent& e) override;
    void Describe(std::string& line) const override;

private:
    void ShowValue();

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    Ref<Widget> activeSprite_;
};

}  // namespace zolt::engine::widgets
