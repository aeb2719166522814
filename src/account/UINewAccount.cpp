/*
 * Takes an e-mail and a password typed twice, vets them locally and hands them to AccountManager
 * for registration. Submit reads the inputs and runs Check; a failure text goes to the error
 * label, an empty one lets the request go out. The reply comes back later through OnRegistered,
 * which branches on the response code. OnEnable and OnDisable return the fields, the error label
 * and the validation panel to a blank state between showings. Each widget is tested before use, so
 * a scene may leave some unset.
 */
#include "account/UINewAccount.h"

#include "account/AccountManager.h"
#include "account/AccountTerms.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Toggle.h"
#include "services/AppsFlyerEvent.h"
#include "services/AppsFlyerManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <string_view>

namespace zolt {
namespace {

std::string Value(const engine::Ref<engine::widgets::Input>& input) {
    return input ? input->value() : std::string();
}

void Empty(const engine::Ref<engine::widgets::Input>& input) {
    if (input) input->SetValue({});
}

}  // namespace

// The order decides which message appears. Two empty passwords are equal, so they pass the
// mismatch test and reach the empty-field one, while "abcdef" against an empty retype is reported
// as a mismatch. "abc12" typed twice gets as far as the length test and fails there with 5 code
// points.
std::string UINewAccount::Check(const std::string& email, const std::string& password,
                                const std::string& passwordRetype) {
    if (!Utils::IsEmailValid(email)) return ScriptLocalization::EmailAddressNotValid();
    if (password != passwordRetype) return ScriptLocalization::PasswordsDontMatch();
    if (email.empty() || password.empty() || passwordRetype.empty())
        return ScriptLocalization::FieldsEmpty();
    if (engine::widgets::CodePointCount(password) < kMinPasswordLength)
        return ScriptLocalization::PasswordTooShort();
    return {};
}

// Empty text hides the label's object, so ShowError({}) is how callers clear an earlier failure.
void UINewAccount::ShowError(const std::string& text) {
    if (!verificationInfo) return;
    verificationInfo->SetText(text);
    verificationInfo->gameObject().SetActive(!text.empty());
}

void UINewAccount::OnEnable() {
    if (termsTogleLabel) termsTogleLabel->SetText(AccountTerms::Text(TermsPlace::NewAccount));
    ShowError({});
    Empty(email);
    Empty(password);
    Empty(passwordRetype);
}

void UINewAccount::OnDisable() {
    if (description) description->SetText(ScriptLocalization::EmailRegistrationDescription());
    if (validationOverlay) validationOverlay->SetActive(false);
}

void UINewAccount::Submit() {
    ShowError({});
    const std::string address = Value(email);
    const std::string secret = Value(password);
    const std::string failure = Check(address, secret, Value(passwordRetype));
    if (!failure.empty()) {
        ShowError(failure);
        return;
    }
    // The reply may come after the view is gone, so the callback holds a Ref and tests it. The
    // address is captured by value because this function's locals have ended by then.
    engine::Ref<UINewAccount> self(this);
    AccountManager::CreateNewAccount(address, secret, [self, address](const Response& response) {
        if (self) self->OnRegistered(response, address);
    });
}

void UINewAccount::OnRegistered(const Response& response, const std::string& address) {
    if (response.Code == Response::OK) {
        AccountManager::accountEmail = address;
        if (validationOverlayBody) {
            std::string body = ScriptLocalization::ValidateEmailPopUpText();
            constexpr std::string_view kPlaceholder = "{EMAIL_ADDRESS}";
            // The typed text need only contain an address: shown as written, never as markup.
            const std::string shown = engine::widgets::EscapeSymbols(address);
            // The search resumes after the inserted text. An address that itself held the
            // placeholder would otherwise be found again and replaced without end.
            for (std::size_t at = body.find(kPlaceholder); at != std::string::npos;
                 at = body.find(kPlaceholder, at + shown.size()))
                body.replace(at, kPlaceholder.size(), shown);
            validationOverlayBody->SetText(std::move(body));
        }
        if (validationOverlay) validationOverlay->SetActive(true);
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::connectEmail);
        return;
    }
    // The message is written out as text and searched, so the marker is found wherever it sits in
    // the reply. Other failures leave the label as Submit cleared it.
    if (response.Message && response.Message->Write().find("ER_DUP_ENTRY") != std::string::npos)
        ShowError("Email already exists.");
}

void UINewAccount::ContinueGame() { UIWindow::ShowClean(nullptr, true); }

}  // namespace zolt
