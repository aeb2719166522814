/*
 * Tracks one current tutorial and one current guide, and passes each request for a guide through
 * Pick, which refuses it or makes it current, before the guide is given its target. Ending works
 * at two levels: HideCurrent touches only what is current, while EndAll walks through the
 * tutorials and guides, clears the hub's flags and then falls back on HideCurrent. From Awake to
 * OnDestroy a callback registered with UIHooks reports whether the current tutorial is visible.
 */
#include "services/UIOnboardingHolder.h"

#include "core/GameManager.h"
#include "engine/App.h"
#include "quests/UIQuestGuide.h"
#include "quests/UIQuestHelper.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

namespace zolt {

namespace {

// False when the hub, its windows or the map panel is missing, so building guides are not held
// back in that case.
bool MapIsActiveView() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiWindows && hub->uiWindows->kingdomView &&
           GameManager::activeView == hub->uiWindows->kingdomView.get();
}

}  // namespace

void UIOnboardingHolder::SetCurrentOnboarding() {
    curentOnboarding = onboardingTutorial;
}

UIQuestGuide* UIOnboardingHolder::Pick(UIQuestGuide* guide, bool inAnyView) {
    // A refusal returns before currentGuide is touched, so the guide already on screen stays shown
    // and current.
    if (!guide || (!inAnyView && MapIsActiveView())) return nullptr;
    // One guide at a time: the one before would point at its tile under the new one.
    if (currentGuide && currentGuide.get() != guide && currentGuide->gameObject().activeSelf())
        currentGuide->gameObject().SetActive(false);
    // The guide is recorded here but not yet pointed at anything; the caller does that with the
    // returned pointer.
    currentGuide = guide;
    return guide;
}

void UIOnboardingHolder::SetQuestGuide(std::int32_t guideType, engine::GameObject& tile,
                                       std::int32_t buildingId) {
    using Type = UIQuestGuide::GuideType;
    UIQuestGuide* guide = nullptr;
    switch (static_cast<Type>(guideType)) {
        case Type::SpeedUp: guide = speedUpGuide.get(); break;
        case Type::Upgrade: guide = upgradeGuide.get(); break;
        case Type::Build: guide = buildGuide.get(); break;
        // An unknown kind leaves before Pick, so it does not hide the running guide.
        default: return;
    }
    if (UIQuestGuide* picked = Pick(guide, false)) picked->Set(tile, buildingId);
}

void UIOnboardingHolder::SetQuestGuide(std::int32_t, engine::GameObject& tile,
                                       std::string_view troopType, std::int32_t tier) {
    if (UIQuestGuide* picked = Pick(trainGuide.get(), true)) picked->Set(tile, troopType, tier);
}

void UIOnboardingHolder::SetQuestGuide(std::int32_t, engine::GameObject& tile,
                                       ResearchTypes::Type researchId) {
    if (UIQuestGuide* picked = Pick(researchGuide.get(), true)) picked->Set(tile, researchId);
}

void UIOnboardingHolder::HideCurrent() {
    // Only the visibility changes here: curentOnboarding and currentGuide keep their references
    // after the objects are hidden.
    if (curentOnboarding && curentOnboarding->activeSelf()) curentOnboarding->SetActive(false);
    if (currentGuide && currentGuide->gameObject().activeSelf())
        currentGuide->gameObject().SetActive(false);
    GameManager* hub = GameManager::Instance();
    if (UIQuestHelper* helper = hub && hub->uiScripts ? hub->uiScripts->uiQuestHelper.get() : nullptr)
        helper->HideCurrentHighlight();
}

void UIOnboardingHolder::EndAll() {
    // The current tutorial is listed besides the three named ones because it may be a different
    // object. When it is one of them, the activeSelf test skips it the second time.
    for (const engine::Ref<engine::GameObject>* tutorial :
         {&curentOnboarding, &onboardingTutorial, &train, &research})
        if (*tutorial && (*tutorial)->activeSelf()) (*tutorial)->SetActive(false);
    for (const engine::Ref<UIQuestGuide>* guide :
         {&buildGuide, &upgradeGuide, &speedUpGuide, &trainGuide, &researchGuide})
        if (*guide && (*guide)->gameObject().activeSelf()) (*guide)->gameObject().SetActive(false);
    // Cleared after the objects are switched off, so anything that runs while they are being
    // disabled still sees the flags as they were.
    GameManager::isOnboardingActive = false;
    GameManager::isGuideActive = false;
    // Covers a current guide that is not among the five above, and removes the quest helper's
    // highlight.
    HideCurrent();
}

void UIOnboardingHolder::CloseCurrentGuide() {
    GameManager* hub = GameManager::Instance();
    engine::GameObject* city = hub && hub->uiComponents ? hub->uiComponents->cityScrollView.get()
                                                        : nullptr;
    auto* scroll = city ? city->GetComponent<engine::widgets::ScrollView>() : nullptr;
    // Scrolling is restored even when there is no current guide to close.
    if (scroll && !scroll->enabled()) scroll->SetEnabled(true);
    if (currentGuide) currentGuide->CloseGuide();
}

void UIOnboardingHolder::Awake() {
    sceneLoadedTime = engine::App::Current().clock().time();
    // The callback holds a reference and tests it on each call, so a call that outlives the holder
    // answers NoHolder instead of reaching into a destroyed object.
    engine::Ref<UIOnboardingHolder> self(this);
    UIHooks::SetOnboardingState([self] {
        if (!self) return OnboardingStep::NoHolder;
        // The whole parent chain counts here, unlike the activeSelf tests above: a tutorial
        // switched on under a hidden parent reports Idle, and so does an empty reference.
        engine::GameObject* current = self->curentOnboarding.get();
        return current && current->activeInHierarchy() ? OnboardingStep::Active
                                                       : OnboardingStep::Idle;
    });
}

void UIOnboardingHolder::OnDestroy() {
    UIHooks::SetOnboardingState(nullptr);
}

}  // namespace zolt
