// `UIBaseChatMessage`: what every chat row holds: the message it shows (shared with the room
// history that filed it) and the longest text a row shows. The window asks rows for their id and
// sender and tells them when the sender's block state changed. Main thread only.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>

namespace zolt {

class ChatMessage;

class UIBaseChatMessage : public engine::Component {
public:
    // The longest body or translation a row shows, in text elements.
    static constexpr int maxCharacterLimit = 5000;

    std::shared_ptr<ChatMessage> chatMessage;
    // Set when the row's content may have changed size since its table last placed it.
    bool layoutChanged = true;

    virtual bool CanShowMessage(const ChatMessage&) { return false; }
    virtual void SetChatMessage(std::shared_ptr<ChatMessage> message) {
        chatMessage = std::move(message);
    }
    virtual void OnOwnerBanStatusChanged() {}

    // 0 without a message.
    std::uint64_t GetChatMessageId() const;
    bool IsMessageOwner(std::int32_t userId) const;
    // A message is held and the hub has its sender blocked.
    bool SenderIsBlocked() const;
};

}  // namespace zolt
