// `ParticipantKingdom`: one side of a finished kingdom-against-kingdom event in a history reply:
// the real kingdom id and the kingdom's score. A plain value.
#pragma once

#include <cstdint>

namespace zolt {

struct ParticipantKingdom {
    std::int32_t k = 0;
    std::int64_t points = 0;

    bool operator==(const ParticipantKingdom&) const = default;
};

}  // namespace zolt
