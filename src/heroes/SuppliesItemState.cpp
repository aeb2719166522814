/*
 * Fills a supplies stack and finds its catalogue row by kind. The row is looked up at each call
 * and not stored, so the upgrade check and the text follow the current catalogue.
 */
#include "heroes/SuppliesItemState.h"

#include "core/Game.h"
#include "heroes/SuppliesItemDefinition.h"

#include <fmt/format.h>

namespace zolt {

SuppliesItemState& SuppliesItemState::Init(std::int32_t suppliesId, std::int32_t currentLevel,
                                           std::int32_t itemsOwned, std::int32_t slotId,
                                           std::int32_t finishAt) {
    SuppliesId = suppliesId;
    CurrentLevel = currentLevel;
    ItemsOwned = itemsOwned;
    SlotId = slotId;
    FinishAt = finishAt;
    return *this;
}

std::shared_ptr<const SuppliesItemDefinition> SuppliesItemState::GetItemDefinition() const {
    for (const auto& definition : Game::Instance().AvailableSuppliesItems)
        if (definition && definition->SuppliesId == SuppliesId) return definition;
    return nullptr;
}

bool SuppliesItemState::IsUpgradeAvailable() const {
    const auto definition = GetItemDefinition();
    const std::int32_t required = definition ? definition->GetRequiredQuantity(CurrentLevel) : 0;
    // The comparison is strict, so one piece is left after the upgrade: with 5 required, 5 owned
    // is not enough and 6 is. A requirement of 0 means that there is no upgrade, not a free one.
    return required >= 1 && ItemsOwned > required;
}

std::string SuppliesItemState::ToString() const {
    return fmt::format(
        "[SuppliesItemState: SuppliesId={}, CurrentLevel={}, ItemsOwned={}, IsEquipped={}, "
        "SlotId={}, IsUpgradeAvailable={}]",
        SuppliesId, CurrentLevel, ItemsOwned, IsEquipped() ? "True" : "False", SlotId,
        IsUpgradeAvailable() ? "True" : "False");
}

}  // namespace zolt
