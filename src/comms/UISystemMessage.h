// `UISystemMessage`: one system message row of the inbox: the adviser as sender, subject, body,
// the date in local time, the adviser's portrait of the player's side and, for a reward, the gift
// icon. No selection and no read look. A tap opens the message in the message overlay, when the
// scene has one. The texts are shown as given (the caller escapes the server's). Main thread only;
// the widgets are set by the scene and may be absent.
#pragma once

#include "comms/SystemMessage.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <optional>
#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class UISystemMessage : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> sender;
    engine::Ref<engine::widgets::Label> messageSubject;
    engine::Ref<engine::widgets::Label> messageBody;
    engine::Ref<engine::widgets::Label> messageDate;
    engine::Ref<engine::widgets::Sprite> adviser;
    engine::Ref<engine::GameObject> giftIcon;
    std::optional<SystemMessage> activeMessage;

    void SetMessageData(const std::string& senderText, const std::string& subject,
                        const std::string& body, const std::string& dateText,
                        const SystemMessage& message);
    void OnClick();
};

}  // namespace zolt
