#include "comms/UISystemMessage.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/ArabicHelper.h"

#include <string>

namespace zolt {

void UISystemMessage::SetMessageData(const std::string& senderText, const std::string& subject,
                                     const std::string& body, const std::string& dateText,
                                     const SystemMessage& message) {
    activeMessage = message;
    if (sender) sender->SetText(senderText);
    if (messageSubject) messageSubject->SetText(subject);
    if (messageBody) messageBody->SetText(body);
    if (messageDate) {
        messageDate->SetText(Utils::FormatTimeToLocalFromString(dateText));
        ArabicHelper::FixRTLIfNecesary(*messageDate);
    }
    if (adviser) {
        const auto& user = Game::Instance().User;
        const int side = user ? static_cast<int>(user->PlayerSide()) : 0;
        adviser->SetSpriteName(std::to_string(side) + "_advisor_circle");
    }
    if (giftIcon) giftIcon->SetActive(message.MessageType == SystemMessageType::Reward);
}

void UISystemMessage::OnClick() {
    if (!activeMessage) return;
    // The message overlay comes with the system messages' own view.
    engine::Log::Info("Mail: system message {} has no overlay to open in", activeMessage->Id);
}

}  // namespace zolt
