#include "items/ItemResource.h"

#include "session/RecordField.h"

namespace zolt {

namespace {

// The place of a resource's items among the resource items.
std::int32_t ResourceOffset(std::uint8_t type) {
    switch (type) {
        case 1:
            return 4;  // stone
        case 2:
            return 5;  // wood
        case 3:
            return 2;  // iron
        case 4:
            return 1;  // food
        case 5:
            return 3;  // silver
        default:
            return 0;
    }
}

}  // namespace

ItemResource::ItemResource(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Type = GetField<std::uint8_t>(itemObject, "resourceType");
    Quantity = QuantityOf(itemObject, "quantity");
    OrderIndex = ResourceOffset(Type);
}

}  // namespace zolt
