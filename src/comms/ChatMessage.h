// `ChatMessage`: one chat message with its sender's details, as the chat push and the channel
// history of a join reply carry it. Shared by reference between the room histories of `Game` and
// the rows that show it; never changed after it is built except `TranslatedBody`.
//
// One reader takes both shapes the server sends: the wrapped one {"channelId", "message": {...}}
// and the bare message object. "channelId" is read from the outer object; every other key from
// "message" when that key holds an object, otherwise from the outer object. Integers and texts
// are read leniently (a missing key gives 0 or the empty text; a missing "playerDetails" gives
// the defaults of all its fields). The "id" is required: a message without one, or whose id is
// not a whole decimal number, is not accepted. A plain value; main thread, like the model.
#pragma once

#include "core/User.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class ChatMessage {
public:
    // The adviser's line: a sender, a body and a timestamp; every other field at its default.
    ChatMessage(std::string senderName, std::string body, std::string timestamp);

    // The message of `node` (either shape); null, with one log line, when it is not accepted.
    static std::shared_ptr<ChatMessage> Read(const engine::Json& node);

    std::string Body;
    std::string TranslatedBody;  // set by the translation, never by the server
    std::uint64_t Id = 0;
    std::int32_t AvatarId = 0;
    std::int32_t VipLevel = 0;
    std::string Timestamp;      // as sent
    std::string SenderAcronym;  // "<" + acronym + ">", or empty without one
    std::string SenderName;
    std::int32_t PlayerId = 0;       // the sender's user id
    std::string Channel;             // the channel id of the outer object
    std::int32_t WonderTitleId = 0;  // a `WonderTitleKind`, 0 for none
    std::int32_t OriginalKingdomId = 0;
    std::string CountryCode;
    zolt::PlayerSide PlayerSide = zolt::PlayerSide::None;
    std::string AllianceStatus;  // "open", "join" or "closed"
    std::int32_t AllianceId = 0;

private:
    ChatMessage() = default;
};

}  // namespace zolt
