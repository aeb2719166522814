/*
 * Works out how many pixels one canvas unit takes, falling back to 1 so that callers can divide by
 * the result.
 */
#include "engine/canvas/CanvasScaler.h"

#include <cmath>

namespace zolt::engine::canvas {

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Written as a negation so that NaN is rejected along with zero and negative sizes.
        if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && width > 0 && height > 0))
            return 1;
        const float logWidth = std::log2(width / referenceResolution.x);
        const float logHeight = std::log2(height / referenceResolution.y);
        const float match = Clamp01(matchWidthOrHeight);
        // For 1600 by 600 against 800 by 600 the logarithms are 1 and 0; a match of 0.5 gives 2 to
        // the 0.5, about 1.41.
        factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    return factor > 0 && std::isfinite(factor) ? factor : 1.0f;
}

}  // namespace zolt::engine::canvas
