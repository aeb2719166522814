/*
 * Builds the rows of one conversation from scene templates and runs its replies, its read mark and
 * the state of its reply box. `ShowConversation` stores the conversation first, and the set-up
 * step then fills the labels, adds the rows and notes the other participant, whose id decides
 * whether the reply box is open. Two timers drive the delayed fade-in and the read mark; disabling
 * the view stops them and destroys the rows. Server calls run as routines that act on the response
 * code once the answer is in.
 */
#include "comms/UIConversation.h"

#include "comms/ConversationEntry.h"
#include "comms/Message.h"
#include "comms/UIConversationMessage.h"
#include "comms/UIInbox.h"
#include "comms/UIMail.h"
#include "comms/UIMessageOptionsDropDown.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/ModelHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/Widget.h"
#include "services/AppsFlyerManager.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <utility>
#include <vector>

namespace zolt {

using engine::GameObject;
using engine::Json;
using engine::widgets::EscapeSymbols;
using L = ScriptLocalization;
namespace w = engine::widgets;

namespace {

// The request manager's error code as an int, so that `ISendReply` can compare it with
// `Response::Code`.
constexpr int kNoAnswer = static_cast<int>(RequestManager::ResponseCode::Error);

// The widget on the same object as the entry's grid, whose alpha fades the whole table. It is null
// when the entry, the grid or the widget is absent, so callers test it.
w::Widget* TableLook(const ConversationEntry* entry) {
    return entry && entry->grid ? entry->grid->gameObject().GetComponent<w::Widget>() : nullptr;
}

// Acronym "ABC" and name "Wolves" give "<ABC>Wolves". The result is not escaped; a caller that
// puts it in a label has to do that itself.
std::string AllianceText(const Conversation& c) {
    return "<" + c.AllianceAcronym + ">" + c.AllianceName;
}

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, icon);
}

}  // namespace

// The conversation is stored before anything is drawn, because `SetUpConversationVisuals` returns
// at once when none is held. The later actions (reply, leave, accept, reject, read) also work from
// this stored value.
void UIConversation::ShowConversation(const Conversation& shown) {
    conversation = shown;
    if (UIMail* mail = UIMail::Shared()) mail->activeMessageId = shown.Id;
    if (panel) UIWindow::Show(panel.get(), true);
    SetUpConversationVisuals();
}

void UIConversation::OnEnable() {
    // Numbers the replies sent during this visit; it can restart at 0 because `OnDisable` destroys
    // the rows of the previous one.
    index = 0;
    if (scrollView)
        if (auto* view = scrollView->gameObject().GetComponent<w::ScrollView>())
            view->ResetPosition();
    if (UIMail* mail = UIMail::Shared()) mail->CloseQuickAction();
    if (dropDown) dropDown->gameObject().SetActive(false);
    GameManager::UnblockUserEvent.Add(this, &UIConversation::OnUnblockUser);
    // The table stays transparent while it is scrolled to its end; the timer below makes it
    // visible.
    if (w::Widget* look = TableLook(conversationEntry.get())) look->SetAlpha(0);
    ScrollToEnd();
    // The callback holds a `Ref` and tests it when it runs, so a timer that fires after the
    // component is gone does nothing.
    engine::Ref<UIConversation> held(this);
    // The fade starts 0.1 seconds after opening and takes 0.2, so the table is fully visible after
    // about 0.3 seconds.
    timeToShowMessages_ = std::make_unique<Timer>(0.1f, false, [held] {
        if (!held) return;
        ConversationEntry* entry = held->conversationEntry.get();
        if (entry && entry->grid) {
            // The first row is set to full alpha even when its message is read, which `AddMessage`
            // would have left at 0.5.
            const std::vector<GameObject*> rows = entry->grid->GetChildList();
            if (!rows.empty())
                if (auto* first = rows.front()->GetComponent<w::Widget>()) first->SetAlpha(1);
        }
        if (w::Widget* look = TableLook(entry)) engine::Tweens::AlphaTo(*look, 1.0f, 0.2f);
    });
    StartRoutine(timeToShowMessages_->Start());
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView({"Mail", "Enter Conversation"});
}

