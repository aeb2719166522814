// `Conversation`: one conversation of the inbox, between players or of the player's whole
// alliance (a positive "allianceId"), possibly carrying an alliance invitation or the answer to an
// application ("details"."type"). Built by the inbox from one value of the reply's
// "conversations"; a missing key keeps its default. A plain value: the message, member and
// details nodes are the record's own copies. Texts are the server's: escape them for labels.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace zolt {

class Conversation {
public:
    enum class MessageTypes { Default = 0, Invite = 1, Accept = 2, Reject = 3 };

    explicit Conversation(const engine::Json& node);

    bool IsAllianceConversation = false;
    engine::JsonPtr Messages;  // "messages" when an array; null otherwise
    engine::JsonPtr Members;   // "members" when an array: {"id", "name", "allianceAcronym"?}
    engine::JsonPtr Details;   // "details" as sent; null when missing
    std::string Subject;
    std::int32_t Id = 0;
    std::int32_t AllianceId = 0;
    // The alliance that sent the invitation or answered the application; its acronym is bare.
    std::int32_t InviterAllianceId = 0;
    std::string AllianceName;
    std::string AllianceAcronym;
    // "details"."type" present and not "default".
    bool IsTypeInvitation = false;
    MessageTypes MessageType = MessageTypes::Default;
};

}  // namespace zolt
