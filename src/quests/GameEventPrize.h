// `GameEventPrize`: one point tier of a game event's scoring part: the points at which it is
// reached and its prizes, items ("items") or else alliance gifts ("gifts"). Built from one value
// of the event's "prizes" object; a tier with both lists is an item tier. A plain value; the
// prize list aliases the event's document.
#pragma once

#include "engine/Json.h"

#include <cstdint>

namespace zolt {

class GameEventPrize {
public:
    enum class EventPrizeType : std::int32_t { Item = 0, Gift = 1 };

    // `json` is one tier object of a shared document (aliasing it).
    explicit GameEventPrize(const engine::JsonPtr& json);

    EventPrizeType PrizeType = EventPrizeType::Item;
    std::int64_t PointsNeeded = 0;
    engine::JsonPtr Items;  // the prize array; null when the tier has neither list
};

}  // namespace zolt
