// The two link modals in the game scene, without a server: the social modal's screens and the
// choice that survives a hidden modal, and the game-services modal's sign-in callback, its
// switch and lose-account screens.
#include "account/AccountManager.h"
#include "account/UIAccountOverlay.h"
#include "account/UIFacebookModal.h"
#include "account/UIGooglePlayModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "account/support/AccountSceneFixture.h"
#include "core/support/ModelFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "map/KingdomsHandler.h"
#include "services/GameScene.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UINotification.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::widgets::Panel;

// Holds both link modals of the fixture's hub and sets up a current player named Tester. The tests
// hand link replies and sign-in results straight to the modals, then read back the status, the
// visible screen and the labels.
class AccountLinkModalsTest : public AccountSceneTest {
protected:
    AccountLinkModalsTest() {
        facebook = hub->uiModals->facebookModal.get();
        gameServices = hub->uiModals->GooglePlayModal.get();
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"_id": "u1", "name": "Tester", "power": 1864250, "k": 1})"));
    }
    // Steps on after the call, so that a test sees the modal as it is once shown and not as it was
    // at the moment of the call.
    void Show(engine::Component* modal) {
        UIModal::Show(&modal->gameObject(), 0, true);
        Step(2);
    }
    void Hide() {
        UIModal::HideAll();
        Step(2);
    }

    UIFacebookModal* facebook = nullptr;
    UIGooglePlayModal* gameServices = nullptr;
    // Takes the place of a server's view of the traffic: the tests look for route names in the log
    // to tell whether a request was attempted.
    engine::LogCapture log;
};

TEST_F(AccountLinkModalsTest, AnotherAccountWithoutAKingdomShowsAnEmptyKingdom) {
    ASSERT_NE(facebook, nullptr);
    Show(facebook);
    EXPECT_EQ(facebook->status, FacebookConnectionStatus::Ready);
    // This reply names another account but carries no "k", which is the value the kingdom label is
    // made from; the label must then be empty instead of showing a default number.
    facebook->OnLinkResult(SharedJson(R"({"facebook": {"name": "[b]Other", "power": 12345}})"),
                           false);
    EXPECT_EQ(facebook->status, FacebookConnectionStatus::SelectAccount);
    EXPECT_TRUE(facebook->selectAccountView->activeSelf());
    EXPECT_EQ(facebook->fbSelectAccountView.facebookKingdom->text(), "");
    // The opening bracket in the name comes out escaped as "[[]", so that a player's own "[b]" is
    // shown as text and does not act as label markup. The player's own name, below, has no bracket
    // and stays as it is.
    EXPECT_EQ(facebook->fbSelectAccountView.facebookName->text(), "[[]b]Other");
    EXPECT_EQ(facebook->fbSelectAccountView.facebookPower->text(), "12,345");
    EXPECT_EQ(facebook->fbSelectAccountView.mobileUsername->text(), "Tester");
}

// Compares two ways of leaving the modal. A plain hide on the confirm screen keeps the pending
// choice, which the next login step reopens; OnCloseModal followed by a hide drops it, and the
// same login step then shows nothing.
TEST_F(AccountLinkModalsTest, ClosingOnTheSelectScreenCancelsAndHidingOnTheConfirmScreenKeepsIt) {
    Show(facebook);
    facebook->OnLinkResult(SharedJson(R"({"facebook": {"name": "Other", "power": 1, "k": 11}})"),
                           false);
    // Hidden on the confirm screen: the choice waits and the next showing opens that screen.
    facebook->SelectFacebookAccountOnClick();
    EXPECT_EQ(facebook->fbConfirmView.sourceName->text(), "Other");
    Hide();
    EXPECT_EQ(facebook->status, FacebookConnectionStatus::Confirm);
    // The modal is hidden while a choice is still open, so it asks to be shown again; once it is
    // on screen the same call returns false.
    EXPECT_TRUE(facebook->ShouldShowPanel());
    HubHooks::AfterLoginAccountLinks();  // the next login's account step
    Step(2);
    EXPECT_TRUE(facebook->gameObject().activeSelf());
    EXPECT_TRUE(facebook->confirmView->activeSelf());
    EXPECT_FALSE(facebook->ShouldShowPanel());  // shown
    // An open choice also makes the hub keep its session over a pause. The last line of the test
    // checks that this ends with the cancellation.
    EXPECT_TRUE(HubHooks::KeepsSessionOverPause());

    // Closed: cancelled, the link flag cleared, the failure told, nothing to reopen.
    AccountManager::IsFbAuthentificated(true);
    // This call is what makes it a cancellation; the earlier Hide without it left the status at
    // Confirm.
    facebook->OnCloseModal();
    Hide();
    EXPECT_EQ(facebook->status, FacebookConnectionStatus::Cancel);
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_FALSE(facebook->ShouldShowPanel());
    HubHooks::AfterLoginAccountLinks();
    Step(2);
    EXPECT_FALSE(facebook->gameObject().activeSelf());
    EXPECT_FALSE(HubHooks::KeepsSessionOverPause());
}

