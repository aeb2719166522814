/*
 * Enabling a tutorial object turns its name into a completion key held in a class-wide string, and
 * OnboardingCompleted later reads that string, so a completion is credited to the tutorial enabled
 * last. Disabling restores the interface and arms the state machine for a fresh run, whether or
 * not the tutorial was completed. The resource checks are independent of this and only read the
 * game's current amounts.
 */
#include "services/UIOnboarding.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"
#include "quests/UIRecommendedQuest.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "ui/UIComponents.h"
#include "ui/UIScripts.h"

namespace zolt {

namespace {

// The comparison is strict, and a resource that is not found counts as not enough: for a limit of
// 100, an amount of 100 fails and 101 passes.
bool MoreThan(std::int32_t type, std::uint64_t amount) {
    const auto resource = Game::Instance().getResource(type);
    return resource && resource->Amount() > amount;
}

void SetAlpha(engine::GameObject* object) {
    if (!object) return;
    if (auto* widget = object->GetComponent<engine::widgets::AnchoredRect>()) widget->SetAlpha(1);
}

// Scrolling on, the centring on a child off.
void FreeScrolling(engine::GameObject* object) {
    if (!object) return;
    if (auto* scroll = object->GetComponent<engine::widgets::ScrollView>()) scroll->SetEnabled(true);
    if (auto* centre = object->GetComponent<engine::widgets::CenterOnChild>())
        centre->SetEnabled(false);
}

// What the graphs may have switched off while they ran.
void PutBackTheInterface() {
    GameManager* hub = GameManager::Instance();
    // Each part below is tested on its own, so a scene that lacks one of them still gets the
    // others restored.
    if (!hub || !hub->uiComponents) return;
    UIComponents& c = *hub->uiComponents;
    if (c.uiModalHolder) c.uiModalHolder->SetActive(true);
    SetAlpha(c.overlayHolder.get());
    SetAlpha(c.notificationHolder.get());
    FreeScrolling(c.cityScrollView.get());
    FreeScrolling(c.kindomScrollView.get());
    if (c.cityCamera)
        if (auto* camera = c.cityCamera->GetComponent<engine::Camera>()) camera->orthographicSize = 1;
}

}  // namespace

bool UIOnboarding::IsOnboardCompleted() {
    using engine::Preferences;
    // The key for tutorials of any other name is not consulted, so completing one of those leaves
    // this false.
    return Preferences::HasKey(kMainCompletedKey) || Preferences::HasKey(kTrainCompletedKey) ||
           Preferences::HasKey(kResearchCompletedKey);
}

void UIOnboarding::OnboardingCompleted() {
    // A copy, so the comparison with the main key below still holds for this tutorial even if a
    // call in between changes the class-wide string.
    const std::string key = onboardingCompletedText;
    if (!key.empty()) {
        engine::Preferences::SetInt(key, 1);
        engine::Preferences::Save();
        AppsFlyerManager::TrackOnboardingCompleted(key);
    }
    GameManager* hub = GameManager::Instance();
    if (UIRecommendedQuest* adviser =
            hub && hub->uiScripts ? hub->uiScripts->uiRecommendedQuestAdviser.get() : nullptr)
        adviser->HighlightQuest();
    // Cleared after the adviser's highlight and before the daily reward, so the highlight runs
    // with the flag as it was and the reward modal opens with the onboarding already marked as
    // over.
    GameManager::isOnboardingActive = false;
    if (key == kMainCompletedKey) {
        MetricsManager::LogEvent(std::string(MetricsEvents::kOnboardingCompleted));
        if (hub) hub->ShowDailyRewardModal();
    }
}

void UIOnboarding::OnEnable() {
    MetricsManager::LogEvent(std::string(MetricsEvents::kStartShowOnboarding));
    GameManager::isOnboardingActive = true;
    onboardingTitle = gameObject().name();
    if (onboardingTitle == kMainTitle) {
        onboardingCompletedText = kMainCompletedKey;
        // Written only when absent, so showing the main tutorial again keeps the step already
        // stored.
        if (!engine::Preferences::HasKey(kStepKey)) engine::Preferences::SetInt(kStepKey, 0);
    } else if (onboardingTitle == kTrainTitle) {
        onboardingCompletedText = kTrainCompletedKey;
        // Only the training and research branches write this; showing the main tutorial afterwards
        // leaves the earlier value in place.
        TutorialType = std::string(kTrainTitle);
    } else if (onboardingTitle == kResearchTitle) {
        onboardingCompletedText = kResearchCompletedKey;
        TutorialType = std::string(kResearchTitle);
    } else {
        onboardingCompletedText = kNoNameCompletedKey;
    }
}

void UIOnboarding::OnDisable() {
    MetricsManager::LogEvent(std::string(MetricsEvents::kEndShowOnboarding));
    // While the application shuts down, the interface objects are left alone.
    if (!GameManager::isShuttingDown) PutBackTheInterface();
    if (fsm) fsm->RestartOnNextEnable();
}

bool UIOnboarding::HasResourcesTrain() {
    // All three amounts are needed together: 101, 77 and 101 are the smallest that pass.
    return MoreThan(2, 100) && MoreThan(3, 76) && MoreThan(4, 100);
}

bool UIOnboarding::HasResourcesResearch() {
    return MoreThan(5, 450);
}

}  // namespace zolt
