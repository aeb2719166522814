// `FirebaseManager`: the start-scene manager (kept for the whole run, `ZOLT::Singleton`) that
// prepares the analytics-and-messaging service and keeps what it answers:
// - `Status`: the service's readiness, UnavailableOther (7) until the service answers the one
//   check made at the end of the manager's first frame; it changes once, to the answer, and
//   gates every screen view of the analytics front. No further check is made.
// - On an answer of Available (0) the manager logs that the service is ready and subscribes to
//   its push registration tokens; on any other answer it logs an error naming the status.
// - `FirebaseFinished` turns true when the first token arrives; `Token` holds the latest one
//   (empty until then). The connector login sends it. The token is a secret: never logged.
// - Destroying the manager ends its token subscription.
//
// Threads: the answer and the tokens arrive on the service's threads; `Status`, `FirebaseFinished`
// and `Token` may be read from any thread, each a single published value (`Token` is set before
// `FirebaseFinished`, so a reader that sees true also sees the token). What the service's
// threads write lives in a shared state, not in the component, so an answer or a token that
// arrives after the manager is gone lands harmlessly.
#pragma once

#include "data/ZOLT/Singleton.h"
#include "engine/Routine.h"
#include "engine/sdk/AnalyticsMessaging.h"

#include <memory>
#include <string>

namespace zolt {

class FirebaseManager : public ZOLT::Singleton<FirebaseManager> {
public:
    FirebaseManager();
    ~FirebaseManager() override;

    engine::sdk::DependencyStatus Status() const;
    bool FirebaseFinished() const;
    std::string Token() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State;

    engine::Routine CheckDependencies();

    std::shared_ptr<State> state_;
};

}  // namespace zolt
