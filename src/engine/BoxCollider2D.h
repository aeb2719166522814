// `BoxCollider2D`: a rectangle of the 2D physics in its object's x-y plane, `offset` plus or minus
// half its `size`, carried into the world by the object's transform (its depth is ignored: 2D
// physics looks at x and y only). Physics2D.h casts rays against it. Every live one is listed for
// the casts. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace zolt::engine {

class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    Vector2 offset{};
    Vector2 size{1, 1};

    static const std::vector<BoxCollider2D*>& All();
};

}  // namespace zolt::engine
