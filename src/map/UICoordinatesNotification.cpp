/*
 * Writes the jump's coordinates and runs one routine that fades the widget in, holds it and fades
 * it out. A new call stops the earlier routine before starting its own, so the old fade no longer
 * writes the alpha.
 */
#include "map/UICoordinatesNotification.h"

#include "engine/App.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <fmt/format.h>

namespace zolt {

namespace {

// Moves the widget's alpha from `from` to `to` over `seconds` of frame time.
engine::Routine AlphaTween(engine::Ref<engine::widgets::Widget> target, float from, float to,
                           float seconds) {
    double passed = 0;
    // Tested every frame, as the widget may be destroyed between frames; with zero seconds the
    // loop is skipped, so nothing divides by zero.
    while (target && passed < seconds) {
        target->SetAlpha(from + (to - from) * static_cast<float>(passed / seconds));
        co_await engine::NextFrame();
        passed += engine::App::Current().clock().deltaTime();
    }
    // The loop stops short of the end value, so it is set exactly here.
    if (target) target->SetAlpha(to);
}

}  // namespace

void UICoordinatesNotification::ShowCoordinatesNotification(std::string_view k, std::string_view x,
                                                            std::string_view y) {
    if (outputLabel) outputLabel->SetText(fmt::format("S: {}   X: {}   Y: {}", k, x, y));
    if (!widget) widget = gameObject().GetComponent<engine::widgets::Widget>();
    gameObject().SetActive(true);
    StopAllRoutines();
    if (widget) widget->SetAlpha(0);
    StartRoutine(Fade(widget));
}

engine::Routine UICoordinatesNotification::Fade(engine::Ref<engine::widgets::Widget> target) {
    co_await AlphaTween(target, 0, 1, kFadeSeconds);
    co_await engine::Seconds(kShownSeconds);
    co_await AlphaTween(target, 1, 0, kFadeSeconds);
}

}  // namespace zolt
