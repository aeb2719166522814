#include "items/ItemSpeedUp.h"

#include "session/RecordField.h"

#include <string>

namespace zolt {

ItemSpeedUp::ItemSpeedUp(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Quantity = QuantityOf(itemObject, "seconds");
    // The type also places the item among the speed-ups: construction, research, training,
    // healing, after the ones for any timer.
    const std::string type = GetField<std::string>(itemObject, "type");
    if (type == "upgrade") {
        SpeedUpType = Type::Upgrade;
        OrderIndex = 1;
    } else if (type == "research") {
        SpeedUpType = Type::Research;
        OrderIndex = 2;
    } else if (type == "train") {
        SpeedUpType = Type::Train;
        OrderIndex = 3;
    } else if (type == "healTroops") {
        SpeedUpType = Type::HealTroops;
        OrderIndex = 4;
    }
}

}  // namespace zolt
