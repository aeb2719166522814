// `PlayerSideAssets`: what one side brings to the interface (its atlas, its adviser's name term
// and the side itself), a scene setting. Record.
#pragma once

#include "core/User.h"

#include <string>

namespace zolt {

struct PlayerSideAssets {
    std::string graphicAssets;  // the side's interface atlas
    std::string adviserName;    // the term of the adviser's name
    PlayerSide side = PlayerSide::None;
};

}  // namespace zolt
