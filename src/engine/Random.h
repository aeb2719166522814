// `Random`: the engine's source of random draws for game code (which clip an animation plays,
// which path a boat takes). One process-wide generator (a 32-bit Mersenne Twister, whose sequence
// the C++ standard fixes), seeded from the system's entropy on first use; `InitState` reseeds it,
// so a test that seeds it sees the same draws on every machine. Safe from any thread (a short
// lock); game code draws on the main thread.
#pragma once

#include <cstdint>

namespace zolt::engine {

class Random {
public:
    static void InitState(std::uint32_t seed);

    // An integer from `min` to `maxExclusive` - 1, each equally likely; `min` when the range is
    // empty.
    static int Range(int min, int maxExclusive);
    // A float from `min` to `max`, both ends included (either order).
    static float Range(float min, float max);
    // A float from 0 to 1, both included.
    static float value();
};

}  // namespace zolt::engine