void UIConversation::OnDisable() {
    // Pairs with the `Add` in `OnEnable`. Without it a closed view would still react to unblocks,
    // and each new opening would subscribe again.
    GameManager::UnblockUserEvent.Remove(this, &UIConversation::OnUnblockUser);
    // Left before the read mark: it is not sent.
    if (areUnreadMessages && timeToMarkAsRead_) timeToMarkAsRead_->Stop();
    // The set-up step only ever raises this flag. Left standing, it would start the read timer for
    // the next conversation even if all its messages were read.
    areUnreadMessages = false;
    if (timeToShowMessages_) timeToShowMessages_->Stop();
    DestroyRows();
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->mail)
        UIWindow::CheckAndHideWindow(hub->uiWindows->mail.get());
}

// The rows are the children of the grid's object, where `AddMessage` creates them. Nothing is
// destroyed during shutdown or when the table is not set.
void UIConversation::DestroyRows() {
    if (UtilsHooks::IsShuttingDown() || !conversationEntry || !conversationEntry->grid) return;
    GameObject& under = conversationEntry->grid->gameObject();
    for (std::size_t i = 0; i < under.childCount(); ++i) engine::Object::Destroy(under.GetChild(i));
}

// `scrollView` refers to a panel, so the scroll component is looked up on the panel's object. The
// drag amount 0, 1 means the left edge and the bottom.
void UIConversation::ScrollToEnd() {
    if (!scrollView) return;
    if (auto* view = scrollView->gameObject().GetComponent<w::ScrollView>())
        view->SetDragAmount(0, 1, false);
}

// Handles three kinds of conversation: alliance, private and invitation. The reply box is settled
// last, because for a private conversation it depends on the participant found while the members
// text is built.
void UIConversation::SetUpConversationVisuals() {
    if (!conversation) return;
    const Conversation& c = *conversation;
    // An ordinary conversation shows the reply area and an invitation of type `Invite` shows the
    // buttons. The `Accept` and `Reject` notices show neither.
    if (replyArea) replyArea->SetActive(!c.IsTypeInvitation);
    if (invitationButtonsArea)
        invitationButtonsArea->SetActive(c.IsTypeInvitation &&
                                         c.MessageType == Conversation::MessageTypes::Invite);
    // `AddMessage` adds each row's height to this sum, so it has to start at 0 before the first
    // row.
    conversationHeight = 0;
    const std::span<const Json> all = c.Messages ? c.Messages->Elements() : std::span<const Json>{};
    if (!c.IsTypeInvitation) {
        if (conversationSubject) conversationSubject->SetText(EscapeSymbols(c.Subject));
        if (c.IsAllianceConversation) {
            if (conversationParticipants) conversationParticipants->SetText(L::Alliance());
            if (dropDown) {
                dropDown->ShowLeaveConversationButton(true);
                dropDown->ShowBlockButton(false);
            }
        } else {
            // Called for more than its text: it also sets `otherUserId`, which the block and
            // adviser checks at the end of this method read.
            const std::string members = FormatConvMembersString(c.Members.get());
            if (conversationParticipants) conversationParticipants->SetText(members);
            if (dropDown) {
                dropDown->ShowLeaveConversationButton(false);
                dropDown->ShowBlockButton(true);
            }
        }
        std::span<const Json> shown = all;
        // With 230 messages, 30 are skipped and `subspan(30)` keeps the last 200. These are the
        // newest as long as the array runs from oldest to newest.
        if (shown.size() > MaxMessages) {
            engine::Log::Warning("Conversation {}: its {} oldest messages are not shown", c.Id,
                                 shown.size() - MaxMessages);
            shown = shown.subspan(shown.size() - MaxMessages);
        }
        for (const Json& node : shown) {
            const mail::Message message(node, false, Conversation::MessageTypes::Default, {});
            AddMessage(message);
            if (!message.IsRead) areUnreadMessages = true;
        }
    } else {
        // Escaped here for the subject label; the message built further down is given the
        // unescaped text.
        const std::string alliance = EscapeSymbols(AllianceText(c));
        std::string subject;
        switch (c.MessageType) {
            case Conversation::MessageTypes::Invite:
                subject = L::AllianceInvitationMessajeSubject();
                break;
            case Conversation::MessageTypes::Accept:
                subject = L::AllianceApplicationAcceptedMessageSubject();
                break;
            case Conversation::MessageTypes::Reject:
                subject = L::AllianceApplicationRejectedMessageSubject();
                break;
            // Leaves the subject empty, so the label is cleared and does not keep the text of an
            // earlier conversation.
            case Conversation::MessageTypes::Default:
                break;
        }
        if (conversationSubject)
            conversationSubject->SetText(L::Replace(subject, "{ALLIANCE_NAME}", alliance));
        const std::string members = FormatConvMembersString(c.Members.get());
        if (conversationParticipants) conversationParticipants->SetText(members);
        if (dropDown) {
            dropDown->ShowLeaveConversationButton(false);
            dropDown->ShowBlockButton(true);
        }
        // An invitation shows one row, made from the first element; any further elements are
        // ignored.
        if (!all.empty()) {
            const mail::Message message(all.front(), true, c.MessageType, AllianceText(c));
            AddMessage(message);
            if (!message.IsRead) areUnreadMessages = true;
        }
    }
    // One unread message is enough to start the timer. It runs as a routine of this component, and
    // `OnDisable` stops it if the view is left before the half second is over.
    if (areUnreadMessages) {
        engine::Ref<UIConversation> held(this);
        timeToMarkAsRead_ = std::make_unique<Timer>(MarkAsReadSeconds, false, [held] {
            if (!held) return;
            held->StartRoutine(held->IReadConversation());
            // Cleared as soon as the request is started, so `OnDisable` no longer treats the mark
            // as pending.
            held->areUnreadMessages = false;
        });
        StartRoutine(timeToMarkAsRead_->Start());
    }
    if (c.IsTypeInvitation) return;
    GameManager* hub = GameManager::Instance();
    // The order decides which text is shown. An alliance conversation is open without a look at
    // `otherUserId`, and the block check comes before the adviser check, so a blocked partner gets
    // the blocked text whoever it is.
    if (c.IsAllianceConversation)
        UnblockSendArea();
    else if (hub && hub->CheckIfUserIsBlocked(otherUserId))
        BlockSendArea();
    else if (otherUserId == mail::Message::AdviserId)
        BlockSendAreaForAdminMessage();
    else
        UnblockSendArea();
}

