// `AditionalTroops`: one group of a scout report's target beyond its own troops (reinforcements,
// a rally, the injured or the healing troops): the estimated and exact counts, and the estimated
// and exact breakdowns, each the node the report carried, none when that part did not arrive. A
// plain value.
#pragma once

#include "city/Troops.h"

namespace zolt {

struct AditionalTroopsDetails {
    engine::JsonPtr estimated;
    engine::JsonPtr total;
};

struct AditionalTroops {
    DoubleNodes Number;  // "count" "estimated" first, "count" "total" second
    AditionalTroopsDetails Details;
};

}  // namespace zolt
