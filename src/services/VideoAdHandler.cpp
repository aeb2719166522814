#include "services/VideoAdHandler.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/QueueTimer.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/ServiceSettings.h"
#include "ui/ScriptLocalization.h"

#include <chrono>

namespace zolt {

namespace {

using engine::Log;
using engine::Preferences;
using engine::sdk::RewardedVideo;

}  // namespace

void VideoAdHandler::Init() {
#ifdef NDEBUG
    constexpr bool testMode = false;
#else
    constexpr bool testMode = true;
#endif
    RewardedVideo::Initialize(ServiceSettings::Instance().VideoAdsGameId, testMode);
}

bool VideoAdHandler::CanShowVideoAd() {
    const Game& game = Game::Instance();
    return Utils::ServerNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
}

void VideoAdHandler::ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer) {
    videoAdType = VideoAdType::SpeedUp;
    if (timer) speedUpType = timer->GetVideAdStringType();
    if (Preferences::HasKey(kSpeedUpKey)) Preferences::DeleteKey(kSpeedUpKey);
    const std::string& placement = ServiceSettings::Instance().VideoAdsPlacement;
    if (!RewardedVideo::IsReady(placement)) {
        ActionExtensions::Fire(HubHooks::ShowNotification,
                               std::string("Video not available for the moment."),
                               ScriptLocalization::PleaseTryAgainLater(), std::string("error_icon"));
        return;
    }
    GameManager::BlockUI();
    RewardedVideo::Show(placement, &VideoAdHandler::OnShowResult);
    GameManager::UnBlockUI();
}

void VideoAdHandler::OnShowResult(RewardedVideo::ShowResult result) {
    if (videoAdType != VideoAdType::SpeedUp) return;
    if (result == RewardedVideo::ShowResult::Finished) {
        Preferences::SetString(kSpeedUpKey, speedUpType);
        Preferences::Save();
        Log::Info("VideoAdHandler: speed-up video finished; \"{}\" claimed at the next login",
                  speedUpType);
    } else if (Preferences::HasKey(kSpeedUpKey)) {
        Preferences::DeleteKey(kSpeedUpKey);
    }
}

void VideoAdHandler::CheckForVideoAdsCallback() {
    if (!Preferences::HasKey(kSpeedUpKey)) return;
    const DateTime now = Utils::UtcNow();
    if (now - speedUpGuardTime <= std::chrono::duration_cast<TimeSpan>(
                                      std::chrono::duration<double>(kClaimGuardSeconds)))
        return;
    speedUpGuardTime = now;
    if (GameManager* hub = GameManager::Instance())
        hub->VideoAdSuccessView();
    else
        Log::Warning("VideoAdHandler: no hub to claim the speed-up video with");
}

void VideoAdHandler::Reset() {
    videoAdType = VideoAdType::Default;
    speedUpType.clear();
    speedUpGuardTime = kZeroDateTime;
}

}  // namespace zolt
