// The troop block of a scout report: the estimated and exact troop counts, their breakdowns by
// type and tier, and the troop names, each the JSON node the report carries. The scout report
// reader fills it; empty until then. Plain values: one owner at a time.
#pragma once

#include "engine/Json.h"

#include <optional>

namespace zolt {

// Two nodes of one figure: the estimated one first, the exact one second.
struct DoubleNodes {
    engine::JsonPtr firstNode;
    engine::JsonPtr secondNode;
};

struct TroopsDetails {
    std::optional<DoubleNodes> estimated;  // "types" first, "tiers" second
    std::optional<DoubleNodes> total;
    engine::JsonPtr names;
};

struct Troops {
    DoubleNodes Number;  // the estimated count first, the exact total second
    TroopsDetails Details;
};

}  // namespace zolt
