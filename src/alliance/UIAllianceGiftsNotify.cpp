#include "alliance/UIAllianceGiftsNotify.h"

#include "alliance/AllianceGift.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace zolt {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulsePasses = 4;  // out, back, out, back
constexpr engine::Vector3 kPulseGrowth{0.7f, 0.7f, 0.0f};

}  // namespace

void UIAllianceGiftsNotify::Awake() {
    if (numberLabel) holder = numberLabel->gameObject().parent();
}

void UIAllianceGiftsNotify::OnEnable() {
    GameManager::UpdateAllianceGifts.Add(this, &UIAllianceGiftsNotify::OnUpdateEvent);
    GameManager::UpdateAllianceGiftLevel.Add(this, &UIAllianceGiftsNotify::OnUpdateEvent);
}

void UIAllianceGiftsNotify::OnDisable() {
    GameManager::UpdateAllianceGifts.Remove(this, &UIAllianceGiftsNotify::OnUpdateEvent);
    GameManager::UpdateAllianceGiftLevel.Remove(this, &UIAllianceGiftsNotify::OnUpdateEvent);
}

void UIAllianceGiftsNotify::OnUpdateEvent() {
    const int count = AllianceGift::AvailableCount(Game::Instance().PlayerAllianceGifts);
    auto* widget = holder ? holder->GetComponent<engine::widgets::Widget>() : nullptr;
    if (count == 0) {
        if (widget) engine::Tweens::AlphaTo(*widget, 0.0f, kFadeSeconds);
    } else {
        if (widget) engine::Tweens::AlphaTo(*widget, 1.0f, kFadeSeconds);
        if (numberLabel) numberLabel->SetText(std::to_string(count));
        if (count > lastCount) Pulse();
    }
    lastCount = count;
}

void UIAllianceGiftsNotify::Pulse() {
    if (!holder) return;
    engine::GameObject& target = *holder;
    if (pulse_) pulse_.Kill();
    target.transform().SetLocalScale(engine::Vector3::One());
    engine::Ref<engine::GameObject> pulsed(&target);
    pulse_ = engine::Tweens::ScaleTo(target, kPulseGrowth, kPulseSeconds)
                 .SetRelative()
                 .SetLoops(kPulsePasses, engine::LoopType::Yoyo)
                 .OnComplete([pulsed] {
                     if (pulsed) pulsed->transform().SetLocalScale(engine::Vector3::One());
                 });
}

}  // namespace zolt
