// `UICompose`: the mail window's compose view. The recipient is set by the hub before the mail
// window opens on this view (`GameManager::ComposeMessage`) and shown in a box that takes no
// input; the player types a subject and a body and sends them through the hub, which reports
// whether the mail went out. An empty subject or body sends nothing and says so. The send button
// is off for a recipient the player has blocked. Main thread only; the widgets are set by the
// scene and may be absent.
#pragma once

#include "comms/DestinationUser.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace zolt {

namespace engine::widgets {
class Button;
class Input;
}  // namespace engine::widgets

class UICompose : public engine::Component {
public:
    // The recipient of the next mail written in this view.
    static inline DestinationUser destinationUser;

    engine::Ref<engine::widgets::Input> playerNameInput;
    engine::Ref<engine::widgets::Input> subjectInput;
    engine::Ref<engine::widgets::Input> messageInput;
    engine::Ref<engine::widgets::Button> sendMessageButton;

    // The send button.
    void StartConversation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zolt
