/*
 * Fills a mail recipient from an id and name, from a castle on the map, or as the whole alliance.
 */
#include "comms/DestinationUser.h"

#include "map/CastleCacheResource.h"
#include "ui/ScriptLocalization.h"

#include <utility>

namespace zolt {

DestinationUser::DestinationUser(std::int32_t ownerId, std::string playerName)
    : ownerId(ownerId), playerName(std::move(playerName)) {}

DestinationUser::DestinationUser(const CastleCacheResource& castleMapResource)
    : ownerId(castleMapResource.OwnerID()),
      playerName(castleMapResource.AllianceAcronym + castleMapResource.OwnerName()) {}

// Overwrites any earlier recipient. Neither constructor sets isForAlliance, so a value built for a
// player keeps it false until this call.
void DestinationUser::SetToAlliance() {
    ownerId = 0;
    playerName = ScriptLocalization::Alliance();
    isForAlliance = true;
}

}  // namespace zolt
