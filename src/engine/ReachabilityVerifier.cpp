/*
 * Runs a verification as a round trip: Verify numbers it and hands a probe an Answer, the Answer
 * posts to the main thread, and OnAnswer takes the status only if that number is still the current
 * generation_. What crosses threads is a weak pointer, the number and a flag, so the members
 * themselves need no lock. SetStatus calls the listeners, and one of them may start a new
 * verification or disable the component, so its callers compare generation_ again afterwards.
 */
#include "engine/ReachabilityVerifier.h"

#include "engine/App.h"
#include "engine/Log.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace zolt::engine {

const char* ToString(ReachabilityStatus status) {
    switch (status) {
        case ReachabilityStatus::Offline: return "Offline";
        case ReachabilityStatus::PendingVerification: return "PendingVerification";
        case ReachabilityStatus::Error: return "Error";
        case ReachabilityStatus::Mismatch: return "Mismatch";
        case ReachabilityStatus::NetVerified: return "NetVerified";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

ReachabilityVerifier::~ReachabilityVerifier() { *self_ = nullptr; }

void ReachabilityVerifier::SetTarget(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
}

namespace {
ReachabilityVerifier::Probe& DefaultProbeSlot() {
    static ReachabilityVerifier::Probe probe;
    return probe;
}
}  // namespace

void ReachabilityVerifier::SetProbe(Probe probe) { probe_ = std::move(probe); }
void ReachabilityVerifier::SetDefaultProbe(Probe probe) { DefaultProbeSlot() = std::move(probe); }

void ReachabilityVerifier::ForceReverification() { Verify(); }

std::uint64_t ReachabilityVerifier::AddStatusChanged(Listener listener) {
    // Ids start at 1 and are not reused, so removing with an old id does nothing.
    const std::uint64_t id = ++nextListenerId_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ReachabilityVerifier::RemoveStatusChanged(std::uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ReachabilityVerifier::OnEnable() { Verify(); }

// The status is left as it stands: disabled in mid-verification, the component keeps
// PendingVerification until a later Verify is answered.
void ReachabilityVerifier::OnDisable() {
    CancelInvoke("Recheck");
    ++generation_;  // an answer in flight no longer counts
}

// Answers already posted then find a null pointer and stop, even while the object itself still
// exists.
void ReachabilityVerifier::OnDestroy() { *self_ = nullptr; }

void ReachabilityVerifier::Verify() {
    // Drops a waiting recheck, so a forced verification restarts the interval instead of leaving
    // the earlier timer to fire as well.
    CancelInvoke("Recheck");
    // Taken before SetStatus, where a listener may call Verify again: if this run is 5 and the
    // nested one 6, this one stops below without asking a probe.
    const std::uint64_t generation = ++generation_;
    SetStatus(ReachabilityStatus::PendingVerification);
    if (generation != generation_) return;  // a listener started a newer one

    // Shared by every copy of the Answer; exchange lets one caller through even when two threads
    // answer together.
    auto once = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<ReachabilityVerifier*> weak = self_;
    Answer answer = [weak, generation, once](ReachabilityStatus status) {
        if (once->exchange(true)) return;
        App::PostToMain([weak, generation, status] {
            auto self = weak.lock();
            if (self && *self) (*self)->OnAnswer(generation, status);
        });
    };
    // The verifier's own probe comes first, then the process-wide one, then TCP.
    if (probe_)
        probe_(host_, port_, std::move(answer));
    else if (DefaultProbeSlot())
        DefaultProbeSlot()(host_, port_, std::move(answer));
    else
        DefaultProbe(host_, port_, std::move(answer));
}

void ReachabilityVerifier::OnAnswer(std::uint64_t generation, ReachabilityStatus status) {
    if (generation != generation_) return;
    if (status == ReachabilityStatus::PendingVerification) return;  // not an answer
    SetStatus(status);
    // Checked anew, since a listener may have begun a newer verification, which schedules its own
    // recheck, or disabled the component.
    if (generation == generation_ && recheckInterval_ > 0 && isActiveAndEnabled())
        Invoke("Recheck", [this] { Verify(); }, recheckInterval_);
}

void ReachabilityVerifier::SetStatus(ReachabilityStatus status) {
    if (status == status_) return;
    // Stored before the listeners run, so status() already gives them the new value.
    status_ = status;
    Log::Info("Reachability: {}", ToString(status));
    // A copy, so that a listener may add or remove listeners.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        // The copy may still name a listener that an earlier one has just removed; looking it up
        // in the live list keeps it from being called. One added meanwhile waits for the next
        // change.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& e) { return e.first == id; });
        if (stillThere && listener) listener(status);
    }
}

void ReachabilityVerifier::DefaultProbe(const std::string& host, int port, Answer answer) {
    if (host.empty() || port <= 0 || port > 65535) {
        // Even this immediate answer goes through PostToMain, so the status is not changed from
        // inside Verify.
        answer(ReachabilityStatus::Offline);
        return;
    }
    const bool posted = App::PostToPool([host, port, answer] {
        answer(ProbeTcp(host, port, kConnectTimeoutSeconds));
    });
    // The pool task captured a copy of `answer`, so it can still be called here when the task was
    // not accepted.
    if (!posted) answer(ReachabilityStatus::Error);
}

ReachabilityStatus ReachabilityVerifier::ProbeTcp(const std::string& host, int port,
                                                  double timeoutSeconds) {
    namespace asio = boost::asio;
    using asio::ip::tcp;
    if (host.empty() || port <= 0 || port > 65535) return ReachabilityStatus::Offline;
    // A private context driven by this thread: the handlers run inside the run and poll calls
    // below, which is why they may capture the locals by reference.
    asio::io_context io;
    tcp::resolver resolver(io);
    tcp::socket socket(io);
    ReachabilityStatus result = ReachabilityStatus::Error;
    resolver.async_resolve(
        host, std::to_string(port),
        [&](const boost::system::error_code& error, tcp::resolver::results_type endpoints) {
            if (error) {
                result = ReachabilityStatus::Offline;
                return;
            }
            // Tries the resolved addresses in turn; when none connects, the handler gets the error
            // of the last one.
            asio::async_connect(
                socket, endpoints,
                [&](const boost::system::error_code& connectError, const tcp::endpoint&) {
                    // A refusal comes from the host itself: the network works,
                    // only the server is down.
                    result = !connectError || connectError == asio::error::connection_refused
                                 ? ReachabilityStatus::NetVerified
                                 : ReachabilityStatus::Error;
                });
        });
    // One limit for lookup and connect together: 5.0 seconds becomes 5000 ms. It returns earlier
    // when no work is left, which marks the context as stopped; a context not stopped therefore
    // means the time ran out.
    io.run_for(std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000)));
    if (!io.stopped()) {
        result = ReachabilityStatus::Error;  // timed out
        boost::system::error_code ignored;
        socket.close(ignored);
        resolver.cancel();
        io.restart();
        io.poll();  // lets the cancelled handlers finish before the locals go
        io.run_for(std::chrono::milliseconds(200));
        // Set again because the cancelled handlers write a result too: a cancelled lookup would
        // leave Offline.
        result = ReachabilityStatus::Error;
    }
    return result;
}

}  // namespace zolt::engine
