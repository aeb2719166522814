// `ItemSpeedUp`: timer speed-ups ("category" "speedUp"): one unit takes `Quantity` ("seconds")
// off a running timer. `SpeedUpType` ("type": "train", "research", "upgrade", "healTroops"; any
// other text or none `Normal`) names the timers it is offered for; a `Normal` one serves any
// timer. Used one unit at a time. A plain value, like every item record.
#pragma once

#include "items/Item.h"
#include "items/ItemKindTypes.h"

#include <cstdint>

namespace zolt {

class ItemSpeedUp : public Item {
public:
    using Type = SpeedUpItemType;
    // The durations that bound the tiers.
    enum class SpeedupTimeLimit : std::uint32_t {
        Speedup_One_Hour = 3600,
        Speedup_One_Day = 86400,
        Speedup_One_Week = 604800,
    };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Speedup;

    explicit ItemSpeedUp(const engine::Json& itemObject);

    bool CanUseMultiple() const override { return false; }

    Type SpeedUpType = Type::Normal;
};

}  // namespace zolt
