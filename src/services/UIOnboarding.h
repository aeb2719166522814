// `UIOnboarding`: one onboarding tutorial of the city, the component on the tutorial's object
// beside its state machine (`fsm`), and the class-wide state that the login data and the hub read
// before any tutorial object exists: which main tutorial the server assigned, which completion
// key the running tutorial writes, and whether an onboarding was completed on this device (the
// presence of a completion key in the preferences, whatever its value). It includes no window.
//
// Showing the object marks the tutorial running (`GameManager::isOnboardingActive`) and picks the
// completion key by the object's name ("Onboarding Tutorial", "Train", "Research", or any other);
// the machine then runs its graph from the start. Hiding it puts back what the graphs may have
// switched off (the modals, the overlay and notification alphas, the scrolling of the city and
// the map, the city camera's zoom), unless the application is quitting, and makes the machine
// start over when shown again. `OnboardingCompleted` stores the running tutorial's key and tells
// the attribution service, the adviser's bubble and, for the main tutorial, the daily reward; the
// graph hides the object itself. Main thread.
#pragma once

#include "engine/Component.h"
#include "engine/Fsm.h"
#include "engine/Object.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class UIOnboarding : public engine::Component {
public:
    // The preference keys: the step counter of the main tutorial and the completion keys.
    static constexpr std::string_view kStepKey = "OnBoardingStep";
    static constexpr std::string_view kMainCompletedKey = "onboardingCompleted";
    static constexpr std::string_view kTrainCompletedKey = "onboardingTrainCompleted";
    static constexpr std::string_view kResearchCompletedKey = "onboardingResearchCompleted";
    static constexpr std::string_view kNoNameCompletedKey = "onboardingNoNameCompleted";

    // The tutorial object names that mean something.
    static constexpr std::string_view kMainTitle = "Onboarding Tutorial";
    static constexpr std::string_view kTrainTitle = "Train";
    static constexpr std::string_view kResearchTitle = "Research";

    // The login data's "onboardingType"; 1 until a login sends one, and kept across logins.
    static inline std::int32_t OnboardingType = 1;
    // The completion key of the tutorial shown last; empty while none was shown.
    static inline std::string onboardingCompletedText;
    // "Train" or "Research" once such a tutorial was shown.
    static inline std::optional<std::string> TutorialType;

    // Whether the main, training or research tutorial was completed (or skipped) before. A pure
    // read of the preferences.
    static bool IsOnboardCompleted();
    // More than 100 wood, 76 iron and 100 food; more than 450 silver. For the tutorial graphs.
    static bool HasResourcesTrain();
    static bool HasResourcesResearch();

    // Completes the tutorial shown last (see above); with none shown since start-up no key is
    // stored and no attribution event sent.
    static void OnboardingCompleted();

    engine::Ref<engine::Fsm> fsm;
    std::string onboardingTitle;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
