#include "items/ItemTeleport.h"

#include "session/RecordField.h"

#include <string>

namespace zolt {

ItemTeleport::ItemTeleport(const engine::Json& record) {
    const std::string type = GetField<std::string>(record, "type");
    if (type == "beginner")
        m_Type = TeleportType::Beginner;
    else if (type == "advanced")
        m_Type = TeleportType::Advanced;
    else if (type == "random")
        m_Type = TeleportType::Random;
}

}  // namespace zolt
