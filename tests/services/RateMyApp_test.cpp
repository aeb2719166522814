// The store-rating prompt: its texts by the configuration's prompt kind, its labelled buttons and
// store link, and what each answer does to the login's flag and reports.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ServerConfiguration.h"
#include "core/support/PushFixture.h"
#include "engine/sdk/NativeRateDialog.h"
#include "engine/sdk/UrlLauncher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::sdk::NativeRateDialog;
using engine::sdk::RateDialogAnswer;
using engine::sdk::UrlLauncher;

class RateMyAppTest : public PushTest {
protected:
    RateMyAppTest() {
        NativeRateDialog::Reset();
        UrlLauncher::Reset();
        GameManager::shouldShowRateMyApp = true;
    }
    ~RateMyAppTest() override {
        NativeRateDialog::Reset();
        UrlLauncher::Reset();
        GameManager::shouldShowRateMyApp = false;
    }
    static void Configure(const char* config) {
        ServerConfiguration::LoadDataFromConfig(std::make_shared<engine::Json>(ParseJson(config)));
    }
};

TEST_F(RateMyAppTest, TheTextsFollowThePromptKindOfTheConfiguration) {
    struct Case {
        const char* config;
        const char* rate;
        const char* message;
    };
    const Case cases[] = {
        {"{}", "Rate and get 500 Gold",
         "Are you enjoying the game? Rate it now and receive 500 Gold!"},
        {R"({"rateMyAppGold": 250})", "Rate and get 250 Gold",
         "Are you enjoying the game? Rate it now and receive 250 Gold!"},
        {R"({"rateMyAppVersion": 1})", "Rate Now",
         "Are you enjoying the game? Please take a moment to rate it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        Configure(c.config);
        // No case answers its prompt, so the second and third calls come while an earlier prompt
        // is still up; Current() must then give the newest one.
        hub->RateMyAppNativePopUp();
        const auto shown = NativeRateDialog::Current();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->title, "Rate the Game");
        EXPECT_EQ(shown->rateButton, c.rate);
        EXPECT_EQ(shown->message, c.message);
        // Each further button is labelled by the answer it gives.
        EXPECT_EQ(shown->remindButton, "Later");
        EXPECT_EQ(shown->declineButton, "No, Thanks");
        EXPECT_EQ(shown->storeLink, "market://details?id=com.zolt.client");
    }
}

TEST_F(RateMyAppTest, EachAnswerKeepsOrEndsThePromptsAndReportsWhatThePlayerSaid) {
    struct Case {
        RateDialogAnswer answer;
        bool flagAfter;
        const char* reported;  // empty: nothing sent
        bool storeOpened;
    };
    // Remind and Closed both leave the flag up so the prompt can come again, but only Remind sends
    // a report ("later").
    const Case cases[] = {
        {RateDialogAnswer::Rated, false, "yes", true},
        {RateDialogAnswer::Declined, false, "no", false},
        {RateDialogAnswer::Remind, true, "later", false},
        {RateDialogAnswer::Closed, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Rated and Declined lower the flag, and opened links and log lines would add up from case
        // to case, so all three start afresh.
        GameManager::shouldShowRateMyApp = true;
        UrlLauncher::Reset();
        log.Clear();
        hub->RateMyAppNativePopUp();
        ASSERT_TRUE(NativeRateDialog::Answer(c.answer));
        EXPECT_FALSE(NativeRateDialog::Current());
        Step(2);
        EXPECT_EQ(GameManager::shouldShowRateMyApp, c.flagAfter);
        EXPECT_EQ(UrlLauncher::Opened().size(), c.storeOpened ? 1u : 0u);
        // No server here: the report goes out and is answered code 0, which only logs.
        const std::string line =
            std::string("GameManager.OnRatePopUpClose: \"") + c.reported + "\" answered Error";
        // The first character of an empty text is zero, so Closed expects no line. The count by
        // name alone then catches a report sent with some other text.
        EXPECT_EQ(log.Count(line), *c.reported ? 1u : 0u);
        EXPECT_EQ(log.Count("OnRatePopUpClose"), *c.reported ? 1u : 0u);
    }
    // The last case's answer took its prompt down, so there is nothing left to answer.
    EXPECT_FALSE(NativeRateDialog::Answer(RateDialogAnswer::Rated));  // none is up
}

TEST_F(RateMyAppTest, TheUpdateControlOpensTheEditionsStorePage) {
    hub->OpenUpdateUrl();
    EXPECT_EQ(UrlLauncher::Opened(), std::vector<std::string>{"market://details?id=com.zolt.client"});
}

}  // namespace
}  // namespace zolt::test
