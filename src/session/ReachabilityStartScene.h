// `ReachabilityStartScene`: the start scene's no-internet marker. At the end of its first frame
// it shows `noInternet` unless the verifier says `NetVerified`; while enabled it follows the
// verifier: `Offline`, `Error` and `Mismatch` show the marker, `PendingVerification` leaves it,
// `NetVerified` hides it. Main thread only; the verifier must outlive it.
#pragma once

#include "engine/Component.h"
#include "engine/ReachabilityVerifier.h"

#include <cstdint>

namespace zolt {

class ReachabilityStartScene : public engine::Component {
public:
    engine::ReachabilityVerifier* internetReachabilityVerifier = nullptr;
    engine::GameObject* noInternet = nullptr;

    // Whether the network was verified when the first frame ended.
    bool verifiedAtStart() const { return verifiedAtStart_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine CheckAtEndOfFirstFrame();
    void OnStatus(engine::ReachabilityStatus status);

    std::uint64_t listener_ = 0;
    engine::Ref<engine::ReachabilityVerifier> listened_;  // may go first at shutdown
    bool verifiedAtStart_ = false;
};

}  // namespace zolt
