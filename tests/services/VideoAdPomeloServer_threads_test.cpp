// The rewarded-video speed-up against the real Pomelo test server: a finished video only writes
// its timer's type; the end of the next login (a pause and resume that logs in again) claims it
// once and deletes the preference, and the server's shortened construction lands on the timer.
// A video that pauses and resumes the application itself is claimed by the re-login it causes.
// A skipped video claims nothing, and a claim that could not be sent (code 0) keeps the
// preference for the login after.
#include "city/ResearchTimer.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "engine/sdk/RewardedVideo.h"
#include "services/GameScene.h"
#include "services/VideoAdHandler.h"
#include "session/PomeloClient.h"
#include "session/support/SessionFixture.h"
#include "support/PomeloServer.h"
#include "ui/UIHooks.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <string>

namespace zolt {
namespace {

using engine::Preferences;
using engine::sdk::RewardedVideo;

class VideoAdPomeloServer : public test::SessionTest {
protected:
    void SetUp() override {
        std::string error;
        std::optional<test::PomeloServer> found = test::PomeloServer::Find(&error);
        ASSERT_TRUE(found) << error;
        server = *found;
        RewardedVideo::Reset();
        VideoAdHandler::Reset();
        MakeManagers();
        session->SetActiveServer(server.host);
        session->SetGatePort(server.gatePort);
        hub = GameScene::Build();
        HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::PromotionalPack) = [this] {
            ++logins;
        };
        Step(2);
        hub->ignoreFirstPause = false;
    }
    void TearDown() override {
        app.reset();
        HubHooks::Reset();
        UIHooks::Reset();
        GameManager::isUIBlocked = false;
        Game::Instance().User = nullptr;
        RewardedVideo::Reset();
        VideoAdHandler::Reset();
        Preferences::DeleteKey(VideoAdHandler::kSpeedUpKey);
    }

    void LogIn() {
        const int before = logins;
        if (before == 0)
            session->InitGame();
        else {
            app->app().SendApplicationPause(true);
            Step();
            app->app().SendApplicationPause(false);
        }
        ASSERT_TRUE(StepUntil([&] { return logins > before && !GameManager::isUIBlocked; }));
    }
    // The last "rewardVideoAdd" the server got on the current connection ("none" before one).
    std::string LastClaim() {
        std::optional<engine::Json> reply;
        session->Client()->request(
            "city.testHandler.lastRequest",
            test::ParseJson(R"({"route": "city.cityHandler.rewardVideoAdd"})"),
            [&](engine::Json r) { reply = std::move(r); }, Dispatch::MainThread);
        EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
        const engine::Json* msg = reply ? reply->Find("msg") : nullptr;
        const engine::Json* body = msg ? msg->Find("body") : nullptr;
        return body && !body->IsNull() ? body->Text() : "none";
    }
    std::shared_ptr<QueueTimer> Construction() {
        const auto found = Game::Instance().BuildingTimers.find(1);
        return found == Game::Instance().BuildingTimers.end() ? nullptr : found->second;
    }
    static bool Pending() { return Preferences::HasKey(VideoAdHandler::kSpeedUpKey); }

    test::PomeloServer server;
    GameManager* hub = nullptr;
    int logins = 0;
};

TEST_F(VideoAdPomeloServer, AFinishedVideoIsClaimedOnceAtTheEndOfTheNextLogin) {
    LogIn();
    const auto timer = Construction();
    ASSERT_NE(timer, nullptr);
    const int left = timer->TimeLeft();
    VideoAdHandler::ShowSpeedUpVideoAd(timer);
    EXPECT_EQ(RewardedVideo::ShownCount(), 1);
    EXPECT_EQ(Preferences::GetString(VideoAdHandler::kSpeedUpKey), "upgrade");
    RunFor(0.5);
    EXPECT_EQ(LastClaim(), "none");  // nothing claims at once

    RunFor(2);
    LogIn();
    ASSERT_TRUE(StepUntil([] { return !Pending(); }));
    EXPECT_EQ(LastClaim(), R"({"speedUpType":"upgrade"})");
    // The cool-down starts from the claim.
    EXPECT_LT(std::chrono::abs(Game::Instance().LastViewedVideoAd - Utils::ServerNow()),
              std::chrono::minutes(1));
    // The construction's refresh: one video took its cut (the configured share, at most max).
    const auto shortened = Construction();
    ASSERT_NE(shortened, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shortened->TimeLeft() < left - 3000; }));

    RunFor(2);
    LogIn();
    RunFor(0.5);
    EXPECT_EQ(LastClaim(), "none");  // claimed once
}

TEST_F(VideoAdPomeloServer, ASkippedVideoClaimsNothingAndAnUnsentClaimWaitsForTheNextLogin) {
    LogIn();
    RewardedVideo::ScriptOutcome(RewardedVideo::ShowResult::Skipped);
    VideoAdHandler::ShowSpeedUpVideoAd(Construction());
    EXPECT_FALSE(Pending());
    RunFor(2);
    LogIn();
    RunFor(0.5);
    EXPECT_EQ(LastClaim(), "none");

    // Finished, but the claim finds no connection: code 0 keeps the type and starts no cool-down.
    RewardedVideo::ScriptOutcome(RewardedVideo::ShowResult::Finished);
    VideoAdHandler::ShowSpeedUpVideoAd(Construction());
    ASSERT_TRUE(Pending());
    const DateTime lastView = Game::Instance().LastViewedVideoAd;
    session->Disconnect();
    hub->VideoAdSuccessView();
    ASSERT_TRUE(StepUntil([] { return !GameManager::isUIBlocked; }));
    EXPECT_TRUE(Pending());
    EXPECT_EQ(Game::Instance().LastViewedVideoAd, lastView);

    RunFor(2);
    LogIn();
    ASSERT_TRUE(StepUntil([] { return !Pending(); }));
    EXPECT_EQ(LastClaim(), R"({"speedUpType":"upgrade"})");
}

TEST_F(VideoAdPomeloServer, TheReloginAfterAVideosPauseAndResumeClaimsItOnce) {
    LogIn();
    RunFor(2);
    RewardedVideo::SetPausesApplication(true);
    const int before = logins;
    VideoAdHandler::ShowSpeedUpVideoAd(std::make_shared<ResearchTimer>(
        test::ParseJson(R"({"time_left": 900, "real_time": 900})")));
    // The video plays over the application: it pauses, the video ends, it resumes and logs in
    // again, and the end of that login claims the video.
    ASSERT_TRUE(
        StepUntil([&] { return logins > before && !Pending() && !GameManager::isUIBlocked; }));
    EXPECT_EQ(logins, before + 1);
    EXPECT_EQ(LastClaim(), R"({"speedUpType":"research"})");

    RewardedVideo::SetPausesApplication(false);
    RunFor(2);
    LogIn();
    RunFor(0.5);
    EXPECT_EQ(LastClaim(), "none");
}

}  // namespace
}  // namespace zolt
