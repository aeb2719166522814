// `UIResetPassword`: the forgot-password view of the account overlay: asks the server to mail a
// password reset for the address typed (an address must be in the field, else a hint and nothing
// sent). Success tells the player in the general dialog and disables the button until the view
// is shown again; a refusal says so and leaves it enabled. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Button;
class Input;
class Label;
}  // namespace engine::widgets

class Response;

class UIResetPassword : public engine::Component {
public:
    engine::Ref<engine::widgets::Input> account;
    engine::Ref<engine::widgets::Label> outputDisplay;
    engine::Ref<engine::widgets::Button> actionButton;

    // Button action.
    void GoResetAccountPassword();
    void OnReset(const Response& response);

protected:
    void OnEnable() override;
};

}  // namespace zolt
