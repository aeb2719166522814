// `SystemMessage`: one message from the game's operators, built by the inbox from one value of the
// reply's "systemMessages". Its kind, first match winning: a Reward when it has "items", a Link
// when its "link" contains "http:" (a secure address does not), a Promotion of a store pack when
// the link contains "Pack Id:" followed by the pack's number, otherwise Normal. A "Pack Id:" link
// without a number is Normal (logged). A plain value; texts are the server's.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace zolt {

enum class SystemMessageType { Normal = 0, Link = 1, Promotion = 2, Reward = 3 };

class SystemMessage {
public:
    explicit SystemMessage(const engine::Json& message);

    std::string Subject;
    std::string Body;
    std::int32_t Id = 0;
    bool IsRead = false;
    bool IsRewardClaimed = false;
    std::string Timestamp;
    SystemMessageType MessageType = SystemMessageType::Normal;
    std::string Link;         // Link messages only
    std::int32_t PackId = 0;  // Promotion messages only
    // "items" of a Reward message when an array, each {"id": item key, "amount"}; null otherwise.
    engine::JsonPtr Rewards;
};

}  // namespace zolt
