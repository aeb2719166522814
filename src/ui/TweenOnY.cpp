#include "ui/TweenOnY.h"

#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"

namespace zolt {

void TweenOnY::OnEnable() {
    StartRoutine(StartAnimation());
}

void TweenOnY::OnDisable() {
    // Stopping the routine covers a disable during the frame waits, before this run has built its
    // sequence; the kill covers one after that.
    StopAllRoutines();
    seq.Kill();
}

void TweenOnY::UpdateAnchors() {
    engine::widgets::Widget* widget = GetComponent<engine::widgets::Widget>();
    if (!widget) return;
    for (int k = 0; k < kAnchorUpdates; ++k) widget->ResetAndUpdateAnchors();
}

engine::Routine TweenOnY::StartAnimation() {
    co_await engine::EndOfFrame();
    UpdateAnchors();
    co_await engine::EndOfFrame();
    UpdateAnchors();
    co_await engine::EndOfFrame();
    engine::GameObject& object = gameObject();
    t = &object.transform();
    // Both moves are relative: with `toY` 20 and a local y of 5, d is 15, so the object moves by
    // 15, then by -15, and each loop ends where it began.
    const float d = static_cast<float>(toY) - t->localPosition().y;
    seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::LocalMoveTo(object, {0, d, 0}, time).SetRelative());
    seq.Append(engine::Tweens::LocalMoveTo(object, {0, -d, 0}, time).SetRelative());
    seq.SetLoops(-1).SetId(kTweenId);
}

}  // namespace zolt
