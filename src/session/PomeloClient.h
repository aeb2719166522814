// One connection to one Pomelo server (gate or connector), used once: after it closes, a new one
// is made.
//
// `Create` resolves the host and connects at once, on the calling thread (at most
// `connectTimeout`); it gives no client on failure, with the reason. `Connect` then starts the
// protocol: handshake, acknowledgement, heartbeats at the server's interval. Requests get ids
// from 1; their replies go to their callbacks, pushes to the handlers of their route. The client
// closes on a kick (`isKicked` true), on the server's close, a receive or send error, or
// heartbeat silence (`isKicked` false), reporting the close once to `onConnectionClosed` unless
// `ReleaseCallback` came first; or when its owner calls `Dispose` (no report).
//
// Threads. The client owns one I/O thread (one boost::asio::io_context) from `Create` until its
// last owner lets go: the socket, the package cutter, decoding, the handshake and the heartbeat
// timer run there, and it never touches the game's model. Every public member is safe from any
// thread, including from inside the client's own callbacks. Each reply callback, push handler,
// handshake callback and close report runs on the `Dispatch` it was registered with (the
// client's `Options::dispatch` unless named): posted to the main thread's inbox or the pool, in
// arrival order, or called on the I/O thread. `Connect`, `Dispose`, `disconnect` and
// `tickHeartbeat` called off the I/O thread wait until the I/O thread has done their work.
//
// Every request is answered exactly once: by its reply, or with {"code":0} when it cannot be sent
// (not `working`, or its message does not encode), when the connection closes before its reply,
// when its reply does not decode (or is refused as too large), or, for a request sent with
// `requestWithin`, when its bound passes first. A second reply to an answered id is dropped. An
// exception escaping a callback or handler is logged and the client keeps receiving.
//
// Bounds: the connection attempt (`connectTimeout`) and the handshake (`handshakeTimeout`: a
// server that accepts and then never accepts the handshake is closed, as a close of the client's
// own) are bounded; so are the packages the client takes (`maxPackageSize`) and what a message may
// build (MessageProtocol::NodeBudget). Ordinary requests have no time-out of their own.
//
// Ownership. `Create` gives the owners' handle: when the last copy goes, the client is disposed
// and its I/O thread ends (joined, or, when the last copy goes on the I/O thread itself, left to
// end on its own). Callbacks must not hold a strong handle to their own client (a cycle: hold a
// weak_ptr). Callbacks and handlers run after the client is gone only when they were posted to
// the main thread or the pool before it went; they never reach the client then.
#pragma once

#include "engine/Clock.h"
#include "engine/Json.h"
#include "session/EventManager.h"
#include "session/HandShakeService.h"
#include "session/HeartBeatService.h"
#include "session/Protocol.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace zolt {

class PomeloClient {
public:
    static constexpr std::string_view EVENT_DISCONNECT = "disconnect";

    using ConnectionClosed = std::function<void(bool isKicked)>;

    struct Options {
        // Where callbacks run when their registration names no thread, and where the handshake
        // callback and the close report run.
        Dispatch dispatch = Dispatch::MainThread;
        // The monotonic clock of the heartbeat (its realtime); null: a real clock of the client's
        // own. Must outlive the client.
        const engine::Clock* clock = nullptr;
        // Manual: no heartbeat timer; ticks only through `tickHeartbeat` (tests).
        HeartbeatTimer heartbeatTimer = HeartbeatTimer::Automatic;
        // The longest a connection attempt may take (a host that drops packets).
        std::chrono::milliseconds connectTimeout{10000};
        // The longest the handshake may wait to be accepted (0: no bound).
        std::chrono::milliseconds handshakeTimeout{10000};
        // Packages with a larger body are refused as malformed (read and dropped, one log line).
        std::size_t maxPackageSize = kDefaultMaxPackageSize;
    };
    // Well above the largest configuration the server sends (about 330 KB).
    static constexpr std::size_t kDefaultMaxPackageSize = 8 * 1024 * 1024;

    // Resolves and connects. An IP address text ("127.0.0.1", "::1") is used as it is; any other
    // host is looked up and the first address of the answer is used, IPv4 or IPv6. On failure
    // the warning "Exception: " and the error is logged and null is given, with the error in
    // `error`.
    static std::shared_ptr<PomeloClient> Create(std::string_view host, std::uint16_t port,
                                                ConnectionClosed onConnectionClosed,
                                                Options options, std::string* error = nullptr);
    static std::shared_ptr<PomeloClient> Create(std::string_view host, std::uint16_t port,
                                                ConnectionClosed onConnectionClosed = {}) {
        return Create(host, port, std::move(onConnectionClosed), Options{});
    }

    PomeloClient(const PomeloClient&) = delete;
    PomeloClient& operator=(const PomeloClient&) = delete;

    // Starts the protocol: sends the handshake (with `user`, an object, or {}), and later calls
    // `handshakeCallback` once with the outcome on `where`. False (logged) when the protocol has
    // already been started or the client is closed.
    bool Connect(HandshakeCallback handshakeCallback = {}, std::optional<Dispatch> where = {});
    bool Connect(const engine::Json& user, HandshakeCallback handshakeCallback,
                 std::optional<Dispatch> where = {});

