// `UIAbout`: the about window, a sub-window of the more menu (`MoreWindows.about`): the client's
// version from the environment settings, and two link buttons (privacy policy, terms of use)
// whose addresses are settings (`ServiceSettings`). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
}

class UIAbout : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> versionInfo;
    std::string privacyPolicyUrl;
    std::string termsOfUseUrl;

    void OpenPrivacyPolicy() const;
    void OpenTermsOfUse() const;

protected:
    void OnEnable() override;
};

}  // namespace zolt
