// `Resource`: the snapshot of one of the player's five resources (1 stone, 2 wood, 3 iron, 4 food,
// 5 silver) as the server last sent it: the amount, the hourly production and the storage
// capacity (both with their bonuses) and, for food, the troops' hourly upkeep. `Amount`
// extrapolates the current amount from the moment the record was built, so the top bar counts
// up (or food down) every second without server traffic: growth stops at the capacity (an amount
// already above it stays), a loss stops at 0.
//
// Built from one resource object of the resources push or of a finished construction; without
// any of "type", "amount", "updated_at", "production", "productionBonus", "capacityBonus" and
// "capacity" the record is empty (type 0, no name, every number 0). Negative production,
// capacity, bonus and reduction values count as 0; an amount or upkeep out of its range is
// clamped (one log line), and one that is not a number reads 0.
//
// The elapsed time is read on the device's universal clock; a clock set back counts as no time
// passed. An immutable value apart from `Capacity` and `OverallHourlyIncome`; the model holds it
// by shared pointer and replaces it whole. Main thread, like the model.
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

namespace engine {
class Json;
}

class Resource {
public:
    // An empty record.
    Resource() = default;
    explicit Resource(const engine::Json& node);

    // "Stone", "Wood", "Iron", "Food" or "Silver" for types 1 to 5; none otherwise.
    std::optional<std::string_view> Name() const { return m_Name; }
    // The extrapolated current amount.
    std::uint64_t Amount() const;
    std::uint64_t Capacity() const { return m_Capacity; }
    void SetCapacity(std::uint64_t capacity) { m_Capacity = capacity; }
    std::uint32_t OverallHourlyIncome() const { return m_Production; }
    void SetOverallHourlyIncome(std::uint32_t production) { m_Production = production; }
    std::int32_t Type() const { return m_Type; }
    std::uint32_t Upkeep() const { return m_Upkeep; }
    // When the record was built, on the device's universal clock.
    DateTime UpdatedAt() const { return m_UpdatedAt; }
    // `Amount` as the top bar shows it ("9,999", "12.34k", "1.25M").
    std::string LabelText() const;

    // The end of a construction: when the message body has a "resource" object, the record
    // built from it goes into the model with `Game.setResource` (an empty one is not stored).
    // The top bar's own record stays until the next resources push. True when one was stored.
    static bool StoreConstructionResource(const engine::Json& body);

private:
    std::optional<std::string_view> m_Name;
    std::uint64_t m_Amount = 0;
    DateTime m_UpdatedAt = kZeroDateTime;
    std::uint64_t m_Capacity = 0;
    std::uint32_t m_Production = 0;
    std::int32_t m_Type = 0;
    std::uint32_t m_Upkeep = 0;
};

}  // namespace zolt
