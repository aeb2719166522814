/*
 * Keeps the connectivity window's two link blocks in step with the account state and notices a
 * game-services sign-out while the window is shown. The refresh methods also make the menu button
 * reconsider its offer. OnEnable refreshes first and then starts a repeating check, which compares
 * the current sign-in state with the one stored at the last refresh; OnDisable stops it.
 */
#include "account/UIConnectivityOptions.h"

#include "account/AccountManager.h"
#include "account/UIConnectivityMenuButton.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "ui/UIScripts.h"

#include <string>

namespace zolt {

namespace {

constexpr std::string_view kCheck = "CheckGoogleSignOut";

void HandleConnectivity() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiScripts && hub->uiScripts->uiConnectivityButton)
        hub->uiScripts->uiConnectivityButton->HandleConnectivity();
}

// Exactly one of the two blocks is active when both exist.
void ShowBlock(const engine::Ref<engine::GameObject>& loggedIn,
               const engine::Ref<engine::GameObject>& loggedOut, bool linked) {
    if (loggedIn) loggedIn->SetActive(linked);
    if (loggedOut) loggedOut->SetActive(!linked);
}

}  // namespace

void UIConnectivityOptions::OnDestroy() {
    // Only the registered window clears the slot, so an old window destroyed after its successor
    // registered leaves the new entry alone.
    if (instance_.get() == this) instance_ = nullptr;
}

void UIConnectivityOptions::OnEnable() {
    RefreshFacebookOptions();
    RefreshGooglePlayOptions();
    initialGoogleSignInState = GameManager::isSocialAuthenticated();
    InvokeRepeating(std::string(kCheck), [this] { CheckGoogleSignOut(); }, 0.001, 1.0);
}

void UIConnectivityOptions::OnDisable() {
    CancelInvoke(kCheck);
}

void UIConnectivityOptions::RefreshFacebookOptions() {
    const bool linked = AccountManager::IsFbAuthentificated();
    ShowBlock(facebookOptions.loggedInState, facebookOptions.loggedOutState, linked);
    HandleConnectivity();
    // The name label is optional, so the blocks and the menu button are brought up to date before
    // this return. Without a link or a name the text is emptied, which removes the name of an
    // account linked before.
    if (!facebookOptions.loggedInUserName) return;
    const auto& name = Game::Instance().FBUserName;
    // The name is the social network's: shown as written, never as markup.
    facebookOptions.loggedInUserName->SetText(
        linked && name && !name->empty()
            ? "You are logged in as " + engine::widgets::EscapeSymbols(*name)
            : std::string());
}

void UIConnectivityOptions::RefreshGooglePlayOptions() {
    initialGoogleSignInState = GameManager::isSocialAuthenticated();
    ShowBlock(googlePlayOptions.loggedInState, googlePlayOptions.loggedOutState,
              AccountManager::IsGPAuthentificated());
    HandleConnectivity();
}

void UIConnectivityOptions::CheckGoogleSignOut() {
    // Only a change from signed in to signed out passes: a stored true with a current false is
    // recorded, while a stored false or a value not yet set counts as nothing to sign out of.
    if (!initialGoogleSignInState.value_or(false) || GameManager::isSocialAuthenticated()) return;
    engine::Log::Info("signout");
    engine::Preferences::SetInt(GameManager::kSignOutGooglePlayConnectKey, 1);
    engine::Preferences::DeleteKey(GameManager::kGooglePlayConnectedKey);
    engine::Preferences::DeleteKey(GameManager::kGoogleProgressSavedKey);
    engine::Preferences::Save();
    // Recorded once: the next sign-in's refresh arms the check again.
    initialGoogleSignInState = false;
}

}  // namespace zolt
