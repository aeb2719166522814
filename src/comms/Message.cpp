/*
 * Builds a conversation message from server JSON or from the parts of a reply. The JSON
 * constructor reads the plain fields, then the sender, and last chooses the body: invitations and
 * application answers take a localized term, ordinary messages take the text from the JSON. The
 * sender has to come before the body because the invitation term names the sender.
 */
#include "comms/Message.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt::mail {

using engine::Json;
using L = ScriptLocalization;

Message::Message(const Json& message, bool /*isInvitation*/,
                 Conversation::MessageTypes messageType, const std::string& allianceName) {
    ReadField(message, "id", Id);
    ReadField(message, "read", IsRead);
    ReadField(message, "timestamp", Timestamp);
    ReadField(message, "allianceStatus", AllianceStatus);
    if (const Json* sender = message.Find("sender"); sender && sender->IsObject()) {
        ReadField(*sender, "avatarId", SenderAvatarId);
        // "ABC" becomes "<ABC>" and a null value "<>"; without the key the acronym stays empty.
        if (const Json* acronym = sender->Find("allianceAcronym"))
            SenderAcronym =
                "<" + (acronym->IsNull() ? std::string() : ConvertJson::ToString(acronym)) + ">";
        ReadField(*sender, "name", SenderName);
        ReadField(*sender, "id", SenderId);
        std::int32_t side = 0;
        ReadField(*sender, "side", side);
        // The `zolt::` is needed: inside this class `PlayerSide` names the field, which hides the
        // type.
        PlayerSide = static_cast<zolt::PlayerSide>(side);
    }
    switch (messageType) {
        case Conversation::MessageTypes::Invite:
            // Fills the player first, then the alliance, in the result of the first replacement.
            // The JSON's own "body" is not read for this type.
            Body = L::Replace(L::Replace(L::AllianceInvitationMessajeText(), "{PLAYER_NAME}",
                                         SenderName),
                              "{ALLIANCE_NAME}", allianceName);
            break;
        case Conversation::MessageTypes::Accept:
            Body = L::Replace(L::AllianceApplicationAcceptedMessageText(), "{ALLIANCE_NAME}",
                              allianceName);
            break;
        case Conversation::MessageTypes::Reject:
            Body = L::Replace(L::AllianceApplicationRejectedMessageText(), "{ALLIANCE_NAME}",
                              allianceName);
            break;
        case Conversation::MessageTypes::Default:
            ReadField(message, "body", Body);
            break;
    }
}

// Fields not listed keep the defaults from the class. The three strings are taken by value and
// moved into place.
Message::Message(std::string senderName, std::string messageBody, std::string timestamp,
                 std::int32_t avatarId, std::int32_t senderId, zolt::PlayerSide side)
    : Body(std::move(messageBody)),
      SenderAvatarId(avatarId),
      Timestamp(std::move(timestamp)),
      SenderName(std::move(senderName)),
      SenderId(senderId),
      PlayerSide(side) {}

}  // namespace zolt::mail
