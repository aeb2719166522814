/*
 * Builds a gift from a login record or from a push; either way the expiry is a send time plus 24
 * hours.
 */
#include "account/FBGoldReceived.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <chrono>
#include <utility>

namespace zolt {

namespace {

constexpr std::chrono::hours kGiftLifetime{24};

}  // namespace

FBGoldReceived::FBGoldReceived(const engine::Json& node) {
    ReadField(node, "senderId", m_SenderId);
    ReadField(node, "timeLeft", m_TimeLeft);
    ReadField(node, "sentOn", m_Timestamp);
    // An unreadable date leaves m_ExpireTime at its kZeroDateTime default, so no made-up deadline
    // appears.
    if (auto sent = Utils::GetDateValue(m_Timestamp)) m_ExpireTime = *sent + kGiftLifetime;
    m_IsCollected = GetField<std::string>(node, "collected") == "yes";
}

FBGoldReceived::FBGoldReceived(std::string senderId)
    : m_SenderId(std::move(senderId)), m_ExpireTime(Utils::UtcNow() + kGiftLifetime) {}

}  // namespace zolt
