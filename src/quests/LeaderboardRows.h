// The kinds of the kingdom's rankings and the readers of their rows. Eight boards: players
// (`LeaderboardRequestFor::Kingdom`) or alliances ranked by power, gathered resources, killed
// troops or killed monsters; each has the server's type name of `TypeName`.
//
// The readers turn a reply's "rows" into `AllianceMember` rows in the server's order (`Value`
// the ranked value, `Rank` the place, `Name` shown as "<" + acronym + ">" + name when the row has
// an acronym). Every key is optional and keeps its default; an element that is not an object
// reads as a row of defaults, "rows" that is not an array as none (one log line). The names are
// the server's text: escape them before a label that reads markup. Pure functions; main thread
// (the player's record).
#pragma once

#include "alliance/AllianceMember.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}
class User;

enum class LeaderboardActionType {
    Power = 0,
    ResourceGathered = 1,
    TroopsKilled = 2,
    MonstersKilled = 3,
};
// Kingdom ranks players, Alliance ranks alliances.
enum class LeaderboardRequestFor { Alliance = 0, Kingdom = 1 };

class LeaderboardRows {
public:
    // "playersByPower", "alliancesByResourcesGathered", ...; the empty name for any other pair.
    static std::string_view TypeName(LeaderboardRequestFor forWho, LeaderboardActionType action);

    // A board reply's message (`message` may be null): rows of "name", "value" (64-bit),
    // "allianceAcronym", "id", "avatarId", "rank", "countryCode" ("XX" when absent),
    // "allianceStatus", "allianceId", "side". The player's own row is highlighted: by name on a
    // players' board, by alliance id on an alliances' one (a player outside any alliance, id 0,
    // matches a row without "id"). `user` null: nothing highlighted.
    static std::vector<AllianceMember> Board(const engine::Json* message,
                                             LeaderboardRequestFor forWho, const User* user);
    // The players-by-power reply: the board's rows with "power" (32-bit) for the value,
    // highlighted by name.
    static std::vector<AllianceMember> PlayersByPower(const engine::Json* message,
                                                      const User* user);
    // The alliances-by-power reply: rows of "name", "power" (32-bit) and "acronym", sorted by
    // value, highest first (equal values keep the server's order).
    static std::vector<AllianceMember> AlliancesByPower(const engine::Json* message);
};

}  // namespace zolt
