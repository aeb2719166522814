/*
 * Checks the messaging service once, then subscribes to its tokens and publishes the latest one.
 * Callbacks hold the shared State rather than the component, so they stay valid after the manager
 * is destroyed. Awake starts the check, OnReadiness subscribes if the answer allows it, OnToken
 * fills the values the getters read, and Close ends the subscription.
 */
#include "services/FirebaseManager.h"

#include "engine/Log.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace zolt {

using engine::Log;
using engine::sdk::AnalyticsMessaging;
using engine::sdk::DependencyStatus;

struct FirebaseManager::State {
    std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
    std::atomic<bool> finished{false};

    mutable std::mutex tokenMutex;
    std::string token;

    // The token subscription; `closed` once the manager is gone, so a late answer subscribes no
    // more. Held while subscribing: the service may hand the first token inside that call, and
    // the token handler takes `tokenMutex` only.
    std::mutex subscriptionMutex;
    // 0 stands for no subscription.
    int subscription = 0;
    bool closed = false;

    void OnToken(const std::string& received) {
        {
            std::lock_guard lock(tokenMutex);
            token = received;
        }
        // Set after the token is written; the release here pairs with the acquire in
        // FirebaseFinished, so a reader seeing true finds the token in place.
        finished.store(true, std::memory_order_release);
    }

    static void OnReadiness(const std::shared_ptr<State>& state, DependencyStatus answer) {
        state->status.store(answer, std::memory_order_release);
        if (answer != DependencyStatus::Available) {
            Log::Error(
                "[FirebaseManager] Could not resolve all dependencies of the analytics "
                "and messaging service: {} ({})",
                engine::sdk::ToString(answer), static_cast<int>(answer));
            return;
        }
        Log::Info("[FirebaseManager] The analytics and messaging service is ready");
        std::lock_guard lock(state->subscriptionMutex);
        // Checked under the same lock Close takes: either Close ran first and nothing is
        // subscribed, or it waits and then finds the id to end.
        if (state->closed || state->subscription != 0) return;
        state->subscription = AnalyticsMessaging::SubscribeTokenReceived(
            [state](const std::string& received) { state->OnToken(received); });
    }

    // May run twice, from OnDestroy and from the destructor: the exchange leaves 0 behind, so the
    // second call unsubscribes nothing. The service is called after the lock is released.
    void Close() {
        int ending = 0;
        {
            std::lock_guard lock(subscriptionMutex);
            closed = true;
            ending = std::exchange(subscription, 0);
        }
        if (ending != 0) AnalyticsMessaging::UnsubscribeTokenReceived(ending);
    }
};

FirebaseManager::FirebaseManager() : state_(std::make_shared<State>()) {}

FirebaseManager::~FirebaseManager() {
    state_->Close();
}

void FirebaseManager::Awake() {
    ZOLT::Singleton<FirebaseManager>::Awake();
    // Without this return a duplicate would make its own check and subscription.
    if (!IsRegistered()) return;  // a second copy, on its way out
    StartRoutine(CheckDependencies());
}

void FirebaseManager::OnDestroy() {
    state_->Close();
}

engine::Routine FirebaseManager::CheckDependencies() {
    co_await engine::EndOfFrame();
    // Captures the state and not this, since the answer can come after the component is gone.
    AnalyticsMessaging::CheckAndFixDependencies(
        [state = state_](DependencyStatus answer) { State::OnReadiness(state, answer); });
}

DependencyStatus FirebaseManager::Status() const {
    return state_->status.load(std::memory_order_acquire);
}

bool FirebaseManager::FirebaseFinished() const {
    return state_->finished.load(std::memory_order_acquire);
}

std::string FirebaseManager::Token() const {
    std::lock_guard lock(state_->tokenMutex);
    return state_->token;
}

}  // namespace zolt
