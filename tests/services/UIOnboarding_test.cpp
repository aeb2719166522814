/*
 * Checks that onboarding counts as completed through the mere presence of a stored preference.
 * Each case wipes the preferences, writes at most one key and asks again, so no key can answer for
 * another.
 */
#include "services/UIOnboarding.h"

#include "engine/Preferences.h"
#include "services/support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zolt {
namespace {

using engine::Preferences;

class OnboardingRecord : public test::ServicesTest {};

TEST_F(OnboardingRecord, CompletedWhenAnyOfTheThreeKeysExistsWhateverItsValue) {
    struct Case {
        const char* name;
        std::string_view key;  // empty: no key
        bool completed;
    };
    const Case cases[] = {
        {"no key", {}, false},
        {"main", UIOnboarding::kMainCompletedKey, true},
        {"train", UIOnboarding::kTrainCompletedKey, true},
        {"research", UIOnboarding::kResearchCompletedKey, true},
        {"no name", UIOnboarding::kNoNameCompletedKey, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        // The value 0 would read as "not done" if the lookup used values instead of presence.
        if (!c.key.empty()) Preferences::SetInt(c.key, 0);
        EXPECT_EQ(UIOnboarding::IsOnboardCompleted(), c.completed);
    }
    Preferences::DeleteAll();
    // Even a text value under the main key counts.
    Preferences::SetString(UIOnboarding::kMainCompletedKey, "no");
    EXPECT_TRUE(UIOnboarding::IsOnboardCompleted());
}

}  // namespace
}  // namespace zolt
