// `MonsterCacheResource`: a monster on the world map. Its "type" is the kind of kingdom it lives
// in (2 the super-wonder kingdom, anything else a normal one); the kind of monster comes from the
// configuration's monster table for its level and kingdom kind, and the name from the running
// seasonal event. Main thread only.
#pragma once

#include "data/MonsterKinds.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"

#include <string>

namespace zolt {

class MonsterCacheResource final : public MapCacheResource {
public:
    using MonsterType = zolt::MonsterType;

    explicit MonsterCacheResource(const engine::Json& details);

    // Only an object with both "level" and "type" sets the level, the kingdom kind, the monster
    // kind and the name; without either they stay as they were (a new record: level 0, no kind,
    // no name) and only the position and cell change.
    void ConstructResource(const engine::Json& details) override;

    // Normal or Super; 0 until a reading had "level" and "type".
    KingdomsHandler::KingdomType kingdomType = static_cast<KingdomsHandler::KingdomType>(0);
    MonsterType Type = MonsterType::None;
    std::string Name;
};

}  // namespace zolt
