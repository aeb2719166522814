// `Message`: one message of a conversation, built by the conversation view from one element of
// `Conversation::Messages` (the body of an invitation or an application answer is the matching
// term, naming the sender and the alliance), or the local copy of a reply the player has just
// sent. A message without "sender" has sender id 0, empty name and acronym, avatar 0, side None.
// The sender id 2 is the game's adviser. A plain value; texts are the server's.
//
// It lives in `zolt::mail` because the protocol's decoded message (session/Message.h) is
// `zolt::Message`.
#pragma once

#include "comms/Conversation.h"
#include "core/User.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

}  // namespace zolt

namespace zolt::mail {

class Message {
public:
    static constexpr std::int32_t AdviserId = 2;

    // `isInvitation` is not used; `allianceName` names the alliance in the invitation and answer
    // terms ("<" + acronym + ">" + name; empty for an ordinary message).
    Message(const engine::Json& message, bool isInvitation, Conversation::MessageTypes messageType,
            const std::string& allianceName);
    // A reply just sent: only these six fields; id 0, unread, no acronym or alliance status.
    Message(std::string senderName, std::string messageBody, std::string timestamp,
            std::int32_t avatarId, std::int32_t senderId, zolt::PlayerSide side);

    std::string Body;
    std::int32_t Id = 0;
    bool IsRead = false;
    std::int32_t SenderAvatarId = 0;
    std::string Timestamp;
    // "<" + acronym + ">" when the sender has the key "allianceAcronym", whatever its value.
    std::string SenderAcronym;
    std::string SenderName;
    std::int32_t SenderId = 0;
    std::string AllianceStatus;
    zolt::PlayerSide PlayerSide = zolt::PlayerSide::None;
};

}  // namespace zolt::mail
