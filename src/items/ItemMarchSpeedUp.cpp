#include "items/ItemMarchSpeedUp.h"

#include "session/RecordField.h"

#include <cmath>
#include <limits>

namespace zolt {

ItemMarchSpeedUp::ItemMarchSpeedUp(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    const double percent = GetField<double>(itemObject, "multiplier") * 100.0;
    // A multiplier from outside below 0, or too large for the count, is bounded.
    if (!(percent > 0))
        Quantity = 0;
    else if (percent >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        Quantity = std::numeric_limits<std::uint32_t>::max();
    else
        Quantity = static_cast<std::uint32_t>(std::trunc(percent));
}

}  // namespace zolt
