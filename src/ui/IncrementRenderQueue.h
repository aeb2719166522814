// `IncrementRenderQueue`: a component the scenes still carry; it has no fields and does nothing.
#pragma once

#include "engine/Component.h"

namespace zolt {

class IncrementRenderQueue : public engine::Component {};

}  // namespace zolt
