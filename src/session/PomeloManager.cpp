/*
 * Logs the game in over two connections in turn: it asks the gate for a connector address and a
 * configuration, then sends the entry request to that connector and publishes the replies in the
 * shared `Values`. A login attempt is a numbered road; its steps hop between the pool, the
 * clients' I/O threads and the main thread, and stop once the number they carry is out of date.
 * Unanswered steps are retried after a delay, up to a limit. The init data is asked for
 * separately, through `GetGameData`, on the connection the road left behind. The component
 * forwards to a shared `State`, so work in flight can outlast it.
 */
#include "session/PomeloManager.h"

#include "account/LoginParamsSlot.h"
#include "data/TestAutomationControl.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Scheduler.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/Attribution.h"
#include "services/FirebaseManager.h"
#include "services/MetricsEvents.h"
#include "services/MetricsManager.h"
#include "session/ConfigCache.h"
#include "session/QenEnvironment.h"
#include "session/RequestManager.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace zolt {

using engine::Json;
using engine::JsonPtr;
using engine::Log;

namespace {

// How a connection attempt ended: a working client, or none because nothing answered at the
// address or because the server did not accept the handshake (refused, closed, or out of time).
enum class Reached { Unreachable, NoHandshake };
using Ready = std::function<void(std::shared_ptr<PomeloClient>, Reached)>;
using Code = RequestManager::ResponseCode;

// The gate is asked a second time, for the whole configuration, when it sent none and none is
// cached.
enum class GateAttempt { First, Again };

// Posts the hook instead of calling it, because the gate's reply is handled on a client's I/O
// thread while the hooks change scenes. An empty hook is skipped, so hooks may be left unset.
void RunOnMain(const std::function<void()>& hook) {
    if (hook) engine::PostTo(engine::Scheduler::MainThread, hook);
}

// Compares as numbers, so a code the enum does not list simply matches no name.
bool Is(int code, Code name) {
    return code == static_cast<int>(name);
}

// The names of the retry delays' invokes.
constexpr std::string_view kGateRetry = "GateRetry";
// Shared by two delays: trying the same connector again and a fresh login from the gate.
// `IsRetrying` therefore sees both under one name.
constexpr std::string_view kConnectorRetry = "ConnectorRetry";

// Codes that count as an answer about the user, not as a failed entry. `EntryReply` publishes such
// a reply whole, code included, so whoever reads the user data must still look at the code.
bool AcceptedEntryCode(int code) {
    return Is(code, Code::Success) || Is(code, Code::UserNotFound) ||
           Is(code, Code::UserIsSignedOut) || Is(code, Code::UserBanned);
}

}  // namespace

// What the road's threads share. Callbacks handed to a client hold it weakly (a client must not
// keep its owner alive); work posted to the pool holds it strongly for the time it runs.
struct PomeloManager::State : std::enable_shared_from_this<PomeloManager::State> {
    explicit State(std::shared_ptr<Values> v)
        : values(std::move(v)),
          activeServer(QenEnvironment::BuildServer()),
          cache(engine::Device::PersistentDataPath()) {}

    // --- the road
    void InitGame(std::optional<LoginParams> params);
    // A new road from the gate, keeping a login variant that no entry has used yet.
    void Restart();
    // Whatever the current road still has pending is dropped (a pause, a kick, the quit).
    void EndRoad() { ++road; }
    bool Current(std::uint64_t road) const;
    void GateStep(std::uint64_t road);
    void Connect(const std::string& host, std::uint16_t port, std::uint64_t road, Ready ready);
    void GateConnectFailed(std::uint64_t road);
    // A connector step that got no answer: a fresh login from the gate, 2 s later.
    void RetryFromGate(std::uint64_t road);
    // A road request that ended with code 0: not sent, its connection closed, or no reply in
    // time.
    static bool Unanswered(const Json& reply);
    void GateConnected(const std::shared_ptr<PomeloClient>& client, std::uint64_t road);
    void SendGateQuery(const std::shared_ptr<PomeloClient>& client, std::uint64_t road,
                       std::string configId, GateAttempt attempt);
    void GateReply(std::uint64_t road, GateAttempt attempt, std::weak_ptr<PomeloClient> client,
                   Json reply);
    void ConnectorStep(std::uint64_t road, const JsonPtr& gate);
    void ConnectorConnectFailed(std::uint64_t road, const JsonPtr& gate, Reached reached);
    void ConnectorConnected(const std::shared_ptr<PomeloClient>& client, std::uint64_t road);
    Json BuildEntry();
    void EntryReply(std::uint64_t road, Json reply);
    void GetGameData();
    void LoginDataReply(std::uint64_t road, std::string_view route, Value& value, Json reply);
    // The retry delays run on the main thread, as invokes of the manager.
    void AfterRetryDelay(std::string name, std::function<void(State&)> retry,
                         std::string warning = {});

    // --- the connection
    std::shared_ptr<PomeloClient> Client() const;
    // Takes `m`, which is not recursive: calling this with `m` already held would deadlock. The
    // same goes for `Client`.
    std::chrono::milliseconds RoadTimeout() const {
        std::lock_guard lock(m);
        return roadTimeout;
    }
    void Disconnect();
    void Closed(std::uint64_t serial, bool isKicked);
    void ReportClose(bool isKicked);
    // The road gave up on its own retries (any thread).
    void ReportRoadEnded(std::uint64_t road);
    void Shutdown();

