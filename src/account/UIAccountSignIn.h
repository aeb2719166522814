// `UIAccountSignIn`: the sign-in view of the account overlay: e-mail and password, the social
// and game-services sign-ins and the start of a new account. An e-mail sign-in is checked here
// (an address somewhere in the e-mail field, then no field empty) and answered by the next login:
// success loads the game, a refusal (1003) comes back through `ShowError`. The password is
// emptied once sent and whenever the view is hidden. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Input;
class Label;
class Toggle;
}  // namespace engine::widgets

class UIAccountSignIn : public engine::Component {
public:
    engine::Ref<engine::widgets::Input> email;
    engine::Ref<engine::widgets::Input> password;
    engine::Ref<engine::widgets::Label> infoData;
    engine::Ref<engine::widgets::Toggle> termsTogle;
    engine::Ref<engine::widgets::Label> termsTogleLabel;

    // Unblocks the UI and shows `text` as the view's error.
    void ShowError(const std::string& text);

    // Button actions.
    void LogIn();
    void SubmitFacebook();
    void SubmitGooglePlay();
    void StartNewAccount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideError();
};

}  // namespace zolt
