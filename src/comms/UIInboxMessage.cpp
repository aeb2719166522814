/*
 * Fills one list row and ties its toggle to the selection kept in `UIMail`. Both `SetMessageData`
 * overloads store the id, set the labels and then call `BindToggle`; the conversation overload
 * first works out the final texts from the message type and ends with the count bubble. After
 * that, a change of the toggle runs `ToggleSelectMessage`, which edits `selectedMessages` by
 * `messageId` and lets the mail window's bar follow.
 */
#include "comms/UIInboxMessage.h"

#include "comms/Conversation.h"
#include "comms/Report.h"
#include "comms/UIMail.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/ArabicHelper.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <algorithm>

namespace zolt {

// The sender label and the count bubble are not touched for a report; they keep what the scene
// gave them.
void UIInboxMessage::SetMessageData(const std::string& subjectText, const std::string& bodyText,
                                    const std::string& dateText, const Report& report) {
    messageId = report.Id;
    if (subject) subject->SetText(subjectText);
    if (body) body->SetText(bodyText);
    if (date) date->SetText(Utils::FormatTimeToLocalFromString(dateText));
    BindToggle();
}

void UIInboxMessage::SetMessageData(const std::string& subjectText, const std::string& senderText,
                                    const std::string& bodyText, const std::string& dateText,
                                    const Conversation& conversation) {
    using L = ScriptLocalization;
    using Kind = Conversation::MessageTypes;
    messageId = conversation.Id;
    std::string subjectLine = subjectText;
    std::string bodyLine = bodyText;
    // This choice is not final: for an alliance conversation the sender line is replaced further
    // down, even when the id is the adviser's.
    std::string senderLine =
        conversation.Id == AdviserConversationId ? GameManager::AdviserName() : senderText;
    if (date) date->SetText(Utils::FormatTimeToLocalFromString(dateText));
    // The angle brackets are part of the visible name, as in "<ABC>Name", so they are escaped
    // together with it before the result goes into a label that reads mark-up.
    const std::string alliance = engine::widgets::EscapeSymbols(
        "<" + conversation.AllianceAcronym + ">" + conversation.AllianceName);
    // `Default` keeps the subject and body as passed in. The other kinds replace both with
    // localized terms, and only the invitation also names the sender.
    switch (conversation.MessageType) {
        case Kind::Default:
            break;
        case Kind::Invite:
            subjectLine =
                L::Replace(L::AllianceInvitationMessajeSubject(), "{ALLIANCE_NAME}", alliance);
            bodyLine = L::Replace(
                L::Replace(L::AllianceInvitationMessajeText(), "{PLAYER_NAME}", senderText),
                "{ALLIANCE_NAME}", alliance);
            break;
        case Kind::Accept:
            subjectLine = L::Replace(L::AllianceApplicationAcceptedMessageSubject(),
                                     "{ALLIANCE_NAME}", alliance);
            bodyLine = L::Replace(L::AllianceApplicationAcceptedMessageText(), "{ALLIANCE_NAME}",
                                  alliance);
            break;
        case Kind::Reject:
            subjectLine = L::Replace(L::AllianceApplicationRejectedMessageSubject(),
                                     "{ALLIANCE_NAME}", alliance);
            bodyLine = L::Replace(L::AllianceApplicationRejectedMessageText(), "{ALLIANCE_NAME}",
                                  alliance);
            break;
    }
    // Runs after the label has its text, since it works on the label itself.
    if (date) ArabicHelper::FixRTLIfNecesary(*date);
    if (conversation.IsAllianceConversation) senderLine = senderText + " » " + L::Alliance();
    if (subject) subject->SetText(subjectLine);
    if (sender) sender->SetText(senderLine);
    if (body) body->SetText(bodyLine);
    BindToggle();
    CheckConversationsNumber(conversation.Messages ? static_cast<int>(conversation.Messages->Size())
                                                   : 0);
}

void UIInboxMessage::CheckConversationsNumber(int conversationNumber) {
    // One message hides the bubble and two show "2". While hidden, the label keeps its old text,
    // which is set again before the next showing.
    const bool shown = conversationNumber >= 2;
    if (conversationCountBg) conversationCountBg->SetActive(shown);
    if (conversationCount) {
        conversationCount->gameObject().SetActive(shown);
        if (shown) conversationCount->SetText(std::to_string(conversationNumber));
    }
}

void UIInboxMessage::BindToggle() {
    // The flag keeps a row that is filled twice from adding a second handler. It is set only when
    // a toggle exists, so a later call can still bind one.
    if (toggle && !toggleBound_) {
        toggleBound_ = true;
        engine::Ref<UIInboxMessage> held(this);
        toggle->onChange.Add([held] {
            if (held) held->ToggleSelectMessage();
        });
    }
}

void UIInboxMessage::SetReadState() {
    // Each look sets both the font and the alpha, so either can follow the other with nothing left
    // over.
    if (subject) subject->SetFont(fonts.regularSerif);
    if (alphaHolder) alphaHolder->SetAlpha(0.6f);
}

void UIInboxMessage::SetUnreadState() {
    if (subject) subject->SetFont(fonts.boldSerif);
    if (alphaHolder) alphaHolder->SetAlpha(1.0f);
}

void UIInboxMessage::ToggleSelectMessage() {
    UIMail* mail = UIMail::Shared();
    if (!mail || !toggle) return;
    auto& selected = mail->selectedMessages;
    // The id is looked up before adding or removing, so a repeated call with the same toggle value
    // changes nothing. With {7, 9} selected, switching row 7 off leaves {9}; switching 9 off as
    // well empties the selection, and the bar closes.
    const auto found = std::find(selected.begin(), selected.end(), messageId);
    if (toggle->value()) {
        if (found == selected.end()) selected.push_back(messageId);
    } else if (found != selected.end()) {
        selected.erase(found);
    }
    mail->ToggleQuickAction();
}

}  // namespace zolt