    std::string GetUID() const;
    std::string GetConfigId() const;

    const std::shared_ptr<Values> values;

    // Guards the fields from `activeServer` to `shutDown`. It is released before a hook or report
    // is called and before a client is closed: those may come back for this lock, or wait for an
    // I/O thread that wants it.
    mutable std::mutex m;
    std::string activeServer;
    std::uint16_t gatePort = kGatePort;
    PomeloClient::Options options;
    std::chrono::milliseconds roadTimeout = kRoadTimeout;
    StartSceneHooks startScene;
    CloseReport closeReport;
    RoadEnded roadEnded;
    SocialTokenSource socialToken;
    std::function<void()> beforeConnect;
    std::shared_ptr<PomeloClient> client;
    std::uint64_t clientSerial = 0;  // of `client`; 0 for one set from outside
    std::uint64_t nextSerial = 0;
    // The id carried by the latest gate query; `GetGameData` sends it again as `configMd5`.
    std::string configIdValue;
    bool shutDown = false;

    ConfigCache cache;
    LoginParamsSlot loginParams;
    // The number of the current login attempt. `Restart`, `EndRoad` and `Shutdown` raise it, which
    // cancels older work without tracking it: a step started with 4 finds 5 here and returns.
    std::atomic<std::uint64_t> road{0};
    // Counts gate failures in a row, across roads; any reply from the gate with a code other than
    // 0 sets it back.
    std::atomic<int> gateRetries{0};
    std::atomic<int> connectorRetries{0};
    // Fresh logins from the gate after a connector step went unanswered, since the last login
    // whose init data arrived.
    std::atomic<int> freshStarts{0};
    std::atomic<std::uint64_t> freshStartRoad{0};  // the road whose fresh login is scheduled
    // A connector has answered a handshake in this run: from then on the watchdog starts new
    // logins, and a connector that cannot be reached is not retried here.
    std::atomic<bool> connectorReached{false};

    // Held from the read of the stored id to its save, so that two threads asking for the first
    // time get the same id.
    mutable std::mutex uidMutex;
    mutable std::string installId;  // when the enciphered store cannot keep it

    // The way to the component's `Invoke`. Set in `Awake` and cleared in `Shutdown`; while it is
    // null no retry is armed.
    PomeloManager* owner = nullptr;  // main thread only
};

// --- the road

void PomeloManager::State::InitGame(std::optional<LoginParams> params) {
    {
        std::lock_guard lock(m);
        if (shutDown) return;
    }
    // Must come before `Restart`: the road runs on the pool and may reach the entry request, which
    // takes the parameters, before this call returns.
    loginParams.Set(std::move(params));
    Restart();
}

void PomeloManager::State::Restart() {
    {
        std::lock_guard lock(m);
        if (shutDown) return;
    }
    // The increment gives this call a number of its own, so when two logins start at the same
    // moment just the later number goes on.
    const std::uint64_t current = ++road;
    // On the pool because the gate step resolves and connects in place, which can block for the
    // whole connect time-out.
    engine::PostTo(engine::Scheduler::Pool,
                   [self = shared_from_this(), current] { self->GateStep(current); });
}

// A reply without a code is not unanswered: it is malformed, and its caller logs it without a
// retry.
bool PomeloManager::State::Unanswered(const Json& reply) {
    const Json* code = reply.Find("code");
    return code && GetValue<std::int32_t>(code, "code") == static_cast<int>(Code::Error);
}

// The answer can be out of date as soon as it is given. That is enough to drop stale work early;
// `Connect` asks again under the lock before it installs a client.
bool PomeloManager::State::Current(std::uint64_t which) const {
    return road.load(std::memory_order_acquire) == which;
}

void PomeloManager::State::GateStep(std::uint64_t current) {
    if (!Current(current)) return;
    std::string host;
    std::uint16_t port = 0;
    {
        std::lock_guard lock(m);
        // Copied under the lock, so a new host or port set meanwhile takes effect with the next
        // gate step.
        host = activeServer;
        port = gatePort;
    }
    // A missing host takes the same way as an unreachable one. The retry reads `activeServer`
    // again, so a host set during the delay is picked up.
    if (host.empty()) {
        Log::Error("[POMELO] Error GateConnect - there is no gate host (BuildServer)");
        GateConnectFailed(current);
        return;
    }
    std::weak_ptr<State> weak = weak_from_this();
    // The second argument is ignored here: for the gate, an unreachable address and a refused
    // handshake lead to the same retry.
    Connect(host, port, current, [weak, current](std::shared_ptr<PomeloClient> client, Reached) {
        auto self = weak.lock();
        if (!self) return;
        if (client)
            self->GateConnected(client, current);
        else
            self->GateConnectFailed(current);
    });
}

