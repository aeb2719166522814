// `FortRallyMemberReward`: one loot item that a fort rally brought a member, as the member's
// report lists it: {"id", "amount"}; the amount is 1 when missing. A plain value.
#pragma once

#include "engine/Json.h"

#include <cstdint>

namespace zolt {

class FortRallyMemberReward {
public:
    explicit FortRallyMemberReward(const engine::Json& node);

    std::int32_t ItemId = 0;
    std::int32_t ItemAmount = 1;
};

}  // namespace zolt
