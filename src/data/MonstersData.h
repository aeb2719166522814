// One monster level table of the configuration parsed into records: per level, the monster's
// kind and its troops. Member names are the levels in plain decimal, the form the look-ups find
// them by; any other name ("x", "05") is left out, with one log line per table. The troops stay the
// level's "troops" node (aliasing the configuration document), from which the city subsystem's
// troop composition (`TroopsData::Create`) is made where one is shown; null when the level has
// none, which gives an empty composition. A value: any thread may read a built one.
#pragma once

#include <cstdint>
#include <map>

#include "data/MonsterKinds.h"
#include "engine/Json.h"

namespace zolt {

class MonstersData {
public:
    struct Monster {
        std::int32_t level = 0;
        MonsterType type = MonsterType::None;
        engine::JsonPtr troopsData;  // the level's "troops"; null: no troops
    };

    std::map<std::int32_t, Monster> data;  // by level

    // Null gives an empty table.
    static MonstersData Create(const engine::JsonPtr& levels);

    // The parsed kind of a level; Dragon for a level the table does not have. The game's lookups
    // read the level table itself (MonsterHandler).
    MonsterType GetMonsterType(std::int32_t level) const;
};

}  // namespace zolt
