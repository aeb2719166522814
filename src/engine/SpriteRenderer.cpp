#include "engine/SpriteRenderer.h"

#include "engine/GameObject.h"

#include <cmath>

namespace zolt::engine {

RendererBounds SpriteRenderer::bounds() const {
    const Transform& t = gameObject().transform();
    if (sprite.name.empty()) return {t.position(), {}};
    const Vector3 scale = t.lossyScale();
    return {t.position(),
            {std::abs(sprite.size.x * scale.x), std::abs(sprite.size.y * scale.y), 0}};
}

}  // namespace zolt::engine
