/*
 * Counts quick presses frame by frame and ends the tutorials at the third. The closing part is
 * static and uses no state of the counter, so it works equally when called from a control. Each
 * object on the way from the hub to the tutorials and the list is tested, so a missing one skips
 * only its own part.
 */
#include "services/SkipOnboarding.h"

#include "city/UIConstructBuilding.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/widgets/ScrollView.h"
#include "services/UIOnboarding.h"
#include "services/UIOnboardingHolder.h"
#include "ui/UIScripts.h"

namespace zolt {

void SkipOnboarding::Update() {
    const double now = engine::App::Current().clock().time();
    if (engine::Input::GetMouseButtonDown(0)) {
        lastTapTime = now;
        if (++clickCount >= 3) {
            // Cleared before closing, so the next press starts a new series.
            clickCount = 0;
            CloseOnboarding();
        }
    }
    // Runs after the press is handled, which has just set `lastTapTime` to `now`, so a fresh press
    // is never wiped. With 0.5 seconds, presses at 10.0, 10.4 and 10.8 close the tutorials; after
    // a lone press at 10.0, a frame at 10.6 resets the count.
    if (now - lastTapTime > tapSpeed && clickCount <= 2) clickCount = 0;
}

void SkipOnboarding::CloseOnboarding() {
    GameManager* hub = GameManager::Instance();
    UIScripts* scripts = hub ? hub->uiScripts : nullptr;
    if (UIOnboardingHolder* holder = scripts ? scripts->uiOnboardingHolder.get() : nullptr) {
        for (engine::GameObject* tutorial : {holder->curentOnboarding.get(), holder->train.get(),
                                             holder->research.get()})
            if (tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
    }
    if (GameManager::isShuttingDown) return;
    UIOnboarding::OnboardingCompleted();
    // Comes after the completion, so the report carries the onboarding type as it stands then.
    TrackSkipOnboarding();
    UIConstructBuilding* construct = scripts ? scripts->uiConstructBuilding.get() : nullptr;
    // A step such as `SetScrollViewState` can switch scrolling off, and a skipped tutorial may
    // never reach the step that restores it.
    if (engine::widgets::ScrollView* list = construct ? construct->scrollView.get() : nullptr)
        list->SetEnabled(true);
}

void SkipOnboarding::TrackSkipOnboarding() {
    if (GameManager* hub = GameManager::Instance())
        hub->LogOnboardingStep(stepNumber, UIOnboarding::OnboardingType, true);
}

}  // namespace zolt
