// `UIInboxMessage`: one row of the mail window's lists, a conversation or a report: subject, body
// and date labels, a selection toggle that adds the row's id to the mail window's selection, and
// the read look (regular serif subject, the row at alpha 0.6) or the unread look (bold serif, alpha
// 1). A conversation row names the adviser for the adviser's conversation, turns an invitation
// or an application's answer into its terms, marks an alliance conversation in the sender label
// and shows the message count from 2. The texts are shown as given (the caller escapes what
// players wrote). Main thread only; the widgets are set by the
// scene and may be absent.
#pragma once

#include "data/UIFonts.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine::widgets {
class Label;
class Toggle;
class Widget;
}  // namespace engine::widgets

class Conversation;
class Report;

class UIInboxMessage : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> sender;
    engine::Ref<engine::widgets::Label> subject;
    engine::Ref<engine::widgets::Label> body;
    engine::Ref<engine::widgets::Label> date;
    engine::Ref<engine::GameObject> conversationCountBg;
    engine::Ref<engine::widgets::Label> conversationCount;
    engine::Ref<engine::widgets::Widget> alphaHolder;
    engine::Ref<engine::widgets::Toggle> toggle;
    std::int32_t messageId = 0;
    UIFonts fonts;  // the scene's serif fonts for the two looks

    // The adviser's conversation.
    static constexpr std::int32_t AdviserConversationId = 250;

    // A conversation row: its id, subject, sender, body and date (a server timestamp) in local
    // time, the terms of its kind, the toggle bound to the selection and the count bubble.
    void SetMessageData(const std::string& subjectText, const std::string& senderText,
                        const std::string& bodyText, const std::string& dateText,
                        const Conversation& conversation);
    // A report row: its id, the two texts, the date (a server timestamp) in local time, and the
    // toggle bound to the selection.
    void SetMessageData(const std::string& subjectText, const std::string& bodyText,
                        const std::string& dateText, const Report& report);
    void SetReadState();
    void SetUnreadState();
    // The toggle's change: on adds `messageId` to the mail window's selection, off takes it out;
    // then the mail window's bar follows the selection.
    void ToggleSelectMessage();
    // The count bubble and its label, shown from 2 messages.
    void CheckConversationsNumber(int conversationNumber);

private:
    void BindToggle();

    bool toggleBound_ = false;
};

}  // namespace zolt
