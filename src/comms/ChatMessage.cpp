/*
 * Turns one server JSON node into a shared chat message, or into null with a warning. The node
 * must be an object and its id must convert before anything is allocated. After that the results
 * of the field reads are not looked at, so no later field can make the message be refused.
 */
#include "comms/ChatMessage.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <utility>

namespace zolt {

using engine::Json;

ChatMessage::ChatMessage(std::string senderName, std::string body, std::string timestamp)
    : Body(std::move(body)), Timestamp(std::move(timestamp)), SenderName(std::move(senderName)) {}

std::shared_ptr<ChatMessage> ChatMessage::Read(const Json& node) {
    if (!node.IsObject()) {
        engine::Log::Warning("Chat message dropped: it is not an object");
        return nullptr;
    }
    const Json* inner = node.Find("message");
    const Json& fields = inner && inner->IsObject() ? *inner : node;

    const Json* id = fields.Find("id");
    // Booleans and nulls are kept from the conversion. They get the same Format failure as an
    // absent id, so the one test below covers every case.
    const auto parsed = id && id->IsScalar() && !id->IsBool() && !id->IsNull()
                            ? ConvertJson::ToUInt64(id)
                            : Converted<std::uint64_t>{0, ConvertError::Format, {}};
    if (!parsed) {
        engine::Log::Warning("Chat message dropped: its \"id\" is missing or not a whole number");
        return nullptr;
    }

    std::shared_ptr<ChatMessage> message(new ChatMessage());
    message->Id = parsed.value;
    ReadField(fields, "body", message->Body);
    ReadField(fields, "timestamp", message->Timestamp);
    ReadField(fields, "playerName", message->SenderName);
    ReadField(fields, "playerId", message->PlayerId);
    ReadField(node, "channelId", message->Channel);
    if (const Json* details = fields.Find("playerDetails"); details && details->IsObject()) {
        ReadField(*details, "avatarId", message->AvatarId);
        ReadField(*details, "vipLevel", message->VipLevel);
        ReadField(*details, "titleId", message->WonderTitleId);
        ReadField(*details, "k", message->OriginalKingdomId);
        ReadField(*details, "countryCode", message->CountryCode);
        // The side is read as a plain integer and then cast to the enum; a missing key leaves the
        // 0 set here.
        std::int32_t side = 0;
        ReadField(*details, "side", side);
        message->PlayerSide = static_cast<zolt::PlayerSide>(side);
        ReadField(*details, "allianceStatus", message->AllianceStatus);
        ReadField(*details, "allianceId", message->AllianceId);
        // The null test keeps an explicit null from being wrapped in brackets as if it were text.
        // An acronym ABC is stored as <ABC>.
        if (const Json* acronym = details->Find("allianceAcronym"); acronym && !acronym->IsNull())
            message->SenderAcronym = "<" + ConvertJson::ToString(acronym) + ">";
    }
    return message;
}

}  // namespace zolt
