// `ParticleSystem`: a particle effect on its object, headless: it records what played (how often
// it was started, whether it is playing, for how long) and draws through the
// `ParticleSystemRenderer` on the same object, which it adds when it wakes without one. `Play`
// starts it from the beginning (again, when playing); it runs `duration` seconds of scaled time
// per cycle and stops at the end unless it loops; `Stop` ends it at once. Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Renderer.h"

namespace zolt::engine {

class ParticleSystemRenderer : public Renderer {};

class ParticleSystem : public Component {
public:
    float duration = 1;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // How many times it was started.
    int playCount() const { return playCount_; }

    // The renderer on its object (null before it woke, when none was added).
    ParticleSystemRenderer* renderer() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace zolt::engine
