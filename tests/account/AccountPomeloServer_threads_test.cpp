// The e-mail account against the real Pomelo test server, from the start scene's account overlay:
// a wrong password is refused (1003) and comes back as the sign-in view's error with the UI
// unblocked, the right one loads the game; a registration is taken once and refused as a
// duplicate after; a password reset is mailed for a known address only; a log-out opens the
// sign-in view; a new account logs in as a fresh player; a log-out in the middle of the tutorial
// ends it, and the new account after it starts with no tutorial and its own portrait; a social
// link that the server answers with another account, that account kept, reloads. At trace level
// the log never holds an address, a password or a token.
#include "account/AccountManager.h"
#include "account/UIAccountOverlay.h"
#include "account/UIAccountSignIn.h"
#include "account/UIFacebookModal.h"
#include "account/UINewAccount.h"
#include "account/UIResetPassword.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "engine/Fsm.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "services/GameScene.h"
#include "services/UIOnboardingHolder.h"
#include "session/StartSceneManager.h"
#include "session/support/SessionFixture.h"
#include "support/PomeloServer.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponents.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace zolt {
namespace {

using engine::widgets::Label;

class AccountPomeloServer : public test::SessionTest {
protected:
    static constexpr const char* kAddress = "tester@zolt.test";
    static constexpr const char* kPassword = "secret-123";

    void SetUp() override {
        std::string error;
        std::optional<test::PomeloServer> found = test::PomeloServer::Find(&error);
        ASSERT_TRUE(found) << error;
        server = *found;
        LogEverything();
        AccountManager::ResetData();
        MakeManagers();
        session->SetActiveServer(server.host);
        session->SetGatePort(server.gatePort);
        // The start scene's manager and its account overlay.
        engine::GameObject& start = engine::GameObject::Create("Start");
        auto& account = engine::GameObject::Create("AccountOverlay", &start);
        account.AddComponent<engine::widgets::Panel>();
        auto* signInError =
            engine::GameObject::Create("SignInError", &account).AddComponent<Label>();
        manager = start.AddComponent<StartSceneManager>();
        manager->AccountOverlay = &account;
        manager->accountSignInError = signInError;
        UIAccountOverlay::BuildOnStartScene(*manager);
        overlay = UIAccountOverlay::Find();
        ASSERT_NE(overlay, nullptr);
        hub = GameScene::Build();
        HubHooks::AfterLoginSlot(HubHooks::AfterLoginButton::PromotionalPack) = [this] {
            ++logins;
        };
        Step(2);
    }
    void TearDown() override {
        app.reset();
        HubHooks::Reset();
        UIHooks::Reset();
        GameManager::isUIBlocked = false;
        Game::Instance().User = nullptr;
        AccountManager::ResetData();
    }

    bool Loaded(int before) {
        return StepUntil([&] { return logins > before && !GameManager::isUIBlocked; });
    }
    bool OverlayShown() const { return overlay->gameObject().activeInHierarchy(); }
    UIAccountSignIn& SignIn() { return *overlay->accountSignIn; }
    std::string Unique(const char* what) const { return fmt::format("{}-{}", what, getpid()); }

