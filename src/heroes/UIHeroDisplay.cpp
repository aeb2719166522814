/*
 * Runs the portrait's stamina bar and its call for attention while the component is enabled.
 * OnEnable starts the repeating UpdateInfo and subscribes OnLevelUp, and OnDisable undoes both.
 * UpdateInfo may cancel its own timer, which OnLevelUp then restarts.
 */
#include "heroes/UIHeroDisplay.h"

#include "core/Game.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"

namespace zolt {

namespace {

constexpr const char* kUpdateInfo = "UpdateInfo";

// Without a handler or hero the answer is 0, the same as nothing to place.
std::int32_t PointsToPlace() {
    const auto& handler = Game::Instance().HeroHandler;
    return handler && handler->Hero ? handler->Hero->AvailableSkillPoints : 0;
}

}  // namespace

void UIHeroDisplay::OnEnable() {
    StartRefresh();
    if (PointsToPlace() > 0) StartHeroAnimation();
    HeroHandler::heroUpdate.Add(this, &UIHeroDisplay::OnLevelUp);
}

void UIHeroDisplay::OnDisable() {
    CancelInvoke(kUpdateInfo);
    HeroHandler::heroUpdate.Remove(this, &UIHeroDisplay::OnLevelUp);
}

void UIHeroDisplay::StartRefresh() {
    // OnEnable and every hero update come through here, so the old timer is cancelled first;
    // otherwise refreshes would pile up.
    CancelInvoke(kUpdateInfo);
    InvokeRepeating(
        kUpdateInfo, [this] { UpdateInfo(); }, 0.001, 1);
}

void UIHeroDisplay::UpdateInfo() {
    const auto& handler = Game::Instance().HeroHandler;
    const std::shared_ptr<HeroStamina> stamina = handler ? handler->Stamina : nullptr;
    if (stamina) {
        const std::int32_t capacity = stamina->Capacity();
        if (auto* bar = staminaProgressBar.get())
            bar->SetValue(capacity > 0
                              ? static_cast<float>(stamina->Amount()) / static_cast<float>(capacity)
                              : 0.0f);
    }
    const bool nothingToPlace = PointsToPlace() == 0;
    if (heroPortraitSkills && nothingToPlace) heroPortraitSkills.Kill();
    // Nothing can change until the next hero record.
    if (stamina && stamina->Amount() >= stamina->Capacity() && nothingToPlace)
        CancelInvoke(kUpdateInfo);
}

void UIHeroDisplay::OnLevelUp() {
    StartHeroAnimation();
    StartRefresh();
}

void UIHeroDisplay::StartHeroAnimation() {
    // A playing sequence is left to run on, so repeated hero updates do not make it jump back to
    // its start.
    if (heroPortraitSkills && heroPortraitSkills.IsPlaying()) return;
    if (heroPortraitSkills) heroPortraitSkills.Kill();
    using engine::Ease;
    using engine::Tweens;
    engine::GameObject& portrait = gameObject();
    const auto rotate = [&portrait](float z) {
        engine::Tween step = Tweens::LocalRotateTo(portrait, {0, 0, z}, 0.1f);
        step.SetEase(Ease::InSine);
        return step;
    };
    engine::Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::ScaleTo(portrait, {1.1f, 1.1f, 1.1f}, 0.3f).SetEase(Ease::InOutQuad))
        .Append(Tweens::ScaleTo(portrait, {1, 1, 1}, 0.3f).SetEase(Ease::InOutQuad))
        .Append(rotate(-2))
        .Append(rotate(2))
        .Append(rotate(-2))
        .Append(rotate(0))
        .AppendInterval(3);
    // One pass takes 4 seconds: 0.6 of pulse, 0.4 of wiggle, 3 of rest. As Yoyo plays it backwards
    // next, two rests meet and the portrait stays still for 6.
    sequence.SetLoops(-1, engine::LoopType::Yoyo).SetAutoKill(false);
    sequence.Play();
    heroPortraitSkills = sequence;
}

}  // namespace zolt
