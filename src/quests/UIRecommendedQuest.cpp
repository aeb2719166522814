/*
 * Runs the adviser's portrait and speech bubble as a chain: `Start` waits for the user, picks the
 * portrait, pops it, and the end of that sequence starts the bubble. `HighlightQuest` starts the
 * longer bubble run directly. The arrow is separate and is switched through the hook or by a quest
 * guide.
 */
#include "quests/UIRecommendedQuest.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

namespace {

using engine::Ease;
using engine::Tweens;
namespace w = engine::widgets;

constexpr float kAdvisorPause = 3.0f;
constexpr float kBubbleFade = 0.5f;
constexpr float kBubbleScale = 0.3f;
// Seconds for each tilt step, not an angle.
constexpr float kTilt = 0.1f;
constexpr float kBubblePause = 5.0f;
constexpr int kOpeningPasses = 2;
constexpr int kHighlightPasses = 50;

// Fades from the current alpha; a bubble without a widget is left as it is.
void FadeIn(engine::GameObject& bubble) {
    if (auto* look = bubble.GetComponent<w::Widget>()) Tweens::AlphaTo(*look, 1, kBubbleFade);
}

}  // namespace

void UIRecommendedQuest::Start() {
    StartRoutine(WaitForUser());
}

// Checks once per frame, since the portrait depends on the user's side.
engine::Routine UIRecommendedQuest::WaitForUser() {
    while (!Game::Instance().User) co_await engine::NextFrame();
    UpdateAdviser();
    StartAdvisorAnimation();
}

void UIRecommendedQuest::UpdateAdviser() {
    const auto& user = Game::Instance().User;
    auto* button = advisor ? advisor->GetComponent<w::Button>() : nullptr;
    if (!user || !button) return;
    // Side 1 gives "1_advisor_circle".
    button->SetNormalSprite(std::to_string(static_cast<int>(user->PlayerSide())) +
                            "_advisor_circle");
}

void UIRecommendedQuest::ShowQuestArrow() {
    if (arrow) arrow->SetActive(true);
}

void UIRecommendedQuest::DeactivateArrow() {
    if (arrow) arrow->SetActive(false);
}

// The bubble starts after 3 + 0.1 + 3 × 0.2 = 3.7 seconds.
void UIRecommendedQuest::StartAdvisorAnimation() {
    if (!advisor) return;
    engine::GameObject& portrait = *advisor;
    engine::Sequence pop = Tweens::NewSequence();
    pop.SetId(kAdvisorSequence);
    pop.AppendInterval(kAdvisorPause);
    pop.Append(Tweens::ScaleTo(portrait, {0, 0, 0}, 0.1f).SetEase(Ease::Linear));
    // Overshoots, dips and settles at 1, so the portrait ends at its normal size.
    for (const float size : {1.1f, 0.8f, 1.0f})
        pop.Append(Tweens::ScaleTo(portrait, {size, size, size}, 0.2f).SetEase(Ease::InOutQuad));
    engine::Ref<UIRecommendedQuest> self(this);
    pop.OnComplete([self] {
        if (self) self->StartSpeechBubbleAnimation();
    });
    pop.Play();
}

void UIRecommendedQuest::BubblePasses(int loops, bool cubic) {
    engine::GameObject& bubble = *speechBubble;
    engine::Sequence pass = Tweens::NewSequence();
    const bool rightToLeft = engine::LocalizationManager::Instance().IsRight2Left();
    // In a right-to-left language the bubble does not tilt, and the opening pass is the pause.
    if (cubic || !rightToLeft) {
        pass.Append(Tweens::ScaleTo(bubble, {1.1f, 1.1f, 1.1f}, kBubbleScale)
                        .SetEase(cubic ? Ease::InCubic : Ease::InOutQuad));
        pass.Append(Tweens::ScaleTo(bubble, {1, 1, 1}, kBubbleScale)
                        .SetEase(cubic ? Ease::OutCubic : Ease::InOutQuad));
    }
    // The last angle is 0, so the bubble rests upright during the pause and the next pass starts
    // level.
    if (!rightToLeft)
        for (const float angle : {-1.0f, 1.0f, -1.0f, 0.0f})
            pass.Append(Tweens::LocalRotateTo(bubble, {0, 0, angle}, kTilt).SetEase(Ease::InSine));
    pass.AppendInterval(kBubblePause);
    pass.SetLoops(loops, engine::LoopType::Restart);
    pass.SetAutoKill(true);
    pass.Play();
}

void UIRecommendedQuest::StartSpeechBubbleAnimation() {
    if (!speechBubble) return;
    FadeIn(*speechBubble);
    BubblePasses(kOpeningPasses, false);
}

void UIRecommendedQuest::HighlightQuest() {
    if (!speechBubble) return;
    FadeIn(*speechBubble);
    BubblePasses(kHighlightPasses, true);
}

// The adviser is looked up on each call, so the hook can be filled before the adviser exists.
void UIRecommendedQuest::Install() {
    HubHooks::ShowRecommendedQuestArrow = [] {
        GameManager* hub = GameManager::Instance();
        UIRecommendedQuest* adviser =
            hub && hub->uiScripts ? hub->uiScripts->uiRecommendedQuestAdviser.get() : nullptr;
        if (adviser) adviser->ShowQuestArrow();
    };
}

}  // namespace zolt
