// `WonderCacheResource`: a kingdom's wonder on the world map: whether it is protected or
// contested and until when, and the king who holds it. Main thread only.
#pragma once

#include "data/DateTime.h"
#include "map/BuildingCacheResource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zolt {

class WonderCacheResource final : public BuildingCacheResource {
public:
    enum class WonderStatus : std::int32_t { Protected = 0, Contested = 1 };

    explicit WonderCacheResource(const engine::Json& details);

    // "status": Protected only for exactly "protected", Contested for any other text; kept when
    // missing. "expireAt" ("yyyy-MM-ddTHH:mm:ss.fffZ", universal time) is kept when it does not
    // parse and reset to the zero date when missing. The king's keys are kept when missing.
    void ConstructResource(const engine::Json& details) override;

    WonderStatus Status = WonderStatus::Protected;
    // The end of the current protected or contested period.
    DateTime ExpireAt = kZeroDateTime;
    std::int32_t KingId = 0;
    std::optional<std::string> KingName;
    std::int32_t AvatarId = 0;
    // The king's castle and kingdom.
    std::int32_t KingX = 0;
    std::int32_t KingY = 0;
    std::int32_t KingK = 0;
};

}  // namespace zolt
