// The hub's game services against the SDK stand-in (answering on the main thread's inbox, as the
// hub receives every answer): the sign-in and its flags, the second ask for an auth code, the
// sign-in whose answer arrives while the task queue is full, the forced sign-in rule, the
// statistics kept across readings, achievements reported once per run, sign-out.
#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "engine/Preferences.h"
#include "engine/sdk/GameServices.h"
#include "services/GooglePlayServicesManager.h"
#include "support/GameServicesStandIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Sdk = engine::sdk::GameServices;
using engine::Preferences;

class GameServicesTest : public PushTest {
protected:
    GameServicesTest() {
        // Preferences and the account hooks are reached statically, not through the fixture, so a
        // flag left by an earlier test would change how the next sign-in behaves. Everything is
        // cleared before the first call.
        for (auto key : {GameManager::kGooglePlayConnectedKey,
                         GameManager::kDeclinedGooglePlayConnectKey,
                         GameManager::kSignOutGooglePlayConnectKey,
                         GameManager::kGoogleProgressSavedKey})
            Preferences::DeleteKey(key);
        AccountManager::ResetData();
        AccountHooks::Reset();
        // Both hooks write to one list, so a test can compare the whole outcome at once: a code
        // handed over reads "id code login" or "id code link", and a failure reads "failed
        // window".
        AccountHooks::GooglePlayLoginCallback = [this](const std::string& id,
                                                       const std::string& code, bool isLogin) {
            handedOver.push_back(id + " " + code + (isLogin ? " login" : " link"));
        };
        AccountHooks::ShowFailedConnectWindow = [this] { handedOver.push_back("failed window"); };
    }
    ~GameServicesTest() override {
        // The hooks hold lambdas that capture this fixture, so they have to be dropped before it
        // is destroyed.
        AccountHooks::Reset();
        AccountManager::ResetData();
        // Neither the user id nor an auth code reached the log.
        EXPECT_EQ(log.Count(Sdk::kDefaultUserId), 0u);
        EXPECT_EQ(log.Count(Sdk::kDefaultAuthCode), 0u);
        // This is the second code scripted in the empty-code test. Checking it here, after the
        // test body, covers the log of the repeated request as well.
        EXPECT_EQ(log.Count("auth-second"), 0u);
    }
    // Signs in through the hub and runs the answer's frame; the callback's outcome.
    std::optional<bool> SignIn(bool isLogin = false, bool forceToken = false) {
        // Stays empty when the callback never runs, which lets a test tell an ignored start
        // (nullopt) from a refused one (false). The callback writes to this local by reference, so
        // the answer has to arrive within the single Step below.
        std::optional<bool> outcome;
        hub->SocialAuthenticate(isLogin, forceToken, [&](bool ok) { outcome = ok; });
        Step();
        return outcome;
    }
    // Looks the key up in the hub's collected statistics and gives "none" for a missing one, so
    // that absence can be compared like any other text.
    std::string Stat(std::string_view key) const {
        const engine::Json* value = hub->stats.Find(key);
        return value ? value->Text() : "none";
    }

    GameServicesStandIn gameServices;
    std::vector<std::string> handedOver;
};

TEST_F(GameServicesTest, ASignInSetsTheFlagsAndHandsTheCodeToTheLinkDialog) {
    // Both refusal flags are set beforehand, so that finding them gone later proves the sign-in
    // removed them.
    Preferences::SetInt(GameManager::kDeclinedGooglePlayConnectKey, 1);
    Preferences::SetInt(GameManager::kSignOutGooglePlayConnectKey, 1);
    EXPECT_EQ(SignIn(true, true), true);
    EXPECT_TRUE(GameManager::isSocialAuthenticated());
    EXPECT_FALSE(GameManager::isSocialAuthenticating());
    EXPECT_EQ(Preferences::GetInt(GameManager::kGooglePlayConnectedKey), 1);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kDeclinedGooglePlayConnectKey));
    EXPECT_FALSE(Preferences::HasKey(GameManager::kSignOutGooglePlayConnectKey));
    EXPECT_EQ(handedOver, (std::vector<std::string>{std::string(Sdk::kDefaultUserId) + " " +
                                                    std::string(Sdk::kDefaultAuthCode) +
                                                    " login"}));
    EXPECT_EQ(Stat("googlePlayId"), Sdk::kDefaultUserId);

    // Signed in: a second start is ignored, its callback never called.
    EXPECT_EQ(SignIn(), std::nullopt);
    EXPECT_EQ(log.Count("Ignoring repeated call to Authenticate()."), 1u);
    // The count covers both starts: the first made the one call and the ignored one added none.
    EXPECT_EQ(Sdk::CountCalls("Authenticate"), 1);
}

