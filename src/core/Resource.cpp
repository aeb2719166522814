#include "core/Resource.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace zolt {

namespace {

constexpr std::array<std::string_view, 6> kNames{"", "Stone", "Wood", "Iron", "Food", "Silver"};
constexpr std::array<std::string_view, 7> kRequiredKeys{
    "type", "amount", "updated_at", "production", "productionBonus", "capacityBonus", "capacity"};
constexpr std::int32_t kFood = 4;

// Rounded to the nearest whole number (ties to even) and held inside T: a negative or NaN
// value gives 0, one beyond T's range T's largest value.
template <typename T>
T RoundInto(double value) {
    if (!(value > 0)) return 0;
    const double rounded = ConvertJson::RoundHalfEven(value);
    // 2^N, the first value beyond an N-bit unsigned type (the maximum rounds up to it).
    constexpr double kLimit = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (rounded >= kLimit) return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

// (max(bonus, 0) + 100) / 100, in single precision as the bonuses are applied everywhere.
float BonusFactor(double bonus) {
    return static_cast<float>(std::max(bonus, 0.0) + 100.0) / 100.0f;
}

// The strict 64-bit reading ("1.5E3" is 1500); out of range clamped, not a number 0.
std::uint64_t ReadAmount(const engine::Json& node) {
    const engine::Json* value = node.Find("amount");
    if (!value || value->IsNull()) return 0;
    auto read = ConvertJson::To_UInt64(*value);
    if (read) return read.value;
    const std::string_view text = std::string_view(value->Text()).substr(0, 64);
    if (read.error == ConvertError::Overflow) {
        const bool negative = text.find('-') != std::string_view::npos;
        const std::uint64_t clamped = negative ? 0 : std::numeric_limits<std::uint64_t>::max();
        engine::Log::Warning("Field \"amount\": {} is out of range; clamped to {}", text, clamped);
        return clamped;
    }
    engine::Log::Warning("Field \"amount\": {} is not a number; read as 0", text);
    return 0;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

}  // namespace

Resource::Resource(const engine::Json& node) {
    const bool complete = std::all_of(kRequiredKeys.begin(), kRequiredKeys.end(),
                                      [&](std::string_view key) { return node.Has(key); });
    if (complete) {
        ReadField(node, "type", m_Type);
        if (m_Type >= 1 && m_Type <= 5) m_Name = kNames[static_cast<std::size_t>(m_Type)];
        m_Amount = ReadAmount(node);
        m_UpdatedAt = Utils::UtcNow();
        const double production = std::max(GetField<double>(node, "production"), 0.0);
        m_Production = RoundInto<std::uint32_t>(
            production *
            static_cast<double>(BonusFactor(GetField<double>(node, "productionBonus"))));
        const double capacity = std::max(GetField<double>(node, "capacity"), 0.0);
        m_Capacity = RoundInto<std::uint64_t>(
            capacity * static_cast<double>(BonusFactor(GetField<double>(node, "capacityBonus"))));
    }
    m_Upkeep = 0;
    if (m_Type != kFood) return;
    ReadField(node, "upkeep", m_Upkeep);
    if (double reduction = 0; ReadField(node, "upkeepReductionBonus", reduction)) {
        // A reduction above 100 % leaves no upkeep rather than a negative one.
        const float share = (100.0f - std::max(static_cast<float>(reduction), 0.0f)) / 100.0f;
        m_Upkeep = RoundInto<std::uint32_t>(share * static_cast<float>(m_Upkeep));
    }
}

std::uint64_t Resource::Amount() const {
    if (m_Production == m_Upkeep) return m_Amount;
    // A device clock set back would make the time negative: count it as none.
    const double seconds =
        std::max(static_cast<double>((Utils::UtcNow() - m_UpdatedAt).count()) / 1e7, 0.0);
    if (m_Production > m_Upkeep) {
        if (m_Amount >= m_Capacity) return m_Amount;
        const std::uint64_t gain = RoundInto<std::uint64_t>(
            seconds * static_cast<double>(m_Production - m_Upkeep) / 3600.0);
        return std::min(SaturatingAdd(m_Amount, gain), m_Capacity);
    }
    const std::uint64_t loss =
        RoundInto<std::uint64_t>(seconds * static_cast<double>(m_Upkeep - m_Production) / 3600.0);
    return m_Amount > loss ? m_Amount - loss : 0;
}

std::string Resource::LabelText() const {
    return Utils::FormatNumberKilo(Amount());
}

bool Resource::StoreConstructionResource(const engine::Json& body) {
    const engine::Json* node = body.Find("resource");
    if (!node || !node->IsObject()) return false;
    auto resource = std::make_shared<Resource>(*node);
    if (resource->Type() < 1 || resource->Type() > 5) {
        engine::Log::Warning("Finished construction: resource record of type {} not stored",
                             resource->Type());
        return false;
    }
    Game::Instance().setResource(std::move(resource));
    return true;
}

}  // namespace zolt
