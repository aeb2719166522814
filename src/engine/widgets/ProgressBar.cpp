/*
 * Keeps a bar's value clamped and stepped, and passes changes to the foreground and then to
 * `onChange`. Value changes go through `Set`, which snaps, compares, redraws and notifies in that
 * order, so handlers see the finished state.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/widgets/Sprite.h"

#include <cmath>

namespace zolt::engine::widgets {

namespace {
ProgressBar* gCurrent = nullptr;
}  // namespace

ProgressBar* ProgressBar::current() {
    return gCurrent;
}

float ProgressBar::Snap(float value) const {
    value = std::isfinite(value) ? Clamp01(value) : 0.0f;
    // With 5 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5. One step would divide by zero,
    // hence the test.
    if (numberOfSteps_ > 1) {
        const float last = static_cast<float>(numberOfSteps_ - 1);
        value = std::round(value * last) / last;
    }
    return value;
}

void ProgressBar::Set(float value, bool notify) {
    value = Snap(value);
    // Compared after snapping, so movement within one step notifies nobody.
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (!notify) return;
    // Restored afterwards, so a handler that changes another bar finds its own bar current again.
    ProgressBar* before = gCurrent;
    gCurrent = this;
    onChange.Invoke();
    gCurrent = before;
}

void ProgressBar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    // Snaps the present value to the new steps, which may run `onChange`.
    Set(value_, true);
}

void ProgressBar::SetFillDirection(BarDirection direction) {
    fillDirection_ = direction;
    ShowValue();
}

void ProgressBar::SetForegroundWidget(Widget* widget) {
    foreground_ = widget;
    ShowValue();
}

void ProgressBar::ShowValue() {
    auto* s = dynamic_cast<Sprite*>(foreground_.get());
    if (!s || s->type() != SpriteType::Filled) return;
    const bool inverted =
        fillDirection_ == BarDirection::RightToLeft || fillDirection_ == BarDirection::TopToBottom;
    s->SetFillAmount(value_);
    s->SetInvert(inverted);
}

void ProgressBar::Describe(std::string& line) const {
    line += " [";
    line += DumpKind();
    line += ' ';
    line += DumpNumber(value_);
    if (numberOfSteps_ > 1) line += " steps=" + std::to_string(numberOfSteps_);
    line += ']';
}

}  // namespace zolt::engine::widgets
