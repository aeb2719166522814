// The account overlay and the account operations in the game scene, without a server: the
// checks of the sign-in, new-account and reset views, the register and reset replies, the two
// log-out handlers and the new account's preference rules.
#include "account/AccountManager.h"
#include "account/AccountTerms.h"
#include "account/UIAccountOverlay.h"
#include "account/UIAccountSignIn.h"
#include "account/UINewAccount.h"
#include "account/UIResetPassword.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "account/support/AccountSceneFixture.h"
#include "core/support/ModelFixture.h"
#include "data/TestAutomationControl.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/SecurePreferences.h"
#include "engine/sdk/SocialNetwork.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "services/GameScene.h"
#include "support/GameServicesStandIn.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIHooks.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::widgets::Panel;

// Builds a server reply by hand for the On... handlers. With no msg, Message stays unset, so a
// handler also meets a reply that has no body; code 0 is the request that never got an answer.
Response Reply(int code, std::string_view msg = {}) {
    Response response;
    response.Code = code;
    if (!msg.empty()) response.Message = SharedJson(msg);
    return response;
}

// The tests call the reply handlers directly with replies from Reply(), so each result is checked
// at once and no request has to be answered. The scene itself, with overlay, panel and hub, comes
// from the base fixture.
class AccountOverlayTest : public AccountSceneTest {
protected:
    // The overlay on a view, its switch done.
    void Open(engine::GameObject* view) {
        overlay->OpenView(view);
        Step();
    }
    static void Type(const engine::Ref<engine::widgets::Input>& input, const std::string& text) {
        input->SetValue(text);
    }
    static const engine::widgets::Label& Shown(const engine::Ref<engine::widgets::Label>& label) {
        return *label;
    }
};

TEST_F(AccountOverlayTest, ShownTheFirstTimeItUnblocksAndOpensTheSignInView) {
    // Blocked first, so that the check two lines down proves the overlay lifted the block and did
    // not just find the UI free.
    GameManager::BlockUI();
    // Activating the object is enough: without a UIWindow::Show, the overlay's panel is the
    // current window before the next frame. The view inside it is checked only after a Step.
    panel->gameObject().SetActive(true);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(UIWindow::current(), panel);
    Step();
    EXPECT_TRUE(overlay->signIn->activeSelf());
    EXPECT_FALSE(overlay->newAccount->activeSelf());
    EXPECT_EQ(overlay->activeView.get(), overlay->signIn.get());
    EXPECT_EQ(overlay->accountSignIn->termsTogleLabel->text(),
              AccountTerms::Text(TermsPlace::SignIn));

    // The refused login's error unblocks too.
    GameManager::BlockUI();
    overlay->accountSignIn->ShowError(ScriptLocalization::InvalidLoginCredentials());
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_TRUE(overlay->accountSignIn->infoData->gameObject().activeSelf());
    EXPECT_EQ(overlay->accountSignIn->infoData->text(), ScriptLocalization::InvalidLoginCredentials());
}

TEST_F(AccountOverlayTest, TheAddressTestFindsAnAddressAnywhereInTheText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"mail someone@example.com", true},  // a word, a blank, then the address
        {"a@b.co", true},
        {"a@b.info", true},
        {"a@b.museum", true},  // its first four letters match
        {"a@b.c", false},
        {"a@b", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::IsEmailValid(c.text), c.valid) << c.text;
}

TEST_F(AccountOverlayTest, SignInChecksTheAddressFirstThenEmptyFieldsAndEmptiesThePasswordOnceSent) {
    Open(overlay->signIn.get());
    UIAccountSignIn& view = *overlay->accountSignIn;
    const struct {
        const char* email;
        const char* password;
        std::string error;  // empty: sent
    } cases[] = {
        {"", "", ScriptLocalization::EmailAddressNotValid()},
        {"nobody", "secret", ScriptLocalization::EmailAddressNotValid()},
        {"me@example.com", "", ScriptLocalization::FieldsEmpty()},
        {"me@example.com", "secret", ""},
    };
    // The order of the rows matters. The address comes before the emptiness check, so two empty
    // fields report a bad address. The accepted row follows refused ones, so its hidden label
    // shows that the earlier error was taken away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        Type(view.email, c.email);
        Type(view.password, c.password);
        view.LogIn();
        EXPECT_EQ(view.infoData->gameObject().activeSelf(), !c.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(view.infoData->text(), c.error);
            // A refused form keeps its password, so the player corrects only the field at fault.
            EXPECT_EQ(view.password->value(), c.password);
        } else {
            EXPECT_EQ(view.password->value(), "");  // and the re-login's clean view hides it
        }
    }
    // Hidden, the view forgets both fields and its error.
    Open(overlay->signIn.get());
    Type(view.email, "me@example.com");
    view.ShowError("x");
    // Opening another view is what hides this one, and hiding is what clears its fields and error.
    Open(overlay->newAccount.get());
    EXPECT_EQ(view.email->value(), "");
    EXPECT_FALSE(view.infoData->gameObject().activeSelf());
}