// Closes the connection before this one, opens a new one and runs its handshake, then calls
// `ready` with the client or with null. `ready` is not called at all when a newer road or a
// shutdown overtakes this one, so a superseded road arms no retry. It blocks while connecting, so
// call it from a pool thread.
void PomeloManager::State::Connect(const std::string& host, std::uint16_t port,
                                   std::uint64_t current, Ready ready) {
    std::function<void()> hook;
    {
        std::lock_guard lock(m);
        hook = beforeConnect;
    }
    // Called without the lock, so the hook may use the setters, which take it. It runs before the
    // road is checked again, so a login it starts makes this one stop below.
    if (hook) hook();
    // The connection before this one is closed, unless a newer login has started meanwhile:
    // the connection is then that login's own.
    std::shared_ptr<PomeloClient> before;
    std::uint64_t serial = 0;
    PomeloClient::Options clientOptions;
    {
        std::lock_guard lock(m);
        // `shutDown` is tested as well as the road: a `Restart` that passed its own test just
        // before `Shutdown` can still raise the road afterwards, and its number would then look
        // current.
        if (shutDown || !Current(current)) return;
        before = client;
        // Taken before the client exists because its close callback has to carry it.
        // `clientSerial` receives it only when the client is installed, so until then a close of
        // this attempt does not match.
        serial = ++nextSerial;
        clientOptions = options;
    }
    if (before) {
        // Forgetting the callback first keeps this deliberate close out of the close report.
        before->ReleaseCallback();
        before->disconnect(false);
        before.reset();
    }
    // Overrides whatever `SetClientOptions` gave: the handshake and close callbacks must run on
    // the I/O thread, so the road goes on even while the main thread is busy.
    clientOptions.dispatch = Dispatch::IoThread;
    std::weak_ptr<State> weak = weak_from_this();
    std::shared_ptr<PomeloClient> made = PomeloClient::Create(
        host, port,
        [weak, serial](bool isKicked) {
            if (auto self = weak.lock()) self->Closed(serial, isKicked);
        },
        clientOptions);
    if (!made) {  // logged by the client
        ready(nullptr, Reached::Unreachable);
        return;
    }
    std::shared_ptr<PomeloClient> previous;
    {
        std::lock_guard lock(m);
        // Tested in the same locked section as the installation. A newer road raises the number
        // before its own `Connect` takes the lock, so either this client is seen as superseded
        // here, or the newer road finds it in `client` and closes it.
        if (shutDown || !Current(current)) {
            previous = std::move(made);  // superseded while connecting
        } else {
            previous = std::exchange(client, made);
            clientSerial = serial;
        }
    }
    if (previous) {
        // Done outside the lock: `Dispose` waits for the client's I/O thread, and that thread may
        // itself be waiting for `m` in `Closed`.
        previous->ReleaseCallback();
        previous->Dispose();
        previous.reset();
    }
    // Null here means the new client was moved into `previous` above because the road was
    // overtaken.
    if (!made) return;
    MetricsManager::LogEvent(MetricsEvents::StartConnectPomeloClient(host));
    std::weak_ptr<PomeloClient> weakClient = made;
    const bool started = made->Connect(
        [weakClient, host, ready](HandshakeOutcome outcome, const Json&) {
            // The client may have lost its last owner before this runs. An accepted handshake
            // without a client counts as a failure, since there is nothing left to send on.
            std::shared_ptr<PomeloClient> connected = weakClient.lock();
            if (outcome != HandshakeOutcome::Accepted || !connected) {
                ready(nullptr, Reached::NoHandshake);
                return;
            }
            MetricsManager::LogEvent(MetricsEvents::EndConnectPomeloClient(host));
            // The second argument is a filler; receivers look at it just when the client is null.
            ready(std::move(connected), Reached::NoHandshake);
        },
        Dispatch::IoThread);
    // `Connect` refuses when the client has closed since `Create`. Its handshake callback is then
    // not called, so the failure has to be passed on here or the road would stop without a retry.
    if (!started) ready(nullptr, Reached::NoHandshake);
}

// Can be called from any thread: it first hops to the main thread, where `Invoke` and `owner`
// belong. Neither the hop nor the delay is cancelled by a newer login, so `retry` must test its
// own road number when it runs.
void PomeloManager::State::AfterRetryDelay(std::string name, std::function<void(State&)> retry,
                                           std::string warning) {
    std::weak_ptr<State> weak = weak_from_this();
    engine::PostTo(engine::Scheduler::MainThread, [weak, name = std::move(name), retry,
                                                   warning = std::move(warning)] {
        auto self = weak.lock();
        if (!self || !self->owner) return;
        // Warned where the retry is armed, so whoever reads the line finds the retry pending.
        if (!warning.empty()) Log::Warning("{}", warning);
        self->owner->Invoke(
            name,
            [weak, retry] {
                if (auto later = weak.lock()) retry(*later);
            },
            kRetryDelaySeconds);
    });
}

// The limit is tested after the delay, not before it. With a limit of 3, the first three failures
// find 0, 1 and 2 and start a new road; the fourth finds 3 and reports the end of the road, also
// one delay later.
void PomeloManager::State::GateConnectFailed(std::uint64_t current) {
    if (!Current(current)) return;
    MetricsManager::LogEvent(MetricsEvents::GateConnectErrorRetry(gateRetries.load()));
    AfterRetryDelay(std::string(kGateRetry), [current](State& self) {
        if (!self.Current(current)) return;  // another login has started meanwhile
        if (self.gateRetries.load() >= kMaxGateRetries) {
            self.ReportRoadEnded(current);
            return;
        }
        ++self.gateRetries;
        self.InitGame(std::nullopt);
    });
}

