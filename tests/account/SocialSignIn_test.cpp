// The hub's social-network sign-in against the SDK stand-in: initialisation on first need, the
// login with its one recovery, the name query's retry budget for the whole run, revocation only
// of a token that is still valid, and no token or login result in the log.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/sdk/SocialNetwork.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Sdk = engine::sdk::SocialNetwork;
using namespace std::chrono_literals;

// The text is distinctive on purpose: the destructor searches the log for it, so it must not occur
// in an ordinary message.
constexpr const char* kToken = "EAAB-secret-granted";

class SocialSignInTest : public PushTest {
protected:
    SocialSignInTest() {
        Sdk::Reset();
        GameManager::currentRetries = 0;
        Game::Instance().FBUserName.reset();
    }
    ~SocialSignInTest() override {
        Sdk::Reset();
        GameManager::currentRetries = 0;
        Game::Instance().FBUserName.reset();
        EXPECT_EQ(log.Count(kToken), 0u);
        EXPECT_EQ(log.Count(Sdk::kDefaultToken), 0u);
    }
    // Flattens each recorded call to "method argument", or to the method alone if it had no
    // argument, so that a whole exchange can be compared as one ordered list.
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& call : Sdk::Calls())
            calls.push_back(call.argument.empty() ? call.method
                                                  : call.method + " " + call.argument);
        return calls;
    }
    // A token is present although `loggedIn` is false, which is the one combination that starts
    // the recovery. The raw result repeats the text of `kToken`, so logging that result would also
    // trip the destructor's check. Keep the two spellings equal.
    static Sdk::LoginResult GrantedWithoutUser() {
        Sdk::LoginResult result;
        result.rawResult = R"({"access_token":"EAAB-secret-granted"})";
        result.accessToken = Sdk::AccessToken{"10001", kToken, std::chrono::system_clock::now()};
        result.loggedIn = false;
        return result;
    }
    static Sdk::LoginResult Cancelled() {
        Sdk::LoginResult result;
        result.rawResult = R"({"cancelled":true})";
        result.loggedIn = false;
        return result;
    }
};

TEST_F(SocialSignInTest, LoginInitialisesOnceAndRecoversOnce) {
    const std::string login = "LogInWithReadPermissions public_profile,email";
    const std::string revoke = std::string("API DELETE me/permissions?access_token=") + kToken;
    struct Case {
        const char* name;
        std::vector<Sdk::LoginResult> scripted;
        std::vector<std::string> calls;
        bool loggedIn;
    };
    // A login without a script is granted, so an empty list means success. In the second case the
    // scripted answer is used up, the token is revoked and the repeated login succeeds. In the
    // third the repeat is cancelled and the sequence stops there. A cancelled login carries no
    // token, so there is nothing to revoke and no second try.
    const Case cases[] = {
        {"granted", {}, {"Init", login}, true},
        {"token without a user, then granted",
         {GrantedWithoutUser()},
         {"Init", login, revoke, login},
         true},
        {"token without a user twice", {GrantedWithoutUser(), Cancelled()},
         {"Init", login, revoke, login}, false},
        {"cancelled", {Cancelled()}, {"Init", login}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset also forgets the initialisation, which is why each expected list starts with
        // "Init" again. The callback must run exactly once per case, recovery included, since
        // `results` is compared as a whole.
        Sdk::Reset();
        for (const auto& result : c.scripted) Sdk::ScriptLogin(result);
        std::vector<bool> results;
        hub->CallFBLogin([&](bool loggedIn) { results.push_back(loggedIn); });
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(results, std::vector<bool>{c.loggedIn});
    }

    // Logged in already: no SDK call at all.
    Sdk::SetLoggedIn({"10001", kToken, app.clock().UtcNow() + std::chrono::hours(1)});
    Sdk::ClearCalls();
    std::vector<bool> results;
    hub->CallFBLogin([&](bool loggedIn) { results.push_back(loggedIn); });
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SocialSignInTest, AFailedGameLoginWithTheSocialAccountShowsTheToast) {
    Sdk::ScriptLogin(Cancelled());
    hub->LogInWithFacebook(LoginParams{});
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::FailedConnectedFacebook());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::FacebookFailToConnectfulInfo1());
    EXPECT_EQ(toasts[0].icon, "error_icon");
}

TEST_F(SocialSignInTest, TheNameQuerySpendsAtMostTwoRetriesInTheWholeRun) {
    const auto queries = [] { return Sdk::CountCalls("API"); };
    // The first call asks once and retries twice, which makes 3 queries. The second asks once
    // without a retry, which makes 4. The scripted answer is the fifth, and a call with the name
    // known adds none.
    hub->GetFBUserName();  // no script: every answer is an error
    EXPECT_EQ(queries(), 3);
    hub->GetFBUserName();  // the budget is spent: no retry
    EXPECT_EQ(queries(), 4);
    EXPECT_FALSE(Game::Instance().FBUserName.has_value());

    Sdk::ScriptGraph("me?fields=name", {R"({"name":"Ada [b]Lovelace","id":"10001"})", ""});
    hub->GetFBUserName();
    EXPECT_EQ(Game::Instance().FBUserName, "Ada [b]Lovelace");
    hub->GetFBUserName();  // known: nothing asked
    EXPECT_EQ(queries(), 5);

    // A reply that is not the expected object keeps the name empty (logged).
    Game::Instance().FBUserName.reset();
    // The error part is empty here, so the query itself counts as answered and only its body is
    // unusable. That must be logged and leave the name unset.
    Sdk::ScriptGraph("me?fields=name", {"not json", ""});
    hub->GetFBUserName();
    EXPECT_FALSE(Game::Instance().FBUserName.has_value());
    EXPECT_EQ(log.Count("the name reply carries no name"), 1u);
}

TEST_F(SocialSignInTest, OnlyATokenStillValidIsRevokedAndTheLogOutAlwaysRuns) {
    const auto now = app.clock().UtcNow();
    struct Case {
        const char* name;
        std::optional<Sdk::AccessToken> token;
        bool revoked;
    };
    const Case cases[] = {
        {"valid", Sdk::AccessToken{"1", kToken, now + 1h}, true},
        {"expired", Sdk::AccessToken{"1", kToken, now - 1s}, false},
        {"none", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sdk::Reset();
        // The SDK holds a valid session in each case, so only the token passed in decides about
        // the revocation: one hour ahead is revoked, one second past is not. The log-out must
        // follow either way.
        Sdk::SetLoggedIn({"1", kToken, now + 1h});
        hub->RemovePermissionsAndLogout(c.token);
        EXPECT_EQ(Sdk::CountCalls("API"), c.revoked ? 1 : 0);
        EXPECT_EQ(Sdk::CountCalls("LogOut"), 1);
        EXPECT_FALSE(Sdk::IsLoggedIn());
    }
}

// The first check initialises, logs in and fetches the name in one go. The second finds the SDK
// initialised and returns, so both counts stay at 1.
TEST_F(SocialSignInTest, TheInitCheckFetchesTheNameOfALoggedInUserOnce) {
    Sdk::ScriptGraph("me?fields=name", {R"({"name":"Ada"})", ""});
    hub->CheckFBInitStatus();
    EXPECT_EQ(Game::Instance().FBUserName, "Ada");
    hub->CheckFBInitStatus();  // initialised: nothing
    EXPECT_EQ(Sdk::CountCalls("Init"), 1);
    EXPECT_EQ(Sdk::CountCalls("LogInWithReadPermissions"), 1);
}

}  // namespace
}  // namespace zolt::test
