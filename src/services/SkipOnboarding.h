// `SkipOnboarding`: the skip of the tutorials by a triple tap. While its object is active, three
// presses of the primary pointer anywhere, each at most `tapSpeed` seconds (engine time) after the
// one before, end every tutorial at once (`CloseOnboarding`); a longer pause starts the count
// again. `CloseOnboarding` hides the main, training and research tutorials that are shown and,
// unless the application is quitting, completes the tutorial shown last, reports the skip with the
// number of the last onboarding step reached (`stepNumber`, which the step logs set) and lets the
// construction window's list scroll again. Main thread only.
#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace zolt {

class SkipOnboarding : public engine::Component {
public:
    static inline std::int32_t stepNumber = 0;

    double tapSpeed = 0.5;
    double lastTapTime = -10;
    int clickCount = 0;

    static void CloseOnboarding();
    // For a control bound in the scene.
    void SkipOnboardingDebug() { CloseOnboarding(); }
    // The skip report: the last step number, the onboarding type, skip "True".
    static void TrackSkipOnboarding();

protected:
    void Update() override;
};

}  // namespace zolt
