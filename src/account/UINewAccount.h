// `UINewAccount`: the new-account view of the account overlay, which registers an e-mail and
// password for the current game account. The form is checked in a fixed order (an address in
// the e-mail, the two passwords equal, no field empty, at least 6 characters counted as code
// points) and then sent without blocking the UI. A registered address becomes the account's
// e-mail and the validation panel names it; a taken address shows "Email already exists." and
// keeps the form; any other refusal shows nothing. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine {
class GameObject;
namespace widgets {
class Input;
class Label;
class Toggle;
}  // namespace widgets
}  // namespace engine

class Response;

class UINewAccount : public engine::Component {
public:
    static constexpr std::size_t kMinPasswordLength = 6;

    engine::Ref<engine::widgets::Input> email;
    engine::Ref<engine::widgets::Input> password;
    engine::Ref<engine::widgets::Input> passwordRetype;
    engine::Ref<engine::widgets::Label> verificationInfo;
    engine::Ref<engine::GameObject> validationOverlay;
    engine::Ref<engine::widgets::Label> validationOverlayBody;
    engine::Ref<engine::widgets::Label> description;
    engine::Ref<engine::widgets::Toggle> termsTogle;
    engine::Ref<engine::widgets::Label> termsTogleLabel;

    // The first failure of the form's checks, or empty when it may be sent.
    static std::string Check(const std::string& email, const std::string& password,
                             const std::string& passwordRetype);

    // Button actions.
    void Submit();
    void ContinueGame();

    // The register reply for `address`.
    void OnRegistered(const Response& response, const std::string& address);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowError(const std::string& text);
};

}  // namespace zolt
