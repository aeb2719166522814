// `CastleCacheResource`: a player's castle on the world map: its owner, level, power and side,
// the state the tile shows (shield, fire or smoke), the wonder titles its owner holds and the
// kingdom the owner comes from. Main thread only.
#pragma once

#include "core/User.h"
#include "map/BuildingCacheResource.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zolt {

class CastleCacheResource final : public BuildingCacheResource {
public:
    explicit CastleCacheResource(const engine::Json& details);

    // "id", "name", "level", "power", "side" and "kills" kept when missing (the country code is
    // the building's "countryCode"). "castleState" sets one of the three flags ("shield", "fire",
    // "smoke") and clears the others; null or any other value clears all three; without the key
    // they stay. "fromKingdomId" is 0 when missing; "titles" is read anew each time.
    void ConstructResource(const engine::Json& details) override;

    bool HasShield = false;
    bool HasFire = false;
    bool HasSmoke = false;
    zolt::PlayerSide PlayerSide = zolt::PlayerSide::None;
    std::int32_t Kills = 0;
    std::uint32_t Power = 0;
    // (real kingdom id, title kind): the wonder titles of the owner by the kingdom that gave each,
    // in the order sent; the kinds are the `WonderTitleKind` numbers.
    std::vector<std::pair<std::int32_t, std::int32_t>> TitleIds;
    // The real kingdom the owner comes from; 0: the kingdom of the castle's position.
    std::int32_t FromKingdomId = 0;
};

}  // namespace zolt
