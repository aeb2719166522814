// `PomeloManager`: the owner of the session with the game server, a start-scene manager kept for
// the whole run (`ZOLT::Singleton`). One login runs one road, whatever starts it:
//   `InitGame(variant)` -> connect to the gate (`activeServer`, port 3014 unless set otherwise)
//   -> "gate.gateHandler.queryEntry" -> cache or restore the configuration -> `GateData`,
//   `ConfigData` -> connect to the connector the gate names (which closes the gate connection)
//   -> "connector.entryHandler.entry" with the login variant -> `UserData`; then, at the hub's
//   call, `GetGameData()` -> "city.cityHandler.initGame" -> `InitData` and
//   "city.cityHandler.postInitGame" -> `PostInitData`.
// Each step logs its analytics event through `MetricsManager` and each failure one line that
// begins "[POMELO] Error ". Nothing on the road waits forever: the handshakes and the road's own
// requests (the gate query, the entry, the two login-data requests) are bounded (10 s unless set
// otherwise), and a step that gets no answer (no handshake, a bound passed, a connection closed
// under a request) is retried. On the gate it is a failed gate connection: retried 2 s later, at
// most 20 times in a row (the count starts again once the gate answers a query). On the connector
// it is a fresh login from the gate 2 s later, at most 20 in a row (the count starts again once
// init data arrives); a connector that cannot be reached at all is retried on the first login of
// the run as well, and on a fresh login after a connector went silent. When these retries run out
// (or a later login's connector cannot be reached), the road-ended report says so. The bound of a
// road request counts from the last byte of its reply so far: a reply still arriving on a slow
// link is never cut. A new `InitGame` supersedes the road before it: what the old road still had
// pending is dropped, and it never touches the newer road's connection. `Disconnect` and a kick
// end the road too: after them only a new login starts one.
//
// Published values replay their last document to late subscribers; each subscriber names its
// thread (the hub: the main thread). The configuration is cached in the persistent data folder as
// "configId.json" and "config.json" (UTF-8 JSON); an unreadable or malformed file counts as
// absent, and a gate that sends no configuration while none is cached is asked again once with
// "EMPTY". The install id lives in the enciphered preferences under "newUid".
//
// Threads. `InitGame` and `GetGameData` return at once: connecting runs on the pool, every reply
// and the next step on the connection's I/O thread, where the values are set; the retry delays
// run on the main thread (invokes of this component). `Client`, `Disconnect`, the settings and
// the hooks are safe from any thread. What the road's threads use lives in a shared state, not in
// the component, so a road still running when the manager goes ends harmlessly; destroying the
// manager closes its connection without a close report.
//
// Secrets: the password, the access tokens and the push token go into the entry body only; the
// bodies are never logged.
#pragma once

#include "account/LoginParams.h"
#include "data/ZOLT/Singleton.h"
#include "engine/Json.h"
#include "engine/ReplayValue.h"
#include "session/PomeloClient.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

class PomeloManager : public ZOLT::Singleton<PomeloManager> {
public:
    using Value = engine::ReplayValue<engine::JsonPtr>;

private:
    // First, so that the value references below are bound to it.
    struct Values {
        Value gate, config, user, init, postInit;
    };
    std::shared_ptr<Values> values_;

public:
    static constexpr std::uint16_t kGatePort = 3014;
    static constexpr int kMaxGateRetries = 20;
    static constexpr double kRetryDelaySeconds = 2.0;
    // The bound of the road's own requests, like the connection attempt's: counted from the
    // request, then from the last byte of its reply so far.
    static constexpr std::chrono::milliseconds kRoadTimeout{10000};
    static constexpr std::string_view kInstallIdKey = "newUid";
    static constexpr std::string_view kEmptyConfigId = "EMPTY";
    static constexpr std::string_view kPlatformName = "android";
    // What a test-automation build sends as "appsFlyerUid", before the install id.
    static constexpr std::string_view kTestAttributionMarker = "test-automation-";

