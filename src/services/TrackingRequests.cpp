// The tracking requests to the game server's own tracking handler: nothing reads their replies.
#include "session/RequestManager.h"
#include "session/Response.h"

#include <string>
#include <utility>

namespace zolt {

// The reply goes into a `Response` local to this routine, so the routine awaits `Send` itself.
// Returning `Send`'s routine, as the functions below do, would leave it with a reference to a
// local already gone.
engine::Routine RequestManager::LogTapSearchMapResources(std::int32_t type, std::int32_t level,
                                                         std::int32_t hasResults) {
    engine::Json body = engine::Json::Object();
    // These three values go out as JSON numbers, unlike the onboarding and tutorial bodies below,
    // which send their numbers as text.
    body.Set("searchType", engine::Json::Number(type));
    body.Set("searchLevel", engine::Json::Number(level));
    body.Set("searchResults", engine::Json::Number(hasResults));
    Response response;
    co_await Send("city.trackingHandler.tapSearchMapResources", std::move(body), response);
}

// All three values travel as strings, and the switch is capitalised: step 3 of type 1, not
// skipped, gives onboardingType "1", onboardingStep "3", skip "False".
engine::Json RequestManager::OnboardingStepBody(std::int32_t onboardingStep,
                                                std::int32_t onboardingType, bool skip) {
    engine::Json body = engine::Json::Object();
    body.Set("onboardingType", engine::Json::String(std::to_string(onboardingType)));
    body.Set("onboardingStep", engine::Json::String(std::to_string(onboardingStep)));
    body.Set("skip", engine::Json::String(skip ? "True" : "False"));
    return body;
}

// The "type" key is present in every body. Without a type it holds JSON null, while an empty
// string stays an empty string: step 4 without a type gives type null, step "4".
engine::Json RequestManager::TutorialStepBody(std::int32_t onboardingStep,
                                              std::optional<std::string> onboardingType) {
    engine::Json body = engine::Json::Object();
    body.Set("type", onboardingType ? engine::Json::String(std::move(*onboardingType))
                                    : engine::Json::Null());
    body.Set("step", engine::Json::String(std::to_string(onboardingStep)));
    return body;
}

// This is a plain function that hands back `Send`'s routine, so the body is built at the call.
// `response` is passed on by reference and must outlive the routine.
engine::Routine RequestManager::LogOnboardingStep(Response& response, std::int32_t onboardingStep,
                                                  std::int32_t onboardingType, bool skip) {
    return Send("city.trackingHandler.onboarding",
                OnboardingStepBody(onboardingStep, onboardingType, skip), response);
}

engine::Routine RequestManager::LogTutorialStep(Response& response, std::int32_t onboardingStep,
                                                std::optional<std::string> onboardingType) {
    return Send("city.trackingHandler.tutorial",
                TutorialStepBody(onboardingStep, std::move(onboardingType)), response);
}

// The caller's body is sent as it stands, with no key added. `LogMoreDetailsStorePack` posts to
// the same handler, so there the body's keys are what tells the two requests apart.
engine::Routine RequestManager::LogEnterStore(Response& response, engine::Json body) {
    return Send("city.trackingHandler.store", std::move(body), response);
}

engine::Routine RequestManager::LogMoreDetailsStorePack(Response& response,
                                                        std::string externalId) {
    engine::Json body = engine::Json::Object();
    body.Set("externalId", engine::Json::String(std::move(externalId)));
    return Send("city.trackingHandler.store", std::move(body), response);
}

// `answer` goes under "rated" as given; the accepted words are not listed or tested here.
engine::Routine RequestManager::TrackRateMyApp(Response& response, std::string answer) {
    engine::Json body = engine::Json::Object();
    body.Set("rated", engine::Json::String(std::move(answer)));
    return Send("city.trackingHandler.rateMyApp", std::move(body), response);
}

}  // namespace zolt
