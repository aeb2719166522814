// `NetworkConnectionManager`: decides when the client may start its session and when it must start
// it again. A start-scene manager kept for the whole run (`ZOLT::Singleton`); main thread only,
// except `HasBeenServerKicked`, which the session sets from its socket threads and whose change
// reaches `HandleServerDisconnect` through the inbox.
// - It follows the reachability verifier: `PendingVerification` enters `WaitingForNetwork`,
//   `NetVerified` `Init`, `Offline` / `Error` / `Mismatch` `NoInternet`. Each state's entry
//   operation is `<State>_Enter`; asking for the current state again runs nothing.
// - `Init` in the start scene starts the game loading and the first login (through the session
//   link); with the hub present it starts the reconnect loop. `NoInternet` stops the watchdog and
//   shows the overlay in the game, the no-connection popup in the start scene.
// - The watchdog (`StartHeartbeatCheck`, the hub's call once the game has loaded) ticks at once
//   and then every 2 s: a heartbeat younger than `RequestTimeout` s enters `Connected`, silence
//   (or no client) enters `NoHeartbeat`, which shows the overlay, logs "NO_HEARTBEAT_STATE" and
//   starts the reconnect loop.
// - The reconnect loop ticks at once and every 20 s, logging "TRY_TO_RECONNECT" and asking the hub
//   to initialise the game again, until a watchdog tick finds a heartbeat. There is one loop at a
//   time: `TryToReconnect` while one runs changes nothing (each call starting its own loop would
//   overlap re-initialisations). Without internet it does nothing; the next `Init` starts one.
// - A kick report shows the native popup (LostConnection, ReconnectPopupMessage, Reconnect) once;
//   only its button starts the reconnect.
// The session owner is reached through `SessionLink` hooks, so this builds and is tested without it.
#pragma once

#include "data/ZOLT/Singleton.h"
#include "engine/ReachabilityVerifier.h"
#include "engine/ReplayValue.h"
#include "engine/StateMachine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace zolt {

namespace engine {
class GameObject;
}

enum class GameStates { Init = 0, WaitingForNetwork = 1, NoInternet = 2, Connected = 3, NoHeartbeat = 4 };

const char* ToString(GameStates state);

// What the manager needs of the session owner and of the start scene; each hook may be empty.
struct SessionLink {
    // Milliseconds since the current client's last heartbeat or data package; none when there is
    // no session manager or no current client.
    std::function<std::optional<std::int64_t>()> millisecondsSinceHeartbeat;
    // `PomeloManager.InitGame` without a login variant: the first login.
    std::function<void()> initGame;
    // `StartSceneManager.StartGameLoading`.
    std::function<void()> startGameLoading;
    // Whether the game scene's hub exists. Empty: a `GameManager` in the loaded scenes.
    std::function<bool()> hubExists;
};

class NetworkConnectionManager : public ZOLT::Singleton<NetworkConnectionManager> {
public:
    static constexpr double kHeartbeatCheckInterval = 2.0;
    static constexpr double kReconnectInterval = 20.0;

    static void SetSessionLink(SessionLink link);
    static const SessionLink& Link();

    // Scene references, set before the object wakes.
    engine::ReachabilityVerifier* internetReachabilityVerifier = nullptr;
    engine::GameObject* warningOverlay = nullptr;
    int RequestTimeout = 15;

    void StartHeartbeatCheck();
    void StopCheckServerHeartbeat();
    void TryToReconnect();
    // The session's road has run out of retries without a login: in the game, the reconnect loop
    // takes over, with its overlay, as after a lost connection; the start scene keeps the end.
    void LoginRoadEnded();

    // Any thread: the session's close report.
    // Any thread: the session's close report. Only a change reaches `HandleServerDisconnect`.
    void SetHasBeenServerKicked(bool kicked);
    bool HasBeenServerKicked() const { return kicked_.load(); }
    bool HasInternetConnection() const;
    bool IsConnectionProblemOverlayVisible() const;
    bool heartbeatPresence() const { return heartbeatPresence_; }
    std::optional<GameStates> CurrentState() const { return GameState.state(); }
    bool IsReconnecting() const;
    bool IsHeartbeatCheckRunning() const;

    void OnNetworkStatusChange(engine::ReachabilityStatus status);
    void HandleServerDisconnect(bool isKicked);
    // Start scene only: the no-connection popup; its button verifies again.
    void ShowConnectionErrorPopup();
    // One watchdog check: true when a heartbeat is recent enough.
    bool CheckForServerHeartbeat();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init_Enter();
    void WaitingForNetwork_Enter();
    void NoInternet_Enter();
    void Connected_Enter();
    void NoHeartbeat_Enter();
    void HeartbeatTick();
    void ReconnectTick();
    void SetHeartbeatPresence(bool present);
    void ShowOverlay(bool show);
    void ListenToVerifier();
    void StopListeningToVerifier();
    bool HubExists() const;

    engine::StateMachine<GameStates> GameState;
    engine::ReplayValue<bool> hasBeenServerKicked;
    std::atomic<bool> kicked_{false};
    engine::Subscription kickedSubscription_;
    std::uint64_t verifierListener_ = 0;
    // The verifier listened to; it may be destroyed first at shutdown.
    engine::Ref<engine::ReachabilityVerifier> listenedVerifier_;
    bool heartbeatPresence_ = false;
    bool heartbeatCheckerStarted_ = false;
};

}  // namespace zolt
