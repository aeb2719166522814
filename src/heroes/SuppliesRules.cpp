/*
 * Works out upgrade prices and captions for supply stacks. UpgradeMarked takes pieces and silver
 * cost from PriceOf, and SilverEnough reads the balance again on every call.
 */
#include "heroes/SuppliesRules.h"

#include "core/Game.h"
#include "core/Resource.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>

namespace zolt::supplies {

namespace {

constexpr std::int32_t kSilver = 5;

}  // namespace

std::optional<NextPrice> PriceOf(const SuppliesItemState& stack) {
    const auto definition = stack.GetItemDefinition();
    if (!definition || definition->Levels.empty()) return std::nullopt;
    const auto records = static_cast<std::int32_t>(definition->Levels.size());
    NextPrice price;
    // With 10 records, level 3 reads entry 3 and level 10 is clamped to entry 9. The pointer leads
    // into Levels, so it is valid only while that vector stays unchanged.
    price.next =
        &definition->Levels[static_cast<std::size_t>(std::clamp(stack.CurrentLevel, 0, records - 1))];
    price.belowMax = stack.CurrentLevel < definition->MaxLevel;
    price.pieces = price.belowMax ? price.next->QuantityRequired : 0;
    price.silverCost = std::max(0, price.next->SilverCost);
    return price;
}

std::uint64_t SilverOwned() {
    const auto silver = Game::Instance().getResource(kSilver);
    return silver ? silver->Amount() : 0;
}

bool SilverEnough(std::int32_t silverCost) {
    // The clamp comes before the unsigned cast, since -1 would otherwise become a huge price. A
    // price of 0 still needs 1 silver.
    return SilverOwned() > static_cast<std::uint64_t>(std::max(0, silverCost));
}

bool UpgradeMarked(const SuppliesItemState& stack) {
    const auto price = PriceOf(stack);
    return price && price->pieces >= 1 && stack.ItemsOwned >= price->pieces &&
           SilverEnough(price->silverCost);
}

std::string KindName(std::int32_t suppliesId) {
    return ScriptLocalization::Translate("SupplyItem" + std::to_string(suppliesId));
}

std::string LevelText(std::int32_t level) {
    return ScriptLocalization::Level() + " " + std::to_string(level);
}

}  // namespace zolt::supplies
