/*
 * Shows rewarded videos and carries their reward over to the next login through two preference
 * keys. Both show methods record the kind in `videoAdType` and go through `ShowVideo`;
 * `OnShowResult` reads that shared kind to pick the key, so one video at a time is tracked.
 * `CheckForVideoAdsCallback` later looks only at whether a key exists and hands the claim to the
 * modal or the hub.
 */
#include "services/VideoAdHandler.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/QueueTimer.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "quests/UIDailyRewardsModal.h"
#include "services/ServiceSettings.h"
#include "ui/UIScripts.h"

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
    // Reaching the interval is enough: with a last view at 12:00 and an interval of 30 minutes,
    // 12:30:00 already passes.
    return Utils::ServerNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
}

void VideoAdHandler::ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer) {
    videoAdType = VideoAdType::SpeedUp;
    if (timer) speedUpType = timer->GetVideAdStringType();
    ShowVideo(kSpeedUpKey);
}

void VideoAdHandler::ShowDailyRewardVideoAd() {
    videoAdType = VideoAdType::DailyReward;
    ShowVideo(kDailyRewardKey);
}

void VideoAdHandler::ShowVideo(std::string_view key) {
    // A key left by an earlier video goes first, so one found later comes from a video finished
    // after this call.
    if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
    if (GameManager* hub = GameManager::Instance())
        hub->WatchVideoAd(&VideoAdHandler::OnShowResult);
    else
        Log::Warning("VideoAdHandler: no hub to show the video with");
}

void VideoAdHandler::OnShowResult(RewardedVideo::ShowResult result) {
    std::string_view key;
    if (videoAdType == VideoAdType::SpeedUp)
        key = kSpeedUpKey;
    else if (videoAdType == VideoAdType::DailyReward)
        key = kDailyRewardKey;
    else
        return;
    if (result == RewardedVideo::ShowResult::Finished) {
        Preferences::SetString(key, speedUpType);
        Preferences::Save();
        Log::Info("VideoAdHandler: video finished; its reward (\"{}\") is claimed at the next login",
                  key);
    } else if (Preferences::HasKey(key)) {
        Preferences::DeleteKey(key);
    }
}

// A refused call leaves the guard as it was: after a pass at 10.0 s, a call at 11.5 s is refused
// (1.5 is not more than 1.5) and one at 11.6 s passes.
bool VideoAdHandler::PassGuard(DateTime& guard) {
    const DateTime now = Utils::UtcNow();
    if (now - guard <= std::chrono::duration_cast<TimeSpan>(
                           std::chrono::duration<double>(kClaimGuardSeconds)))
        return false;
    guard = now;
    return true;
}

void VideoAdHandler::CollectDailyRewardVideo() {
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        Log::Warning("VideoAdHandler: no hub to collect the daily-reward video with");
        return;
    }
    UIDailyRewardsModal* modal = hub->uiScripts ? hub->uiScripts->uiDailyRewardsModal.get() : nullptr;
    if (modal && modal->isActive) return modal->CollectVideoAdReward();
    hub->CollectDailyBonus(
        [](bool collected, int) {
            // After a refusal the key stays, so the next login tries again.
            if (!collected) return;
            Preferences::DeleteKey(kDailyRewardKey);
            Game::Instance().isDailyBonusAvailable = false;
        },
        true, false, false);
}

void VideoAdHandler::CheckForVideoAdsCallback() {
    // The key is tested before the guard, so a login with nothing to collect does not use up the
    // guard.
    if (Preferences::HasKey(kDailyRewardKey) && PassGuard(dailyRewardGuardTime))
        CollectDailyRewardVideo();
    if (!Preferences::HasKey(kSpeedUpKey) || !PassGuard(speedUpGuardTime)) return;
    if (GameManager* hub = GameManager::Instance())
        hub->VideoAdSuccessView();
    else
        Log::Warning("VideoAdHandler: no hub to claim the speed-up video with");
}

void VideoAdHandler::Reset() {
    videoAdType = VideoAdType::Default;
    speedUpType.clear();
    speedUpGuardTime = kZeroDateTime;
    dailyRewardGuardTime = kZeroDateTime;
}

}  // namespace zolt
