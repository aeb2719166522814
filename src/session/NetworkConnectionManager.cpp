/*
 * Moves the network state machine on reachability changes and on heartbeat ticks, and shows the
 * overlay, a popup or a reconnect attempt to match. Verified internet enters Init, which starts
 * loading and login, or reconnects when the hub already exists. The watchdog and the reconnect
 * loop are named repeating invokes that exclude each other: starting the loop stops the watchdog,
 * and a present heartbeat cancels the loop. The game's session is reached through one static
 * SessionLink, whose functions are tested before use.
 */
#include "session/NetworkConnectionManager.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/sdk/NativePopup.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"

#include <string>
#include <utility>

namespace zolt {
namespace {

// These names are the keys by which the repeating invokes are started, queried and cancelled, so
// each must stay the same in all those calls.
constexpr const char* kHeartbeatInvoke = "CheckServerHeartbeat";
constexpr const char* kReconnectInvoke = "TryToReconnect";

// One link serves the whole process and is made on first use, so it can be set before a manager
// exists.
SessionLink& LinkSlot() {
    static SessionLink link;
    return link;
}

}  // namespace

const char* ToString(GameStates state) {
    switch (state) {
        case GameStates::Init: return "Init";
        case GameStates::WaitingForNetwork: return "WaitingForNetwork";
        case GameStates::NoInternet: return "NoInternet";
        case GameStates::Connected: return "Connected";
        case GameStates::NoHeartbeat: return "NoHeartbeat";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

void NetworkConnectionManager::SetSessionLink(SessionLink link) { LinkSlot() = std::move(link); }
const SessionLink& NetworkConnectionManager::Link() { return LinkSlot(); }

// The base Awake may destroy this object, so a Ref is taken first and tested before any member is
// touched. Only the registered instance goes on to configure states and listeners.
void NetworkConnectionManager::Awake() {
    engine::Ref<NetworkConnectionManager> self(this);
    ZOLT::Singleton<NetworkConnectionManager>::Awake();
    if (!self || !IsRegistered()) return;

    GameState.Configure(GameStates::Init, [this] { Init_Enter(); });
    GameState.Configure(GameStates::WaitingForNetwork, [this] { WaitingForNetwork_Enter(); });
    GameState.Configure(GameStates::NoInternet, [this] { NoInternet_Enter(); });
    GameState.Configure(GameStates::Connected, [this] { Connected_Enter(); });
    GameState.Configure(GameStates::NoHeartbeat, [this] { NoHeartbeat_Enter(); });

    if (warningOverlay) warningOverlay->SetActive(false);
    ListenToVerifier();
    // Brings the property level with a kick recorded in kicked_ before this object woke.
    hasBeenServerKicked.Set(kicked_.load());
    kickedSubscription_ = hasBeenServerKicked.Subscribe(
        engine::Scheduler::MainThread, [this](const bool& kicked) { HandleServerDisconnect(kicked); });
    // Looks the manager up on each call instead of capturing this, so the check stays usable after
    // the manager is gone and then answers false.
    UIHooks::SetConnectionProblemOverlayCheck([] {
        auto* manager = NetworkConnectionManager::Instance();
        return manager && manager->IsConnectionProblemOverlayVisible();
    });
}

// heartbeatCheckerStarted_ stays set here, so a later StopCheckServerHeartbeat still clears the
// heartbeat presence.
void NetworkConnectionManager::OnDisable() {
    // The watchdog stops with the object; a later StartHeartbeatCheck starts it again.
    CancelInvoke(kHeartbeatInvoke);
}

void NetworkConnectionManager::OnDestroy() {
    StopListeningToVerifier();
    kickedSubscription_.Unsubscribe();
}

// A listener id of 0 means not listening, which makes repeated calls harmless. The verifier is
// remembered separately so that removal goes to the one that was registered with, even if
// internetReachabilityVerifier has been changed since.
void NetworkConnectionManager::ListenToVerifier() {
    if (!internetReachabilityVerifier || verifierListener_ != 0) return;
    listenedVerifier_ = internetReachabilityVerifier;
    verifierListener_ = internetReachabilityVerifier->AddStatusChanged(
        [this](engine::ReachabilityStatus status) { OnNetworkStatusChange(status); });
}

void NetworkConnectionManager::StopListeningToVerifier() {
    if (auto* verifier = listenedVerifier_.get(); verifier && verifierListener_ != 0)
        verifier->RemoveStatusChanged(verifierListener_);
    // Cleared even when the verifier no longer exists; otherwise ListenToVerifier would take the
    // old id for a live registration and do nothing.
    verifierListener_ = 0;
}

bool NetworkConnectionManager::HasInternetConnection() const {
    return internetReachabilityVerifier &&
           internetReachabilityVerifier->status() == engine::ReachabilityStatus::NetVerified;
}

bool NetworkConnectionManager::IsConnectionProblemOverlayVisible() const {
    return warningOverlay && warningOverlay->activeSelf();
}

bool NetworkConnectionManager::IsReconnecting() const { return IsInvoking(kReconnectInvoke); }
bool NetworkConnectionManager::IsHeartbeatCheckRunning() const {
    return IsInvoking(kHeartbeatInvoke);
}

// A hubExists function in the link decides alone; the search for a GameManager is only the
// fallback.
bool NetworkConnectionManager::HubExists() const {
    if (Link().hubExists) return Link().hubExists();
    return engine::Component::FindObjectOfType<GameManager>() != nullptr;
}

void NetworkConnectionManager::OnNetworkStatusChange(engine::ReachabilityStatus status) {
    using S = engine::ReachabilityStatus;
    switch (status) {
        case S::PendingVerification: GameState.ChangeState(GameStates::WaitingForNetwork); break;
        // Verified internet does not show that the server answers, so this leads to Init;
        // Connected is left to the heartbeat tick.
        case S::NetVerified: GameState.ChangeState(GameStates::Init); break;
        case S::Offline:
        case S::Error:
        case S::Mismatch: GameState.ChangeState(GameStates::NoInternet); break;
    }
}

void NetworkConnectionManager::Init_Enter() {
    engine::Log::Info("Network state: Init");
    ShowOverlay(false);
    if (HubExists()) {
        TryToReconnect();
        return;
    }
    if (Link().startGameLoading)
        Link().startGameLoading();
    else
        engine::Log::Warning("NetworkConnectionManager: no game loading to start");
    if (Link().initGame)
        Link().initGame();
    else
        engine::Log::Warning("NetworkConnectionManager: no session to log in with");
}

void NetworkConnectionManager::WaitingForNetwork_Enter() {
    engine::Log::Info("Network state: WaitingForNetwork");
    ShowOverlay(false);
}

void NetworkConnectionManager::NoInternet_Enter() {
    engine::Log::Info("Network state: NoInternet");
    // Stopped first, because a further tick would move the state on to Connected or NoHeartbeat
    // while the device is offline.
    StopCheckServerHeartbeat();
    if (HubExists())
        ShowOverlay(true);
    else
        ShowConnectionErrorPopup();
}

void NetworkConnectionManager::Connected_Enter() {
    engine::Log::Info("Network state: Connected");
    ShowOverlay(false);
}

// Usually entered from within a heartbeat tick. TryToReconnect then stops the watchdog that made
// the call, unless the internet is not verified, in which case the watchdog goes on ticking.
void NetworkConnectionManager::NoHeartbeat_Enter() {
    engine::Log::Info("Network state: NoHeartbeat");
    ShowOverlay(true);
    TryToReconnect();
    MetricsManager::LogEvent(std::string(MetricsEvents::kNoHeartbeatState));
}

void NetworkConnectionManager::ShowOverlay(bool show) {
    if (warningOverlay) warningOverlay->SetActive(show);
}

void NetworkConnectionManager::StartHeartbeatCheck() {
    if (!gameObject().activeInHierarchy()) {
        engine::Log::Warning("NetworkConnectionManager: the watchdog cannot run while inactive");
        return;
    }
    CancelInvoke(kHeartbeatInvoke);
    // Set before the first tick, because StopCheckServerHeartbeat does nothing while it is false.
    // A first tick without a heartbeat can enter NoHeartbeat, start reconnecting and clear the
    // flag again; the check after the tick then keeps the repeat from being scheduled.
    heartbeatCheckerStarted_ = true;
    engine::Ref<NetworkConnectionManager> self(this);
    HeartbeatTick();  // the first tick comes at once
    if (!self || !heartbeatCheckerStarted_) return;  // the tick stopped it
    InvokeRepeating(kHeartbeatInvoke, [this] { HeartbeatTick(); }, kHeartbeatCheckInterval,
                    kHeartbeatCheckInterval);
}

void NetworkConnectionManager::StopCheckServerHeartbeat() {
    // When the watchdog is not running, the heartbeat presence is left as it was; a caller that
    // needs it cleared does so itself, as HandleServerDisconnect does.
    if (!heartbeatCheckerStarted_) return;
    heartbeatCheckerStarted_ = false;
    SetHeartbeatPresence(false);
    CancelInvoke(kHeartbeatInvoke);
}

void NetworkConnectionManager::HeartbeatTick() {
    GameState.ChangeState(CheckForServerHeartbeat() ? GameStates::Connected
                                                    : GameStates::NoHeartbeat);
}

bool NetworkConnectionManager::CheckForServerHeartbeat() {
    std::optional<std::int64_t> since;
    if (Link().millisecondsSinceHeartbeat) since = Link().millisecondsSinceHeartbeat();
    // No recorded heartbeat counts as absent, and the limit itself is already too late: with a
    // RequestTimeout of 10, an age of 9,999 ms is present and 10,000 ms is not. The cast widens
    // the value before the multiplication.
    const bool present =
        since.has_value() && *since < static_cast<std::int64_t>(RequestTimeout) * 1000;
    SetHeartbeatPresence(present);
    return present;
}

void NetworkConnectionManager::SetHeartbeatPresence(bool present) {
    heartbeatPresence_ = present;
    if (present) CancelInvoke(kReconnectInvoke);  // heartbeats are back: the loop ends
}

void NetworkConnectionManager::TryToReconnect() {
    if (!HasInternetConnection()) return;
    if (IsInvoking(kReconnectInvoke)) return;  // one loop at a time
    // Besides ending the watchdog this clears its last heartbeat presence; a leftover true would
    // make the first ReconnectTick cancel the loop.
    StopCheckServerHeartbeat();
    // Scheduled before the direct tick, so that a tick which finds a heartbeat has an invoke to
    // cancel.
    InvokeRepeating(kReconnectInvoke, [this] { ReconnectTick(); }, kReconnectInterval,
                    kReconnectInterval);
    ReconnectTick();  // the first tick comes at once
}

void NetworkConnectionManager::LoginRoadEnded() {
    if (!HubExists()) return;
    engine::Log::Warning("The login gave up its retries; the reconnect loop takes over");
    // Entering NoHeartbeat shows the overlay and starts the loop. When that is already the state,
    // the same two steps are done directly below, without logging the state's metric again.
    if (CurrentState() != GameStates::NoHeartbeat) {
        GameState.ChangeState(GameStates::NoHeartbeat);
        return;
    }
    ShowOverlay(true);
    TryToReconnect();
}

void NetworkConnectionManager::ReconnectTick() {
    if (heartbeatPresence_) {
        CancelInvoke(kReconnectInvoke);
        return;
    }
    engine::Log::Info("TRY_TO_RECONNECT");
    MetricsManager::LogEvent(std::string(MetricsEvents::kTryToReconnect));
    // The hub is looked up on every tick, since it may have gone after the loop began; the attempt
    // is logged either way.
    if (HubExists()) UIHooks::InitGame();
}

void NetworkConnectionManager::SetHasBeenServerKicked(bool kicked) {
    // The atomic exchange lets just one of several simultaneous callers with the same value
    // through: of two calls with true, the second gets true back and returns.
    if (kicked_.exchange(kicked) == kicked) return;  // not a change
    hasBeenServerKicked.Set(kicked);
}

// Runs for both values of the flag. The presence is cleared separately because
// StopCheckServerHeartbeat returns early when the watchdog is not running.
void NetworkConnectionManager::HandleServerDisconnect(bool isKicked) {
    StopCheckServerHeartbeat();
    SetHeartbeatPresence(false);
    if (!isKicked) return;
    engine::Ref<NetworkConnectionManager> self(this);
    engine::sdk::NativePopup::Show(ScriptLocalization::LostConnection(),
                                   ScriptLocalization::ReconnectPopupMessage(),
                                   ScriptLocalization::Reconnect(), [self] {
                                       if (self) self->TryToReconnect();
                                   });
    MetricsManager::LogEvent(std::string(MetricsEvents::kShowServerKickedPopup));
    // Resets the flag so that the next kick counts as a change again. The notification this causes
    // ends at the isKicked test above and shows no second popup.
    SetHasBeenServerKicked(false);
}

// Status changes are ignored while the popup is open, so the state machine stays put until the
// player answers.
void NetworkConnectionManager::ShowConnectionErrorPopup() {
    StopListeningToVerifier();
    engine::Ref<NetworkConnectionManager> self(this);
    engine::sdk::NativePopup::Show(ScriptLocalization::NoInternetConnectionTitle(),
                                   ScriptLocalization::NoInternetConnectionDescription(),
                                   ScriptLocalization::TryAgain(), [self] {
                                       if (!self) return;
                                       // Listening resumes before the new verification is forced,
                                       // so that its result is heard.
                                       self->ListenToVerifier();
                                       if (self->internetReachabilityVerifier)
                                           self->internetReachabilityVerifier
                                               ->ForceReverification();
                                   });
}

}  // namespace zolt
