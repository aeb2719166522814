// `TroopsData`: a troop composition (the troops of a monster level, of a march): one entry per
// (tier, type) and one per type, in order of first appearance, and the total of every count
// added. Counts are signed 32-bit and add with wrap-around, as the server's counts do. Pure
// model: any thread, one owner at a time.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <vector>

namespace zolt {

class TroopsData {
public:
    struct Troop {
        std::uint32_t tier = 0;
        std::uint32_t type = 0;
        std::int32_t count = 0;
    };
    // An id (a type, or a tier in the per-tier lists) with its count.
    struct ToupleHelper {
        std::uint32_t id = 0;
        std::int32_t count = 0;
    };

    std::vector<Troop> troops;
    std::vector<ToupleHelper> troopsPerType;
    std::int32_t totalTroopsCount = 0;

    // From {tier: {type: count}}: a tier or type key that is no unsigned 32-bit decimal, or a
    // count whose text is no signed 32-bit number, is skipped. Anything but an object gives the
    // empty composition.
    static TroopsData Create(const engine::Json& troopsJSON);

    // Adds `count` to the (tier, type) entry, the type's entry and the total.
    TroopsData& AddTroop(std::uint32_t tier, std::uint32_t type, std::int32_t count);
    // One entry (id = tier) per (tier, type) entry of that type, in list order.
    std::vector<ToupleHelper> GetTroopTiers(std::uint32_t type) const;
    // The list with its counts scaled to `totalCount`: each at least 1 and at most what leaves 1
    // for each entry after it, then what is left shared out from the first entry on. A list
    // whose counts sum to 0 scales every count to 0 before those rules; an empty list stays empty.
    static std::vector<ToupleHelper> GetNewListWithCount(const std::vector<ToupleHelper>& orig,
                                                         std::int32_t totalCount);
};

}  // namespace zolt
