/*
 * Reads a tile under gathering from JSON. Construction and updates share `ConstructResource`,
 * which overwrites a field only when its key is there, so a partial update keeps the rest.
 */
#include "map/GatheringCacheResource.h"

#include "data/Utils.h"
#include "engine/RecordField.h"
#include "map/MapFields.h"

namespace zolt {

GatheringCacheResource::GatheringCacheResource(const engine::Json& details) {
    ConstructResource(details);
}

void GatheringCacheResource::ConstructResource(const engine::Json& details) {
    MapCacheResource::ConstructResource(details);  // the position and cell
    std::int32_t speed = 0;
    if (ReadField(details, "gatheringSpeed", speed)) m_Speed = static_cast<float>(speed);
    std::int32_t type = 0;
    if (ReadField(details, "resourceType", type)) m_ResourceType = FromServerResourceType(type);
    ReadField(details, "resourceLevel", Level);
    ReadField(details, "userId", m_OwnerID);
    ReadField(details, "amountLeft", m_AmountLeft);
    ReadField(details, "userName", m_OwnerName);
    ReadField(details, "userAllianceId", m_UserAllianceId);
    std::string acronym;
    if (ReadField(details, "userAllianceAcronym", acronym))
        m_UserAllianceAcronym = std::move(acronym);
    if (details.Has("troops")) m_Troops = map::KeepNode(details, "troops");
    ReadField(details, "watchtowerLevel", WatchtowerLevel);
    // The amount left counts from this moment: 1000 left at speed 5 means 700 after 60 seconds.
    m_TimeStarted = Utils::UtcNow();
}

}  // namespace zolt
