// `HeroStamina`: the hero's stamina as the server last reported it, a pool that some marches
// spend and that regenerates by the hour up to a capacity (`HeroHandler.Stamina`). The record is
// replaced whole by the login data's "stamina" and by the stamina push; `Amount` works out the
// stamina now from the report. A plain value.
#pragma once

#include "data/DateTime.h"

#include <cstdint>

namespace zolt {

namespace engine {
class Json;
}

class HeroStamina {
public:
    // {"amount", "production" (per hour), "capacity", "updatedAt" (a server date)}; missing
    // numbers 0. Without a readable date the report is taken as it stands: nothing regenerates.
    explicit HeroStamina(const engine::Json& message);

    // The stamina now by the server-corrected clock: the reported amount when it is at or above
    // the capacity; otherwise the amount plus the whole seconds since the report times the
    // production per second (whole units: production / 3600), at most the capacity. A report
    // dated after now or undated, or a production below 3600, regenerates nothing.
    std::int32_t Amount() const;
    std::int32_t Production() const { return m_Production; }
    std::int32_t Capacity() const { return m_Capacity; }
    DateTime UpdatedAt() const { return m_UpdatedAt; }

private:
    std::int32_t m_Amount = 0;
    std::int32_t m_Production = 0;
    std::int32_t m_Capacity = 0;
    DateTime m_UpdatedAt = kZeroDateTime;
    bool dated_ = false;
};

}  // namespace zolt
