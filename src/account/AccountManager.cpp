/*
 * Turns the player's account actions into calls on the hub and acts on the log-out replies.
 * Sign-in and new account fill a LoginParams variant and hand it to InitGame, while registration
 * and log-out go out as hub requests that answer through a callback. Both log-out handlers test
 * the reply code before they touch anything, then end the guides, reset the windows, drop the
 * account's preferences and leave the outside services last. The handlers do not write the e-mail
 * address or the link flags themselves.
 */
#include "account/AccountManager.h"

#include "account/UIAccountOverlay.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "data/ActionExtensions.h"
#include "data/TestAutomationControl.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/sdk/SocialNetwork.h"
#include "heroes/UIHeroPresetItem.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UINotification.h"
#include "ui/UIWindow.h"

#include <utility>

namespace zolt {
namespace {

using engine::Preferences;

// May return null, so each caller tests the result and skips its hub call; the warning is logged
// here once for all of them.
GameManager* Hub() {
    GameManager* hub = GameManager::Instance();
    if (!hub) engine::Log::Warning("AccountManager: no game scene to log in with");
    return hub;
}

void DeleteAccountPreferences() {
    Preferences::DeleteKey(UIHeroPresetItem::kPresetIndex);
    Preferences::DeleteKey(GameManager::kSideSelectionDisplayedKey);
}

// A tutorial or guide of the account that logged out must not go on under the sign-in.
void EndTutorials() {
    ActionExtensions::Fire(HubHooks::HideOnboardingAndGuides);
}

void ShowLogOutFailure() {
    if (auto* toasts = UINotification::Instance())
        toasts->Show(ScriptLocalization::ActionNotCompleted(),
                     ScriptLocalization::PleaseTryAgainLater(), "error_icon");
}

// The social-network and game-services sign-outs that end a log-out.
void SignOutOfOutsideServices() {
    // Asks for the instance directly, so a log-out that ends without a hub stays silent here. Each
    // sign-out runs only while its own service reports a session: a player with just an e-mail
    // account triggers neither.
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    using Social = engine::sdk::SocialNetwork;
    if (Social::IsLoggedIn()) hub->RemovePermissionsAndLogout(Social::CurrentAccessToken());
    if (GameManager::isSocialAuthenticated()) hub->SocialSignOut();
}

}  // namespace

bool AccountManager::IsLoggedIn() {
    return mIsFBAuthentificated || mIsGPAuthentificated || !accountEmail.empty();
}

void AccountManager::ResetData() {
    accountEmail.clear();
    mIsFBAuthentificated = false;
    mIsGPAuthentificated = false;
}

void AccountManager::SignInAccount(std::string email, std::string password) {
    LoginParams params;
    params.SetForEmailSignIn(std::move(email), std::move(password));
    if (GameManager* hub = Hub()) hub->InitGame(std::move(params), true);
}

void AccountManager::StartNewAccount() {
    LoginParams params;
    params.SetForNewAccount();
    UIWindow::ClearHistory();
    if (TestAutomationControl::IsTestVersion) {
        Preferences::DeleteAll();
        Preferences::Save();
    }
    // Must come before InitGame, or the login of the new account could still find the old
    // account's preset and side-selection keys.
    DeleteAccountPreferences();
    if (GameManager* hub = Hub()) hub->InitGame(std::move(params), true);
}

void AccountManager::CreateNewAccount(std::string email, std::string password,
                                      std::function<void(const Response&)> callback) {
    if (GameManager* hub = Hub()) {
        hub->CreateNewAccount(std::move(email), std::move(password), std::move(callback));
        // The arguments have been moved from by now, so control must not fall through to the
        // callback below; this also keeps the failure reply to the case without a hub.
        return;
    }
    if (callback) callback(Response());
}

void AccountManager::LogOutOfAccountWithWindow() {
    if (GameManager* hub = Hub()) hub->LogOutAccount(&OnLogOutWithWindow);
}

void AccountManager::LogOutOfAccount() {
    if (GameManager* hub = Hub()) hub->LogOutAccount(&OnLogOut);
}

void AccountManager::OnLogOutWithWindow(const Response& response) {
    if (response.Code != Response::OK) {
        ShowLogOutFailure();
        return;
    }
    EndTutorials();
    UIWindow::ShowClean(nullptr, true);
    if (UIAccountOverlay* overlay = UIAccountOverlay::Find())
        overlay->OpenView(overlay->signIn.get());
    else
        engine::Log::Warning("AccountManager: no sign-in overlay to open after the log-out");
    // The overlay has nothing to go back to.
    UIWindow::ClearHistory();
    DeleteAccountPreferences();
    SignOutOfOutsideServices();
}

void AccountManager::OnLogOut(const Response& response) {
    if (response.Code != Response::OK) {
        ShowLogOutFailure();
        return;
    }
    EndTutorials();
    // No overlay is opened in this handler, so the history can be emptied before the clean view
    // instead of after it.
    UIWindow::ClearHistory();
    DeleteAccountPreferences();
    UIWindow::ShowClean(nullptr, true);
    SignOutOfOutsideServices();
}

}  // namespace zolt
