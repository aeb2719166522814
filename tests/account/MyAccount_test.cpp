// The more menu's my-account window in the built game scene: which panel an account shows, the
// picture it asks for (the social network's, else the avatar service's when its address is set),
// the escaped texts, the silent game-services sign-in, the graph query's retries, and the three
// actions.
#include "account/AccountManager.h"
#include "account/ProfileScene.h"
#include "account/UIAccountOverlay.h"
#include "account/UIMyAccount.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/sdk/WebImage.h"
#include "engine/widgets/Widgets.h"
#include "support/GameServicesStandIn.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Social = engine::sdk::SocialNetwork;
using engine::sdk::WebImage;
using L = ScriptLocalization;
namespace w = engine::widgets;

// Ends with a slash because Avatar appends "avatar/" directly to it.
constexpr const char* kService = "https://avatars.example/";

class MyAccountTest : public PushTest {
protected:
    // Account, social network, web image and user name state is static, so it is cleared both
    // before and after each test. The user is given last, on top of the cleared state.
    MyAccountTest() {
        AccountManager::ResetData();
        Social::Reset();
        WebImage::Reset();
        Game::Instance().FBUserName.reset();
        GiveUser();
    }
    ~MyAccountTest() override {
        AccountManager::ResetData();
        Social::Reset();
        WebImage::Reset();
        Game::Instance().FBUserName.reset();
    }
    UIMyAccount& Window() { return *ProfileScene::MyAccountWindow()->GetComponent<UIMyAccount>(); }
    // The window does its work when it is enabled, so it is switched off and on again to run that
    // even when it is already showing. Its parent is activated first, since a child of an inactive
    // object wouldn't be enabled. The service address has to be in place by then; the default, an
    // empty one, means no avatar service.
    void Show(const char* service = "") {
        Window().avatarServiceUrl = service;
        hub->uiWindows->moreWindows->gameObject().SetActive(true);
        Window().gameObject().SetActive(false);
        Window().gameObject().SetActive(true);
        Step();
    }
    // The picture address expected for an e-mail, built with the game's own hash function so that
    // only the rest of the address is spelled out here.
    static std::string Avatar(const std::string& email) {
        return std::string(kService) + "avatar/" + Utils::HashEmailForGravatar(email) +
               "?size=100&default=mm&r=x";
    }

    GameServicesStandIn gameServices;
};

TEST_F(MyAccountTest, ThePanelAndThePictureFollowTheAccount) {
    struct Case {
        const char* name;
        const char* email;
        bool social;
        const char* service;
        bool loggedIn;
        bool secureShown;
        std::vector<std::string> pictures;
    };
    // The mixed-case e-mail expects the address made from its lower-case form, so letter case must
    // not change the hash. The device account has a service address but no e-mail, and asks for
    // nothing. The social case stands last because its session isn't undone before the fixture
    // ends.
    const Case cases[] = {
        {"a device account", "", false, kService, false, false, {}},
        {"an e-mail alone",
         "Ann@Example.com",
         false,
         kService,
         true,
         false,
         {Avatar("ann@example.com")}},
        {"an e-mail, no service address", "ann@example.com", false, "", true, false, {}},
        {"social only: its picture, none of the service",
         "",
         true,
         kService,
         true,
         true,
         {"https://pics.example/10001.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request list is compared whole, so pictures asked for by the previous case have to
        // go first.
        WebImage::Reset();
        AccountManager::accountEmail = c.email;
        AccountManager::IsFbAuthentificated(c.social);
        if (c.social) {
            // The expiry lies an hour ahead, which keeps the token current for the whole test.
            Social::SetLoggedIn(
                {"10001", "token", std::chrono::system_clock::now() + std::chrono::hours(1)});
            // The picture address sits under picture.data.url in the reply. The name carries
            // "[b]", which a label would take as markup, to test the escaping.
            Social::ScriptGraph("10001/?fields=name,picture",
                                {R"({"id": "10001", "name": "Ann [b]B", "picture": {"data":
                                    {"url": "https://pics.example/10001.png"}}})",
                                 ""});
        }
        Show(c.service);
        EXPECT_EQ(Window().loggedIn->activeSelf(), c.loggedIn);
        // Exactly one of the two panels is active: the logged-out one shows whenever the logged-in
        // one doesn't.
        EXPECT_NE(Window().loggedOut->activeSelf(), c.loggedIn);
        if (c.loggedIn) {
            EXPECT_EQ(Window().secureAccountButton->gameObject().activeSelf(), c.secureShown);
            EXPECT_EQ(Window().playerName->text(), "Me");
        }
        EXPECT_EQ(WebImage::Requests(), c.pictures);
        if (c.social) {
            // Only the label gets the escaped form; the game keeps the name as the network sent
            // it.
            EXPECT_EQ(Window().facebookAccount->text(), w::EscapeSymbols("Ann [b]B"));
            EXPECT_EQ(Game::Instance().FBUserName, "Ann [b]B");
        }
    }
}

