/*
 * Keeps a boost's end as a point in time and works out the seconds left on each call, so nothing
 * has to count down. Server data replaces the end, while a local setup extends it.
 */
#include "items/Booster.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace zolt {

Booster::Booster(const engine::Json& node, std::string boosterName)
    : BoosterName(std::move(boosterName)) {
    UpdateBooster(node);
}

Booster::Booster(std::uint32_t seconds, std::uint32_t bonusValue, std::string boosterName)
    : BoosterName(std::move(boosterName)) {
    SetupBooster(seconds, bonusValue);
}

void Booster::UpdateBooster(const engine::Json& node) {
    // A JSON null keeps the current end, like a missing key, whereas an unreadable date clears it.
    if (const engine::Json* finishAt = node.Find("finishAt"); finishAt && !finishAt->IsNull())
        endTime_ = Utils::GetDateValue(finishAt).value_or(kZeroDateTime);
    ReadField(node, "bonus", BonusValue);
}

void Booster::SetupBooster(std::uint32_t seconds, std::uint32_t bonusValue) {
    // With 30 s left, adding 60 gives 90; an ended boost gets 60 from now.
    if (endTime_ == kZeroDateTime || TimeLeft() < 1) endTime_ = Utils::ServerNow();
    endTime_ += std::chrono::seconds(seconds);
    BonusValue = bonusValue;
}

std::int32_t Booster::TimeLeft() const {
    const double left = std::chrono::duration<double>(endTime_ - Utils::ServerNow()).count();
    // Clamping comes before the cast because converting a float beyond the integer's range is
    // undefined.
    const float clamped = std::clamp(static_cast<float>(left), 0.0f, 9999999.0f);
    return static_cast<std::int32_t>(clamped);
}

}  // namespace zolt
