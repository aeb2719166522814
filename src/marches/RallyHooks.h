// What the rally windows ask of parts built after them, in slots filled when the game scene is
// built (or a test fills). Main thread only. An empty slot does nothing.
#pragma once

#include "engine/Math.h"

#include <functional>

namespace zolt {

class RallyHooks {
public:
    // `UIReinforceStatusModal.ShowReinforceModal`: the reinforcement status of the castle at that
    // grid position, the way a defensive rally's target is reinforced.
    static inline std::function<void(engine::Vector2 targetGridPosition)> ShowReinforceModal;

    // Empties every slot (tests).
    static void Reset() { ShowReinforceModal = nullptr; }
};

}  // namespace zolt
