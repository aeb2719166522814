// `ItemMarchSpeedUp`: march speed-ups ("category" "marchSpeedUp"): one unit speeds a running
// march up by `Quantity` percent, the record's "multiplier" times 100 taken in double precision
// and truncated toward zero (0.29 gives 28). Used one unit at a time, on a march's timer. A plain
// value, like every item record.
#pragma once

#include "items/Item.h"

namespace zolt {

class ItemMarchSpeedUp : public Item {
public:
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Speedup;

    explicit ItemMarchSpeedUp(const engine::Json& itemObject);

    bool CanUseMultiple() const override { return false; }
};

}  // namespace zolt