// With the account overlay active, the callback takes the account for a login and not for a link.
// No link request may appear in the log, and neither may the auth code.
TEST_F(AccountLinkModalsTest, ASignInWithTheOverlayOpenLogsInAndSendsNoLink) {
    ASSERT_NE(gameServices, nullptr);
    panel->gameObject().SetActive(true);
    Step();
    gameServices->GooglePlayLoginCallback("gp-1", "code-1", true);
    EXPECT_TRUE(GameManager::isUIBlocked);  // the re-login with that account
    // There is no session manager in this scene, so this message is the trace that a login was
    // attempted.
    EXPECT_EQ(log.Count("no session manager to log in with"), 1u);
    Step(3);
    EXPECT_EQ(log.Count("googlePlayHandler"), 0u);
    EXPECT_EQ(log.Count("code-1"), 0u);
}

// The id on record equals the id signed in, so there is nothing to link. The silent call (last
// argument false) still marks success, stores the id and shows one notification, all without a
// request.
TEST_F(AccountLinkModalsTest, TheSilentSignInForTheIdOnRecordSucceedsWithoutARequest) {
    int onboardingClosed = 0;
    HubHooks::CloseOnboarding = [&] { ++onboardingClosed; };
    gameServices->googlePlayUserID = "gp-1";
    gameServices->GooglePlayLoginCallback("gp-1", "code-1", false);
    EXPECT_EQ(onboardingClosed, 1);  // the player is past power 37
    EXPECT_EQ(gameServices->status, GooglePlayConnectionStatus::Succes);
    EXPECT_EQ(Preferences::GetString("googleProgressSaved"), "gp-1");
    EXPECT_TRUE(AccountManager::IsGPAuthentificated());
    ASSERT_NE(UINotification::Instance(), nullptr);
    EXPECT_EQ(UINotification::Instance()->notifications().size(), 1u);
    Step(3);
    EXPECT_EQ(log.Count("googlePlayHandler"), 0u);

    // The forced sign-in for that id does nothing at all.
    gameServices->status = GooglePlayConnectionStatus::Ready;
    gameServices->GooglePlayLoginCallback("gp-1", "code-1", true);
    EXPECT_EQ(gameServices->status, GooglePlayConnectionStatus::Ready);
}

// Calls SwitchAccounts twice with one difference between the calls. Without an e-mail or links the
// account could not be reached again, so the first call only opens the warning; with an e-mail
// set, the second goes straight to the request.
TEST_F(AccountLinkModalsTest, ASwitchLosesADeviceAccountOnlyAfterAWarning) {
    KingdomsHandler table(SharedJson(R"({"11": {"displayedId": 12}})"));
    Show(gameServices);
    // Here "k" is the string "11", whereas the social reply in the test above has it as a number.
    gameServices->OnLinkResult(SharedJson(R"({"googlePlay": {"name": "Other", "k": "11"}})"),
                               false);
    EXPECT_EQ(gameServices->status, GooglePlayConnectionStatus::SwitchAccount);
    const std::string first = gameServices->switchLabelDesc->text();
    EXPECT_NE(first.find("Other"), std::string::npos) << first;
    EXPECT_EQ(first, gameServices->SwitchDescription());  // the same each time

    gameServices->SwitchAccounts();  // neither e-mail nor links: the warning first
    EXPECT_EQ(gameServices->status, GooglePlayConnectionStatus::LoseAccount);
    EXPECT_TRUE(gameServices->loseAccountView->activeSelf());
    // The warning must leave the UI usable, since the player still has to answer it.
    EXPECT_FALSE(GameManager::isUIBlocked);

    // A lambda and not a stored number, because the count has to be taken again after each call.
    const auto switches = [this] { return log.Count("city.googlePlayHandler.switchAccount"); };
    EXPECT_EQ(switches(), 0u);
    AccountManager::accountEmail = "me@example.com";
    gameServices->SwitchAccounts();  // reachable by its e-mail: the switch at once
    EXPECT_EQ(switches(), 1u);  // not sent here: no connection
    KingdomsHandler none(nullptr);
}

}  // namespace
}  // namespace zolt::test
