// Login variants: which one applies, the keys each puts into the connector login after its fixed
// keys, the slot that hands a variant to one login only, and the secrets kept out of the log.
#include "account/LoginParams.h"

#include "account/FBcanvas.h"
#include "account/LoginParamsSlot.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using engine::LogCapture;

// The entry body as the session has it before the variant: its fixed keys.
Json FixedKeys() {
    Json body = Json::Object();
    body.Set("newUid", Json::String("install-1"));
    body.Set("platformName", Json::String("android"));
    return body;
}

// The check is an EXPECT because a fatal ASSERT can't be used in a function that returns a value.
// A malformed literal is reported with its text, and the comparison in the caller follows.
Json Expected(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

// The address is static state. Clearing it on scope exit keeps it out of other tests, and the
// login without a token further down relies on that, since it expects an empty windowLocationHref.
class ScopedHref {
public:
    explicit ScopedHref(std::string href) { FBcanvas::SetWindowLocationHref(std::move(href)); }
    ~ScopedHref() { FBcanvas::SetWindowLocationHref(""); }
};

TEST(LoginParamsTest, TheFirstVariantThatAppliesPutsItsKeysAfterTheFixedOnes) {
    ScopedHref href("https://apps.example/zolt");
    // Each case gets this token, including the game services, e-mail and new account ones. Their
    // bodies show that a token at hand doesn't choose the variant; only the setters called on the
    // params do.
    const SocialAccessToken social{"fb-1001", "EAAB-social-token"};
    struct Case {
        const char* what;
        std::function<void(LoginParams&)> make;
        LoginVariant variant;
        const char* body;
    };
    // Each expected body starts with the two fixed keys. The line breaks inside the raw strings
    // lie between JSON tokens, so parsing ignores them.
    const Case cases[] = {
        {"no variant", [](LoginParams&) {}, LoginVariant::None,
         R"({"newUid":"install-1","platformName":"android"})"},
        {"social network", [](LoginParams& p) { p.SetForFacebookLogIn(); }, LoginVariant::Facebook,
         R"({"newUid":"install-1","platformName":"android","loginType":"facebook",
             "loginId":"fb-1001","accessToken":"EAAB-social-token",
             "windowLocationHref":"https://apps.example/zolt"})"},
        {"social network and game services: the social network only",
         [](LoginParams& p) {
             // Both setters have run, yet the body holds only the social network's id and token
             // and nothing of "g-7". A login carries one variant, never a mix of two.
             p.SetGoogleInfo("g-7", "auth-code-7");
             p.SetForFacebookLogIn();
         },
         LoginVariant::Facebook,
         R"({"newUid":"install-1","platformName":"android","loginType":"facebook",
             "loginId":"fb-1001","accessToken":"EAAB-social-token",
             "windowLocationHref":"https://apps.example/zolt"})"},
        {"game services", [](LoginParams& p) { p.SetGoogleInfo("g-7", "auth-code-7"); },
         LoginVariant::GooglePlay,
         R"({"newUid":"install-1","platformName":"android","loginType":"googlePlay",
             "loginId":"g-7","accessToken":"auth-code-7"})"},
        {"e-mail with an empty password",
         [](LoginParams& p) { p.SetForEmailSignIn("ana@example.com", ""); }, LoginVariant::Email,
         R"({"newUid":"install-1","platformName":"android","loginType":"email",
             "email":"ana@example.com","password":""})"},
        {"e-mail before a new account",
         [](LoginParams& p) {
             // The e-mail wins over the new account and startNewAccount is absent from the body,
             // so the server isn't asked for both at once.
             p.SetForNewAccount();
             p.SetForEmailSignIn("ana@example.com", "pw");
         },
         LoginVariant::Email,
         R"({"newUid":"install-1","platformName":"android","loginType":"email",
             "email":"ana@example.com","password":"pw"})"},
        {"new account: a boolean and no login type", [](LoginParams& p) { p.SetForNewAccount(); },
         LoginVariant::NewAccount,
         R"({"newUid":"install-1","platformName":"android","startNewAccount":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh params for each case, since the setters add up on one object and an earlier choice
        // could outrank the one under test.
        LoginParams params;
        c.make(params);
        EXPECT_EQ(params.Variant(), c.variant);
        Json body = FixedKeys();
        params.AddLoginKeys(body, &social);
        EXPECT_EQ(body, Expected(c.body)) << body.Write();
    }
}

