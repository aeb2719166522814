// The daily reward calendar against the real Pomelo test server (tests/server): opened at the
// end of the login, today's reward collected by the button or by closing the calendar, which
// closes itself 3 s later; a watched video collected as the double reward by the open calendar,
// at once when the calendar opens with it, or by the hub when it is closed; a refused collect; a
// close while the collect is on its way sends nothing more.
// Each request body read back from the server.
#include "core/HubHooks.h"
#include "core/support/GameServerFixture.h"
#include "engine/Preferences.h"
#include "engine/sdk/RewardedVideo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "quests/UIDailyReward.h"
#include "quests/UIDailyRewardsModal.h"
#include "quests/support/QuestFixture.h"
#include "services/VideoAdHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::sdk::RewardedVideo;
constexpr std::string_view kVideo = UIDailyRewardsModal::kVideoKey;

class DailyRewardsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        // The video service is reset before the scene, whose hub starts it (`ClearFeature`).
        GameServerTest::SetUp();
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string&, bool) {
            dialogs.push_back(title);
        };
    }
    void ClearFeature() override {
        ClearQuestState(hub, /*slots=*/false);
        Preferences::DeleteKey(kVideo);
        VideoAdHandler::Reset();
        RewardedVideo::Reset();
        game.isDailyBonusAvailable = false;
    }

    // Logged in with one of the server's calendars, to the end of the login's first screens.
    void Login(std::string_view calendar = "canned") {
        HubServerTest::Connect();
        ASSERT_FALSE(HasFatalFailure());
        const engine::Json chosen = Ask("city.testHandler.dailyBonusCalendar",
                                        fmt::format(R"({{"calendar": "{}"}})", calendar));
        ASSERT_EQ(GetField<int>(chosen, "code"), 200) << chosen.Write();
        LoadPlayer();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game.isDailyBonusAvailable);
        hub->FinishedLoadingGameRoutine();
    }
    UIDailyRewardsModal& Modal() { return *hub->uiScripts->uiDailyRewardsModal; }
    bool Shown() { return Modal().isActive; }
    bool Collected() { return !game.isDailyBonusAvailable && !GameManager::isUIBlocked; }
    UIDailyReward& Today() { return *Modal().rewardToCollect; }
    bool DoubleShown() { return Today().rewardCollectedDoubleText->activeSelf(); }
    std::string Body() { return LastBody("city.cityHandler.collectDailyBonus"); }

    std::vector<std::string> dialogs;
};

TEST_F(DailyRewardsPomeloServer, TodaysRewardIsCollectedAndTheCalendarClosesItself) {
    Login();
    ASSERT_TRUE(Step([&] { return Shown(); }));
    // The canned calendar: today's reward in the middle, the days in a row named.
    EXPECT_EQ(Modal().daysInARowText->text(),
              ScriptLocalization::Replace(ScriptLocalization::DailyRewardsDaysInARow(), "{DAYS}",
                                          "12 " + ScriptLocalization::Days()));
    EXPECT_EQ(Today().gameObject().name(), "Day: 12");
    Modal().collectButton->Click();
    // The reply's effect, from which the calendar's close counts.
    ASSERT_TRUE(Step([&] { return !game.isDailyBonusAvailable; }));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Today().rewardCollected->gameObject().activeSelf());
    EXPECT_FALSE(DoubleShown());
    EXPECT_FALSE(Modal().collectButton->isEnabled());
    // Closed by itself, 3 s later.
    app->RunFor(2.5);
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(Step([&] { return !Shown(); }));
    EXPECT_EQ(Body(), "{}");
    // A second collect is refused: the dialog, and the calendar stays collected.
    game.isDailyBonusAvailable = true;
    UIWindow::Show(hub->uiWindows->dailyRewardsModal.get(), false);
    ASSERT_TRUE(Step([&] { return Shown(); }));
    Modal().collectButton->Click();
    ASSERT_TRUE(Step([&] { return !dialogs.empty() && !Shown(); }));
    EXPECT_EQ(dialogs, std::vector<std::string>{ScriptLocalization::ActionNotCompleted()});
    EXPECT_TRUE(game.isDailyBonusAvailable);
}

