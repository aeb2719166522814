// `FBGoldReceived`: one gold gift a social friend sent the player, as the hub lists them
// (`GameManager.fbGoldReceived`: the login list in the server's order, push gifts appended). A
// gift expires 24 hours after it was sent; one whose send time cannot be read counts as expired
// everywhere. A plain value.
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class FBGoldReceived {
public:
    // One element of the login data's "fbGoldReceived": {"senderId", "timeLeft", "sentOn" (a
    // server date), "collected" ("yes": collected)}; missing keys "" or 0.
    explicit FBGoldReceived(const engine::Json& node);
    // A gift just pushed: not collected, expiring 24 hours after the device's universal now.
    explicit FBGoldReceived(std::string senderId);

    const std::string& SenderId() const { return m_SenderId; }
    std::int32_t TimeLeft() const { return m_TimeLeft; }
    void SetTimeLeft(std::int32_t timeLeft) { m_TimeLeft = timeLeft; }
    const std::string& Timestamp() const { return m_Timestamp; }
    DateTime ExpireTime() const { return m_ExpireTime; }
    bool IsCollected() const { return m_IsCollected; }

private:
    std::string m_SenderId;
    std::int32_t m_TimeLeft = 0;
    std::string m_Timestamp;
    DateTime m_ExpireTime = kZeroDateTime;
    bool m_IsCollected = false;
};

}  // namespace zolt
