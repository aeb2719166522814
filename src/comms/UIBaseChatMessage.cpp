/*
 * Answers who sent the row's message, which id it has and whether its sender is blocked; a row
 * without a message answers 0 or false.
 */
#include "comms/UIBaseChatMessage.h"

#include "comms/ChatMessage.h"
#include "core/GameManager.h"

namespace zolt {

std::uint64_t UIBaseChatMessage::GetChatMessageId() const {
    return chatMessage ? chatMessage->Id : 0;
}

bool UIBaseChatMessage::IsMessageOwner(std::int32_t userId) const {
    return chatMessage && chatMessage->PlayerId == userId;
}

bool UIBaseChatMessage::SenderIsBlocked() const {
    const GameManager* hub = GameManager::Instance();
    return chatMessage && hub && hub->CheckIfUserIsBlocked(chatMessage->PlayerId);
}

}  // namespace zolt
