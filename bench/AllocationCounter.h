// Counts heap allocations for a benchmark program: replaces the global operator new and delete
// (so include it in exactly one file of the program, its *_bench.cpp) and gives the number of
// allocations made so far. The replacements are not inlined, so the compiler never pairs a visible
// malloc with a visible delete.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace zolt::bench {

inline std::atomic<std::uint64_t> g_allocations{0};

inline std::uint64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace zolt::bench

[[gnu::noinline]] void* operator new(std::size_t size) {
    zolt::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    zolt::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
    return operator new(size, t);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