// Facebook is set first and e-mail last, and Facebook still applies. Together with the table
// above, where the winner was set last, this shows a fixed precedence and not that the latest
// setter wins.
TEST(LoginParamsTest, ASocialLoginWithoutATokenStillAsksForThatAccount) {
    LogCapture log;
    LoginParams params;
    params.SetForFacebookLogIn();
    params.SetForEmailSignIn("ana@example.com", "pw");
    Json body = FixedKeys();
    // A null token keeps the variant: its keys are still written, with empty strings as values. It
    // doesn't fall through to the e-mail that is also set, which would sign the player in to a
    // different account.
    params.AddLoginKeys(body, nullptr);
    EXPECT_EQ(body, Expected(R"({"newUid":"install-1","platformName":"android",
        "loginType":"facebook","loginId":"","accessToken":"","windowLocationHref":""})"));
    EXPECT_TRUE(log.Contains("without a current access token"));
}

TEST(LoginParamsTest, TheSlotGivesAVariantToOneLoginOnly) {
    LoginParamsSlot slot;
    EXPECT_FALSE(slot.Take().has_value()) << "empty at first";

    LoginParams params;
    params.SetForNewAccount();
    slot.Set(params);
    // Peek only reports the variant; the Take that follows still gets the params. On an empty slot
    // it answers None.
    EXPECT_EQ(slot.Peek(), LoginVariant::NewAccount);
    auto first = slot.Take();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->startNewAccount);
    EXPECT_FALSE(slot.Take().has_value()) << "the next login carries none";
    EXPECT_EQ(slot.Peek(), LoginVariant::None);

    // A login started with no variant (a gate retry) drops the one stored before.
    slot.Set(params);
    // Storing nullopt replaces the waiting params rather than leaving them, so an old choice can't
    // leak into a later login.
    slot.Set(std::nullopt);
    EXPECT_FALSE(slot.Take().has_value());
}

TEST(LoginParamsTest, PasswordsAndTokensNeverReachTheLog) {
    const engine::LogLevel saved = engine::Log::Level();
    // The most verbose level is on, so that a secret written in a low-level message would be
    // captured too. The level is global, hence the saved value put back below.
    engine::Log::SetLevel(engine::LogLevel::Trace);
    LogCapture log;
    const SocialAccessToken social{"fb-1001", "secret-social-token"};
    // One entry for each variant, so each one's way through the slot and into the body is logged
    // at least once.
    std::vector<LoginParams> all(4);
    all[0].SetForFacebookLogIn();
    all[1].SetGoogleInfo("g-7", "secret-auth-code");
    all[2].SetForEmailSignIn("ana@example.com", "secret-password");
    all[3].SetForNewAccount();
    LoginParamsSlot slot;
    for (const LoginParams& params : all) {
        slot.Set(params);
        auto taken = slot.Take();
        Json body = FixedKeys();
        taken->AddLoginKeys(body, &social);
        // The second call takes the path without a token, which writes a log message of its own
        // for the social variant.
        taken->AddLoginKeys(body, nullptr);
        engine::Log::Info("login variant {}", ToString(taken->Variant()));
    }
    engine::Log::SetLevel(saved);
    // This is the control for the checks below: if the capture had recorded nothing, looking for
    // secrets in it would pass for the wrong reason.
    EXPECT_EQ(log.Count("login variant"), 4u) << "the capture saw the lines";
    for (const char* secret : {"secret-social-token", "secret-auth-code", "secret-password"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

}  // namespace
}  // namespace zolt
