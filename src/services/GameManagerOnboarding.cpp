// The hub's onboarding step reports: background requests whose replies nothing reads, never
// retried.
#include "core/GameManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"

#include <utility>

namespace zolt {

namespace {

// The response is a local of the routine, so it stays alive while the request is suspended.
engine::Routine OnboardingStep(std::int32_t step, std::int32_t type, bool skip) {
    Response response;
    co_await RequestManager::Instance().LogOnboardingStep(response, step, type, skip);
}

// Takes the type by value: the routine can outlive its caller, so it must own the text it later
// moves into the request.
engine::Routine TutorialStep(std::int32_t step, std::optional<std::string> type) {
    Response response;
    co_await RequestManager::Instance().LogTutorialStep(response, step, std::move(type));
}

}  // namespace

// Returns without waiting for the request to complete.
void GameManager::LogOnboardingStep(std::int32_t onboardingStep, std::int32_t onboardingType,
                                    bool skip) {
    StartRoutine(OnboardingStep(onboardingStep, onboardingType, skip));
}

// An empty type is passed on as it is, not replaced by a default.
void GameManager::LogTutorialStep(std::int32_t onboardingStep,
                                  std::optional<std::string> onboardingType) {
    StartRoutine(TutorialStep(onboardingStep, std::move(onboardingType)));
}

}  // namespace zolt
