/*
 * Adds the troops, the hero flag and the time of building to a march record, and counts the
 * remaining time down from that moment.
 */
#include "marches/PlayerMarchCacheResource.h"

#include "data/Utils.h"
#include "map/MapFields.h"

#include <chrono>

namespace zolt {

PlayerMarchCacheResource::PlayerMarchCacheResource(const engine::Json& node)
    : MarchRecord(node),
      m_Troops(map::KeepNode(node, sstring_troops)),
      m_UpdatedAt(Utils::UtcNow()) {
    HasHero = node.Has(sstring_hero);
}

// Not clamped: 90 seconds left at building and 100 elapsed give -10.
float PlayerMarchCacheResource::GetTimeLeftNow() const {
    const std::chrono::duration<float> elapsed = Utils::UtcNow() - m_UpdatedAt;
    return InitialTimeLeft() - elapsed.count();
}

}  // namespace zolt
