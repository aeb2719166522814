// `ReachabilityVerifier`: whether this device can reach the game's network, told as one of five
// statuses with a change event. A component of the start scene, kept as long as its owner keeps
// it. Main thread only, except the probe, which works wherever it likes and reports through the
// inbox.
// - Verifying: the status becomes `PendingVerification` and the probe is asked to reach the
//   target (the gate host and port). A probe's answer becomes the status; an answer to a
//   verification that a later one has replaced is dropped, so only the newest counts.
// - A verification starts when the component is enabled and whenever `ForceReverification` is
//   called (the no-connection popup's button); with a positive `recheckInterval` a verified or
//   failed status is verified again that often, so a network lost or back during the game is seen.
// - The event `StatusChanged` fires on the main thread for every change of status, never for the
//   same status twice in a row; a listener may remove itself or force a verification meanwhile.
// - The default probe opens a TCP connection to the target on the pool (name lookup and connect,
//   at most `kConnectTimeoutSeconds`): connected or refused (the host answered, so the network
//   works and only its server is down) is `NetVerified`, a failed lookup `Offline`, an
//   unreachable network or host and a timed-out connect `Error`. Without a target it answers
//   `Offline` at once. Tests set
//   their own probe (`SetProbe`, or `SetDefaultProbe` for every verifier) and answer when
//   they choose.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt::engine {

enum class ReachabilityStatus {
    Offline = 0,
    PendingVerification = 1,
    Error = 2,
    Mismatch = 3,
    NetVerified = 4,
};

const char* ToString(ReachabilityStatus status);

class ReachabilityVerifier : public Component {
public:
    static constexpr double kConnectTimeoutSeconds = 5.0;

    // The answer of one probe; any thread, at most once (later calls are ignored).
    using Answer = std::function<void(ReachabilityStatus)>;
    // Asked to reach `host`:`port`; answers when it knows.
    using Probe = std::function<void(const std::string& host, int port, Answer answer)>;
    using Listener = std::function<void(ReachabilityStatus)>;

    ~ReachabilityVerifier() override;

    ReachabilityStatus status() const { return status_; }

    void SetTarget(std::string host, int port);
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    // Null puts the default probe back.
    void SetProbe(Probe probe);
    // The probe of every verifier without its own (null: the TCP probe); for tests that build
    // whole scenes. Main thread.
    static void SetDefaultProbe(Probe probe);
    // Seconds between verifications once one has answered; 0 (default) or less: none.
    void SetRecheckInterval(double seconds) { recheckInterval_ = seconds; }

    // A new verification now, replacing any that is still waiting.
    void ForceReverification();

    std::uint64_t AddStatusChanged(Listener listener);
    void RemoveStatusChanged(std::uint64_t id);

    // The default probe, usable on its own (blocking; call it off the main thread).
    static ReachabilityStatus ProbeTcp(const std::string& host, int port, double timeoutSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Verify();
    void OnAnswer(std::uint64_t generation, ReachabilityStatus status);
    void SetStatus(ReachabilityStatus status);
    static void DefaultProbe(const std::string& host, int port, Answer answer);

    ReachabilityStatus status_ = ReachabilityStatus::Offline;
    std::string host_;
    int port_ = 0;
    Probe probe_;
    double recheckInterval_ = 0;
    std::uint64_t generation_ = 0;
    // Shared with the answers in flight: cleared when the component goes, so a late answer is
    // dropped instead of reaching a dead component.
    std::shared_ptr<ReachabilityVerifier*> self_ = std::make_shared<ReachabilityVerifier*>(this);
    std::vector<std::pair<std::uint64_t, Listener>> listeners_;
    std::uint64_t nextListenerId_ = 0;
};

}  // namespace zolt::engine