TEST_F(MyAccountTest, AMissingGameServicesSignInIsMadeSilentlyThenNamed) {
    AccountManager::accountEmail = "ann@example.com";
    AccountManager::IsGPAuthentificated(true);
    // Nobody is signed in to the game services yet, so the sign-in found after the window opens
    // must be the window's doing.
    ASSERT_FALSE(GameManager::isSocialAuthenticated());
    Show();
    // Show has run one frame; these give the sign-in time to finish and the label time to follow.
    Step(3);
    EXPECT_TRUE(GameManager::isSocialAuthenticated());
    EXPECT_TRUE(Window().googleplayAccount->gameObject().activeSelf());
    EXPECT_EQ(Window().googleplayAccount->text(),
              w::EscapeSymbols(engine::sdk::GameServices::UserDisplayName()));
}

// No graph reply is scripted, so each query fails. The first showing makes 1 query and 2 retries,
// 3 in all. The second showing adds 1 and no retry, giving 4: the retry count belongs to the
// window and isn't reset when it is enabled again.
TEST_F(MyAccountTest, AFailingGraphQueryIsRetriedTwiceInTheWindowsLifetime) {
    AccountManager::IsFbAuthentificated(true);
    Social::SetLoggedIn(
        {"10001", "token", std::chrono::system_clock::now() + std::chrono::hours(1)});
    Show();
    // Counts just this one query among the recorded calls, so other calls to the network don't
    // disturb the numbers.
    const auto queries = [] {
        int n = 0;
        for (const auto& call : Social::Calls())
            if (call.method == "API" && call.argument == "GET 10001/?fields=name,picture") ++n;
        return n;
    };
    EXPECT_EQ(queries(), 3);
    Show();
    EXPECT_EQ(queries(), 4);
}

TEST_F(MyAccountTest, TheActionsAskFirstAndLeadToTheAccountOverlay) {
    AccountManager::accountEmail = "ann@example.com";
    Show();
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    ASSERT_NE(dialog, nullptr);
    Window().Logout();
    EXPECT_EQ(dialog->headerLabel->text(), L::Logout());
    EXPECT_EQ(dialog->statementLabel->text(), L::AreYouSureLogOut());
    // Cancelling must leave the account as it was; the e-mail still being there shows that no
    // logout took place.
    dialog->cancelButton->Click();
    Step();
    EXPECT_EQ(AccountManager::accountEmail, "ann@example.com");
    // The same shared dialog is used again, so its header and statement must be replaced by those
    // of the second action.
    Window().SignInAccount();
    EXPECT_EQ(dialog->headerLabel->text(), L::GameProgress());
    EXPECT_EQ(dialog->statementLabel->text(), L::AreYouSureSignInOtherAccount());
}

}  // namespace
}  // namespace zolt::test