// For player 7 and the members 7 "ann" and 9 "bob" of "ABC", the result is the members term
// followed by ": ann, <ABC>bob", and `otherUserId` becomes 9. With several other members the last
// one in the list is kept. A null list gives the term and colon alone and leaves the noted
// participant as it was.
std::string UIConversation::FormatConvMembersString(const Json* members) {
    std::string text = L::Members() + ": ";
    if (!members) return text;
    const std::int32_t player = UIMail::PlayerId();
    const std::span<const Json> list = members->Elements();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& member = list[i];
        std::int32_t id = 0;
        // `Has` is asked first, so an absent field is never read. A member without a readable id
        // cannot become the other participant, but its name is still listed.
        const bool hasId = member.Has("id") && ReadField(member, "id", id);
        std::string acronym;
        const bool hasAcronym =
            member.Has("allianceAcronym") && ReadField(member, "allianceAcronym", acronym);
        std::string name;
        const bool hasName = member.Has("name") && ReadField(member, "name", name);
        if (hasId && id != player) {
            otherUserId = id;
            // The adviser's name is taken from the game manager, here and in the text below, and
            // not from the member's data.
            if (id == mail::Message::AdviserId) {
                otherUserName = GameManager::AdviserName();
            } else {
                otherUserName = name;
                otherUserAcronym = acronym;
            }
        }
        // The angle brackets are escaped together with the acronym, since the label would
        // otherwise get them as raw text.
        if (hasAcronym) text += EscapeSymbols("<" + acronym + ">");
        if (hasName)
            text +=
                id == mail::Message::AdviserId ? GameManager::AdviserName() : EscapeSymbols(name);
        if (i + 1 < list.size()) text += ", ";
    }
    return text;
}

