// `QualitySettings`: the rendering settings the game asks the engine for. The headless engine
// renders nothing, so these are kept as a renderer would read them: the quality level (an index
// into `names()`, the platform's levels from lowest to highest), the global texture resolution
// limit (0 full size, 1 half, 2 a quarter, ...) and the frame rate the loop is asked to run at.
// Process-wide; safe from any thread (one mutex). A value outside its range is refused with one
// log line and the setting stays as it was.
#pragma once

#include <string>
#include <vector>

namespace zolt::engine {

class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
    static const std::vector<std::string>& names();
    // The highest level at start.
    static int GetQualityLevel();
    static bool SetQualityLevel(int index);

    // 0 at start; at most kMaxTextureLimit.
    static int masterTextureLimit();
    static bool SetMasterTextureLimit(int limit);
    static constexpr int kMaxTextureLimit = 14;  // a 16384 picture down to 1 pixel

    // -1 at start: the platform's own pace.
    static int targetFrameRate();
    // -1 or any rate from 1.
    static bool SetTargetFrameRate(int framesPerSecond);

    // Back to the values at start (tests).
    static void Reset();
};

}  // namespace zolt::engine
