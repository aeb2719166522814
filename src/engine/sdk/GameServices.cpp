/*
 * Keeps one mutex-guarded record of sign-in state, scripted results and past calls, and answers
 * requests from it. A request with a callback works in two steps: under the lock it records the
 * call, settles the answer and copies the delivery mode; with the lock released it passes the
 * callback and the settled values to one helper that picks the thread. A callback can therefore
 * call this class again without deadlock, and a script changed after a request doesn't alter the
 * answer already on its way.
 */
#include "engine/sdk/GameServices.h"

#include "engine/App.h"

#include <deque>
#include <mutex>
#include <utility>

namespace zolt::engine::sdk {

namespace {

// Every member is read and written with `m` held. While `authenticated` is false, `lastAuthCode`
// is empty: each place that drops the flag also empties the code, so GetServerAuthCode needs no
// sign-in check.
struct Sdk {
    std::mutex m;
    GameServices::Delivery delivery = GameServices::Delivery::OtherThread;
    bool authenticated = false;
    // Taken from the front, one per Authenticate; an empty queue means success. After scripting
    // false alone, the first sign-in fails and the second succeeds.
    std::deque<bool> signIns;
    std::string userId{GameServices::kDefaultUserId};
    std::string displayName{GameServices::kDefaultDisplayName};
    std::deque<std::string> authCodes;
    std::string lastAuthCode;
    int statsStatus = GameServices::kStatsSuccess;
    GameServices::PlayerStats stats;
    std::vector<GameServices::Call> calls;
};

Sdk& TheSdk() {
    static Sdk sdk;
    return sdk;
}

// The caller must already hold `s.m`; the mutex isn't recursive, so locking it again here would
// deadlock.
void Record(Sdk& s, std::string method, std::string argument = {}) {
    s.calls.push_back({std::move(method), std::move(argument)});
}

// Call with `s.m` held, since this consumes the queue. With "a" and "b" scripted, a sign-in gets
// "a", the next request for another code gets "b", and later ones get the default.
std::string NextAuthCode(Sdk& s) {
    if (s.authCodes.empty()) return std::string(GameServices::kDefaultAuthCode);
    std::string code = std::move(s.authCodes.front());
    s.authCodes.pop_front();
    return code;
}

// Off the caller's thread, as the platform answers; inline without an App or when asked.
void Deliver(GameServices::Delivery delivery, std::function<void()> answer) {
    // `answer` is passed without a move because it is still needed below: when the pool doesn't
    // take it, it runs here instead, so the callback isn't lost.
    if (delivery == GameServices::Delivery::OtherThread && App::TryCurrent() &&
        App::PostToPool(answer))
        return;
    answer();
}

}  // namespace

void GameServices::Configure(bool requestServerAuthCode, bool forceRefresh) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    // A forced refresh counts only together with the auth code: (false, true) records an empty
    // argument, the same as (false, false).
    Record(s, "Configure",
           requestServerAuthCode ? (forceRefresh ? "authCode,forceRefresh" : "authCode") : "");
}

void GameServices::Initialize() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "Initialize");
}

void GameServices::Activate() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "Activate");
}

// The new state is stored before the callback is delivered, so a callback that got true can read
// the user id and the auth code straight away.
void GameServices::Authenticate(std::function<void(bool success)> callback) {
    Sdk& s = TheSdk();
    bool success = true;
    Delivery delivery;
    {
        std::lock_guard lock(s.m);
        Record(s, "Authenticate");
        if (!s.signIns.empty()) {
            success = s.signIns.front();
            s.signIns.pop_front();
        }
        // A failed attempt also signs out a user who was signed in before.
        s.authenticated = success;
        // Only a successful sign-in uses up a scripted code; after a failure the queue is left as
        // it was for the next attempt.
        s.lastAuthCode = success ? NextAuthCode(s) : std::string();
        delivery = s.delivery;
    }
    Deliver(delivery, [callback = std::move(callback), success] {
        if (callback) callback(success);
    });
}

bool GameServices::IsAuthenticated() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.authenticated;
}

std::string GameServices::UserId() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.authenticated ? s.userId : std::string();
}

std::string GameServices::UserDisplayName() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.authenticated ? s.displayName : std::string();
}

std::string GameServices::GetServerAuthCode() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.lastAuthCode;
}

// The code goes only to the callback. `lastAuthCode` stays as it is, so GetServerAuthCode still
// returns the one from the last sign-in. While signed out the callback gets an empty string and no
// scripted code is used up.
void GameServices::GetAnotherServerAuthCode(bool /*reAuthenticate*/,
                                            std::function<void(std::string code)> callback) {
    Sdk& s = TheSdk();
    std::string code;
    Delivery delivery;
    {
        std::lock_guard lock(s.m);
        Record(s, "GetAnotherServerAuthCode");
        code = s.authenticated ? NextAuthCode(s) : std::string();
        delivery = s.delivery;
    }
    // The lambda is mutable so that the captured code can be moved into the callback rather than
    // copied; it is therefore good for one run only.
    Deliver(delivery, [callback = std::move(callback), code = std::move(code)]() mutable {
        if (callback) callback(std::move(code));
    });
}