// Adds one row under the grid, for server messages and for replies just sent. If the grid, the
// template or the row component is missing, it returns without counting any height.
void UIConversation::AddMessage(const mail::Message& message) {
    ConversationEntry* entry = conversationEntry.get();
    if (!entry || !entry->grid) return;
    // The sender id picks the template: the player's own messages use one, everyone else's the
    // other.
    const SceneTemplate& rowTemplate = message.SenderId == UIMail::PlayerId()
                                           ? entry->ownMessageTemplate
                                           : entry->otherMessageTemplate;
    if (!rowTemplate) return;
    GameObject* copy = rowTemplate(entry->grid->gameObject());
    auto* row = copy
                    ? copy->GetComponentInChildren<UIConversationMessage>(engine::Inactive::Include)
                    : nullptr;
    if (!row) return;
    auto* look = copy->GetComponent<w::Widget>();
    // Read messages are dimmed to half alpha; a tap on the row can bring it back to full.
    if (look) look->SetAlpha(message.IsRead ? 0.5f : 1.0f);
    row->Set(message, conversation && conversation->IsAllianceConversation);
    if (anchorObject) Utils::StretchWidget(look, anchorObject.get(), 20, -20);
    // The name carries the timestamp, which gives the row its place in the order; see the made-up
    // timestamp in `ISendReply`.
    copy->SetName("message_" + message.Timestamp);
    // Taken after the row has been filled and stretched to the anchor, so the sum uses the height
    // it has then.
    if (look) conversationHeight += look->height();
    entry->grid->Reposition();
}

// The box and the button are switched together here, so one cannot be open while the other is
// closed.
void UIConversation::SetSendArea(const std::string& placeholder, bool open) {
    if (replyInput) {
        replyInput->SetDefaultText(placeholder);
        replyInput->SetEnabled(open);
    }
    if (sendMessageButton) sendMessageButton->SetIsEnabled(open);
}

std::string UIConversation::ReplyPlaceholder() {
    return engine::LocalizationManager::Instance().IsRight2Left() ? std::string()
                                                                  : L::Translate("SendReply");
}

void UIConversation::UnblockSendArea() {
    SetSendArea(ReplyPlaceholder(), true);
}

void UIConversation::BlockSendArea() {
    SetSendArea(L::BlockedUserFeedbackInMail(), false);
}

void UIConversation::BlockSendAreaForAdminMessage() {
    SetSendArea(L::AdminMessageFeedbackInMail(), false);
}

// Text that is empty once its symbols are stripped is not sent. The id is taken now, so the reply
// goes to this conversation even if another one is shown before the answer arrives. The box is
// cleared without waiting for that answer.
void UIConversation::SendReply() {
    if (!replyInput || !conversation) return;
    std::string text = w::StripSymbols(replyInput->value());
    if (text.empty()) return;
    StartRoutine(ISendReply(conversation->Id, std::move(text)));
    replyInput->Set("", false);
    replyInput->RemoveFocus();
}

// The parameters are taken by value because the routine goes on after `SendReply` has returned,
// when references to its locals would dangle. A row is added only once the server has accepted the
// reply.
engine::Routine UIConversation::ISendReply(std::int32_t conversationId, std::string body) {
    Response response;
    co_await RequestManager::Instance().ReplyToConversation(conversationId, body, response);
    if (response.Code == Response::OK) {
        // With no user loaded, the row falls back to an empty name, avatar 0 and no side. The
        // made-up timestamp, "zzzzz0" for the first reply of a visit, stands where a server time
        // would; "z" comes after the digits in character order. `body` can be moved here because
        // the request has finished with it.
        const auto& user = Game::Instance().User;
        const mail::Message sent(user ? user->Name().value_or("") : std::string(), std::move(body),
                                 "zzzzz" + std::to_string(index++), user ? user->AvatarId() : 0,
                                 UIMail::PlayerId(), user ? user->PlayerSide() : PlayerSide::None);
        AddMessage(sent);
        // The height already includes the new row. Rows adding up to 640 in a clip region 600 high
        // scroll to the end; a conversation that still fits stays where it is.
        if (scrollView && conversationHeight > scrollView->baseClipRegion().height()) {
            ScrollToEnd();
            if (conversationEntry && conversationEntry->grid) conversationEntry->grid->Reposition();
        }
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::replyConversation);
    } else if (response.Code == Response::FAIL || response.Code == kNoAnswer) {
        // Code 0: the reply never reached the server, like a refused one.
        Toast(L::MessageNotSentNotificationTitle(), L::MessageNotSentNotificationMessage(),
              "error_icon");
    }
}

