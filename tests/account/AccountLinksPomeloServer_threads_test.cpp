// Game services and the account links against the real Pomelo test server (tests/server): a
// game-services sign-in (answered on the SDK's own thread) sends the statistics, links the
// account and catches up the achievement of the quest the server lists as completed; a social
// link that another game account already has, then the choice "mobile"; a connect answered
// without a code fails; the social disconnect; and no token, auth code or user id in the log.
#include "account/AccountHooks.h"
#include "account/AccountManager.h"
#include "core/GameManager.h"
#include "core/support/GameServerFixture.h"
#include "engine/Json.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/SocialNetwork.h"
#include "services/GooglePlayServicesManager.h"
#include "support/GameServicesStandIn.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Games = engine::sdk::GameServices;
using Social = engine::sdk::SocialNetwork;

// The social tests must pass this constant and no literal of their own, since TearDown searches
// the log for exactly this text.
constexpr const char* kFacebookToken = "EAAB-link-secret";

// Runs the hub's account calls against the test server and compares the request bodies the server
// received, read through LastBody, with the ones expected. The secrets can be checked there
// because the bodies are not taken from the client's log.
class AccountLinksPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override {
        AccountHooks::Reset();
        AccountManager::ResetData();
        Games::Reset();
        Social::Reset();
        GameManager::mAuthenticating = false;
    }
    // Placed here so that each test of the fixture, including one added later, is checked for
    // leaked ids, codes and tokens after its body has run.
    void TearDown() override {
        EXPECT_EQ(log.Count(Games::kDefaultUserId), 0u);
        EXPECT_EQ(log.Count(Games::kDefaultAuthCode), 0u);
        EXPECT_EQ(log.Count(kFacebookToken), 0u);
        GameServerTest::TearDown();
    }
    // Sets the server's answer for one route. `reply` is inserted without quotes and so must be
    // valid JSON itself, while `route` is quoted here. A failed ASSERT leaves only this helper,
    // and the calling test goes on.
    void Script(std::string_view route, std::string_view reply) {
        const engine::Json answer = Ask("city.testHandler.scriptReply",
                                        fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(answer, "code"), 200) << answer.Write();
    }
    static bool Reported(const std::string& achievement) {
        const auto ids = GameServicesStandIn::Achievements();
        return std::find(ids.begin(), ids.end(), achievement) != ids.end();
    }
};

TEST_F(AccountLinksPomeloServer, AGameServicesSignInSendsTheStatisticsLinksAndCatchesUp) {
    Connect();
    Games::PlayerStats stats;
    stats.numberOfSessions = 12;
    stats.churnProbability = 0.5f;
    Games::ScriptStats(Games::kStatsSuccess, stats);
    // The link dialog's part: link the signed-in account, then catch the achievements up.
    bool linked = false;
    // Installed before the sign-in starts, because the SDK answers on its own thread and the
    // callback has to be there by then.
    AccountHooks::GooglePlayLoginCallback = [&](const std::string& id, const std::string& code,
                                                bool) {
        hub->GooglePlayLinkAccount(
            id, code, [] {},
            [&](engine::JsonPtr msg, bool reload) {
                // No message means that the account was linked directly; a message would describe
                // another game account that already has this sign-in, as in the social test below.
                EXPECT_FALSE(msg);
                EXPECT_FALSE(reload);
                AccountManager::IsGPAuthentificated(true);
                linked = true;
                // Asked for only after the link has succeeded; the achievement awaited below comes
                // from the server's list of completed quests.
                hub->CheckCompletedAchievments();
            });
    };
    hub->SocialAuthenticate(false, true, nullptr);
    const std::string researches = GooglePlayServicesManager::Achievements().Researches;
    // The link, the achievement and the statistics are separate results, so the wait covers all
    // three and does not rely on their order. "none" is what LastBody gives while the route has
    // not been called.
    ASSERT_TRUE(Step([&] {
        return linked && Reported(researches) &&
               LastBody("city.trackingHandler.logGooglePlayServices") != "none";
    }));
    // The probability 0.5 has an exact binary form, so the float prints as 0.5 and the bodies can
    // be compared as text.
    EXPECT_EQ(LastBody("city.trackingHandler.logGooglePlayServices"),
              fmt::format(R"({{"googlePlayId":"{}","churnProbability":0.5,"numberOfSessions":12}})",
                          Games::kDefaultUserId));
    EXPECT_EQ(LastBody("city.googlePlayHandler.connect"),
              fmt::format(R"({{"googlePlayUserId":"{}","googlePlayAccessToken":"{}"}})",
                          Games::kDefaultUserId, Games::kDefaultAuthCode));
    EXPECT_EQ(LastBody("city.googleQuestsHandler.getCompletedQuests"), "{}");
    EXPECT_EQ(engine::Preferences::GetInt(GameManager::kGooglePlayConnectedKey), 1);
}