void GameServices::LoadPlayerStats(std::function<void(int, const PlayerStats&)> callback) {
    Sdk& s = TheSdk();
    int status;
    PlayerStats stats;
    Delivery delivery;
    {
        std::lock_guard lock(s.m);
        Record(s, "LoadPlayerStats");
        // While signed out the scripted result is ignored: the status is 1, a failure, and every
        // statistic is absent.
        status = s.authenticated ? s.statsStatus : 1;
        stats = s.authenticated ? s.stats : PlayerStats{};
        delivery = s.delivery;
    }
    // `stats` is captured by value, so the reference the callback receives is valid only during
    // the call; a callback that needs it longer must copy it.
    Deliver(delivery, [callback = std::move(callback), status, stats] {
        if (callback) callback(status, stats);
    });
}

void GameServices::ReportProgress(std::string_view achievementId, double percent,
                                  std::function<void(bool)> callback) {
    Sdk& s = TheSdk();
    bool done;
    Delivery delivery;
    {
        std::lock_guard lock(s.m);
        // The cast cuts off the fraction: 99.9 for "id" is recorded as "id 99".
        Record(s, "ReportProgress",
               std::string(achievementId) + " " + std::to_string(static_cast<int>(percent)));
        // Success means just that a user is signed in; neither the id nor the percentage is
        // checked.
        done = s.authenticated;
        delivery = s.delivery;
    }
    Deliver(delivery, [callback = std::move(callback), done] {
        if (callback) callback(done);
    });
}

void GameServices::ReportScore(std::uint64_t score, std::string_view leaderboardId,
                               std::function<void(bool)> callback) {
    Sdk& s = TheSdk();
    bool done;
    Delivery delivery;
    {
        std::lock_guard lock(s.m);
        Record(s, "ReportScore", std::string(leaderboardId) + " " + std::to_string(score));
        done = s.authenticated;
        delivery = s.delivery;
    }
    Deliver(delivery, [callback = std::move(callback), done] {
        if (callback) callback(done);
    });
}

void GameServices::ShowLeaderboardUI() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "ShowLeaderboardUI");
}

void GameServices::ShowAchievementsUI() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "ShowAchievementsUI");
}

// Scripted sign-ins, codes, user and statistics survive a sign-out, so a following Authenticate
// carries on from where the queues stand.
void GameServices::SignOut() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    Record(s, "SignOut");
    s.authenticated = false;
    s.lastAuthCode.clear();
}

void GameServices::SetDelivery(Delivery delivery) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.delivery = delivery;
}

void GameServices::ScriptSignIn(bool success) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.signIns.push_back(success);
}

// Takes effect at once, even for a user already signed in: the next UserId call returns the new
// id.
void GameServices::ScriptUser(std::string userId, std::string displayName) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.userId = std::move(userId);
    s.displayName = std::move(displayName);
}

// Replaces the whole queue, dropping unused codes from an earlier script, whereas ScriptSignIn
// appends to its queue.
void GameServices::ScriptAuthCodes(std::vector<std::string> codes) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.authCodes.assign(codes.begin(), codes.end());
}

void GameServices::ScriptStats(int status, PlayerStats stats) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.statsStatus = status;
    s.stats = stats;
}

// Has the same effect on the state as SignOut but records no call, so CountCalls("SignOut")
// doesn't change.
void GameServices::SignOutFromOutside() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.authenticated = false;
    s.lastAuthCode.clear();
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// recording.
std::vector<GameServices::Call> GameServices::Calls() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    return s.calls;
}

int GameServices::CountCalls(std::string_view method) {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    int count = 0;
    // The comparison yields 0 or 1 and is added as such; names must match exactly, including case.
    for (const auto& call : s.calls) count += call.method == method;
    return count;
}

void GameServices::ClearCalls() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.calls.clear();
}

// Restores the initial values of `Sdk` field by field, because its mutex makes the struct
// unassignable; a new field has to be added here as well. Answers already handed to the pool still
// arrive, with the values they captured.
void GameServices::Reset() {
    Sdk& s = TheSdk();
    std::lock_guard lock(s.m);
    s.delivery = Delivery::OtherThread;
    s.authenticated = false;
    s.signIns.clear();
    s.userId = kDefaultUserId;
    s.displayName = kDefaultDisplayName;
    s.authCodes.clear();
    s.lastAuthCode.clear();
    s.statsStatus = kStatsSuccess;
    s.stats = {};
    s.calls.clear();
}

}  // namespace zolt::engine::sdk
