// `OpenOnboardingBuilding`: opens the building the running step tutorial is about: with the
// `onboardingTrain` panel shown, the window of the highest barracks; else with
// `onboardingResearch` shown, the university's; either over a cleared window stack, so that
// only the city lies under it; then finishes. With neither shown it does
// nothing and does not finish. Main thread only.
#pragma once

#include "engine/Object.h"
#include "services/TutorialAction.h"

namespace zolt {

class OpenOnboardingBuilding : public TutorialAction {
public:
    static constexpr int kBarracks = 10;
    static constexpr int kUniversity = 11;

    engine::Ref<engine::GameObject> onboardingTrain;
    engine::Ref<engine::GameObject> onboardingResearch;

protected:
    void OnEnter() override;
};

}  // namespace zolt
