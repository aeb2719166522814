// `UILeaderboard`: marks the rankings overview's root object; it has no behaviour.
#pragma once

#include "engine/Component.h"

namespace zolt {

class UILeaderboard : public engine::Component {};

}  // namespace zolt
