// `FortsHandler`: the kinds of monster fort of the configuration's "newForts", reached as
// `Game.Forts` (and `Game::GetFortsConfig`): for each fort type ("1" Normal, "2" SuperWonder, "3"
// FortsAssaultHalloween) its stamina cost and, per level, the troops recommended for the attack,
// the alliance gift level, the rewards and the level's stamina cost. The fort window shows the
// recommended troops; the rest is kept, not shown.
//
// The model root makes an empty one when it is created and keeps it across logins; each
// configuration that carries "newForts" replaces it. Look-ups never fail: a type or level the
// table lacks gives an empty entry, which stays in the table. Main thread, like the model.
#pragma once

#include "engine/Json.h"
#include "map/FortDetails.h"

#include <cstdint>
#include <map>

namespace zolt {

class FortsHandler {
public:
    FortsHandler() = default;
    // Every member of "newForts" in order: the key read as the fort type, the value its details.
    explicit FortsHandler(const engine::Json& node);

    // The type's entry, made empty first when there is none.
    FortDetails& GetDetails(std::int32_t type);
    // The level of a type; type 0 reads as 1 (Normal).
    FortLevelDetails& GetFortLevelDetails(std::int32_t type, std::int32_t level);

    std::map<std::int32_t, FortDetails> forts;
};

}  // namespace zolt
