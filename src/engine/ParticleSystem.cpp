/*
 * Play rewinds the clock and Update advances it by the frame's scaled time until a cycle ends,
 * which either wraps or stops the effect.
 */
#include "engine/ParticleSystem.h"

#include "engine/App.h"
#include "engine/GameObject.h"

#include <cmath>

namespace zolt::engine {

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>())
        gameObject().AddComponent<ParticleSystemRenderer>();
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += static_cast<float>(App::Current().clock().deltaTime());
    if (time_ < duration) return;
    // Wrapping keeps the overshoot: at duration 2, a time of 4.5 becomes 0.5. A zero duration
    // stops instead, since fmod by 0 is NaN.
    if (loop && duration > 0) {
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

}  // namespace zolt::engine
