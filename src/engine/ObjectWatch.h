// Plain checks on objects for the walks that run over every object (activations, the frame's
// steps), where even a `Ref` per object would cost a copy and a table read each. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zolt::engine {

class Object;

namespace detail {

// How many objects this thread has freed so far: plain pointers to objects stay good while it
// holds.
extern thread_local std::uint64_t objectsFreed;

// Whether one object outlives the code run in this scope (watches nest in stack order).
class Watch {
public:
    explicit Watch(const Object* object);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    bool alive() const { return alive_; }

private:
    friend class zolt::engine::Object;
    const Object* object_;
    bool alive_ = true;
    Watch* outer_;
};

// Starts loading the cache lines of `size` bytes at `at`, for a walk over objects spread over the
// heap that knows which it visits next: their loads overlap instead of waiting one by one. Only a
// hint: nothing is read, so an object freed meanwhile costs nothing.
inline void Prefetch(const void* at, std::size_t size) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~(kLine - 1);
    const auto last = reinterpret_cast<std::uintptr_t>(at) + size - 1;
    for (std::uintptr_t line = first; line <= last; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// What the steps read of a component: its flags and, for the widgets, the first fields of their
// own.
inline constexpr std::size_t kComponentReach = 192;

}  // namespace detail
}  // namespace zolt::engine
