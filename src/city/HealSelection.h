// The text form of the hospital's selection {tier: {type: "count"}} that the heal request carries
// and the hospital logs: compact, one blank after each comma between members, as the server
// reads it (`{"1":{"1":"120", "3":"40"}, "2":{"2":"15"}}`). Any thread; pure.
#pragma once

#include "engine/Json.h"

#include <string>

namespace zolt {

std::string HealSelectionText(const engine::Json& selection);

}  // namespace zolt
