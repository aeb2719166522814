// `TransformEx`: operations on a node of the object tree. `Clear` destroys every direct child:
// they are gathered first, then each is detached (it becomes a root of its scene) and destroyed
// at the end of the frame, so the node reads as empty at once. The point mappings use the node's
// world position and rotation with scale taken as 1. Main thread only.
#pragma once

#include "engine/Math.h"

namespace zolt::engine {
class GameObject;
}

namespace zolt {

class TransformEx {
public:
    static engine::GameObject& Clear(engine::GameObject& node);
    // Local to world space, and back, ignoring scale.
    static engine::Vector3 TransformPointUnscaled(const engine::GameObject& node,
                                                  engine::Vector3 point);
    static engine::Vector3 InverseTransformPointUnscaled(const engine::GameObject& node,
                                                         engine::Vector3 point);
};

}  // namespace zolt
