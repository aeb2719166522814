// `UIBoostsButton`: the main screen's boosts button. It shows the icon and time left of one
// running boost at a time and, while two or more run, slides to the next one every
// `bufferSeconds` (the first switch `bufferSeconds` − 1 after the set of running boosts changed):
// `ShowNext` readies the next icon and fires the animator's trigger "ShowNext", whose animation
// calls `FromAnimationAboutToSwitch` (the event of that name) when the icons swap. Its check, once
// a second while enabled, is also the one place that drops ended boosts from `Game.ActiveBoosts`.
// A supply slot's boost shows its stack's supplies icon from the hero equipment atlas (the empty
// slot's placeholder when the slot holds none); any other boost the game atlas's sprite of its
// name. A tap opens the boosts window. Main thread only.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zolt {

class Booster;

class UIBoostsButton : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kShowNextTrigger = "ShowNext";
    static constexpr std::string_view kSwitchEvent = "FromAnimationAboutToSwitch";

    engine::Ref<engine::widgets::Sprite> currentSprite;
    engine::Ref<engine::widgets::Sprite> nextSprite;
    engine::Ref<engine::widgets::Label> timerLabel;
    engine::Ref<engine::GameObject> noBoostsContainer;
    engine::Ref<engine::GameObject> activeBoostsContainer;
    engine::Ref<engine::Animator> thisAnimator;

    std::vector<std::shared_ptr<Booster>> visibleBoosts;
    std::int32_t shownBoost = 0;
    std::int32_t newShownBoost = 0;
    std::int32_t bufferSeconds = 4;
    std::int32_t remainingSeconds = 0;

    void CheckForBoosters();
    void ShowNext();
    void FromAnimationAboutToSwitch();
    void OnAnimationEvent(std::string_view function) override;

    // The boost's icon on a sprite: the supplies icon of a supply slot's stack (hero equipment
    // atlas), else the sprite named after the booster (game atlas).
    static void SetBoostIcon(engine::widgets::Sprite& sprite, const Booster& booster);
    // The supply slot a booster name stands for: 1 for "suppliesSlot1", 2 for "suppliesSlot2",
    // 0 for any other name.
    static std::int32_t SupplySlotOf(std::string_view boosterName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTimeLeft();
};

}  // namespace zolt
