// `UIChatMessage`: a message row of the chat window: the sender (avatar, acronym and name, flag,
// kingdom title, VIP level), the time and the body. The sender's name, acronym and body are
// player text, escaped; the body's coordinate link is the only markup a row adds. A blocked
// sender's body shows the blocked text. A tap on the avatar opens the user menu for any sender
// but the player. Main thread only; the widgets are set by the scene and may be absent.
//
// Its link rule, `HandleMessageBody`, is
// shared with the rows of mail conversations: a message's text becomes the text of a label that
// reads colour markup, with the message's first map position made a link.
//
// The rule, on the text as the player wrote it:
// 1. A text that holds "~#": the token is the first stretch from a "~" to the last "~" after it
//    with no ")" between them (without the tildes; empty when there is none). When it names a
//    known kingdom (`ChatCoordinates.Set`), every "~" + token + "~" becomes the token's link.
//    Nothing else is looked at, even when that token is not valid.
// 2. Otherwise a text that holds "#" and two ":" or more: the token runs from the first "#" up to
//    the next blank (a trailing comma and all); every occurrence of a valid one becomes its link.
// 3. Anything else stays as it is.
// The link is the turquoise bold "[40E0D0][b][url=" + token + "]" + token + "[/url][/b][-]". All
// of the player's text is escaped (`EscapeSymbols`) around it, so the link's tags are the only
// markup the label reads and the text shows as written; a token that holds "[" or "]", or is too
// long for the label's tag, would break its own link and is left as text, unread.
// Main thread only (it sets the row's coordinates).
#pragma once

#include "comms/UIBaseChatMessage.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Label;
class Sprite;
}  // namespace engine::widgets

class ChatCoordinates;
enum class PlayerSide : std::int32_t;

class UIChatMessage : public UIBaseChatMessage {
public:
    engine::Ref<engine::widgets::Label> senderLabel;
    engine::Ref<engine::widgets::Label> bodyLabel;
    engine::Ref<engine::widgets::Label> dateLabel;
    engine::Ref<engine::widgets::Sprite> background;
    engine::Ref<engine::widgets::Sprite> avatar;
    engine::Ref<engine::widgets::Label> titleLabel;
    engine::Ref<engine::GameObject> vipBadge;
    engine::Ref<engine::widgets::Label> vipLabel;
    engine::Ref<engine::widgets::Sprite> flag;
    // The body's tap area.
    engine::Ref<ChatCoordinates> coordinates;
    engine::Color senderColor{1, 1, 1, 1};
    engine::Color kvkVisitorColor{1, 0.55f, 0.2f, 1};
    engine::Color goodTitleColor{0.4f, 0.9f, 0.3f, 1};
    engine::Color badTitleColor{0.9f, 0.25f, 0.2f, 1};

    // Kept for the user menu.
    std::int32_t senderId = 0;
    PlayerSide side{};
    std::int32_t avatarId = 0;
    std::string senderName;
    std::string senderAcronym;
    std::string allianceStatus;
    std::int32_t allianceId = 0;
    std::string bodyText;

    void SetChatMessage(std::shared_ptr<ChatMessage> message) override;
    void OnOwnerBanStatusChanged() override { SetChatBody(); }
    // The body again: the blocked text for a blocked sender, else the linked body, cut to
    // `maxCharacterLimit` and left-aligned.
    virtual void SetChatBody();
    void OnClickAvatar();

    // The body's text before markup: the blocked text or the body cut to the limit, with the
    // right-to-left fix when `rtl`, escaped and linked last.
    std::string BodyText(bool rtl);

    // The label text of `text`, its token read into `coordinates` (the row's own).
    static std::string HandleMessageBody(std::string_view text, ChatCoordinates& coordinates);

protected:
    void OnDisable() override;
};

}  // namespace zolt