    test::PomeloServer server;
    StartSceneManager* manager = nullptr;
    UIAccountOverlay* overlay = nullptr;
    GameManager* hub = nullptr;
    int logins = 0;
};

TEST_F(AccountPomeloServer, AWrongPasswordIsRefusedAndTheRightOneLoadsTheGame) {
    const std::string wrong = Unique("wrong-password");
    AccountManager::SignInAccount(kAddress, wrong);
    ASSERT_TRUE(StepUntil([&] {
        return OverlayShown() && SignIn().infoData->gameObject().activeInHierarchy() &&
               !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(SignIn().infoData->text(), ScriptLocalization::InvalidLoginCredentials());
    EXPECT_EQ(logins, 0);

    // The player types the right one into the view.
    ASSERT_TRUE(StepUntil([&] { return overlay->signIn->activeInHierarchy(); }));
    SignIn().email->SetValue(kAddress);
    SignIn().password->SetValue(kPassword);
    SignIn().LogIn();
    EXPECT_EQ(SignIn().password->value(), "");
    ASSERT_TRUE(Loaded(0));
    ASSERT_TRUE(StepUntil([&] { return !OverlayShown(); }));
    ASSERT_TRUE(Game::Instance().User);
    EXPECT_EQ(Game::Instance().User->Name().value_or(""), "Tester");

    EXPECT_EQ(log.Count(wrong), 0u);
    EXPECT_EQ(log.Count(kPassword), 0u);
    EXPECT_EQ(log.Count(kAddress), 0u);
}

TEST_F(AccountPomeloServer, RegisterOnceResetForAKnownAddressLogOutAndStartANewAccount) {
    session->InitGame();
    ASSERT_TRUE(Loaded(0));

    // Registration: a free address once, then the same one is taken.
    const std::string address = Unique("fresh") + "@zolt.test";
    const std::string password = Unique("pass");
    overlay->OpenView(overlay->newAccount.get());
    ASSERT_TRUE(StepUntil([&] { return overlay->newAccount->activeInHierarchy(); }));
    UINewAccount& form = *overlay->accountNewAccount;
    for (int attempt = 0; attempt < 2; ++attempt) {
        form.email->SetValue(address);
        form.password->SetValue(password);
        form.passwordRetype->SetValue(password);
        form.Submit();
        if (attempt == 0) {
            ASSERT_TRUE(StepUntil([&] { return form.validationOverlay->activeSelf(); }));
            EXPECT_EQ(AccountManager::accountEmail, address);
            form.validationOverlay->SetActive(false);
        } else {
            ASSERT_TRUE(
                StepUntil([&] { return form.verificationInfo->gameObject().activeSelf(); }));
            EXPECT_EQ(form.verificationInfo->text(), "Email already exists.");
            EXPECT_EQ(form.email->value(), address);
        }
    }

    // A reset mail for the canned address only.
    overlay->OpenView(overlay->forgotPassword.get());
    ASSERT_TRUE(StepUntil([&] { return overlay->forgotPassword->activeInHierarchy(); }));
    UIResetPassword& reset = *overlay->accountResetPassword;
    const Label& message = *hub->uiModals->generalModal->messageLabel;
    reset.account->SetValue(address);
    reset.GoResetAccountPassword();
    ASSERT_TRUE(StepUntil(
        [&] { return message.text() == ScriptLocalization::ForgotPasswordFailed(); }));
    EXPECT_TRUE(reset.actionButton->isEnabled());
    reset.account->SetValue(kAddress);
    reset.GoResetAccountPassword();
    ASSERT_TRUE(StepUntil([&] { return !reset.actionButton->isEnabled(); }));
    EXPECT_EQ(message.text(), ScriptLocalization::ForgotPasswordSuccesful());

    // Log out: the clean view under the sign-in view.
    UIWindow::ShowClean(nullptr, true);
    ASSERT_TRUE(StepUntil([&] { return !OverlayShown(); }));
    AccountManager::LogOutOfAccountWithWindow();
    ASSERT_TRUE(StepUntil([&] {
        return OverlayShown() && overlay->signIn->activeInHierarchy() &&
               UIWindow::current() == overlay->gameObject().GetComponent<engine::widgets::Panel>();
    }));
    EXPECT_TRUE(UIWindow::history().empty());

    // A new account: a fresh player.
    AccountManager::StartNewAccount();
    ASSERT_TRUE(Loaded(1));
    ASSERT_TRUE(Game::Instance().User);
    EXPECT_TRUE(Game::Instance().User->Name().value_or("").starts_with("Newcomer"));

    EXPECT_EQ(log.Count(address), 0u);
    EXPECT_EQ(log.Count(password), 0u);
    EXPECT_EQ(log.Count(kAddress), 0u);
}

TEST_F(AccountPomeloServer, ALogOutEndsTheTutorialAndTheNextAccountDecidesAlone) {
    session->InitGame();
    ASSERT_TRUE(Loaded(0));
    // The login's record draws the top bar's portrait.
    const engine::widgets::Sprite& avatar = *hub->uiComponents->userAvatar;
    EXPECT_EQ(avatar.spriteName(), "2_avatar_4");

    // The tutorial in its middle: past the welcome, the back key held.
    UIOnboardingHolder& holder = *hub->uiScripts->uiOnboardingHolder;
    engine::GameObject& tutorial = *holder.onboardingTutorial;
    const engine::Fsm& machine = *tutorial.GetComponent<engine::Fsm>();
    holder.SetCurrentOnboarding();
    tutorial.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return machine.activeStateName() == "Welcome"; }));
    tutorial.Find("Welcome Panel/Continue")->GetComponent<engine::widgets::Button>()->Click();
    ASSERT_TRUE(StepUntil([&] {
        return !machine.activeStateName().empty() && machine.activeStateName() != "Welcome";
    }));
    ASSERT_EQ(UIHooks::OnboardingState(), OnboardingStep::Active);

    AccountManager::LogOutOfAccountWithWindow();
    ASSERT_TRUE(StepUntil([&] { return OverlayShown() && overlay->signIn->activeInHierarchy(); }));
    EXPECT_FALSE(tutorial.activeSelf());
    EXPECT_FALSE(GameManager::isOnboardingActive);
    EXPECT_EQ(UIHooks::OnboardingState(), OnboardingStep::Idle);

    // A new account (no side yet, the first portrait): no tutorial of the old one.
    AccountManager::StartNewAccount();
    ASSERT_TRUE(Loaded(1));
    EXPECT_EQ(Game::Instance().User->PlayerSide(), PlayerSide::None);
    EXPECT_FALSE(tutorial.activeSelf());
    EXPECT_FALSE(GameManager::isOnboardingActive);
    EXPECT_EQ(avatar.spriteName(), "0_avatar_1");
    // The back key acts again: the empty history offers to leave the game.
    ASSERT_TRUE(StepUntil([&] { return !GameManager::isUIBlocked; }));
    UIModal::HideAll();
    UIWindow::ShowClean(nullptr, true);
    Step(2);
    EXPECT_EQ(UIHooks::OnboardingState(), OnboardingStep::Idle);
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    EXPECT_FALSE(UIModal::modalHistory().empty())
        << "window " << (UIWindow::current() ? UIWindow::current()->gameObject().name() : "none")
        << ", history " << UIWindow::history().size();
}

TEST_F(AccountPomeloServer, ASocialLinkThatConflictsKeepsTheOtherAccountAndReloads) {
    session->InitGame();
    ASSERT_TRUE(Loaded(0));
    using Social = engine::sdk::SocialNetwork;
    const std::string token = Unique("social-token");
    // The server's test id of a social account that belongs to another game account.
    Social::SetLoggedIn({"10002", token, std::chrono::system_clock::now() + std::chrono::hours(1)});
    UIFacebookModal& modal = *hub->uiModals->facebookModal;
    UIModal::Show(&modal.gameObject(), 0, true);
    ASSERT_TRUE(StepUntil([&] { return modal.introView->activeInHierarchy(); }));
    modal.IntroButtonOnClick();
    ASSERT_TRUE(StepUntil([&] {
        return modal.status == FacebookConnectionStatus::SelectAccount && !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(modal.fbSelectAccountView.facebookName->text(), "Other Lord");
    EXPECT_EQ(modal.fbSelectAccountView.facebookPower->text(), "48,210");

    modal.SelectFacebookAccountOnClick();
    modal.ConfirmOnClick();
    ASSERT_TRUE(Loaded(1));  // the reload into the account the server now ties to this device
    EXPECT_EQ(modal.status, FacebookConnectionStatus::Succes);
    EXPECT_EQ(log.Count(token), 0u);
    Social::Reset();
}

}  // namespace
}  // namespace zolt
