/*
 * Keeps three settings in one struct under one mutex. Setters check their argument before taking
 * the lock, so a refused value never touches the struct; getters return a copy.
 */
#include "engine/QualitySettings.h"

#include "engine/Log.h"

#include <mutex>

namespace zolt::engine {

namespace {

struct State {
    // The index of "Ultra", the last of the six names; a shorter list would need a lower number
    // here.
    int level = 5;
    int textureLimit = 0;
    int frameRate = -1;
};

std::mutex mutex;
State state;

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    // Built on the first call and constant afterwards, so callers may hold the reference and read
    // it without the mutex.
    static const std::vector<std::string> levels = {"Very Low", "Low",       "Medium",
                                                    "High",     "Very High", "Ultra"};
    return levels;
}

int QualitySettings::GetQualityLevel() {
    std::lock_guard lock(mutex);
    return state.level;
}

bool QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= int(names().size())) {
        Log::Warning("Quality level {} is not one of the {} levels; kept the current one", index,
                     names().size());
        return false;
    }
    std::lock_guard lock(mutex);
    state.level = index;
    return true;
}

int QualitySettings::masterTextureLimit() {
    std::lock_guard lock(mutex);
    return state.textureLimit;
}

bool QualitySettings::SetMasterTextureLimit(int limit) {
    if (limit < 0 || limit > kMaxTextureLimit) {
        Log::Warning("Texture limit {} is outside 0 to {}; kept the current one", limit,
                     kMaxTextureLimit);
        return false;
    }
    std::lock_guard lock(mutex);
    state.textureLimit = limit;
    return true;
}

int QualitySettings::targetFrameRate() {
    std::lock_guard lock(mutex);
    return state.frameRate;
}

bool QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    // -1 passes as the special value and 1 or more as a rate, with no upper bound.
    if (framesPerSecond == 0 || framesPerSecond < -1) {
        Log::Warning("Target frame rate {} is not a rate; kept the current one", framesPerSecond);
        return false;
    }
    std::lock_guard lock(mutex);
    state.frameRate = framesPerSecond;
    return true;
}

void QualitySettings::Reset() {
    std::lock_guard lock(mutex);
    // The starting values live only in State's member initialisers.
    state = State{};
}

}  // namespace zolt::engine
