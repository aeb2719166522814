// `Memory`: the engine's collector, as game code asks for it. Resources are shared records that
// go as soon as nothing holds them, so a full collection has no objects left to find; what it
// does is let the resource cache forget entries whose asset is gone, and count itself, so code
// that must collect only when the last user lets go can be checked. `GetTotalMemory` is the bytes
// the live resources hold (`Texture2D::LiveBytes`). Safe from any thread.
#pragma once

#include <cstdint>

namespace zolt::engine {

class Memory {
public:
    static void Collect();
    // Collections run since the process started.
    static std::uint64_t CollectionCount();
    // With `forceFullCollection`, a Collect runs first.
    static std::uint64_t GetTotalMemory(bool forceFullCollection);
};

}  // namespace zolt::engine