TEST_F(DailyRewardsPomeloServer, ClosingTheCalendarCollectsTodaysReward) {
    Login("todayFirst");
    ASSERT_TRUE(Step([&] { return Shown(); }));
    EXPECT_EQ(Modal().daysInARowText->text(), ScriptLocalization::DailyRewardsInfoText());
    EXPECT_EQ(Today().gameObject().name(), "Day: 1");
    hub->uiWindows->dailyRewardsModal->gameObject()
        .Find("Close")
        ->GetComponent<engine::widgets::Button>()
        ->Click();
    ASSERT_TRUE(Step([&] { return Collected(); }));
    EXPECT_EQ(Body(), R"({"autoClose":true})");
    // The single reward's animation, then the close.
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Today().rewardCollected->gameObject().activeSelf());
    EXPECT_FALSE(DoubleShown());
    ASSERT_TRUE(Step([&] { return !Shown(); }));
}

TEST_F(DailyRewardsPomeloServer, ClosingWhileTheCollectIsOnItsWaySendsNoSecondOne) {
    Login();
    ASSERT_TRUE(Step([&] { return Shown(); }));
    Modal().collectButton->Click();
    // Closed before the reply: a second collect would be the closing one and refused.
    hub->uiWindows->dailyRewardsModal->gameObject()
        .Find("Close")
        ->GetComponent<engine::widgets::Button>()
        ->Click();
    ASSERT_TRUE(Step([&] { return Collected(); }));
    EXPECT_EQ(Body(), "{}");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Today().rewardCollected->gameObject().activeSelf());
    ASSERT_TRUE(Step([&] { return !Shown(); }));
    EXPECT_EQ(Body(), "{}");
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

TEST_F(DailyRewardsPomeloServer, AWatchedVideoCollectsTheDoubleReward) {
    Login();
    ASSERT_TRUE(Step([&] { return Shown(); }));
    // Skipped: nothing to claim.
    RewardedVideo::ScriptOutcome(RewardedVideo::ShowResult::Skipped);
    Modal().videoAdButton->Click();
    EXPECT_FALSE(Preferences::HasKey(kVideo));
    // Watched to the end from the calendar; the end of the next login finds it.
    RewardedVideo::ScriptOutcome(RewardedVideo::ShowResult::Finished);
    Modal().videoAdButton->Click();
    EXPECT_EQ(RewardedVideo::ShownCount(), 2);
    ASSERT_TRUE(Preferences::HasKey(kVideo));
    VideoAdHandler::CheckForVideoAdsCallback();
    ASSERT_TRUE(Step([&] { return Collected() && !Preferences::HasKey(kVideo); }));
    EXPECT_EQ(Body(), R"({"videoAd":true})");
    EXPECT_TRUE(DoubleShown());
    ASSERT_TRUE(Step([&] { return !Shown(); }));
}

TEST_F(DailyRewardsPomeloServer, AVideoWatchedBeforeTheCalendarOpensIsCollectedAtOnce) {
    Preferences::SetString(kVideo, "");
    Login();
    // The calendar opens with the video's mark and collects it without a tap; the hub's own
    // check at the end of the login leaves it to the calendar.
    ASSERT_TRUE(Step([&] { return Collected() && !Preferences::HasKey(kVideo); }));
    EXPECT_EQ(Body(), R"({"videoAd":true})");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(DoubleShown());
}

TEST_F(DailyRewardsPomeloServer, WithTheCalendarClosedTheHubCollectsTheVideo) {
    Login();
    ASSERT_TRUE(Step([&] { return Shown(); }));
    UIWindow::Hide(hub->uiWindows->dailyRewardsModal.get());
    ASSERT_TRUE(Step([&] { return !Shown(); }));
    // A refusal keeps the video for the next login.
    const engine::Json scripted =
        Ask("city.testHandler.scriptReply",
            R"({"route": "city.cityHandler.collectDailyBonus", "reply": {"code": 500}})");
    ASSERT_EQ(GetField<int>(scripted, "code"), 200);
    Preferences::SetString(kVideo, "");
    VideoAdHandler::CheckForVideoAdsCallback();
    ASSERT_TRUE(Step([&] { return !dialogs.empty(); }));
    EXPECT_EQ(Body(), R"({"videoAd":true})");
    EXPECT_TRUE(Preferences::HasKey(kVideo));
    EXPECT_TRUE(game.isDailyBonusAvailable);
    // The next login's check, past the guard: collected.
    app->RunFor(2);
    VideoAdHandler::CheckForVideoAdsCallback();
    ASSERT_TRUE(Step([&] { return Collected() && !Preferences::HasKey(kVideo); }));
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace zolt::test