// Starts over from the gate because the connector went silent, instead of asking it again. The
// exchange lets one call per road through: on road 7 the first call swaps 7 in and gets an older
// number, the second gets 7 back and returns. Testing `Current` first keeps a stale road from
// overwriting the mark.
void PomeloManager::State::RetryFromGate(std::uint64_t current) {
    // Once per road: both login-data requests may go unanswered.
    if (!Current(current) || freshStartRoad.exchange(current) == current) return;
    const int starts = freshStarts.load();
    // Unlike the gate's limit, this one is tested before the delay, so giving up is reported
    // without another wait.
    if (starts >= kMaxGateRetries) {
        Log::Error(
            "[POMELO] Error ConnectorEntry - {} fresh logins from the gate went unanswered; "
            "no more attempts",
            starts);
        ReportRoadEnded(current);
        return;
    }
    AfterRetryDelay(
        std::string(kConnectorRetry),
        [current](State& self) {
            if (!self.Current(current)) return;
            // Counted when the fresh login really starts, so one dropped during the delay costs no
            // attempt.
            ++self.freshStarts;
            self.Restart();
        },
        fmt::format("[POMELO] Error ConnectorEntry - the connector did not answer; a fresh login "
                    "from the gate in {} s (attempt {} of {})",
                    kRetryDelaySeconds, starts + 1, kMaxGateRetries));
}

void PomeloManager::State::GateConnected(const std::shared_ptr<PomeloClient>& gate,
                                         std::uint64_t current) {
    if (!Current(current)) return;
    MetricsManager::LogEvent(std::string(MetricsEvents::kStartQueryGate));
    // The query names the configuration already cached, so the reply may come without one;
    // `GateReply` then fills it in from the cache.
    SendGateQuery(gate, current, GetConfigId(), GateAttempt::First);
}

void PomeloManager::State::SendGateQuery(const std::shared_ptr<PomeloClient>& gate,
                                         std::uint64_t current, std::string configId,
                                         GateAttempt attempt) {
    Json body = Json::Object();
    body.Reserve(6);
    body.Set("clientVersion", Json::String(QenEnvironment::QenVersionName()));
    body.Set("uid", Json::String(engine::Device::UniqueIdentifier()));
    body.Set("newUid", Json::String(GetUID()));
    body.Set("platformName", Json::String(std::string(kPlatformName)));
    body.Set("bundleID", Json::String(engine::Device::ApplicationIdentifier()));
    body.Set("configId", Json::String(configId));
    {
        std::lock_guard lock(m);
        // Moves the id away, so this has to stay after the copy put into the body. It is stored
        // before sending, so the value is in place by the time a reply can arrive.
        configIdValue = std::move(configId);
    }
    std::weak_ptr<State> weak = weak_from_this();
    std::weak_ptr<PomeloClient> weakGate = gate;
    // Sent with a bound, so a silent gate still produces a reply with code 0 and the road goes on
    // to its retry. The weak client lets `GateReply` ask a second time on the same connection.
    gate->requestWithin(
        RoadTimeout(), kGateRoute, body,
        [weak, current, attempt, weakGate](Json reply) {
            if (auto self = weak.lock())
                self->GateReply(current, attempt, weakGate, std::move(reply));
        },
        Dispatch::IoThread);
}

// Runs on the gate client's I/O thread. Code 0 is retried, other refusals end the road with a log
// line, and success is published once a configuration has been found in the reply, in the cache or
// by asking again.
void PomeloManager::State::GateReply(std::uint64_t current, GateAttempt attempt,
                                     std::weak_ptr<PomeloClient> gate, Json reply) {
    if (!Current(current)) return;
    const Json* codeNode = reply.Find("code");
    if (!codeNode) {
        Log::Error("[POMELO] Error QueryGate - Message: {}", reply.Write());
        return;
    }
    const int code = GetValue<std::int32_t>(codeNode, "code");
    if (Is(code, Code::Error)) {
        // No answer: the query was not sent, its connection closed, or its bound passed.
        Log::Error("[POMELO] Error QueryGate. Response code: {}", RequestManager::CodeName(code));
        GateConnectFailed(current);
        return;
    }
    gateRetries = 0;  // the gate answers
    StartSceneHooks hooks;
    {
        std::lock_guard lock(m);
        hooks = startScene;
    }
    // The gate did answer, so asking again would not help: no retry is armed, and two kinds of
    // refusal also show the player a screen or popup.
    if (!Is(code, Code::Success)) {
        if (Is(code, Code::NoServerAvailable) || Is(code, Code::Maintenance))
            RunOnMain(hooks.ShowMaintenanceScreen);
        else if (Is(code, Code::OutdatedClient))
            RunOnMain(hooks.GoUpdateAppNativePopup);
        Log::Error("[POMELO] Error QueryGate. Response code: {}", RequestManager::CodeName(code));
        return;
    }

    RunOnMain(hooks.StartMainScene);
    if (const Json* config = reply.Find("config")) {
        const Json* id = reply.Find("configId");
        cache.Write(id ? ConvertJson::ToString(id) : std::string(), *config);
    } else if (std::optional<Json> cached = cache.ReadConfig()) {
        // Puts the cached configuration into the reply, so that everything after this point works
        // the same whether or not the gate sent one.
        reply.Set("config", std::move(*cached));
    } else if (attempt == GateAttempt::First) {
        Log::Warning(
            "The gate sent no configuration and none is cached: asking it again for the whole "
            "configuration");
        // The stored id names a configuration that could not be read. Dropping it keeps a later
        // login from claiming to have that configuration.
        cache.ForgetConfigId();
        if (std::shared_ptr<PomeloClient> again = gate.lock())
            SendGateQuery(again, current, std::string(kEmptyConfigId), GateAttempt::Again);
        return;
    } else {
        Log::Error("[POMELO] Error QueryGate - the gate sent no configuration and none is cached");
        return;
    }

    MetricsManager::LogEvent(std::string(MetricsEvents::kEndQueryGate));
    JsonPtr published = engine::Share(std::move(reply));
    values->gate.Set(published);
    // Looked up again because the earlier pointer led into `reply`, which has been moved. The
    // published pointer shares ownership of the whole reply, so the configuration stays valid for
    // as long as someone holds it.
    if (const Json* config = published->Find("config"))
        values->config.Set(JsonPtr(published, config));
    // This thread belongs to the gate's client, which the next `Connect` closes before it blocks
    // on the new connection, so the step moves to the pool.
    engine::PostTo(engine::Scheduler::Pool, [self = shared_from_this(), current, published] {
        self->ConnectorStep(current, published);
    });
}