    static constexpr std::string_view kGateRoute = "gate.gateHandler.queryEntry";
    static constexpr std::string_view kEntryRoute = "connector.entryHandler.entry";
    static constexpr std::string_view kInitGameRoute = "city.cityHandler.initGame";
    static constexpr std::string_view kPostInitGameRoute = "city.cityHandler.postInitGame";

    // What the start scene shows for the gate's answers (filled by the start scene; each runs on
    // the main thread).
    struct StartSceneHooks {
        std::function<void()> StartMainScene;          // the gate answered 200
        std::function<void()> ShowMaintenanceScreen;   // 2001, 2002
        std::function<void()> GoUpdateAppNativePopup;  // 2003
    };
    // The close report for the connectivity watchdog (`HasBeenServerKicked`), on the closing
    // connection's I/O thread.
    using CloseReport = std::function<void(bool isKicked)>;
    // The road's own retries have run out with no login (on the main thread): in the game the
    // watchdog's reconnect loop takes over from there.
    using RoadEnded = std::function<void()>;
    // The social-network SDK's current access token, asked for a social-network login only;
    // none when there is no signed-in user. Called on an I/O thread.
    using SocialTokenSource = std::function<std::optional<SocialAccessToken>()>;

    PomeloManager();
    ~PomeloManager() override;

    // The gate's reply to the query, "config" filled from the cache when the gate sent none.
    Value& GateData;
    // The server configuration: the gate reply's "config".
    Value& ConfigData;
    // The connector's whole reply to the entry, codes 200, 1003, 1004 and 1005.
    Value& UserData;
    // The "msg" of the init-game and post-init-game replies (code 200).
    Value& InitData;
    Value& PostInitData;

    // Starts a login with this variant (none: the device's own account). Any thread.
    void InitGame(std::optional<LoginParams> loginParams = std::nullopt);
    // Sends the two login-data requests on the current client. Any thread.
    void GetGameData();
    // Closes the current client without a close report and ends the login road (nothing it still
    // waits for is retried); `Client` keeps the closed client.
    void Disconnect();
    // The close report of the current client: `Client` becomes none, the watchdog is told.
    void OnSocketConnectionClosed(bool isKicked);
    // Logs "ON_APPLICATION_QUIT" and disconnects.
    void OnApplicationQuit() override;

    // The current connection; none before the first one and after a close report.
    std::shared_ptr<PomeloClient> Client() const;
    // Replaces the current connection (the road does this; tests give their own).
    void SetClient(std::shared_ptr<PomeloClient> client);

    // --- settings, read when a step starts
    // The gate host: `QenEnvironment::BuildServer` when the manager is made.
    std::string activeServer() const;
    void SetActiveServer(std::string host);
    std::uint16_t gatePort() const;
    void SetGatePort(std::uint16_t port);
    // How connections are made (the dispatch is always the I/O thread: these are the session's
    // own steps).
    void SetClientOptions(PomeloClient::Options options);
    // The bound of the gate query, the entry and the login-data requests (0: none); a reply
    // still arriving is never cut.
    void SetRoadTimeout(std::chrono::milliseconds bound);
    std::filesystem::path persistentConfigIdPath() const;
    std::filesystem::path persistentConfigPath() const;

    // --- hooks of later parts
    void SetStartSceneHooks(StartSceneHooks hooks);
    void SetCloseReport(CloseReport report);
    void SetRoadEnded(RoadEnded report);
    void SetSocialTokenSource(SocialTokenSource source);
    // Runs on the step's thread each time a road is about to connect (tests that hold a road
    // there to reproduce races).
    void SetBeforeConnect(std::function<void()> hook);

    // --- state, for the watchdog and tests
    int gateRetries() const;
    // A gate or connector retry waits for its delay. Main thread.
    bool IsRetrying() const;
    // The configuration id of the last gate query, sent again by the init-game request.
    std::string configIdValue() const;
    // The install id: the enciphered store's "newUid", made and saved at first use. Any thread.
    std::string GetUID() const;
    // The cached configuration id, or "EMPTY" without a usable "configId.json". Any thread.
    std::string GetConfigId() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State;

    std::shared_ptr<State> state_;
};

}  // namespace zolt
