/*
 * Sets a teleport's type from its record at construction; the amount is fixed at one, so no count
 * is read from the record.
 */
#include "items/ItemTeleport.h"

#include "engine/RecordField.h"

#include <string>

namespace zolt {

ItemTeleport::ItemTeleport(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Quantity = 1;
    const std::string type = GetField<std::string>(itemObject, "type");
    if (type == "beginner")
        m_Type = Type::Beginner;
    else if (type == "advanced")
        m_Type = Type::Advanced;
    else if (type == "random")
        m_Type = Type::Random;
}

}  // namespace zolt