// Only opens the confirmation dialog; the inbox is asked to leave once the player confirms. The id
// is copied into the callback, so the answer applies to the conversation the question was asked
// about.
void UIConversation::LeaveConversation() {
    UIGeneralModalWithConfirmation* dialog = UIGeneralModalWithConfirmation::Shared();
    if (!dialog || !conversation) return;
    const std::int32_t id = conversation->Id;
    // Looks the dialog up again when it runs and so holds no pointer to it while it is open.
    auto close = [] {
        if (UIGeneralModalWithConfirmation* shared = UIGeneralModalWithConfirmation::Shared())
            shared->CloseModal();
    };
    // The first callback confirms and the second cancels; both end by closing the dialog.
    dialog->SetValues(
        [id, close] {
            GameManager* hub = GameManager::Instance();
            if (UIInbox* inbox = hub && hub->uiScripts ? hub->uiScripts->uiInbox.get() : nullptr)
                inbox->LeaveConversation(id, true);
            close();
        },
        close, L::LeaveConversation(), L::LeaveConversationConfirmation());
    UIModal::Show(&dialog->gameObject(), 0, true);
}

// The acronym, name and id are those noted by `FormatConvMembersString`, so the members text must
// have been built before this is called.
void UIConversation::BlockUser() {
    if (GameManager* hub = GameManager::Instance())
        hub->BlockUser(otherUserAcronym, otherUserName, otherUserId);
}

void UIConversation::UnblockUser() {
    if (GameManager* hub = GameManager::Instance()) hub->UnblockUser(otherUserId);
}

// Accepting and rejecting make the same hub call and differ only in the verb. Both name the
// inviting alliance from the stored conversation, and do nothing when none is held.
void UIConversation::AcceptAllianceInvite() {
    GameManager* hub = GameManager::Instance();
    if (hub && conversation) hub->PlayerAllianceActions("accept", conversation->InviterAllianceId);
}

void UIConversation::RejectAllianceInvite() {
    GameManager* hub = GameManager::Instance();
    if (hub && conversation) hub->PlayerAllianceActions("reject", conversation->InviterAllianceId);
}

void UIConversation::OnUnblockUser(int userId) {
    // An unblock from elsewhere (an alliance conversation's user menu) is not this partner's.
    if (userId != otherUserId) return;
    if (dropDown) dropDown->gameObject().SetActive(false);
    // Acronym "ABC" and name "bob" give "<ABC>bob"; with no acronym it is just "bob". It is
    // escaped as a whole when it goes into the toast.
    const std::string name =
        otherUserAcronym.empty() ? otherUserName : "<" + otherUserAcronym + ">" + otherUserName;
    Toast("Success!", "You have unblocked " + EscapeSymbols(name), "advisor_circle");
    // Opens the box directly. Running the whole set-up again would add every row a second time.
    UnblockSendArea();
}

void UIConversation::MarkConversationAsRead() {
    StartRoutine(IReadConversation());
}

// Checks the stored messages again before asking the server, since it can also be started through
// `MarkConversationAsRead`, without the timer's unread check.
engine::Routine UIConversation::IReadConversation() {
    bool unread = false;
    if (conversation && conversation->Messages)
        for (const Json& node : conversation->Messages->Elements())
            if (const Json* read = node.Find("read"); read && read->IsBool() && !read->IsTrue())
                unread = true;
    // With nothing unread the routine waits one frame and ends without a request.
    if (!unread) {
        co_await engine::NextFrame();
        co_return;
    }
    Response response;
    // `conversation` holds a value here: `unread` can only have become true through it, and
    // nothing is awaited in between.
    co_await RequestManager::Instance().ReadConversation(conversation->Id, response);
    if (response.Code == Response::OK) {
        // The counter is of conversations, so it drops by one however many messages were unread,
        // and only when the server agrees. It changes before the delegates are called, so they
        // find the new number.
        MoveCount(Game::Instance().UnreadConversations, -1);
        GameManager::UpdateUnreadMessagesDelegates();
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::readConversation);
    }
}

}  // namespace zolt
