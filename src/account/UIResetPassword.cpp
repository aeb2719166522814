/*
 * Validates the typed address, passes it to the hub and reports the outcome in a modal.
 * GoResetAccountPassword starts the request and OnReset ends it; the case without a hub also goes
 * through OnReset, with a default Response.
 */
#include "account/UIResetPassword.h"

#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

void UIResetPassword::OnEnable() {
    // Undoes the disabling that OnReset does after a success.
    if (actionButton) actionButton->SetIsEnabled(true);
    if (account) account->SetValue({});
    if (outputDisplay) outputDisplay->SetText({});
}

void UIResetPassword::GoResetAccountPassword() {
    const std::string address = account ? account->value() : std::string();
    if (!Utils::IsEmailValid(address)) {
        if (outputDisplay) outputDisplay->SetText("Please insert a valid email address");
        return;
    }
    if (outputDisplay) outputDisplay->SetText({});
    GameManager* hub = GameManager::Instance();
    if (!hub) {
        engine::Log::Warning("UIResetPassword: no game scene to send the reset with");
        OnReset(Response());
        return;
    }
    // The answer may come after the view is destroyed. The callback therefore holds a Ref and
    // drops the answer when it has become empty.
    engine::Ref<UIResetPassword> self(this);
    hub->ForgotAccountPassword(address, [self](const Response& response) {
        if (self) self->OnReset(response);
    });
}

void UIResetPassword::OnReset(const Response& response) {
    // Any code but OK counts as a failure, which leaves the button enabled for another try.
    const bool sent = response.Code == Response::OK;
    if (GameManager* hub = GameManager::Instance())
        hub->ShowGeneralModal(ScriptLocalization::ResetPassword(), {},
                              sent ? ScriptLocalization::ForgotPasswordSuccesful()
                                   : ScriptLocalization::ForgotPasswordFailed(),
                              false);
    if (sent && actionButton) actionButton->SetIsEnabled(false);
}

}  // namespace zolt
