/*
 * Drives one marker object from two sources: a single check at the end of the first frame, which
 * can only show it, and status changes, which show or hide it while the component is enabled.
 */
#include "session/ReachabilityStartScene.h"

#include "engine/GameObject.h"

namespace zolt {

void ReachabilityStartScene::OnEnable() {
    // `listener_` 0 means not registered, so a repeated enable can't add a second listener.
    if (!internetReachabilityVerifier || listener_ != 0) return;
    listened_ = internetReachabilityVerifier;
    listener_ = internetReachabilityVerifier->AddStatusChanged(
        [this](engine::ReachabilityStatus status) { OnStatus(status); });
}

void ReachabilityStartScene::OnDisable() {
    // Removal goes through `listened_`, since the public pointer may have been reassigned after
    // registration.
    if (auto* verifier = listened_.get(); verifier && listener_ != 0)
        verifier->RemoveStatusChanged(listener_);
    listener_ = 0;
}

void ReachabilityStartScene::Start() { StartRoutine(CheckAtEndOfFirstFrame()); }

engine::Routine ReachabilityStartScene::CheckAtEndOfFirstFrame() {
    co_await engine::EndOfFrame();
    // A missing verifier counts as not verified.
    verifiedAtStart_ = internetReachabilityVerifier &&
                       internetReachabilityVerifier->status() ==
                           engine::ReachabilityStatus::NetVerified;
    if (!verifiedAtStart_ && noInternet) noInternet->SetActive(true);
}

void ReachabilityStartScene::OnStatus(engine::ReachabilityStatus status) {
    if (!noInternet) return;
    using S = engine::ReachabilityStatus;
    switch (status) {
        case S::Offline:
        case S::Error:
        case S::Mismatch: noInternet->SetActive(true); break;
        case S::PendingVerification: break;
        case S::NetVerified: noInternet->SetActive(false); break;
    }
}

}  // namespace zolt