void PomeloManager::State::ConnectorStep(std::uint64_t current, const JsonPtr& gate) {
    if (!Current(current)) return;
    const Json* hostNode = gate->Find("host");
    const Json* portNode = gate->Find("port");
    if (!hostNode || !portNode) {
        Log::Error("[POMELO] Error ConnectorData - the gate named no connector host and port");
        return;
    }
    const std::string host = ConvertJson::ToString(hostNode);
    const Converted<std::int32_t> port = ConvertJson::ToInt32(portNode);
    // Checked before the narrowing to 16 bits below, where a port of 70000 would quietly become
    // 4464. Text that is not a number is refused here too.
    if (!port || port.value < 1 || port.value > 65535) {
        Log::Error("[POMELO] Error ConnectorData - the gate named the port {:?}",
                   ConvertJson::ToString(portNode));
        return;
    }
    std::weak_ptr<State> weak = weak_from_this();
    Connect(host, static_cast<std::uint16_t>(port.value), current,
            [weak, current, gate](std::shared_ptr<PomeloClient> client, Reached reached) {
                auto self = weak.lock();
                if (!self) return;
                if (client)
                    self->ConnectorConnected(client, current);
                else
                    self->ConnectorConnectFailed(current, gate, reached);
            });
}

// Chooses between three ways on: a refused handshake starts over from the gate, a connector that
// cannot be reached is tried again with the same gate answer, and once a connector has been
// reached in this run the failure is reported to the owner instead.
void PomeloManager::State::ConnectorConnectFailed(std::uint64_t current, const JsonPtr& gate,
                                                  Reached reached) {
    if (!Current(current)) return;
    if (reached == Reached::NoHandshake) {
        // It took the connection and then did not accept the handshake.
        Log::Warning(
            "[POMELO] Error ConnectorConnect - the connector did not accept the handshake");
        RetryFromGate(current);
        return;
    }
    if (connectorReached.load()) {
        Log::Warning("[POMELO] Error ConnectorConnect - the connector cannot be reached");
        // A fresh login after a connector went silent: its retries go on from the gate, or
        // nothing would start the next login before the game runs.
        if (freshStarts.load() > 0)
            RetryFromGate(current);
        else
            ReportRoadEnded(current);
        return;
    }
    // With a limit of 3, failures finding 0, 1 and 2 arm another attempt and one finding 3 reports
    // the end. The count returns to 0 when a connector accepts a handshake.
    const int retries = connectorRetries.load();
    if (retries >= kMaxGateRetries) {
        Log::Error(
            "[POMELO] Error ConnectorConnect - the connector cannot be reached; no more "
            "attempts");
        ReportRoadEnded(current);
        return;
    }
    Log::Warning(
        "[POMELO] Error ConnectorConnect - the connector cannot be reached; attempt {} "
        "of {} in {} s",
        retries + 1, kMaxGateRetries, kRetryDelaySeconds);
    AfterRetryDelay(std::string(kConnectorRetry), [current, gate](State& self) {
        if (!self.Current(current)) return;
        ++self.connectorRetries;
        // The delay ends on the main thread, and connecting blocks, so the step goes back to the
        // pool. The road number is unchanged: this is still the same login.
        engine::PostTo(engine::Scheduler::Pool, [shared = self.shared_from_this(), current, gate] {
            shared->ConnectorStep(current, gate);
        });
    });
}

