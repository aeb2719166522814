// `AllianceMember`: one player as a row of a list: a member of the player's alliance (from the
// members reply), a row of a leaderboard (`Value` is then the ranked value and `Rank` the place)
// or the owner of a castle tile. A plain value; nothing keeps a list of them: each fetch builds a
// fresh one and hands it to the windows with `GameManager.UpdateAllianceMembers`.
//
// The JSON constructor reads leniently, as every record (engine/RecordField.h): a missing or
// null key keeps the default, a number outside its field's range is clamped with one log line
// ("power" is an unsigned 32-bit number, "rank" unsigned). It then places the castle on the world
// grid (`Coordinates`) from its kingdom-local position and real kingdom; the value constructors
// leave `Coordinates` at (0, 0). `Name` and `AllianceStatus` read as the empty text when absent;
// `CountryCode` stays none without the key. Names are the server's text: escape them before they
// go into a label that reads markup. Main thread, like the model.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class AllianceMember {
public:
    AllianceMember() = default;
    // From a member object: "power", "name", "rank", "user_id", "avatarId", "displayedX",
    // "displayedY", "realK", "last_seen", "countryCode" (empty or null: "XX"), "allianceStatus",
    // "allianceId", "side". Anything that is not an object gives the defaults.
    explicit AllianceMember(const engine::Json& node);
    // An alliance leaderboard row.
    AllianceMember(std::int64_t value, std::string name);
    // A player leaderboard row.
    AllianceMember(std::int64_t value, std::string name, std::int32_t avatarId, std::int32_t userId,
                   std::uint32_t rank, std::optional<std::string> countryCode,
                   std::string allianceStatus, std::int32_t allianceId, std::int32_t side);
    // The owner of a castle tile of the map.
    AllianceMember(std::int64_t value, std::string name, std::int32_t realK, std::int32_t displayX,
                   std::int32_t displayY, std::string allianceStatus, std::int32_t allianceId,
                   std::int32_t side);

    // One member per element of `members` (a reply's "members"), in the server's order, the one
    // whose `UserId` is `ownUserId` (when given) highlighted. An element that is not an object is
    // skipped, one that is not an array gives none (each with one log line); null or absent gives
    // none.
    static std::vector<AllianceMember> ReadList(const engine::Json* members,
                                                std::optional<std::int32_t> ownUserId);
    // Grouped by `Rank` from the highest, the greatest `Value` first inside a rank; members equal
    // in both keep their order.
    static void SortByRankThenValue(std::vector<AllianceMember>& members);

    std::int64_t Value = 0;  // the member's power, or the ranked value
    std::string Name;
    bool IsHighlighted = false;  // the player's own row; never in a message
    std::uint32_t Rank = 0;      // alliance rank 1 to 5 (5 the leader), or the place
    std::int32_t UserId = 0;
    std::int32_t AvatarId = 0;  // side * 100 + avatar number
    std::int32_t DisplayX = 0;  // the castle inside its kingdom
    std::int32_t DisplayY = 0;
    std::int32_t RealK = 0;       // the castle's real kingdom
    std::int32_t LastSeen = 0;    // whole days since the player was last online
    engine::Vector2 Coordinates;  // the castle on the world grid
    std::optional<std::string> CountryCode;
    std::string AllianceStatus;  // of the player's alliance: "open", "join" or "closed"
    std::int32_t AllianceId = 0;
    std::int32_t Side = 0;  // a `PlayerSide`
};

}  // namespace zolt
