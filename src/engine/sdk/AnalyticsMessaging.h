// `AnalyticsMessaging`: the in-process stand-in for the analytics-and-messaging service: the
// check (and repair) of its dependencies on the device, the current screen of its analytics, and
// the push registration tokens of its messaging. It records every call and is scripted by tests
// (and by the client at start-up):
// - Readiness: `CheckAndFixDependencies` answers with the scripted status (Available unless
//   scripted). The real service answers on a thread of its own choosing; here the answer comes
//   at once on the caller's thread, or, while answers are held, on the thread that calls
//   `AnswerReadiness` (a test's "service thread").
// - Tokens: `SubscribeTokenReceived` hands the scripted token (if any) to the new subscriber at
//   once, as the service does after registration; `DeliverToken` sends a new token to every
//   subscriber on the calling thread. Handlers run outside the stand-in's lock, so they may
//   call back in.
// Tokens are secrets: the stand-in keeps them for its subscribers and never logs them.
//
// Process-wide; safe from any thread (one mutex). `Reset` returns to the defaults and drops
// every subscriber and held answer.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

// The service's readiness: 0 is usable, every other value a reason why not.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The enumerator's name ("UnavailableMissing"); "Unknown" for a value outside the enumeration.
std::string_view ToString(DependencyStatus status);

struct ScreenView {
    std::string screenName;
    std::string screenClass;
};

class AnalyticsMessaging {
public:
    using ReadinessCallback = std::function<void(DependencyStatus)>;
    using TokenHandler = std::function<void(const std::string& token)>;

    // --- the service
    static void CheckAndFixDependencies(ReadinessCallback callback);
    static void SetCurrentScreen(std::string_view screenName, std::string_view screenClass);
    // Gives a subscription id (never 0) for `UnsubscribeTokenReceived`.
    static int SubscribeTokenReceived(TokenHandler handler);
    static void UnsubscribeTokenReceived(int subscription);

    // --- script
    static void ScriptReadiness(DependencyStatus answer);
    // While on, readiness checks wait for `AnswerReadiness`.
    static void HoldReadinessAnswers(bool hold);
    // Answers every held check on this thread; how many were answered.
    static std::size_t AnswerReadiness();
    // The token each new subscriber receives on subscribing; none: no token until delivered.
    static void ScriptToken(std::optional<std::string> token);
    // Sends a token to every current subscriber on this thread; how many received it.
    static std::size_t DeliverToken(const std::string& token);

    // --- records
    static int ReadinessChecks();
    static std::vector<ScreenView> ScreenViews();
    static std::size_t TokenSubscribers();

    static void Reset();
};

}  // namespace zolt::engine::sdk
