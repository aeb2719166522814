/*
 * Collecting sweeps the resource cache first and counts afterwards. The counter is relaxed because
 * it is only a tally and orders no other memory between threads.
 */
#include "engine/Memory.h"

#include "engine/Resources.h"
#include "engine/Texture2D.h"

#include <atomic>

namespace zolt::engine {

namespace {
std::atomic<std::uint64_t> collections{0};
}

void Memory::Collect() {
    Resources::UnloadUnusedAssets();
    collections.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Memory::CollectionCount() {
    return collections.load(std::memory_order_relaxed);
}

std::uint64_t Memory::GetTotalMemory(bool forceFullCollection) {
    if (forceFullCollection) Collect();
    return Texture2D::LiveBytes();
}

}  // namespace zolt::engine
