// `UIOnboarding`: the onboarding tutorials of the city. This is the class-wide state the login
// data sets before the onboarding windows exist: which onboarding the player gets. Main thread.
#pragma once

#include <cstdint>

namespace zolt {

class UIOnboarding {
public:
    // The login data's "onboardingType"; 0 until a login sends one, and kept across logins.
    static inline std::int32_t OnboardingType = 0;
};

}  // namespace zolt
