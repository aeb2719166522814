/*
 * Reads a rally owner from a message; one routine serves both the first reading and the merge,
 * which runs it over a copy of the earlier owner.
 */
#include "marches/RallyOwner.h"

#include "engine/Json.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"
#include "marches/MarchFields.h"

namespace zolt {

RallyOwner::RallyOwner(const engine::Json& data) {
    Read(data);
}

RallyOwner::RallyOwner(const RallyOwner& existing, const engine::Json& updatedData)
    : RallyOwner(existing) {
    Read(updatedData);
}

void RallyOwner::Read(const engine::Json& data) {
    ReadField(data, "id", ID);
    ReadField(data, "name", Name);
    ReadField(data, "allianceName", AllianceName);
    ReadField(data, "allianceAcronym", AllianceAcronym);
    ReadField(data, "allianceId", AllianceId);
    // The same two keys are read twice: here as a grid position, below as separate whole numbers.
    Coordinates = marches::ReadPosition(data, "x", "y", Coordinates);
    ReadField(data, "x", _x);
    ReadField(data, "y", _y);
    if (const engine::Json* shown = data.Find("coordinates"); shown && shown->IsObject())
        DisplayCoordinates = marches::ReadPosition(*shown, "x", "y", DisplayCoordinates);
    ReadField(data, "allianceRank", AllianceRank);
    ReadField(data, "avatarId", AvatarId);
    // The real kingdom is held only in this local, so `KingdomId` changes just when "k" was read.
    // A negative displayed number becomes 0 instead of wrapping to a huge unsigned one.
    if (std::int32_t realKingdom = 0; ReadField(data, "k", realKingdom)) {
        const std::int32_t shown = KingdomsHandler::GetDisplayKingdomId(realKingdom);
        KingdomId = shown < 0 ? 0 : static_cast<std::uint32_t>(shown);
    }
}

}  // namespace zolt
