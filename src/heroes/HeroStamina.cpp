/*
 * Reads a stamina report once, then computes the current amount from it on each call without
 * changing the stored fields, so repeated calls never add up the same seconds twice.
 */
#include "heroes/HeroStamina.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <chrono>

namespace zolt {

HeroStamina::HeroStamina(const engine::Json& message) {
    ReadField(message, "amount", m_Amount);
    ReadField(message, "production", m_Production);
    ReadField(message, "capacity", m_Capacity);
    if (auto updatedAt = Utils::GetDateValue(message.Find("updatedAt"))) {
        m_UpdatedAt = *updatedAt;
        dated_ = true;
    }
}

std::int32_t HeroStamina::Amount() const {
    if (m_Amount >= m_Capacity || !dated_) return m_Amount;
    const std::int64_t elapsed = std::max<std::int64_t>(
        0,
        std::chrono::duration_cast<std::chrono::seconds>(Utils::ServerNow() - m_UpdatedAt).count());
    // Integer division drops the remainder: 5400 an hour gives 1 a second, not 1.5. With 7200 the
    // rate is 2, so 50 of 100 becomes 90 after 20 seconds and stops at 100 after 25.
    const std::int64_t rate = m_Production / 3600;
    // Saturated before the product can overflow: the capacity caps the answer anyway.
    const std::int64_t gained =
        rate <= 0 ? 0 : std::min<std::int64_t>(elapsed, (std::int64_t{1} << 40) / rate) * rate;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(m_Amount) + gained, m_Capacity));
}

}  // namespace zolt
