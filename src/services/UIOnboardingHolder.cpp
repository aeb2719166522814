#include "services/UIOnboardingHolder.h"

#include "ui/UIHooks.h"

namespace zolt {

void UIOnboardingHolder::SetCurrentOnboarding() {
    curentOnboarding = mainOnboarding;
}

void UIOnboardingHolder::Awake() {
    engine::Ref<UIOnboardingHolder> self(this);
    UIHooks::SetOnboardingState([self] {
        if (!self) return OnboardingStep::NoHolder;
        engine::GameObject* current = self->curentOnboarding.get();
        return current && current->activeInHierarchy() ? OnboardingStep::Active
                                                       : OnboardingStep::Idle;
    });
}

void UIOnboardingHolder::OnDestroy() {
    UIHooks::SetOnboardingState(nullptr);
}

}  // namespace zolt
