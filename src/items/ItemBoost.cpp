#include "items/ItemBoost.h"

#include "session/RecordField.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zolt {

namespace {

// The boosts listed among the War items.
constexpr std::array<std::string_view, 10> kWarBoosters{
    "troopAttackDebuffBooster",  "troopHealthBooster", "marchSpeedBooster",
    "troopDefenseDebuffBooster", "troopAttackBooster", "peaceShield",
    "marchSizeBooster",          "antiscoutBooster",   "troopDefenseBooster",
    "troopHealthDebuffBooster"};

}  // namespace

ItemsHandler::ItemCategory ItemBoost::CategoryOf(std::string_view boostName) {
    return std::find(kWarBoosters.begin(), kWarBoosters.end(), boostName) != kWarBoosters.end()
               ? ItemsHandler::ItemCategory::War
               : ItemsHandler::ItemCategory::Special;
}

ItemBoost::ItemBoost(const engine::Json& itemObject) {
    BoostName = GetField<std::string>(itemObject, "category");
    ItemCategory = CategoryOf(BoostName);
    // The place among the boosts is the name's place in the booster table (-1: none).
    OrderIndex = -1;
    for (std::size_t i = 0; i < ItemsHandler::AvailableBoosts.size(); ++i)
        if (ItemsHandler::AvailableBoosts[i].second == BoostName) {
            OrderIndex = static_cast<std::int32_t>(i);
            break;
        }
    Quantity = QuantityOf(itemObject, "seconds", 1);
    BonusValue = GetField<std::uint32_t>(itemObject, "bonusValue");
}

}  // namespace zolt
