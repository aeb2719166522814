// The reply callbacks and push handlers of one protocol client, and the thread each one runs on.
//
// `callBackMap`: request id to the one callback that waits for its reply; `eventMap`: route to
// its push handlers, in registration order. Safe from any thread: both maps are behind one lock,
// and a route's handler list is an immutable shared copy, so a push reads its handlers with one
// short lock and runs them with none (a handler may register more handlers meanwhile; those see
// the next push). Once closed (the client is closing) no callback is accepted and the waiting
// ones are handed back, so the client completes each of them exactly once.
//
// This class only stores; the client runs what it stores on the `Dispatch` each entry names.
#pragma once

#include "engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zolt {

// Where a reply callback, push handler or close report runs: posted to the main thread's inbox
// (game code), posted to the engine's pool (no order between two pool tasks), or called on the
// client's I/O thread itself, in arrival order (the session's own steps; such code must not
// wait for another thread that may be waiting for the client).
enum class Dispatch : std::uint8_t { MainThread, Pool, IoThread };

// A reply: the server's whole response body, or {"code":0} when the request failed (not sent,
// connection closed before the reply, reply unreadable).
using ReplyCallback = std::function<void(engine::Json reply)>;
// A push body; null for the "disconnect" event.
using PushHandler = std::function<void(const engine::Json& msg)>;

class EventManager {
public:
    struct CallBack {
        ReplyCallback callback;
        Dispatch dispatch = Dispatch::MainThread;
        std::string route;  // for the log line of a callback that fails
    };
    struct Handler {
        PushHandler handler;
        Dispatch dispatch = Dispatch::MainThread;
    };
    using Handlers = std::shared_ptr<const std::vector<Handler>>;

    // Stores `callBack` (moving from it) and gives true; false, leaving it untouched, once
    // closed or when the id already waits.
    bool AddCallBack(std::uint32_t id, CallBack&& callBack);
    // The callback waiting for `id`, which stops waiting; nothing when none waits.
    std::optional<CallBack> TakeCallBack(std::uint32_t id);
    std::size_t WaitingCallBacks() const;
    bool Waiting(std::uint32_t id) const;

    void AddOnEvent(std::string route, Handler handler);
    // The route's handlers in registration order; null when it has none.
    Handlers GetHandlers(std::string_view route) const;

    // Stops accepting callbacks and hands back every waiting one, in id order. Handlers stay.
    std::vector<std::pair<std::uint32_t, CallBack>> Close();
    bool closed() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    mutable std::mutex lock_;
    bool closed_ = false;
    std::map<std::uint32_t, CallBack> callBackMap_;
    std::unordered_map<std::string, Handlers, Hash, std::equal_to<>> eventMap_;
};

}  // namespace zolt
