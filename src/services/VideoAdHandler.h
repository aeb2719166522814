// `VideoAdHandler`: the rewarded videos. A player may watch an advertisement to shorten a running
// timer from the speed-up window, or to double the daily login reward from its calendar. The
// outside video service takes over the screen, and the return from it normally passes through the
// pause and resume that logs in again, so the reward crosses that re-login in the preferences: a
// finished video only writes its hand-off key, the timer's video type under "videoAdSpeedupType"
// or "videoAdDailyReward"; the end of the next login (`CheckForVideoAdsCallback`, called by the
// hub) finds them: the daily reward is collected by the open calendar, or else through the hub
// (the key kept until a collect succeeds), and the speed-up is claimed through
// `GameManager::VideoAdSuccessView`. Nothing claims at once.
//
// `CanShowVideoAd`: whether the cool-down since the player's last rewarded video
// (`Game.LastViewedVideoAd`, the server's time of the last view) has passed: the server-corrected
// now minus the last view is at least `Game.VideoAdsInterval`. A player who never watched one (the
// last view at the zero date) may watch one at once.
//
// Main thread, like the model; the video service reports on the main thread too.
#pragma once

#include "data/DateTime.h"
#include "engine/sdk/RewardedVideo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zolt {

class QueueTimer;

class VideoAdHandler {
public:
    enum class VideoAdType : std::int32_t { Default = 0, SpeedUp = 1, DailyReward = 2 };

    static constexpr std::string_view kSpeedUpKey = "videoAdSpeedupType";
    static constexpr std::string_view kDailyRewardKey = "videoAdDailyReward";
    // Two logins finishing closer than this claim a reward once.
    static constexpr double kClaimGuardSeconds = 1.5;

    // Starts the video service (the hub's start).
    static void Init();
    static bool CanShowVideoAd();
    // A speed-up video for `timer` (may be null: the last type is kept): the type remembered,
    // the key deleted, the video shown by the hub (`GameManager::WatchVideoAd`); no video ready
    // shows a toast instead.
    static void ShowSpeedUpVideoAd(const std::shared_ptr<QueueTimer>& timer);
    // A daily-reward video: the kind remembered, its key deleted, the video shown (or the toast).
    static void ShowDailyRewardVideoAd();
    // The video service's report: finished stores the remembered type under the key of the
    // current video (saved at once); failed or skipped deletes it.
    static void OnShowResult(engine::sdk::RewardedVideo::ShowResult result);
    // At the end of every login: collects a pending daily-reward video, then claims a pending
    // speed-up reward, each at most once per 1.5 s (on the device's clock).
    static void CheckForVideoAdsCallback();

    static inline VideoAdType videoAdType = VideoAdType::Default;
    static inline std::string speedUpType;

    // Forgets the remembered video and the claim guard (tests).
    static void Reset();

private:
    static void ShowVideo(std::string_view key);
    // Whether a claim guarded by `guard` may run now; if so the guard takes the time.
    static bool PassGuard(DateTime& guard);
    static void CollectDailyRewardVideo();

    static inline DateTime speedUpGuardTime = kZeroDateTime;
    static inline DateTime dailyRewardGuardTime = kZeroDateTime;
};

}  // namespace zolt
