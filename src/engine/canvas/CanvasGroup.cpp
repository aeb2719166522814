/*
 * Keeps one group's alpha within range and multiplies alphas up the parent chain.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace zolt::engine::canvas {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

// Computed afresh on each call, with disabled groups skipped: two nested groups at 0.5 give 0.25.
float CanvasGroup::Alpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled())
            a *= g->alpha();
    return a;
}

}  // namespace zolt::engine::canvas
