// What the march windows ask of the subsystems after the marches (the heroes' knight panel), in
// slots that they fill when the game scene is built (or a test fills). Main thread only. An empty
// slot does nothing.
#pragma once

#include <functional>

namespace zolt {

namespace engine {
class GameObject;
}

class MarchHooks {
public:
    // `UIKnightSelectorTroopsMenu` (heroes): the troop selection's knight panel built under
    // `parent`, the window's knight holder.
    static inline std::function<void(engine::GameObject& parent)> BuildKnightPanel;

    // Empties every slot (tests).
    static void Reset() { BuildKnightPanel = nullptr; }
};

}  // namespace zolt
