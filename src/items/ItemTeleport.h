// `ItemTeleport`: the teleport items of the catalogue ("category" "teleport"), of three types by
// the record's "type": "beginner", "advanced" or "random", compared exactly; any other text or
// none leaves `None`. The beginner teleports are the new player's free moves, which the castle
// reaching level 6 takes away. A plain value, like every item record.
#pragma once

#include "engine/Json.h"
#include "items/Item.h"

#include <cstdint>

namespace zolt {

class ItemTeleport : public Item {
public:
    enum class TeleportType : std::int32_t { None = 0, Beginner = 1, Advanced = 2, Random = 3 };

    explicit ItemTeleport(const engine::Json& record);

    TeleportType Type() const { return m_Type; }

private:
    TeleportType m_Type = TeleportType::None;
};

}  // namespace zolt
