/*
 * Drives the sign-in form. `LogIn` clears the old error, reads both fields, checks them and passes
 * them to `AccountManager`; it gets no result back, so a refusal comes in separately through
 * `ShowError`. The other buttons hand over to `GameManager` or to a confirmation dialog.
 * `OnEnable` and `OnDisable` reset the form, so neither the terms tick nor typed text carries over
 * to the next opening.
 */
#include "account/UIAccountSignIn.h"

#include "account/AccountManager.h"
#include "account/AccountTerms.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"

#include <utility>

namespace zolt {

void UIAccountSignIn::ShowError(const std::string& text) {
    // The UI is given back before the label is tested, so a view without an error label still
    // doesn't stay blocked.
    GameManager::UnBlockUI();
    if (!infoData) return;
    infoData->SetText(text);
    infoData->gameObject().SetActive(true);
}

void UIAccountSignIn::HideError() {
    if (infoData) infoData->gameObject().SetActive(false);
}

void UIAccountSignIn::OnEnable() {
    if (termsTogle) termsTogle->Set(false, true);
    if (termsTogleLabel) termsTogleLabel->SetText(AccountTerms::Text(TermsPlace::SignIn));
}

void UIAccountSignIn::OnDisable() {
    HideError();
    if (email) email->SetValue({});
    if (password) password->SetValue({});
}

void UIAccountSignIn::LogIn() {
    HideError();
    // Both values are copies, and a missing field reads as empty, which ends in one of the two
    // errors below and not in a request.
    const std::string address = email ? email->value() : std::string();
    const std::string secret = password ? password->value() : std::string();
    if (!Utils::IsEmailValid(address)) {
        ShowError(ScriptLocalization::EmailAddressNotValid());
        return;
    }
    if (address.empty() || secret.empty()) {
        ShowError(ScriptLocalization::FieldsEmpty());
        return;
    }
    AccountManager::SignInAccount(address, secret);
    if (password) password->SetValue({});
}

void UIAccountSignIn::SubmitFacebook() {
    LoginParams params;
    params.SetForFacebookLogIn();
    if (GameManager* hub = GameManager::Instance()) hub->LogInWithFacebook(std::move(params));
}

// The game-services modal logs in with that account, as this overlay is open when it succeeds.
void UIAccountSignIn::SubmitGooglePlay() {
    if (GameManager* hub = GameManager::Instance()) hub->SocialAuthenticate(true, true, nullptr);
}

void UIAccountSignIn::StartNewAccount() {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog) {
        engine::Log::Warning("UIAccountSignIn: no confirmation dialog for a new account");
        return;
    }
    // The close callback may run long after this method, so it holds a `Ref` and tests it in case
    // the dialog is gone by then.
    engine::Ref<UIGeneralModalWithConfirmation> shown(dialog);
    dialog->SetValues([] { AccountManager::StartNewAccount(); },
                      [shown] { if (shown) shown->CloseModal(); },
                      ScriptLocalization::StartNewAccount(),
                      ScriptLocalization::NewGameConfirmation());
    UIModal::Show(&dialog->gameObject(), 0, true);
}

}  // namespace zolt
