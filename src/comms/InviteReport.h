// `InviteReport`: a friend the player invited joined the game ("acceptedInvite"), and the reward.
// "details": {"senderId", "senderName", "receiverId", "receiverName", "gold", "castleLevel",
// "items"}. A plain value once built.
#pragma once

#include "comms/Report.h"

#include <cstdint>
#include <string>

namespace zolt {

class InviteReport : public Report {
public:
    explicit InviteReport(const engine::Json& report);

    std::int32_t SenderUserId = 0;
    std::string SenderUserName;
    std::int32_t Receiver = 0;
    std::string ReceiverUserName;
    std::int32_t GoldAmount = 0;
    std::int32_t CastleLevel = 0;
    engine::JsonPtr RewardItems;  // an array
};

}  // namespace zolt
