/*
 * Keeps no state between calls: the caller supplies the last count and owns the pulse tween, which
 * has to be the same variable each time for a new pulse to find the old one.
 */
#include "ui/CountBadge.h"

#include "engine/GameObject.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulsePasses = 4;  // out, back, out, back
// Growth in z is 0, so the depth scale stays at 1.
constexpr engine::Vector3 kPulseGrowth{0.7f, 0.7f, 0.0f};

void Pulse(engine::GameObject& target, engine::Tween& pulse) {
    if (pulse) pulse.Kill();
    // The growth is relative to the scale at the start, so the scale is reset first. A pulse begun
    // at 1.35 would otherwise peak at 2.05 instead of 1.7.
    target.transform().SetLocalScale(engine::Vector3::One());
    // The holder may be destroyed while the pulse plays, so the completion checks a Ref before
    // touching it.
    engine::Ref<engine::GameObject> pulsed(&target);
    pulse = engine::Tweens::ScaleTo(target, kPulseGrowth, kPulseSeconds)
                .SetRelative()
                .SetLoops(kPulsePasses, engine::LoopType::Yoyo)
                .OnComplete([pulsed] {
                    if (pulsed) pulsed->transform().SetLocalScale(engine::Vector3::One());
                });
}

}  // namespace

void CountBadge::Update(engine::GameObject* holder, engine::widgets::Label* label, int count,
                        int lastCount, engine::Tween& pulse) {
    engine::widgets::AnchoredRect* look =
        holder ? engine::widgets::AnchoredRect::On(*holder) : nullptr;
    // The label is left alone here, so it keeps its last number while the badge fades out.
    if (count < 1) {
        if (look) engine::Tweens::AlphaTo(*look, 0.0f, kFadeSeconds);
        return;
    }
    if (look) engine::Tweens::AlphaTo(*look, 1.0f, kFadeSeconds);
    if (label) label->SetText(std::to_string(count));
    // Going from 2 to 5 pulses; going from 5 to 2, or showing 5 again, only refreshes the text.
    if (holder && count > lastCount) Pulse(*holder, pulse);
}

}  // namespace zolt
