/*
 * Fills one inbox row from a system message and, on a tap, passes that message on to the overlay.
 * SetMessageData keeps the message in activeMessage, and OnClick reads it from there, so a tap
 * before the row has been filled does nothing.
 */
#include "comms/UISystemMessage.h"

#include "comms/UIMessageOverlay.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "ui/ArabicHelper.h"
#include "ui/UIWindows.h"

#include <string>

namespace zolt {

namespace w = engine::widgets;

void UISystemMessage::SetMessageData(const std::string& senderText, const std::string& subject,
                                     const std::string& body, const std::string& dateText,
                                     const SystemMessage& message) {
    activeMessage = message;
    if (sender) sender->SetText(senderText);
    if (messageSubject) messageSubject->SetText(subject);
    if (messageBody) messageBody->SetText(body);
    if (messageDate) {
        // The date goes through local-time formatting first; the right-to-left fix then works on
        // the label itself, so it has to follow SetText.
        messageDate->SetText(Utils::FormatTimeToLocalFromString(dateText));
        ArabicHelper::FixRTLIfNecesary(*messageDate);
    }
    if (adviser) {
        const auto& user = Game::Instance().User;
        // Without a user record the side is 0, which gives the sprite name "0_advisor_circle".
        const int side = user ? static_cast<int>(user->PlayerSide()) : 0;
        adviser->SetSpriteName(std::to_string(side) + "_advisor_circle");
    }
    if (giftIcon) giftIcon->SetActive(message.MessageType == SystemMessageType::Reward);
}

void UISystemMessage::OnClick() {
    if (!activeMessage) return;
    GameManager* hub = GameManager::Instance();
    // A missing hub, window set, overlay panel or component ends in the warning below.
    w::Panel* window = hub && hub->uiWindows ? hub->uiWindows->messageOverlay.get() : nullptr;
    UIMessageOverlay* overlay = window ? window->gameObject().GetComponent<UIMessageOverlay>()
                                       : nullptr;
    if (!overlay) {
        engine::Log::Warning("Mail: no overlay to open system message {} in", activeMessage->Id);
        return;
    }
    overlay->ShowMessage(*activeMessage);
}

}  // namespace zolt
