// How the two hero item catalogues ("heroEquipment" and "supplies" of the configuration) read a
// row's levels: the members "1" up to the row's "maxLevel" in rising order (a missing level is
// skipped, so later levels move down one place),
// and each level's "bonuses" object as (bonus type, percent) pairs in member order. Any member
// count and any "maxLevel" cost one pass over the members and a sort, never a walk up to the
// maximum. Pure functions over const nodes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

// The level objects "1" up to `maxLevel` of a row's "levels", in rising order; a key that is not
// the plain decimal text of a level in that range is not read.
std::vector<const engine::Json*> ReadLevelObjects(const engine::Json* levels,
                                                  std::int32_t maxLevel);
// A level's "bonuses" object as (bonus type, value) pairs in member order; a key that is not an
// integer is left out (one log line).
std::vector<std::pair<std::int32_t, float>> ReadBonusesList(const engine::Json* bonuses);

// A count or time from the server moved by another: held within 32 bits, never wrapped.
constexpr std::int32_t AddClamped(std::int32_t value, std::int64_t delta) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(value) + delta, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace zolt
