// The rewarded videos without a server: the cool-down's edge, the hand-off key a video's outcome
// leaves, the toast when no video is ready, the 1.5 s guard between two logins' claims, and a
// claim that could not be sent keeping its key for the next login.
#include "city/ResearchTimer.h"
#include "core/Game.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/Preferences.h"
#include "engine/sdk/RewardedVideo.h"
#include "services/VideoAdHandler.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::sdk::RewardedVideo;
using Result = RewardedVideo::ShowResult;

class VideoAds : public PushTest {
protected:
    VideoAds() {
        VideoAdHandler::Reset();
        Preferences::DeleteKey(VideoAdHandler::kSpeedUpKey);
        Preferences::DeleteKey(VideoAdHandler::kDailyRewardKey);
        RewardedVideo::ScriptOutcome(Result::Finished);
        RewardedVideo::SetReady(true);
    }
    ~VideoAds() override {
        VideoAdHandler::Reset();
        Preferences::DeleteKey(VideoAdHandler::kSpeedUpKey);
        Preferences::DeleteKey(VideoAdHandler::kDailyRewardKey);
        RewardedVideo::ScriptOutcome(Result::Finished);
        RewardedVideo::SetReady(true);
        RewardedVideo::SetPausesApplication(false);
        Game::Instance().LastViewedVideoAd = kZeroDateTime;
        Game::Instance().VideoAdsInterval = TimeSpan{0};
    }

    static std::shared_ptr<ResearchTimer> Research() {
        return std::make_shared<ResearchTimer>(ParseJson(R"({"time_left": 600, "real_time": 900})"));
    }
    static bool Pending() { return Preferences::HasKey(VideoAdHandler::kSpeedUpKey); }
    std::size_t Claims() { return log.Count("GameManager.VideoAdSuccessView: \"research\""); }
};

TEST_F(VideoAds, TheCoolDownEndsExactlyAtTheInterval) {
    Game& game = Game::Instance();
    game.VideoAdsInterval = std::chrono::seconds(3600);
    // Never watched (the zero date): at once.
    EXPECT_TRUE(VideoAdHandler::CanShowVideoAd());
    game.LastViewedVideoAd = Utils::ServerNow();
    EXPECT_FALSE(VideoAdHandler::CanShowVideoAd());
    clock.Advance(3599);
    EXPECT_FALSE(VideoAdHandler::CanShowVideoAd());
    clock.Advance(1);
    EXPECT_TRUE(VideoAdHandler::CanShowVideoAd());
}

TEST_F(VideoAds, TheOutcomeDecidesTheHandOffKey) {
    struct Case {
        Result result;
        bool kept;
    };
    for (const Case c : {Case{Result::Finished, true}, Case{Result::Skipped, false},
                         Case{Result::Failed, false}}) {
        Preferences::SetString(VideoAdHandler::kSpeedUpKey, "stale");
        RewardedVideo::ScriptOutcome(c.result);
        VideoAdHandler::ShowSpeedUpVideoAd(Research());
        Step();
        EXPECT_EQ(Pending(), c.kept) << static_cast<int>(c.result);
        if (c.kept) EXPECT_EQ(Preferences::GetString(VideoAdHandler::kSpeedUpKey), "research");
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
    // A daily-reward video keeps its own key.
    RewardedVideo::ScriptOutcome(Result::Finished);
    VideoAdHandler::ShowDailyRewardVideoAd();
    EXPECT_TRUE(Preferences::HasKey(VideoAdHandler::kDailyRewardKey));

    // No video ready: the toast, nothing shown, the old key gone.
    RewardedVideo::SetReady(false);
    const int shown = RewardedVideo::ShownCount();
    VideoAdHandler::ShowSpeedUpVideoAd(Research());
    EXPECT_EQ(RewardedVideo::ShownCount(), shown);
    EXPECT_FALSE(Pending());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, "Video not available for the moment.");
    EXPECT_EQ(toasts.back().text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts.back().icon, "error_icon");
}

TEST_F(VideoAds, LoginsCloserThanTheGuardClaimOnceAndAnUnsentClaimWaits) {
    VideoAdHandler::ShowSpeedUpVideoAd(Research());
    ASSERT_TRUE(Pending());
    const DateTime lastView = Game::Instance().LastViewedVideoAd;
    // Two logins finishing 1 s apart: one claim. No connection: the key stays, no cool-down.
    VideoAdHandler::CheckForVideoAdsCallback();
    RunFor(1);
    VideoAdHandler::CheckForVideoAdsCallback();
    RunFor(0.1);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_TRUE(Pending());
    EXPECT_EQ(Game::Instance().LastViewedVideoAd, lastView);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // The next login past the guard claims it again.
    RunFor(1);
    VideoAdHandler::CheckForVideoAdsCallback();
    RunFor(0.1);
    EXPECT_EQ(Claims(), 2u);
}

}  // namespace
}  // namespace zolt::test
