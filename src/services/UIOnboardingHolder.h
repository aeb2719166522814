// `UIOnboardingHolder`: the holder of the onboarding tutorials and quest guides of the game
// scene (the hub's `uiScripts.uiOnboardingHolder`). What the interface needs of it before the
// tutorials exist: `curentOnboarding`, the tutorial that is current, and `SetCurrentOnboarding`,
// which makes the main tutorial (`mainOnboarding`) the current one. While the current tutorial's
// object is shown the back key is ignored: the holder answers the window stack's question
// (`UIHooks::OnboardingState`) from the time it wakes until it is destroyed. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace zolt {

class UIOnboardingHolder : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainOnboarding;
    engine::Ref<engine::GameObject> curentOnboarding;

    void SetCurrentOnboarding();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zolt
