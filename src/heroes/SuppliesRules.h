// What the supplies views read off a stack: the price of its next level, the upgrade marker, the
// kind's name and the level label. For a stack of level L the next level's record is entry
// min(L, records - 1) (the last one at the top level); its pieces count only below the maximum
// level. Silver counts as enough only above the price (equal is short). A stack whose kind has
// no catalogue row or no level records has no price. Main thread, like the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class SuppliesItemState;
class SuppliesLevel;

namespace supplies {

struct NextPrice {
    const SuppliesLevel* next = nullptr;
    std::int32_t pieces = 0;      // consumed by the next upgrade; 0 at the maximum level
    std::int32_t silverCost = 0;  // never below 0
    bool belowMax = false;
};

std::optional<NextPrice> PriceOf(const SuppliesItemState& stack);
// The player's silver.
std::uint64_t SilverOwned();
// More silver than the price.
bool SilverEnough(std::int32_t silverCost);
// The upgrade marker of a row: pieces to consume, enough of them, and enough silver.
bool UpgradeMarked(const SuppliesItemState& stack);
// The translation of "SupplyItem" + the kind.
std::string KindName(std::int32_t suppliesId);
// The term Level, a space and the level.
std::string LevelText(std::int32_t level);

}  // namespace supplies
}  // namespace zolt
