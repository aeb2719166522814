/*
 * Reads one reinforcement message into plain fields, then uses the coordinates to decide the sign
 * of the player id.
 */
#include "marches/ActiveReinforcement.h"

#include "engine/Json.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"

#include <limits>

namespace zolt {

ActiveReinforcement::ActiveReinforcement(const engine::Json& message) {
    PlayerName = "<" + GetField<std::string>(message, "allianceAcronym") + ">" +
                 GetField<std::string>(message, "player");
    const std::int32_t displayed =
        KingdomsHandler::GetDisplayKingdomId(GetField<std::int32_t>(message, "k"));
    // A negative number becomes 0, since the cast alone would turn -1 into 4294967295.
    DisplayK = displayed < 0 ? 0 : static_cast<std::uint32_t>(displayed);
    ReadField(message, "x", DisplayX);
    ReadField(message, "y", DisplayY);
    ReadField(message, "playerId", PlayerID);
    ReadField(message, "troopCount", Troops);
    // Relies on the coordinates and id read above: id 42 at (256, 512) is kept as -42.
    if (DisplayX == kWonderDisplayX && DisplayY == kWonderDisplayY) {
        // The smallest id has no negative; the largest stands in for it.
        PlayerID = PlayerID == std::numeric_limits<std::int32_t>::min()
                       ? std::numeric_limits<std::int32_t>::max()
                       : -PlayerID;
    }
}

}  // namespace zolt