void PomeloManager::State::ConnectorConnected(const std::shared_ptr<PomeloClient>& connector,
                                              std::uint64_t current) {
    if (!Current(current)) return;
    connectorReached = true;
    connectorRetries = 0;
    MetricsManager::LogEvent(std::string(MetricsEvents::kStartConnectorEntry));
    std::weak_ptr<State> weak = weak_from_this();
    // An entry that gets no reply within the bound arrives in `EntryReply` as code 0 and leads to
    // a fresh login.
    connector->requestWithin(
        RoadTimeout(), kEntryRoute, BuildEntry(),
        [weak, current](Json reply) {
            if (auto self = weak.lock()) self->EntryReply(current, std::move(reply));
        },
        Dispatch::IoThread);
}

// Builds the entry request on the connector client's I/O thread. Taking the login parameters hands
// them to this one entry.
Json PomeloManager::State::BuildEntry() {
    const bool testVersion = TestAutomationControl::IsTestVersion.load();
    const std::string newUid = GetUID();
    Json body = Json::Object();
    body.Reserve(12);
    body.Set("newUid", Json::String(newUid));
    // Test versions send a marker followed by the install id, so they do not ask the attribution
    // library for its id.
    body.Set("appsFlyerUid", Json::String(testVersion ? std::string(kTestAttributionMarker) + newUid
                                                      : engine::sdk::Attribution::GetInstallId()));
    body.Set("deviceUniqueIdentifier", Json::String(engine::Device::UniqueIdentifier()));
    body.Set("systemLanguage", Json::String(engine::Device::SystemLanguage()));
    body.Set("clientVersion", Json::String(QenEnvironment::QenVersionName()));
    body.Set("platformName", Json::String(std::string(kPlatformName)));
    if (std::optional<LoginParams> params = loginParams.Take()) {
        std::optional<SocialAccessToken> token;
        if (params->Variant() == LoginVariant::Facebook) {
            SocialTokenSource source;
            {
                std::lock_guard lock(m);
                source = socialToken;
            }
            // The source is outside code, so it is copied under the lock and called without it. A
            // missing source or an empty result leaves the token null, and `AddLoginKeys` is
            // called either way.
            if (source) token = source();
        }
        params->AddLoginKeys(body, token ? &*token : nullptr);
    }
    if (!testVersion) {
        const FirebaseManager* messaging = FirebaseManager::Instance();
        // The push token is optional: until messaging is ready and has a token the key is left
        // out, and the entry does not wait for it.
        if (messaging && messaging->FirebaseFinished()) {
            std::string pushToken = messaging->Token();
            if (!pushToken.empty())
                body.Set("pushNotificationId", Json::String(std::move(pushToken)));
        }
    }
    return body;
}

void PomeloManager::State::EntryReply(std::uint64_t current, Json reply) {
    if (!Current(current)) return;
    const Json* codeNode = reply.Find("code");
    if (!codeNode) {
        Log::Error("[POMELO] Error ConnectorEntry - Message: {}", reply.Write());
        return;
    }
    const int code = GetValue<std::int32_t>(codeNode, "code");
    if (!AcceptedEntryCode(code)) {
        Log::Error("[POMELO] Error ConnectorEntry. Response code: {}",
                   RequestManager::CodeName(code));
        // Code 0 alone means that no answer came; other refusals are the server's decision, and
        // repeating the login would not change them.
        if (Is(code, Code::Error)) RetryFromGate(current);
        return;
    }
    MetricsManager::LogEvent(std::string(MetricsEvents::kEndConnectorEntry));
    values->user.Set(engine::Share(std::move(reply)));
}

// Sends both login-data requests on the current connection without waiting for either reply. It
// starts no road of its own, so the replies count for the login running at the time of the call.
void PomeloManager::State::GetGameData() {
    // Read before the client. If a new login starts in between, its client may be paired with the
    // old number and the replies are dropped; the other order could charge an old connection's
    // failure to the new login.
    const std::uint64_t current = road.load();
    std::shared_ptr<PomeloClient> connector = Client();
    if (!connector) {
        Log::Error("[POMELO] Error GetServerData - there is no connection");
        return;
    }
    std::string configMd5;
    {
        std::lock_guard lock(m);
        configMd5 = configIdValue;
    }
    std::weak_ptr<State> weak = weak_from_this();
    Json init = Json::Object();
    init.Set("configMd5", Json::String(std::move(configMd5)));
    connector->requestWithin(
        RoadTimeout(), kInitGameRoute, init,
        [weak, current](Json reply) {
            if (auto self = weak.lock())
                self->LoginDataReply(current, kInitGameRoute, self->values->init, std::move(reply));
        },
        Dispatch::IoThread);
    connector->requestWithin(
        RoadTimeout(), kPostInitGameRoute, Json::Object(),
        [weak, current](Json reply) {
            if (auto self = weak.lock())
                self->LoginDataReply(current, kPostInitGameRoute, self->values->postInit,
                                     std::move(reply));
        },
        Dispatch::IoThread);
}

