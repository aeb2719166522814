/*
 * Copies the invitation's two players, gold, castle level and reward items from the report's
 * details.
 */
#include "comms/InviteReport.h"

#include "engine/RecordField.h"

namespace zolt {

using engine::Json;

InviteReport::InviteReport(const Json& report) : Report(report) {
    const Json* details = Details(report);
    // `details` is dereferenced below; without it the fields keep their defaults, ids 0 and names
    // empty.
    if (!details) return;
    ReadField(*details, "senderId", SenderUserId);
    ReadField(*details, "senderName", SenderUserName);
    ReadField(*details, "receiverId", Receiver);
    ReadField(*details, "receiverName", ReceiverUserName);
    ReadField(*details, "gold", GoldAmount);
    ReadField(*details, "castleLevel", CastleLevel);
    RewardItems = KeepArray(details, "items");
}

}  // namespace zolt