    // Sends a request (a null `msg` as {}) and gives its id; `reqId` advances in every case.
    // `callback` (may be empty) gets the reply, or {"code":0} as described above.
    std::uint32_t request(std::string_view route, const engine::Json& msg, ReplyCallback callback,
                          std::optional<Dispatch> where = {});
    std::uint32_t request(std::string_view route, ReplyCallback callback,
                          std::optional<Dispatch> where = {});
    // As `request`, for the few requests that must not wait forever (the session's own login
    // road): when no byte of its reply has come for `within` (counted from the request, then
    // from the last byte of the reply so far; heartbeats and other packages do not count), the
    // callback gets {"code":0} (logged) and a late reply is dropped. A reply still arriving on
    // a slow link is never cut.
    std::uint32_t requestWithin(std::chrono::milliseconds within, std::string_view route,
                                const engine::Json& msg, ReplyCallback callback,
                                std::optional<Dispatch> where = {});
    // A notification (no id, no reply), when `working`; otherwise dropped with a warning.
    void notify(std::string_view route, const engine::Json& msg);
    // Adds a push handler for the route, after those already there. The route
    // EVENT_DISCONNECT gets a null message when the client closes.
    void on(std::string route, PushHandler handler, std::optional<Dispatch> where = {});

    // Milliseconds on the heartbeat clock: the last heartbeat or data package received, "now"
    // before the handshake reply, HeartBeatService::Never when nothing has come and no heartbeat
    // timer started.
    std::int64_t getHeartbeatLastTime() const;
    // How long ago that was: 0 before the handshake reply, INT64_MAX for Never.
    std::int64_t millisecondsSinceHeartbeat() const;
    const engine::Clock& heartbeatClock() const { return *clock_; }

    Protocol& getProtocol() { return protocol_; }
    const Protocol& getProtocol() const { return protocol_; }

    // Forgets `onConnectionClosed`, so that a close the owner starts is not reported back.
    void ReleaseCallback();
    // Reports the close (`onConnectionClosed(isKicked)`, when still set), then closes. Only the
    // first close of a client counts.
    void disconnect(bool isKicked);
    // Closes: the protocol, then the socket (both directions); pending requests get {"code":0};
    // the EVENT_DISCONNECT handlers run. Idempotent, never fails towards the caller (errors are
    // logged). No close report.
    void Dispose();
    bool disposed() const { return disposed_.load(std::memory_order_acquire); }
    bool isDisposing() const { return isDisposing_.load(std::memory_order_acquire); }

    // The id the next request will get.
    std::uint32_t reqId() const { return reqId_.load(std::memory_order_relaxed); }
    std::size_t waitingRequests() const { return eventManager_.WaitingCallBacks(); }
    const Options& options() const { return options_; }
    bool onIoThread() const;

    // One heartbeat tick now, as the timer would (for HeartbeatTimer::Manual).
    void tickHeartbeat();

    // --- for the protocol's parts
    // Runs `task` on `where`: posted, or on the I/O thread (at once when already there). An
    // exception escaping it is logged with `what`.
    void Deliver(Dispatch where, std::string what, std::function<void()> task);
    // The body of one data package (I/O thread).
    void processMessage(std::span<const std::uint8_t> body);
    // The first bytes of a data package refused unread (I/O thread).
    void processRefused(std::span<const std::uint8_t> bodyStart);
    // The body so far of a data package still arriving (I/O thread).
    void processArriving(std::span<const std::uint8_t> bodySoFar);

private:
    PomeloClient(ConnectionClosed onConnectionClosed, Options options);
    ~PomeloClient();
    struct Release {
        void operator()(PomeloClient* client) const;
    };

    bool Open(std::string_view host, std::uint16_t port, std::string& error);
    void Run();
    // Runs `work` on the I/O thread and waits for it (at once when already there).
    void OnIoThread(const std::function<void()>& work);
    bool StartProtocol(const engine::Json& user, HandshakeCallback callback, Dispatch where);
    void Close(std::optional<bool> report);
    void CloseHere();
    void Fail(std::uint32_t id, EventManager::CallBack callBack);
    // The bound of a request sent with `requestWithin` (I/O thread).
    void StartDeadline(std::uint32_t id, std::chrono::milliseconds within);
    // Waits `within` from now (again) for the bound of `id`.
    void ArmDeadline(std::uint32_t id);
    void EndDeadline(std::uint32_t id);
    void DeadlinePassed(std::uint32_t id, std::uint64_t turn);
    Dispatch Where(std::optional<Dispatch> where) const {
        return where.value_or(options_.dispatch);
    }

    Options options_;
    std::unique_ptr<engine::RealClock> ownClock_;
    const engine::Clock* clock_;

    mutable boost::asio::io_context io_;  // mutable: asking whether we run on it is not a change
    // Keeps the I/O thread running until the last owner lets go.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    boost::asio::ip::tcp::socket socket_;
    EventManager eventManager_;
    Protocol protocol_;
    std::thread thread_;
    bool deleteWhenIdle_ = false;  // I/O thread only
    // The bounds of requests sent with `requestWithin`, by id (I/O thread only). `turn` tells a
    // wait from the one that replaced it when more of the reply came.
    struct Deadline {
        std::unique_ptr<boost::asio::steady_timer> timer;
        std::chrono::milliseconds within{0};
        std::uint64_t turn = 0;
    };
    std::unordered_map<std::uint32_t, Deadline> deadlines_;

    std::atomic<std::uint32_t> reqId_{1};
    std::atomic<bool> started_{false};
    std::atomic<bool> isDisposing_{false};
    std::atomic<bool> disposed_{false};
    std::mutex closedLock_;  // the close report, and waiting for a close another thread runs
    std::condition_variable closedChanged_;
    ConnectionClosed onConnectionClosed_;
};

}  // namespace zolt