void PomeloManager::State::LoginDataReply(std::uint64_t current, std::string_view route,
                                          Value& value, Json reply) {
    if (!Current(current)) return;  // the connection of an earlier login
    // Must come before the test for `msg`: a reply made up for an unanswered request holds just
    // the code, and would otherwise be logged as malformed and not retried.
    if (Unanswered(reply)) {
        Log::Error("[POMELO] Error GetServerData with route {} . Response code: {}", route,
                   RequestManager::CodeName(static_cast<int>(Code::Error)));
        RetryFromGate(current);
        return;
    }
    const Json* codeNode = reply.Find("code");
    const Json* msg = reply.Find("msg");
    if (!codeNode || !msg) {
        Log::Error("[POMELO] Error GetServerData with route {} . Message: {}", route,
                   reply.Write());
        return;
    }
    const int code = GetValue<std::int32_t>(codeNode, "code");
    if (code != Response::OK) {
        Log::Error("[POMELO] Error GetServerData with route {} . Response code: {}", route,
                   RequestManager::CodeName(code));
        return;
    }
    // Compared by address, since one function serves both requests. The init reply alone clears
    // the count; post-init data arriving first does not prove the login complete.
    if (&value == &values->init) freshStarts = 0;  // the login went through
    JsonPtr document = engine::Share(std::move(reply));
    // Publishes just the `msg` part while keeping the whole reply alive behind it. The node is
    // looked up again because moving the reply made the earlier pointer useless.
    value.Set(JsonPtr(document, document->Find("msg")));
}

// --- the connection

std::shared_ptr<PomeloClient> PomeloManager::State::Client() const {
    std::lock_guard lock(m);
    return client;
}

// Closes without a close report. The closed client stays in `client` until it is replaced or
// dropped, so a handle from `Client` can be one that is already disposed.
void PomeloManager::State::Disconnect() {
    if (std::shared_ptr<PomeloClient> current = Client()) {
        current->ReleaseCallback();
        current->disconnect(false);
    }
}

// Called on the closing client's I/O thread. The serial filters out closes of replaced
// connections: if 5 is installed, a late close of 4 is ignored. A close without a kick leaves the
// road running, so its unanswered requests can still arm a retry.
void PomeloManager::State::Closed(std::uint64_t serial, bool isKicked) {
    {
        std::lock_guard lock(m);
        // Serials start at 1, so a client set from outside, with serial 0, does not match. The
        // null test covers a shutdown, which takes the client but leaves the serial.
        if (serial != clientSerial || !client) return;  // not the current connection
    }
    // After a kick only the player starts the next login (the kick popup's button).
    if (isKicked) EndRoad();
    ReportClose(isKicked);
}

void PomeloManager::State::ReportClose(bool isKicked) {
    std::shared_ptr<PomeloClient> closed;
    CloseReport report;
    {
        std::lock_guard lock(m);
        closed = std::move(client);
        client.reset();
        clientSerial = 0;
        report = closeReport;
    }
    closed.reset();  // outside the lock: this may end the client's I/O thread
    // Runs on the calling thread, which for a close coming through `Closed` is the client's I/O
    // thread. A report that touches the game's model has to post to the main thread itself.
    if (report) report(isKicked);
}

// The number is tested on the main thread, right before the report, because the player may have
// started a new login while the task was waiting. The road itself is not ended here.
void PomeloManager::State::ReportRoadEnded(std::uint64_t current) {
    RoadEnded report;
    {
        std::lock_guard lock(m);
        if (shutDown) return;
        report = roadEnded;
    }
    if (!report) return;
    std::weak_ptr<State> weak = weak_from_this();
    engine::PostTo(engine::Scheduler::MainThread, [weak, current, report] {
        auto self = weak.lock();
        if (self && self->Current(current)) report();  // not when a newer login runs
    });
}

// Ends the state for good: later logins are refused and pending steps are dropped. Both
// `OnDestroy` and the destructor call it, and the second call returns at the flag.
void PomeloManager::State::Shutdown() {
    std::shared_ptr<PomeloClient> last;
    {
        std::lock_guard lock(m);
        if (shutDown) return;
        shutDown = true;
        last = std::move(client);
        client.reset();
    }
    ++road;  // whatever is still pending belongs to no login any more
    // Cleared before the component goes, so a retry task still in the main thread's queue finds
    // null instead of a dead object.
    owner = nullptr;
    if (last) {
        // A planned end, so the close is not reported to the owner.
        last->ReleaseCallback();
        last->Dispose();
    }
}

// Looks in the store first, then in memory, and makes a new id when both are empty. The copy in
// memory keeps the id the same for this run when the store does not give back what was saved.
std::string PomeloManager::State::GetUID() const {
    std::lock_guard lock(uidMutex);
    std::string uid = engine::SecurePreferences::GetString(kInstallIdKey);
    if (!uid.empty()) return uid;
    if (!installId.empty()) return installId;
    uid = Utils::GenerateUniqueCode();
    engine::SecurePreferences::SetString(kInstallIdKey, uid);
    engine::SecurePreferences::Save();
    installId = uid;
    return uid;
}

// When no id is cached this gives the same marker that is used to ask the gate for the whole
// configuration.
std::string PomeloManager::State::GetConfigId() const {
    return cache.ReadConfigId().value_or(std::string(kEmptyConfigId));
}

// --- the component

PomeloManager::PomeloManager()
    : values_(std::make_shared<Values>()),
      GateData(values_->gate),
      ConfigData(values_->config),
      UserData(values_->user),
      InitData(values_->init),
      PostInitData(values_->postInit),
      state_(std::make_shared<State>(values_)) {}

