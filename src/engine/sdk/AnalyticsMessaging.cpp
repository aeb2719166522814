/*
 * Keeps the scripted answers, held readiness callbacks, token subscribers and call records in one
 * mutex-guarded service. Methods that run callbacks copy or move what they need out under the
 * lock, release it, and only then call. The mutex isn't recursive, so a callback that called back
 * in under the lock would deadlock. Readiness and tokens are independent flows that share only the
 * lock and Reset.
 */
#include "engine/sdk/AnalyticsMessaging.h"

#include <map>
#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

struct Service {
    std::mutex m;
    DependencyStatus answer = DependencyStatus::Available;
    bool hold = false;
    std::vector<AnalyticsMessaging::ReadinessCallback> held;
    int checks = 0;
    std::vector<ScreenView> screens;
    std::optional<std::string> token;
    std::map<int, AnalyticsMessaging::TokenHandler> subscribers;
    int nextSubscription = 1;  // never reused, so an id from before a Reset stays unknown
};

Service& TheService() {
    static Service service;
    return service;
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

// Counts each check, held or not. A held check stores only its callback, so it's answered with the
// status scripted when AnswerReadiness runs: held under Available, then scripted as
// UnavailableMissing, it receives UnavailableMissing.
void AnalyticsMessaging::CheckAndFixDependencies(ReadinessCallback callback) {
    Service& s = TheService();
    DependencyStatus answer;
    {
        std::lock_guard lock(s.m);
        ++s.checks;
        if (s.hold) {
            s.held.push_back(std::move(callback));
            return;
        }
        answer = s.answer;
    }
    if (callback) callback(answer);
}

void AnalyticsMessaging::SetCurrentScreen(std::string_view screenName,
                                          std::string_view screenClass) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.screens.push_back({std::string(screenName), std::string(screenClass)});
}

// Registers the handler and reads the scripted token under one lock, then calls the handler before
// returning. During that first call the subscriber doesn't have its id yet.
int AnalyticsMessaging::SubscribeTokenReceived(TokenHandler handler) {
    Service& s = TheService();
    int id;
    std::optional<std::string> token;
    {
        std::lock_guard lock(s.m);
        id = s.nextSubscription++;
        // Copied, not moved, because the handler is still called below.
        s.subscribers.emplace(id, handler);
        token = s.token;
    }
    if (token && handler) handler(*token);
    return id;
}

// An unknown or already removed id is ignored. A delivery that has already taken its snapshot
// still calls the removed handler.
void AnalyticsMessaging::UnsubscribeTokenReceived(int subscription) {
    Service& s = TheService();
    AnalyticsMessaging::TokenHandler gone;  // destroyed outside the lock
    // Locals are destroyed in reverse order, so the lock, declared after the handler's holder, is
    // released first. Whatever the handler's captures run on destruction may then call back in.
    std::lock_guard lock(s.m);
    if (auto it = s.subscribers.find(subscription); it != s.subscribers.end()) {
        gone = std::move(it->second);
        s.subscribers.erase(it);
    }
}

void AnalyticsMessaging::ScriptReadiness(DependencyStatus answer) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    s.answer = answer;
}

void AnalyticsMessaging::HoldReadinessAnswers(bool hold) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    // Turning holding off leaves the checks already held waiting; they still need AnswerReadiness.
    s.hold = hold;
}

std::size_t AnalyticsMessaging::AnswerReadiness() {
    Service& s = TheService();
    std::vector<ReadinessCallback> held;
    DependencyStatus answer;
    {
        std::lock_guard lock(s.m);
        // Taking the whole list gives this round a fixed set: a callback that starts another check
        // while holding is on joins the new list and waits for the next round.
        held.swap(s.held);
        answer = s.answer;
    }
    for (auto& callback : held)
        if (callback) callback(answer);
    // Empty callbacks are skipped above but still counted.
    return held.size();
}

void AnalyticsMessaging::ScriptToken(std::optional<std::string> token) {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    // Affects later subscribers only; existing ones hear of a token through DeliverToken.
    s.token = std::move(token);
}

// Doesn't store the token, so someone subscribing later receives the scripted one, if any, and not
// this one.
std::size_t AnalyticsMessaging::DeliverToken(const std::string& token) {
    Service& s = TheService();
    std::vector<TokenHandler> handlers;
    {
        std::lock_guard lock(s.m);
        // The map is ordered by id and ids only grow, so handlers run in the order they
        // subscribed.
        for (const auto& [id, handler] : s.subscribers) handlers.push_back(handler);
    }
    for (auto& handler : handlers)
        if (handler) handler(token);
    return handlers.size();
}

int AnalyticsMessaging::ReadinessChecks() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.checks;
}

std::vector<ScreenView> AnalyticsMessaging::ScreenViews() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.screens;
}

std::size_t AnalyticsMessaging::TokenSubscribers() {
    Service& s = TheService();
    std::lock_guard lock(s.m);
    return s.subscribers.size();
}

// Callbacks and handlers are swapped into locals declared before the lock, so they're destroyed
// after it is released. Held checks are dropped unanswered, and nextSubscription keeps counting.
void AnalyticsMessaging::Reset() {
    Service& s = TheService();
    std::vector<ReadinessCallback> held;
    std::map<int, TokenHandler> subscribers;
    std::lock_guard lock(s.m);
    s.answer = DependencyStatus::Available;
    s.hold = false;
    held.swap(s.held);
    s.checks = 0;
    s.screens.clear();
    s.token.reset();
    subscribers.swap(s.subscribers);
}

}  // namespace zolt::engine::sdk
