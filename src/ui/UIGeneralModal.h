// `UIGeneralModal`: the shared information box (the hub's `uiModals.generalModal`): a title, a
// description and a message. `SetValues` fills it before it is shown; the message sits lower
// (top anchor offset -55) under a description and higher (-40) without one. Disabling the box
// empties the three texts, so a stale message never shows in the next use. Texts are set as given:
// callers escape player text (EscapeSymbols) first. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <string>

namespace zolt {

class UIGeneralModal : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::widgets::Label> subTitleLabel;
    engine::Ref<engine::widgets::Label> messageLabel;

    // Binds the three labels to the children named "1. Title Label", "2. Description" and
    // "Message Label" (what resetting the component in the scene editor does).
    void BindChildren();
    void SetValues(const std::string& title, const std::string& description,
                   const std::string& message);

protected:
    void OnDisable() override;
};

}  // namespace zolt
