// `UIConversation`: the mail window's conversation view. It shows one conversation of the inbox:
// the subject, the participants (the alliance term for an alliance conversation), one row per
// message ordered by timestamp, and either the reply box (closed for the adviser and for a blocked
// player) or, for an alliance invitation, the accept and reject buttons. Half a second after it
// opens on unread messages it marks the conversation read (leaving sooner sends nothing). Replies
// sent from it are added as rows after every server message, in sending order. The options
// drop-down leaves, deletes, blocks and unblocks.
//
// A conversation shows at most its newest `MaxMessages` messages. Player text is escaped before
// it reaches a label. Only an unblock of the player on the other side of the conversation shown
// reopens the reply box and says so.
// One instance, the hub's `UIScripts.uiConversation`. Main thread only; the widgets are set by
// the scene and may be absent.
#pragma once

#include "comms/Conversation.h"
#include "data/Timer.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zolt {

namespace engine {
class GameObject;
}
namespace engine::widgets {
class Button;
class Input;
class Label;
class Panel;
class ScrollView;
}  // namespace engine::widgets

namespace mail {
class Message;
}

class ConversationEntry;
class UIMessageOptionsDropDown;

class UIConversation : public engine::Component {
public:
    static constexpr std::size_t MaxMessages = 200;
    static constexpr float MarkAsReadSeconds = 0.5f;

    engine::Ref<engine::widgets::Label> conversationSubject;
    engine::Ref<engine::widgets::Label> conversationParticipants;
    engine::Ref<engine::widgets::Input> replyInput;
    engine::Ref<engine::widgets::Button> sendMessageButton;
    engine::Ref<engine::GameObject> replyArea;
    engine::Ref<engine::GameObject> invitationButtonsArea;
    engine::Ref<UIMessageOptionsDropDown> dropDown;
    engine::Ref<engine::GameObject> anchorObject;
    engine::Ref<engine::widgets::Panel> scrollView;
    engine::Ref<ConversationEntry> conversationEntry;
    // The view's own window panel.
    engine::Ref<engine::widgets::Panel> panel;

    std::int32_t otherUserId = 0;
    std::string otherUserAcronym;  // bare
    std::string otherUserName;
    bool areUnreadMessages = false;
    int conversationHeight = 0;
    std::optional<Conversation> conversation;
    int index = 0;

    void ShowConversation(const Conversation& shown);
    void SetUpConversationVisuals();
    // "Members: " and each member's framed acronym and name, the player too, escaped; notes the
    // other participant.
    std::string FormatConvMembersString(const engine::Json* members);
    void AddMessage(const mail::Message& message);

    // The reply boxes' placeholder: the "SendReply" term, empty under a right-to-left language.
    static std::string ReplyPlaceholder();
    void UnblockSendArea();
    void BlockSendArea();
    void BlockSendAreaForAdminMessage();

    void SendReply();
    void LeaveConversation();
    void BlockUser();
    void UnblockUser();
    void AcceptAllianceInvite();
    void RejectAllianceInvite();
    void OnUnblockUser(int userId);

    void MarkConversationAsRead();
    engine::Routine IReadConversation();
    engine::Routine ISendReply(std::int32_t conversationId, std::string body);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSendArea(const std::string& placeholder, bool open);
    void DestroyRows();
    void ScrollToEnd();

    std::unique_ptr<Timer> timeToMarkAsRead_;
    std::unique_ptr<Timer> timeToShowMessages_;
};

}  // namespace zolt
