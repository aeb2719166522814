// `UIConversationMessage`: one message row of the conversation view: the sender's name (the
// adviser's for sender id 2), the avatar, the date in local time and the body, whose first map
// position becomes a link (the chat rows' rule) that a tap on the body follows. The body of a
// blocked sender in an alliance conversation reads the blocked term. A tap on the row of another
// player in an alliance conversation opens the user menu; the copy button copies the body as the
// row links it, with the player's text as written (no escapes). Bodies are cut to the inbox's
// bound. Main thread only; the widgets are set by the scene and may be absent.
#pragma once

#include "core/User.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine::widgets {
class Label;
class Sprite;
class Widget;
}  // namespace engine::widgets

namespace mail {
class Message;
}

class ChatCoordinates;

class UIConversationMessage : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> sender;
    engine::Ref<engine::widgets::Label> body;
    engine::Ref<engine::widgets::Label> date;
    engine::Ref<engine::widgets::Sprite> avatar;
    // The body's tap area (on the body label's object).
    engine::Ref<ChatCoordinates> coordinates;
    // The row's look, faded in on a tap.
    engine::Ref<engine::widgets::Widget> alphaHolder;

    std::int32_t m_UserId = 0;
    std::int32_t m_UserAvatar = 0;
    std::string m_AllianceAcronym;  // with its brackets
    std::string m_UserName;
    // The body as shown: escaped, with the map link.
    std::string m_Body;
    PlayerSide m_PlayerSide = PlayerSide::None;
    bool m_IsAllianceConversation = false;

    void Set(const mail::Message& message, bool isAllianceConversation);
    // The label text of a body: escaped, its first map position linked (into `coordinates`).
    std::string HandleMessageBody(std::string_view text);
    void OnClick();
    void CopyMessage();

    // `m_Body` with the escapes resolved: the player's text as written, the link kept.
    std::string CopiedBody() const;
};

}  // namespace zolt
