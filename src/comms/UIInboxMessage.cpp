#include "comms/UIInboxMessage.h"

#include "comms/Report.h"
#include "comms/UIMail.h"
#include "core/GameManager.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/UIScripts.h"

#include <algorithm>

namespace zolt {

namespace {

UIMail* Mail() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->uiScripts ? hub->uiScripts->uiMail.get() : nullptr;
}

}  // namespace

void UIInboxMessage::SetMessageData(const std::string& subjectText, const std::string& bodyText,
                                    const std::string& dateText, const Report& report) {
    messageId = report.Id;
    if (subject) subject->SetText(subjectText);
    if (body) body->SetText(bodyText);
    if (date) date->SetText(Utils::FormatTimeToLocalFromString(dateText));
    if (toggle && !toggleBound_) {
        toggleBound_ = true;
        engine::Ref<UIInboxMessage> held(this);
        toggle->onChange.Add([held] {
            if (held) held->ToggleSelectMessage();
        });
    }
}

void UIInboxMessage::SetReadState() {
    if (subject) subject->SetFont(fonts.regularSerif);
    if (alphaHolder) alphaHolder->SetAlpha(0.6f);
}

void UIInboxMessage::SetUnreadState() {
    if (subject) subject->SetFont(fonts.boldSerif);
    if (alphaHolder) alphaHolder->SetAlpha(1.0f);
}

void UIInboxMessage::ToggleSelectMessage() {
    UIMail* mail = Mail();
    if (!mail || !toggle) return;
    auto& selected = mail->selectedMessages;
    const auto found = std::find(selected.begin(), selected.end(), messageId);
    if (toggle->value()) {
        if (found == selected.end()) selected.push_back(messageId);
    } else if (found != selected.end()) {
        selected.erase(found);
    }
    mail->ToggleQuickAction();
}

}  // namespace zolt
