// `FortDetails`: one kind of monster fort in the configuration's "newForts": its stamina cost
// and its levels. Asking for a level it lacks adds an empty one, so a look-up never fails. Main
// thread, like the model.
#pragma once

#include "engine/Json.h"
#include "map/FortLevelDetails.h"

#include <cstdint>
#include <map>

namespace zolt {

class FortDetails {
public:
    enum class Type : std::int32_t { Normal = 1, SuperWonder = 2, FortsAssaultHalloween = 3 };

    // Reads the fort object anew: "staminaCost" (0 when missing) and "levels", keyed by level.
    void UpdateDetails(const engine::Json& json);
    void Reset();
    // The level's entry, made empty first when there is none.
    FortLevelDetails& GetLevelDetails(std::int32_t level);

    std::int32_t StaminaCost = 0;
    std::map<std::int32_t, FortLevelDetails> Details;
};

}  // namespace zolt