// The order is address, empty fields, match, length. It shows where a form breaks several rules:
// two empty passwords are equal and also too short, yet the answer is FieldsEmpty. Five letters
// are refused and six accepted, so the minimum is six.
TEST_F(AccountOverlayTest, TheNewAccountFormIsCheckedInItsOrder) {
    const std::string ok = "me@example.com";
    const struct {
        std::string email, password, retype, failure;
    } cases[] = {
        {"", "secret1", "secret1", ScriptLocalization::EmailAddressNotValid()},
        {"", "", "", ScriptLocalization::EmailAddressNotValid()},
        {ok, "", "", ScriptLocalization::FieldsEmpty()},  // two empty passwords match
        {ok, "secret1", "secret2", ScriptLocalization::PasswordsDontMatch()},
        {ok, "abcde", "abcde", ScriptLocalization::PasswordTooShort()},
        {ok, "abcdef", "abcdef", ""},
        // Code points, not bytes: five accented letters are ten bytes and still too short.
        {ok, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         ScriptLocalization::PasswordTooShort()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UINewAccount::Check(c.email, c.password, c.retype), c.failure)
            << c.email << " / " << c.password;
}

TEST_F(AccountOverlayTest, RegisterRepliesShowTheValidationOrTheTakenAddressOrNothing) {
    Open(overlay->newAccount.get());
    UINewAccount& view = *overlay->accountNewAccount;
    // The address starts with label markup on purpose: it must be stored as typed but escaped
    // wherever a label shows it.
    const std::string address = "[b]me@example.com";
    Type(view.email, address);
    Type(view.password, "secret1");
    Type(view.passwordRetype, "secret1");

    // The duplicate is recognised by the code in the reply's body, not by the 500 alone: the same
    // status with another body, further down, shows no error. The address is passed along with the
    // reply, and accountEmail stays empty until a 200.
    view.OnRegistered(Reply(500, R"({"code": "ER_DUP_ENTRY", "message": "Duplicate"})"), address);
    EXPECT_EQ(view.verificationInfo->text(), "Email already exists.");
    EXPECT_TRUE(view.verificationInfo->gameObject().activeSelf());
    EXPECT_EQ(view.email->value(), address);  // the form stays filled
    EXPECT_EQ(view.password->value(), "secret1");
    EXPECT_EQ(AccountManager::accountEmail, "");

    view.Submit();  // a new submission clears the error first
    EXPECT_FALSE(view.verificationInfo->gameObject().activeSelf());
    view.OnRegistered(Reply(500, R"({"message": "down"})"), address);
    view.OnRegistered(Reply(0), address);
    EXPECT_FALSE(view.verificationInfo->gameObject().activeSelf());
    EXPECT_FALSE(view.validationOverlay->activeSelf());

    view.OnRegistered(Reply(200), address);
    EXPECT_EQ(AccountManager::accountEmail, address);
    EXPECT_TRUE(view.validationOverlay->activeSelf());
    const std::string body = view.validationOverlayBody->text();
    EXPECT_EQ(body.find("{EMAIL_ADDRESS}"), std::string::npos);
    // Escaped, the "[b]" is shown as text. Unescaped, the label would read it as a tag and the
    // player would see a different address.
    EXPECT_NE(body.find(engine::widgets::EscapeSymbols(address)), std::string::npos) << body;

    // Leaving the view hides the panel and puts the description back.
    view.description->SetText(ScriptLocalization::SecureAccountDescription());
    Open(overlay->signIn.get());
    EXPECT_FALSE(view.validationOverlay->activeSelf());
    EXPECT_EQ(view.description->text(), ScriptLocalization::EmailRegistrationDescription());
}

TEST_F(AccountOverlayTest, ASuccessfulResetDisablesTheButtonUntilTheViewIsShownAgain) {
    Open(overlay->forgotPassword.get());
    UIResetPassword& view = *overlay->accountResetPassword;
    Type(view.account, "not an address");
    // A malformed address is stopped in the view and reported in its own label; the server's
    // answers below go to the general modal instead.
    view.GoResetAccountPassword();
    EXPECT_EQ(view.outputDisplay->text(), "Please insert a valid email address");

    const UIGeneralModal& dialog = *hub->uiModals->generalModal;
    view.OnReset(Reply(500));
    EXPECT_TRUE(view.actionButton->isEnabled());
    EXPECT_EQ(dialog.messageLabel->text(), ScriptLocalization::ForgotPasswordFailed());
    view.OnReset(Reply(0));
    EXPECT_TRUE(view.actionButton->isEnabled());
    view.OnReset(Reply(200));
    // Only the 200 disables the button, so a failed or unanswered reset can be tried again at
    // once, while a successful one can't be repeated by another tap.
    EXPECT_FALSE(view.actionButton->isEnabled());
    EXPECT_EQ(dialog.messageLabel->text(), ScriptLocalization::ForgotPasswordSuccesful());

    // The view has to be left and opened again, since showing it is what enables the button and
    // empties the message.
    Open(overlay->signIn.get());
    Open(overlay->forgotPassword.get());
    EXPECT_TRUE(view.actionButton->isEnabled());
    EXPECT_EQ(view.outputDisplay->text(), "");
}

TEST_F(AccountOverlayTest, AFailedLogOutChangesNothingAndASuccessfulOneOpensTheSignInView) {
    Panel* window = hub->uiWindows->store.get();
    ASSERT_NE(window, nullptr);
    // Gives the window history an entry, so that the failed log-outs have something to keep and
    // the successful one something to empty.
    UIWindow::Show(window, true);
    Step();
    // Two preferences that belong to the account and one, the music switch, that belongs to the
    // device: a log-out removes the first two and leaves the third.
    Preferences::SetInt("PresetIndex", 2);
    Preferences::SetString(GameManager::kSideSelectionDisplayedKey, "true");
    Preferences::SetString("isGameMusicOn", "1");

    // Signed in to both outside services.
    using Social = engine::sdk::SocialNetwork;
    Social::SetLoggedIn({"10001", "token", std::chrono::system_clock::now() + std::chrono::hours(1)});
    GameServicesStandIn gameServices(true);
    // Lambdas, so that the calls are counted anew at each check: 0 after the failures, then
    // exactly 1.
    const auto socialLogOuts = [] { return Social::CountCalls("LogOut"); };
    const auto gameServicesSignOuts = [] { return GameServicesStandIn::Sdk::CountCalls("SignOut"); };
    // Three failing codes through both handlers make six log-outs that must have no effect: no
    // answer, a server error and a refusal.
    for (int code : {0, 500, 1003}) {
        AccountManager::OnLogOutWithWindow(Reply(code));
        AccountManager::OnLogOut(Reply(code));
    }
    // A window change may need a frame to show, so the checks for "nothing changed" wait for one.
    Step();
    EXPECT_EQ(UIWindow::current(), window);
    EXPECT_FALSE(UIWindow::history().empty());
    EXPECT_TRUE(Preferences::HasKey("PresetIndex"));
    EXPECT_TRUE(Preferences::HasKey(GameManager::kSideSelectionDisplayedKey));
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(socialLogOuts() + gameServicesSignOuts(), 0);
    EXPECT_TRUE(Social::IsLoggedIn());
    EXPECT_TRUE(GameManager::isSocialAuthenticated());

    AccountManager::OnLogOutWithWindow(Reply(200));
    Step();
    EXPECT_EQ(UIWindow::current(), panel);
    // With the history empty, going back can't lead from the sign-in view to a window of the
    // account just left.
    EXPECT_TRUE(UIWindow::history().empty());
    EXPECT_TRUE(overlay->signIn->activeSelf());
    EXPECT_FALSE(Preferences::HasKey("PresetIndex"));
    EXPECT_FALSE(Preferences::HasKey(GameManager::kSideSelectionDisplayedKey));
    EXPECT_TRUE(Preferences::HasKey("isGameMusicOn"));
    EXPECT_EQ(socialLogOuts(), 1);
    EXPECT_EQ(gameServicesSignOuts(), 1);
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_FALSE(GameManager::isSocialAuthenticated());
}

TEST_F(AccountOverlayTest, ANewAccountKeepsThePreferencesButTwoExceptInATestBuild) {
    engine::SecurePreferences::Open(prefsFolder.path());
    // Kept in the secure store, apart from Preferences, so it must survive even the test build's
    // full wipe.
    engine::SecurePreferences::SetString("installId", "id-1");
    for (bool testBuild : {false, true}) {
        SCOPED_TRACE(testBuild);
        TestAutomationControl::IsTestVersion = testBuild;
        // Written again in each round, because StartNewAccount in the round before removed them.
        Preferences::SetInt("PresetIndex", 2);
        Preferences::SetString(GameManager::kSideSelectionDisplayedKey, "true");
        Preferences::SetString("isGameMusicOn", "1");
        AccountManager::StartNewAccount();
        EXPECT_FALSE(Preferences::HasKey("PresetIndex"));
        EXPECT_FALSE(Preferences::HasKey(GameManager::kSideSelectionDisplayedKey));
        // A normal build drops just the two account keys, so the music switch stays; a test build
        // clears all preferences and it goes too.
        EXPECT_EQ(Preferences::HasKey("isGameMusicOn"), !testBuild);
        EXPECT_EQ(engine::SecurePreferences::GetString("installId"), "id-1");
        Step();
    }
    engine::SecurePreferences::Close();
}

TEST_F(AccountOverlayTest, TheTermsTextLinksBothPagesInThePlacesColours) {
    AccountTerms::TermsOfServiceUrl = "https://tos.example";
    AccountTerms::PrivacyPolicyUrl = "https://pp.example";
    const std::string tos = ScriptLocalization::TermsOfService();
    const std::string pp = ScriptLocalization::PrivacyPolicy();
    // The expected link, from the outside in: address, underline, colour. Each tag is closed in
    // reverse order, "[-]" ending the colour.
    const auto link = [](const std::string& url, const std::string& colour, const std::string& t) {
        return "[url=" + url + "][u]" + colour + t + "[-][/u][/url]";
    };
    const auto expected = [&](const std::string& tosPart, const std::string& ppPart) {
        std::string text = ScriptLocalization::acceptPPandToS();
        // 5 and 4 are the lengths of "{ToS}" and "{PP}". Each placeholder is searched for by
        // itself, so a translation may put them in either order.
        text.replace(text.find("{ToS}"), 5, tosPart);
        text.replace(text.find("{PP}"), 4, ppPart);
        return text;
    };
    EXPECT_EQ(AccountTerms::Text(TermsPlace::SignIn),
              expected(link("https://tos.example", "[213FAAFF]", tos),
                       link("https://pp.example", "[213FAAFF]", pp) + "[2F0B0BFF]"));
    EXPECT_EQ(AccountTerms::Text(TermsPlace::NewAccount),
              expected(link("https://tos.example", "[2DA3DAFF]", tos),
                       link("https://pp.example", "[2DA3DAFF]", pp) + "[2F0B0BFF]"));
    // Here the whole sentence is coloured, so each link first closes the text colour and opens it
    // again afterwards. That makes three openings, at the start and after each link, and three
    // closings, before each link and at the end.
    EXPECT_EQ(AccountTerms::Text(TermsPlace::LinkModal),
              "[2F0B0BFF]" +
                  expected("[-]" + link("https://tos.example", "[213FAAFF]", tos) + "[2F0B0BFF]",
                           "[-]" + link("https://pp.example", "[213FAAFF]", pp) + "[2F0B0BFF]") +
                  "[-]");
    // The addresses are statics, so they are emptied again for the tests that follow.
    AccountTerms::TermsOfServiceUrl.clear();
    AccountTerms::PrivacyPolicyUrl.clear();
}

}  // namespace
}  // namespace zolt::test
