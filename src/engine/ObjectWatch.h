// Plain checks on objects for the walks that run over every object (activations, the frame's
// steps), where a `Ref` per object would cost a shared count each. Main thread only.
#pragma once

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

}  // namespace detail
}  // namespace zolt::engine