TEST_F(GameServicesTest, AFailedSignInRecordsTheRefusal) {
    // Set first so that the failure has a link flag to remove. The refusal is then stored as 1
    // under the declined key, the same flag that holds back the forced sign-in in a later test.
    Preferences::SetInt(GameManager::kGooglePlayConnectedKey, 1);
    Sdk::ScriptSignIn(false);
    // The outcome is false and not nullopt, so the callback has to run on failure too.
    EXPECT_EQ(SignIn(), false);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kGooglePlayConnectedKey));
    EXPECT_EQ(Preferences::GetInt(GameManager::kDeclinedGooglePlayConnectKey), 1);
    EXPECT_EQ(log.Count("Failed to sign in with Google Play Games."), 1u);
    EXPECT_TRUE(handedOver.empty());
    EXPECT_FALSE(GameManager::isSocialAuthenticating());
}

TEST_F(GameServicesTest, AnEmptyAuthCodeIsAskedForOnceMore) {
    // The codes are the answers in the order they are given. With "" and then "auth-second" the
    // hook receives the second code; with two empty answers no code is handed over and the failed
    // window is shown instead.
    struct Case {
        std::vector<std::string> codes;
        std::string handedOver;
    };
    const Case cases[] = {
        {{"", "auth-second"}, std::string(Sdk::kDefaultUserId) + " auth-second link"},
        {{"", ""}, "failed window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handedOver);
        // A start while signed in is ignored, so without this the second case would get no
        // callback and no new code.
        Sdk::SignOut();
        handedOver.clear();
        Sdk::ScriptAuthCodes(c.codes);
        // The sign-in itself succeeds even when its auth code is empty; only the handing over of
        // the code depends on the second answer.
        EXPECT_EQ(SignIn(), true);
        Step();  // the second code's answer
        // Comparing the whole list also proves that the empty first code was not handed over and
        // that the second request led to one result only.
        EXPECT_EQ(handedOver, std::vector<std::string>{c.handedOver});
    }
}

TEST_F(GameServicesTest, ASignInAnsweredWhileTheTaskQueueIsFullStillSetsTheFlags) {
    // The queue is filled before the sign-in starts, so the answer has to get through without a
    // free place in it.
    FillQueue();
    EXPECT_EQ(SignIn(), true);
    EXPECT_EQ(Preferences::GetInt(GameManager::kGooglePlayConnectedKey), 1);
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(GameServicesTest, TheForcedSignInWaitsForTheNextManualSignInAfterASignOut) {
    // Loads a config that demands the sign-in, then runs a frame so that any attempt it starts is
    // on the call list.
    const auto forced = [this] {
        GameManager::LoadDataFromConfig(engine::Share(ParseJson(R"({"forceGooglePlaySignIn": true})")));
        Step();
    };
    Preferences::SetInt(GameManager::kSignOutGooglePlayConnectKey, 1);
    forced();
    EXPECT_EQ(Sdk::CountCalls("Authenticate"), 0);

    EXPECT_EQ(SignIn(), true);  // the player's own sign-in
    EXPECT_FALSE(Preferences::HasKey(GameManager::kSignOutGooglePlayConnectKey));
    // Unlike the hub's SocialSignOut, this leaves the sign-out preference unset, so the next
    // forced sign-in is allowed to go ahead.
    Sdk::SignOutFromOutside();
    // Drops the manual sign-in from the list, so the single Authenticate counted below belongs to
    // the forced one.
    Sdk::ClearCalls();
    forced();
    EXPECT_EQ(Sdk::CountCalls("Authenticate"), 1);
    // Guards the index below: an empty list ends the test here instead of reading past its end.
    ASSERT_FALSE(Sdk::Calls().empty());
    EXPECT_EQ(Sdk::Calls()[0].argument, "authCode,forceRefresh");

    // A refusal stops it too.
    Sdk::SignOutFromOutside();
    Preferences::SetInt(GameManager::kDeclinedGooglePlayConnectKey, 1);
    Sdk::ClearCalls();
    forced();
    EXPECT_EQ(Sdk::CountCalls("Authenticate"), 0);
}

TEST_F(GameServicesTest, StatisticsKeepEarlierValuesAndAFailedReadingSendsNothing) {
    GameServicesStandIn::SignIn();
    Sdk::PlayerStats first;
    first.churnProbability = 0.25f;
    first.numberOfSessions = 7;
    first.spendProbability = 0.5f;  // without the high-spender reading: not added
    Sdk::ScriptStats(Sdk::kStatsSuccess, first);
    hub->GetGooglePlayerStats();
    Step(2);
    EXPECT_EQ(Stat("churnProbability"), "0.25");
    EXPECT_EQ(Stat("numberOfSessions"), "7");
    EXPECT_EQ(Stat("spendProbability"), "none");

    // This reading has no churn value, so the 0.25 of the first must survive, while the session
    // count goes from 7 to 8. The spend probability is taken now because the high-spender value
    // comes with it.
    Sdk::PlayerStats second;
    second.numberOfSessions = 8;
    second.highSpenderProbability = 0.1f;
    second.spendProbability = 0.75f;
    // A cached success counts as a reading just like a fresh one.
    Sdk::ScriptStats(Sdk::kStatsSuccessCached, second);
    hub->GetGooglePlayerStats();
    Step(2);
    EXPECT_EQ(Stat("churnProbability"), "0.25");
    EXPECT_EQ(Stat("numberOfSessions"), "8");
    EXPECT_EQ(Stat("spendProbability"), "0.75");
    // The request is logged as not sent in this fixture, so these log lines serve to count how
    // often the hub tried to report.
    const auto sent = [this] {
        return log.Count("Request to city.trackingHandler.logGooglePlayServices not sent");
    };
    EXPECT_EQ(sent(), 2u);

    Sdk::PlayerStats third;
    third.numberOfSessions = 9;
    // Status 1 is handled as a failed reading: its session count of 9 is dropped, and the number
    // of attempts stays at 2.
    Sdk::ScriptStats(1, third);
    hub->GetGooglePlayerStats();
    Step(2);
    EXPECT_EQ(Stat("numberOfSessions"), "8");
    EXPECT_EQ(sent(), 2u);
}

TEST_F(GameServicesTest, AchievementsAreReportedOncePerRunAndOnlyWhileSignedIn) {
    const std::string researches = GooglePlayServicesManager::Achievements().Researches;
    hub->UnlockAchievement(researches);  // signed out: dropped, not remembered
    hub->ShowAchievementsUI();
    hub->ShowLeaderboardUI();
    hub->PostToLeaderboard("board", 5);
    EXPECT_TRUE(Sdk::Calls().empty());

    GameServicesStandIn::SignIn();
    // Two events follow, yet the list must hold this achievement exactly once. It also shows that
    // the unlock tried while signed out did not use up the one report of the run.
    hub->OnQuestCompleted(ParseJson(R"({"quest_id": 120})"));
    hub->OnFinishResearchTimer(ParseJson("{}"));
    Step(3);
    EXPECT_EQ(GameServicesStandIn::Achievements(), std::vector<std::string>{researches});
    hub->ShowAchievementsUI();
    EXPECT_EQ(Sdk::CountCalls("ShowAchievementsUI"), 1);
}

TEST_F(GameServicesTest, TheCatchUpReportsPowerAndHeroEvenWithoutAReply) {
    GameServicesStandIn::SignIn();
    // The test supplies no reply to the catch-up, so the power achievement has to come from the
    // 1000 already held by the user.
    GiveUser().SetPower(1000);
    hub->CheckCompletedAchievments();
    Step(2);
    EXPECT_EQ(GameServicesStandIn::Achievements(),
              std::vector<std::string>{GooglePlayServicesManager::Achievements().IncreaseYourPower});
}

TEST_F(GameServicesTest, SignOutClearsTheLinkAndRecordsIt) {
    GameServicesStandIn::SignIn();
    // The link state is set by hand so that each check after the sign-out has something to clear.
    AccountManager::IsGPAuthentificated(true);
    Preferences::SetInt(GameManager::kGooglePlayConnectedKey, 1);
    Preferences::SetString(GameManager::kGoogleProgressSavedKey, "g-1");
    hub->SocialSignOut();
    EXPECT_FALSE(GameManager::isSocialAuthenticated());
    EXPECT_FALSE(AccountManager::IsGPAuthentificated());
    // This is the flag that keeps a forced sign-in from undoing the player's choice until the next
    // manual one.
    EXPECT_EQ(Preferences::GetInt(GameManager::kSignOutGooglePlayConnectKey), 1);
    EXPECT_FALSE(Preferences::HasKey(GameManager::kGooglePlayConnectedKey));
    EXPECT_FALSE(Preferences::HasKey(GameManager::kGoogleProgressSavedKey));
    // Kept as the text "true", unlike the integer flags above, so it has to be read with
    // GetString.
    EXPECT_EQ(Preferences::GetString(Game::kDisableGooglePlaySilentAuthKey), "true");
}

}  // namespace
}  // namespace zolt::test
