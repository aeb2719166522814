/*
 * Runs one client connection over TCP: Create connects on the caller's thread, then starts a
 * thread that runs io_. Timer work and closing are moved to that thread, by posting or through
 * OnIoThread, which waits. A request stores its callback under its id before it is sent; a reply,
 * a refused or unreadable response, a passed deadline or the closing takes it out again, and
 * whoever takes it runs it. Callbacks go through Deliver to the dispatch chosen for them. Release,
 * the shared pointer's deleter, closes the connection and then sees to the thread and the
 * deletion.
 */
#include "session/PomeloClient.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "session/Decoder.h"
#include "session/MessageProtocol.h"
#include "session/MessageType.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <exception>
#include <future>
#include <limits>
#include <utility>

namespace zolt {

namespace asio = boost::asio;
using asio::ip::tcp;
using engine::Json;
using engine::Log;

namespace {

// What a request gets when no reply from the server will come.
Json FailedReply() {
    Json reply = Json::Object();
    reply.Set("code", Json::Number(0));
    return reply;
}

}  // namespace

// --- making and ending

PomeloClient::PomeloClient(ConnectionClosed onConnectionClosed, Options options)
    : options_(options),
      ownClock_(options.clock ? nullptr : std::make_unique<engine::RealClock>()),
      clock_(options.clock ? options.clock : ownClock_.get()),
      socket_(io_),
      protocol_(*this, io_, socket_, *clock_, options.heartbeatTimer),
      onConnectionClosed_(std::move(onConnectionClosed)) {}

PomeloClient::~PomeloClient() {
    // Joined or detached by Release already; never left joinable.
    if (thread_.joinable()) thread_.detach();
}

std::shared_ptr<PomeloClient> PomeloClient::Create(std::string_view host, std::uint16_t port,
                                                   ConnectionClosed onConnectionClosed,
                                                   Options options, std::string* error) {
    // A plain delete would not do as deleter, because the last owner may let go on the I/O thread,
    // which cannot join itself. When Open fails below, there is no thread yet and Release deletes
    // at once.
    std::shared_ptr<PomeloClient> client(new PomeloClient(std::move(onConnectionClosed), options),
                                         Release{});
    std::string why;
    if (!client->Open(host, port, why)) {
        Log::Warning("Exception: {}", why);
        if (error) *error = std::move(why);
        return nullptr;
    }
    // The work guard must exist before the thread runs: io_.run() returns as soon as it has
    // nothing to do, and the thread would end early. The thread gets a raw pointer, since a shared
    // one would keep the client alive for good.
    client->work_.emplace(client->io_.get_executor());
    client->thread_ = std::thread([raw = client.get()] { raw->Run(); });
    return client;
}

// Connects and leaves io_ ready for Run. A literal address is used as it stands; make_address
// fails on a name, which is then resolved, and the first endpoint found is the one tried. The
// connect timeout starts after that lookup.
bool PomeloClient::Open(std::string_view host, std::uint16_t port, std::string& error) {
    boost::system::error_code ec;
    tcp::endpoint endpoint;
    const auto address = asio::ip::make_address(std::string(host), ec);
    if (!ec) {
        endpoint = tcp::endpoint(address, port);
    } else {
        tcp::resolver resolver(io_);
        const auto results = resolver.resolve(std::string(host), std::to_string(port), ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        if (results.empty()) {
            error = "No address for " + std::string(host);
            return false;
        }
        endpoint = results.begin()->endpoint();
    }

    // A connect that may not outlast its deadline, run here on the caller's thread.
    boost::system::error_code result = asio::error::would_block;
    bool timedOut = false;
    asio::steady_timer deadline(io_, options_.connectTimeout);
    // Whichever handler comes first ends the other: a finished connect cancels the timer, and a
    // passed deadline closes the socket, which aborts the connect. Both capture locals by
    // reference, which holds because run() returns only after both have run.
    socket_.async_connect(endpoint, [&](const boost::system::error_code& e) {
        result = e;
        deadline.cancel();
    });
    deadline.async_wait([&](const boost::system::error_code& e) {
        if (e) return;
        timedOut = true;
        boost::system::error_code ignored;
        socket_.close(ignored);
    });
    io_.run();
    // run() leaves io_ stopped when it runs out of work; without the restart, the connection
    // thread's own run() would return at once.
    io_.restart();
    // Tested before result, because closing the socket also makes the connect end with an error,
    // whose message would hide the timeout.
    if (timedOut) {
        error = "Connection to " + endpoint.address().to_string() + " timed out";
        return false;
    }
    if (result) {
        error = result.message();
        boost::system::error_code ignored;
        socket_.close(ignored);
        return false;
    }
    // Requests are small and must not wait behind each other.
    socket_.set_option(tcp::no_delay(true), ec);
    return true;
}

// An exception from a handler leaves run() without stopping io_, so the loop enters it again and
// the handlers still queued get their turn. A normal return means that no work is left, which
// needs the guard gone.
void PomeloClient::Run() {
    for (;;) {
        try {
            io_.run();
            break;
        } catch (const std::exception& e) {
            Log::Error("Connection thread: {}", e.what());
        } catch (...) {
            Log::Error("Connection thread: unknown error");
        }
    }
    if (deleteWhenIdle_) {
        // The last owner let go on this thread: nothing else will join it.
        thread_.detach();
        // Must stay the last statement: no member may be touched after it.
        delete this;
    }
}

// The order matters. Dispose needs the thread still running, since the closing is done there. Only
// then may the guard go; run() finishes what is queued before it returns, so posted lambdas that
// hold a bare this pointer end before the delete.
void PomeloClient::Release::operator()(PomeloClient* client) const {
    if (!client->thread_.joinable()) {
        delete client;
        return;
    }
    client->Dispose();
    if (client->onIoThread()) {
        // Inside one of the thread's own handlers: it ends, and deletes, once they return.
        client->deleteWhenIdle_ = true;
        client->work_.reset();
        return;
    }
    client->work_.reset();
    client->thread_.join();
    delete client;
}

bool PomeloClient::onIoThread() const {
    return io_.get_executor().running_in_this_thread();
}

// Returns when the work is done. On the I/O thread it runs in place, since posting and then
// waiting would block the very thread that has to run it. The wait is also what lets callers pass
// lambdas that capture their locals by reference.
void PomeloClient::OnIoThread(const std::function<void()>& work) {
    if (onIoThread()) {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    asio::post(io_, [&] {
        work();
        done.set_value();
    });
    finished.wait();
}

// --- the protocol

bool PomeloClient::Connect(HandshakeCallback handshakeCallback, std::optional<Dispatch> where) {
    return StartProtocol(Json(), std::move(handshakeCallback), Where(where));
}

bool PomeloClient::Connect(const Json& user, HandshakeCallback handshakeCallback,
                           std::optional<Dispatch> where) {
    return StartProtocol(user, std::move(handshakeCallback), Where(where));
}

bool PomeloClient::StartProtocol(const Json& user, HandshakeCallback callback, Dispatch where) {
    if (isDisposing()) {
        Log::Warning("Connect: the connection is closed");
        return false;
    }
    // Test and set are one step, so of two threads that call together one goes on. The flag is not
    // reset: a client starts its protocol at most once.
    if (started_.exchange(true)) {
        Log::Warning("Connect: the protocol has already started");
        return false;
    }
    bool started = false;
    OnIoThread([&] {
        if (protocol_.state() != ProtocolState::start) return;  // closed meanwhile
        protocol_.start(user, std::move(callback), where);
        started = true;
    });
    if (!started) Log::Warning("Connect: the connection is closed");
    return started;
}

std::uint32_t PomeloClient::request(std::string_view route, ReplyCallback callback,
                                    std::optional<Dispatch> where) {
    return request(route, Json::Object(), std::move(callback), where);
}

// Returns the id even when nothing was sent. The caller learns of a failure through the callback,
// as a reply with code 0; without a callback, the log is the only sign.
std::uint32_t PomeloClient::request(std::string_view route, const Json& msg, ReplyCallback callback,
                                    std::optional<Dispatch> where) {
    const std::uint32_t id = reqId_.fetch_add(1, std::memory_order_relaxed);
    EventManager::CallBack entry{std::move(callback), Where(where), std::string(route)};
    if (protocol_.state() != ProtocolState::working) {
        Log::Warning("Request {} to {} not sent: the connection is not working", id, route);
        Fail(id, std::move(entry));
        return id;
    }
    // Stored before the request goes out, so that no reply can come before its callback.
    if (entry.callback && !eventManager_.AddCallBack(id, std::move(entry))) {
        Log::Warning("Request {} to {} not sent: the connection is closing", id, route);
        Fail(id, std::move(entry));
        return id;
    }
    auto package = protocol_.messageProtocol()->encodePackage(route, id, msg);
    if (!package) {
        Log::Warning("Request {} to {} not sent: {}", id, route, package.error);
        // The stored callback is taken back before it is failed. If the closing has taken it
        // meanwhile, nothing comes back here and it does not run twice.
        if (auto waiting = eventManager_.TakeCallBack(id)) Fail(id, std::move(*waiting));
        return id;
    }
    protocol_.sendPackage(std::move(package.bytes));
    return id;
}

std::uint32_t PomeloClient::requestWithin(std::chrono::milliseconds within, std::string_view route,
                                          const Json& msg, ReplyCallback callback,
                                          std::optional<Dispatch> where) {
    // Read before request() moves the callback away. Without a callback there is nobody to tell,
    // so no deadline is set; a bound of zero or less means none either.
    const bool bounded = callback && within.count() > 0;
    const std::uint32_t id = request(route, msg, std::move(callback), where);
    if (!bounded) return id;
    // deadlines_ has no lock and is kept to the I/O thread. The reply may come before a posted
    // StartDeadline runs, which is why that method asks again whether the id still waits.
    if (onIoThread())
        StartDeadline(id, within);
    else
        asio::post(io_, [this, id, within] { StartDeadline(id, within); });
    return id;
}

// The isDisposing test also guards the shutdown: a timer armed after the closing would count as
// work for io_, and Release would sit in join until it expired.
void PomeloClient::StartDeadline(std::uint32_t id, std::chrono::milliseconds within) {
    if (isDisposing() || !eventManager_.Waiting(id)) return;  // answered or failed already
    Deadline& deadline = deadlines_[id];
    deadline.timer = std::make_unique<asio::steady_timer>(io_);
    deadline.within = within;
    ArmDeadline(id);
}

void PomeloClient::ArmDeadline(std::uint32_t id) {
    auto at = deadlines_.find(id);
    if (at == deadlines_.end()) return;
    Deadline& deadline = at->second;
    // A wait that has already expired can no longer be cancelled; its handler is queued without an
    // error. So each wait carries its turn: if the handler of turn 1 is queued when a re-arm
    // raises the turn to 2, DeadlinePassed compares 1 with 2 and leaves the request alone.
    const std::uint64_t turn = ++deadline.turn;
    deadline.timer->expires_after(deadline.within);  // cancels the wait before
    deadline.timer->async_wait([this, id, turn](const boost::system::error_code& error) {
        if (!error) DeadlinePassed(id, turn);
    });
}

void PomeloClient::EndDeadline(std::uint32_t id) {
    if (deadlines_.empty()) return;
    auto at = deadlines_.find(id);
    if (at == deadlines_.end()) return;
    at->second.timer->cancel();
    deadlines_.erase(at);
}

void PomeloClient::DeadlinePassed(std::uint32_t id, std::uint64_t turn) {
    auto at = deadlines_.find(id);
    // A wait that ended as more of the reply came has been replaced.
    if (at == deadlines_.end() || at->second.turn != turn) return;
    // Copied for the log line below, because the erase destroys the entry.
    const std::chrono::milliseconds within = at->second.within;
    deadlines_.erase(at);
    auto waiting = eventManager_.TakeCallBack(id);
    if (!waiting) return;
    // The codec keeps its own record of waiting ids, so the id has to be dropped there as well as
    // in eventManager_.
    if (MessageProtocol* codec = protocol_.messageProtocol()) codec->forget(id);
    Log::Warning("Request {} to {}: no reply within {} ms", id, waiting->route, within.count());
    Fail(id, std::move(*waiting));
}

// Takes the start of a body and, for a response, begins its bound anew. The type sits above the
// lowest bit of the first byte, and the id starts at byte 1. With a bound of 5000 ms and bytes
// arriving 4000 ms into the wait, the deadline moves to 9000 ms. An id without a deadline is
// ignored by ArmDeadline.
void PomeloClient::processArriving(std::span<const std::uint8_t> body) {
    if (deadlines_.empty() || body.empty()) return;
    const auto type = static_cast<MessageType>((body[0] >> 1) & MessageProtocol::MSG_Type_Mask);
    if (type != MessageType::MSG_RESPONSE) return;
    std::size_t length = 0;
    const auto id = Decoder::decodeUInt32(1, body, length);
    if (id) ArmDeadline(*id);  // a reply still coming: its bound counts from this byte
}

void PomeloClient::notify(std::string_view route, const Json& msg) {
    if (protocol_.state() != ProtocolState::working) {
        Log::Warning("Notification to {} not sent: the connection is not working", route);
        return;
    }
    // Id 0 never waits in PendingRequests, so a notification expects no reply and needs no
    // callback entry.
    auto package = protocol_.messageProtocol()->encodePackage(route, 0, msg);
    if (!package) {
        Log::Warning("Notification to {} not sent: {}", route, package.error);
        return;
    }
    protocol_.sendPackage(std::move(package.bytes));
}

void PomeloClient::on(std::string route, PushHandler handler, std::optional<Dispatch> where) {
    if (!handler) return;
    eventManager_.AddOnEvent(std::move(route), {std::move(handler), Where(where)});
}

// A response that cannot be decoded may still give its id in unreadResponseId; its request then
// fails now instead of waiting for a deadline or the closing. Zero means there is no request to
// fail.
void PomeloClient::processMessage(std::span<const std::uint8_t> body) {
    std::uint32_t unreadResponseId = 0;
    auto message = protocol_.messageProtocol()->decode(body, unreadResponseId);
    if (!message) {
        if (unreadResponseId != 0) {
            EndDeadline(unreadResponseId);
            if (auto waiting = eventManager_.TakeCallBack(unreadResponseId))
                Fail(unreadResponseId, std::move(*waiting));
        }
        return;
    }
    if (message->type == MessageType::MSG_RESPONSE) {
        EndDeadline(message->id);
        // Empty when a deadline or the closing took the callback first; the late reply is then
        // dropped.
        auto waiting = eventManager_.TakeCallBack(message->id);
        if (!waiting || !waiting->callback) return;
        // std::function needs a copyable callable, so the reply sits behind a shared pointer. The
        // task runs once, which is why it may move the Json out.
        auto reply = std::make_shared<Json>(std::move(message->data));
        Deliver(waiting->dispatch, "the reply callback of " + message->route,
                [callback = std::move(waiting->callback), reply] { callback(std::move(*reply)); });
        return;
    }
    auto handlers = eventManager_.GetHandlers(message->route);
    if (!handlers) return;
    // One const Json serves all handlers of the route: they may run on different threads at the
    // same time, so none may change what another reads.
    auto msg = std::make_shared<const Json>(std::move(message->data));
    for (std::size_t i = 0; i < handlers->size(); ++i) {
        Deliver((*handlers)[i].dispatch, "a push handler of " + message->route,
                [handlers, i, msg] { (*handlers)[i].handler(*msg); });
    }
}

// Fails the waiting request from the first bytes of a reply, so that its caller need not wait for
// the deadline. Its deadline goes first, as for a reply that was read.
void PomeloClient::processRefused(std::span<const std::uint8_t> bodyStart) {
    const std::uint32_t id = protocol_.messageProtocol()->refuse(bodyStart);
    if (id == 0) return;
    EndDeadline(id);
    if (auto waiting = eventManager_.TakeCallBack(id)) Fail(id, std::move(*waiting));
}

void PomeloClient::Fail(std::uint32_t id, EventManager::CallBack callBack) {
    if (!callBack.callback) return;
    Deliver(callBack.dispatch,
            "the reply callback of request " + std::to_string(id) + " (" + callBack.route + ")",
            [callback = std::move(callBack.callback)] { callback(FailedReply()); });
}

// Exceptions end in the wrapper, so a throwing callback cannot unwind into protocol code or a
// scheduler. With Dispatch::IoThread on that same thread the task runs before Deliver returns, so
// it may call back into this client while the calling method is still at work.
void PomeloClient::Deliver(Dispatch where, std::string what, std::function<void()> task) {
    auto guarded = [what = std::move(what), task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error("Error in {}: {}", what, e.what());
        } catch (...) {
            Log::Error("Error in {}", what);
        }
    };
    switch (where) {
        case Dispatch::IoThread:
            if (onIoThread())
                guarded();
            else
                asio::post(io_, std::move(guarded));
            return;
        case Dispatch::MainThread:
            engine::PostTo(engine::Scheduler::MainThread, std::move(guarded));
            return;
        case Dispatch::Pool:
            engine::PostTo(engine::Scheduler::Pool, std::move(guarded));
            return;
    }
}

// --- heartbeat

std::int64_t PomeloClient::getHeartbeatLastTime() const {
    return protocol_.heartBeatService().lastTime();
}

// Before the first heartbeat the result is the largest value, which reads as silence against any
// timeout. Otherwise a last time of 5000 and a clock at 7500 give 2500, and a clock behind the
// last time gives 0.
std::int64_t PomeloClient::millisecondsSinceHeartbeat() const {
    const auto& heartbeat = protocol_.heartBeatService();
    const std::int64_t last = heartbeat.lastTime();
    if (last == HeartBeatService::Never) return std::numeric_limits<std::int64_t>::max();
    const std::int64_t since = heartbeat.now() - last;
    return since > 0 ? since : 0;
}

void PomeloClient::tickHeartbeat() {
    OnIoThread([this] { protocol_.heartBeatService().tick(); });
}

// --- closing

void PomeloClient::ReleaseCallback() {
    std::lock_guard lock(closedLock_);
    onConnectionClosed_ = nullptr;
}

void PomeloClient::disconnect(bool isKicked) {
    Close(isKicked);
}

void PomeloClient::Dispose() {
    Close(std::nullopt);
}

// The first call decides whether there is a report: a disconnect that follows Dispose stops at the
// exchange and reports nothing. The report is handed over before the closing starts, so ahead of
// the replies that the closing fails.
void PomeloClient::Close(std::optional<bool> report) {
    if (isDisposing_.exchange(true, std::memory_order_acq_rel)) {
        // Someone else is closing. Off the I/O thread, wait until it is done, so that a caller
        // of Dispose may count on it; on the I/O thread that would wait for ourselves.
        if (!onIoThread()) {
            std::unique_lock lock(closedLock_);
            closedChanged_.wait(lock, [this] { return disposed(); });
        }
        return;
    }
    if (report) {
        // The callback is moved out under the lock but delivered outside it: Deliver may run it in
        // place, and it may call ReleaseCallback, which takes the same lock.
        ConnectionClosed closed;
        {
            std::lock_guard lock(closedLock_);
            closed = std::move(onConnectionClosed_);
            onConnectionClosed_ = nullptr;
        }
        if (closed)
            Deliver(options_.dispatch, "the close report",
                    [closed = std::move(closed), isKicked = *report] { closed(isKicked); });
    }
    OnIoThread([this] { CloseHere(); });
}

void PomeloClient::CloseHere() {
    try {
        try {
            protocol_.close();
            boost::system::error_code error;
            socket_.shutdown(tcp::socket::shutdown_both, error);
            if (error) Log::Warning("----------- EXCEPTION 2 : {}", error.message());
            socket_.close(error);
            if (error) Log::Warning("----------- EXCEPTION 2 : {}", error.message());
        } catch (const std::exception& e) {
            Log::Warning("----------- EXCEPTION 2 : {}", e.what());
            boost::system::error_code ignored;
            socket_.close(ignored);
        }
        {
            // Setting the flag under the lock keeps a waiter in Close from testing it, missing the
            // notify and sleeping on. The flag covers the socket only: waiting requests are failed
            // afterwards, so a waiter may return before their callbacks have run.
            std::lock_guard lock(closedLock_);
            disposed_.store(true, std::memory_order_release);
        }
        closedChanged_.notify_all();

        // Pending waits count as work for io_; left alone, they would hold up the end of the
        // thread until they expired.
        for (auto& [id, deadline] : deadlines_) deadline.timer->cancel();
        deadlines_.clear();
        // Each callback still waiting gets the code 0 reply, so a request with a callback is not
        // left unanswered by the closing.
        for (auto& [id, callBack] : eventManager_.Close()) Fail(id, std::move(callBack));
        protocol_.handshake().invokeCallback(HandshakeOutcome::Closed, Json());
        // Handed over after the failed replies and the handshake outcome, with an empty Json in
        // place of a message.
        if (auto handlers = eventManager_.GetHandlers(EVENT_DISCONNECT)) {
            for (std::size_t i = 0; i < handlers->size(); ++i) {
                Deliver((*handlers)[i].dispatch, "a handler of disconnect",
                        [handlers, i] { (*handlers)[i].handler(Json()); });
            }
        }
    } catch (const std::exception& e) {
        Log::Warning("----------- EXCEPTION : {}", e.what());
    }
}

}  // namespace zolt