TEST_F(AccountLinksPomeloServer, ASocialLinkToAnotherAccountThenKeepingThisOne) {
    Connect();
    // The expiry lies an hour ahead, so that the token is still valid when the disconnect at the
    // end of the test has to revoke it.
    Social::SetLoggedIn({"10002", kFacebookToken,
                         std::chrono::system_clock::now() + std::chrono::hours(1)});
    engine::JsonPtr other;
    // Kept apart from `other`, because a link can also succeed with a null message; waiting on the
    // message alone would then run into the timeout.
    bool replied = false;
    hub->FacebookLinkAccount(
        "10002", kFacebookToken, [] { ADD_FAILURE() << "the link failed"; },
        [&](engine::JsonPtr msg, bool reload) {
            EXPECT_FALSE(reload);
            other = std::move(msg);
            replied = true;
        });
    ASSERT_TRUE(Step([&] { return replied; }));
    ASSERT_TRUE(other);
    const engine::Json* account = other->Find("facebook");
    ASSERT_TRUE(account);
    EXPECT_EQ(GetField<std::string>(*account, "name"), "Other Lord");
    // The flag is already set at this point, although the choice between the two accounts is still
    // to be made.
    EXPECT_TRUE(AccountManager::IsFbAuthentificated());

    std::vector<std::string> outcome;
    hub->StartRoutine(hub->IChooseFacebookLinkAccount(
        "mobile", [&] { outcome.push_back("failed"); },
        [&](engine::JsonPtr msg, bool reload) {
            // Records both arguments in one string: no message and a reload of true give "kept
            // none true". Collecting the outcomes in a list also shows a second callback, should
            // one arrive before the comparison.
            outcome.push_back(fmt::format("kept {} {}", msg ? "msg" : "none", reload));
        }));
    ASSERT_TRUE(Step([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, std::vector<std::string>{"kept none true"});
    EXPECT_EQ(LastBody("city.facebookHandler.selectAccount"), R"({"account":"mobile"})");

    // The disconnect revokes the still-valid token and logs the SDK out.
    hub->DisconnectFacebookAccount();
    // The disconnect takes no callback, so its toast serves as the sign that it has finished.
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, "Facebook account disconnected");
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_FALSE(Social::IsLoggedIn());
    // The one API call is the revocation of the token.
    EXPECT_EQ(Social::CountCalls("API"), 1);
}

TEST_F(AccountLinksPomeloServer, LinkRepliesWithoutACodeOrWithCode500Fail) {
    Connect();
    struct Case {
        const char* reply;
        const char* outcome;
    };
    // Pairs a raw server reply with the callback it must lead to. A reply without a code and one
    // with 500 fail, while 403 still counts as linked, so the outcome does not depend on the code
    // being 200.
    const Case cases[] = {
        {"{}", "failed"},
        {R"({"code": 500, "msg": {"error": "taken"}})", "failed"},
        {R"({"code": 403})", "linked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Script("city.facebookHandler.connect", c.reply);
        // Declared inside the loop, so that each case starts empty and the wait cannot end on the
        // previous case's outcome.
        std::string outcome;
        hub->FacebookLinkAccount(
            "10001", kFacebookToken, [&] { outcome = "failed"; },
            [&](engine::JsonPtr, bool) { outcome = "linked"; });
        ASSERT_TRUE(Step([&] { return !outcome.empty(); }));
        EXPECT_EQ(outcome, c.outcome);
    }
    // Counted over all three cases: only the 500 reply carries this error text, so it must be
    // logged exactly once.
    EXPECT_EQ(log.Count(R"(Facebook link account error: {"error":"taken"})"), 1u);
}

}  // namespace
}  // namespace zolt::test
