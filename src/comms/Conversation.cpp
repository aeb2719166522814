/*
 * Turns one conversation record into a value that outlives the reply it came from. The constructor
 * reads the top-level keys first, then clones "details" and walks its members for the alliance and
 * invitation fields. Without "details" it stops early, so those fields keep their defaults.
 */
#include "comms/Conversation.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

namespace {

// Clones the node, so the result does not point into the reply's document. A missing key and a
// value of another kind both give null.
engine::JsonPtr KeepArray(const Json& node, std::string_view key) {
    const Json* found = node.Find(key);
    if (!found || !found->IsArray()) return nullptr;
    return engine::Share(found->Clone());
}

// An unknown type falls back to Default, yet the constructor still sets IsTypeInvitation for it:
// "gift" gives true with Default.
Conversation::MessageTypes TypeOf(const std::string& type) {
    using T = Conversation::MessageTypes;
    if (type == "invite") return T::Invite;
    if (type == "accept") return T::Accept;
    if (type == "reject") return T::Reject;
    return T::Default;
}

}  // namespace

Conversation::Conversation(const Json& node) {
    ReadField(node, "subject", Subject);
    ReadField(node, "id", Id);
    ReadField(node, "allianceId", AllianceId);
    IsAllianceConversation = AllianceId > 0;
    Messages = KeepArray(node, "messages");
    Members = KeepArray(node, "members");
    const Json* details = node.Find("details");
    if (!details || details->IsNull()) return;
    Details = engine::Share(details->Clone());
    for (const engine::JsonMember& entry : details->Members()) {
        // This id goes to InviterAllianceId; the top-level "allianceId" alone decides
        // IsAllianceConversation.
        if (entry.key == "allianceId") {
            ReadValue(&entry.value, "details.allianceId", InviterAllianceId);
        } else if (entry.key == "allianceName") {
            ReadValue(&entry.value, "details.allianceName", AllianceName);
        } else if (entry.key == "allianceAcronym") {
            ReadValue(&entry.value, "details.allianceAcronym", AllianceAcronym);
        } else if (entry.key == "type" && !entry.value.IsNull()) {
            std::string type;
            ReadValue(&entry.value, "details.type", type);
            IsTypeInvitation = type != "default";
            MessageType = IsTypeInvitation ? TypeOf(type) : MessageTypes::Default;
        }
    }
}

}  // namespace zolt