// Also covers a component destroyed without `OnDestroy` having run.
PomeloManager::~PomeloManager() {
    state_->Shutdown();
}

// The base class goes first because it decides which copy is registered. A second copy gets no
// `owner`, so it cannot arm retries.
void PomeloManager::Awake() {
    ZOLT::Singleton<PomeloManager>::Awake();
    if (!IsRegistered()) return;  // a second copy, on its way out
    state_->owner = this;
}

void PomeloManager::OnDestroy() {
    state_->Shutdown();
}

void PomeloManager::InitGame(std::optional<LoginParams> loginParams) {
    state_->InitGame(std::move(loginParams));
}

void PomeloManager::GetGameData() {
    // The task holds the state strongly, so it stays valid even if the component is destroyed
    // before the pool gets to it.
    engine::PostTo(engine::Scheduler::Pool, [state = state_] { state->GetGameData(); });
}

// The road has to end first. Closing answers the pending requests with code 0, and on a road still
// current those replies would arm a retry and log in again.
void PomeloManager::Disconnect() {
    state_->EndRoad();
    state_->Disconnect();
}

// Reports the close for whichever client is held now, without comparing serials; this is the way
// in for clients given to `SetClient`, whose serial is 0.
void PomeloManager::OnSocketConnectionClosed(bool isKicked) {
    state_->ReportClose(isKicked);
}

void PomeloManager::OnApplicationQuit() {
    MetricsManager::LogEvent(std::string(MetricsEvents::kOnApplicationQuit));
    Disconnect();
}

std::shared_ptr<PomeloClient> PomeloManager::Client() const {
    return state_->Client();
}

// The old client is let go after the lock is released, since dropping the last handle disposes it
// and may wait for its I/O thread. With serial 0 the new one is outside the check in `Closed`.
void PomeloManager::SetClient(std::shared_ptr<PomeloClient> client) {
    std::shared_ptr<PomeloClient> previous;
    {
        std::lock_guard lock(state_->m);
        previous = std::exchange(state_->client, std::move(client));
        state_->clientSerial = 0;
    }
}

std::string PomeloManager::activeServer() const {
    std::lock_guard lock(state_->m);
    return state_->activeServer;
}

void PomeloManager::SetActiveServer(std::string host) {
    std::lock_guard lock(state_->m);
    state_->activeServer = std::move(host);
}

std::uint16_t PomeloManager::gatePort() const {
    std::lock_guard lock(state_->m);
    return state_->gatePort;
}

void PomeloManager::SetGatePort(std::uint16_t port) {
    std::lock_guard lock(state_->m);
    state_->gatePort = port;
}

// Used from the next connection on. The `dispatch` given here is replaced by the I/O thread, and a
// clock given here must outlive the clients made with it.
void PomeloManager::SetClientOptions(PomeloClient::Options options) {
    std::lock_guard lock(state_->m);
    state_->options = options;
}

// Read as requests are sent, so those already under way keep their earlier bound.
void PomeloManager::SetRoadTimeout(std::chrono::milliseconds bound) {
    std::lock_guard lock(state_->m);
    state_->roadTimeout = bound;
}

std::filesystem::path PomeloManager::persistentConfigIdPath() const {
    return state_->cache.idPath();
}

std::filesystem::path PomeloManager::persistentConfigPath() const {
    return state_->cache.configPath();
}

// The hooks are copied when the gate replies, so ones already posted to the main thread still run
// after a change here.
void PomeloManager::SetStartSceneHooks(StartSceneHooks hooks) {
    std::lock_guard lock(state_->m);
    state_->startScene = std::move(hooks);
}

void PomeloManager::SetCloseReport(CloseReport report) {
    std::lock_guard lock(state_->m);
    state_->closeReport = std::move(report);
}

void PomeloManager::SetRoadEnded(RoadEnded report) {
    std::lock_guard lock(state_->m);
    state_->roadEnded = std::move(report);
}

// The source is called while the entry is being built, on the connector client's I/O thread, so it
// must not depend on the main thread.
void PomeloManager::SetSocialTokenSource(SocialTokenSource source) {
    std::lock_guard lock(state_->m);
    state_->socialToken = std::move(source);
}

// The hook runs on the pool thread that is about to connect, for gate and connector alike, and the
// connection waits until it returns.
void PomeloManager::SetBeforeConnect(std::function<void()> hook) {
    std::lock_guard lock(state_->m);
    state_->beforeConnect = std::move(hook);
}

int PomeloManager::gateRetries() const {
    return state_->gateRetries.load();
}

// True while a delay is running. Between a failure and the main thread arming its delay this is
// still false, so false alone does not mean that the road has given up.
bool PomeloManager::IsRetrying() const {
    return IsInvoking(kGateRetry) || IsInvoking(kConnectorRetry);
}

std::string PomeloManager::configIdValue() const {
    std::lock_guard lock(state_->m);
    return state_->configIdValue;
}

std::string PomeloManager::GetUID() const {
    return state_->GetUID();
}

std::string PomeloManager::GetConfigId() const {
    return state_->GetConfigId();
}

}  // namespace zolt
