// `Singleton<T>`: the base of a manager that belongs to one scene
// (`class MapController : public Singleton<MapController>`). Each T has its own registration:
// - The first copy registers itself in its creation step (`Awake`); any other copy has its object
//   destroyed at once, within that Awake (`AddComponent` then gives null). Nothing is kept across
//   scene loads (a subclass that wants that marks itself).
// - The destruction step (`OnDestroy`) clears the registration, whichever copy of T is destroyed,
//   a duplicate included; the next read of `Instance()` searches again and finds the survivor.
// - `Instance()` gives the registered copy; with none, it registers the first active T in the
//   loaded scenes (its Awake may not have run yet); with none there either it gives null, without
//   a log. After the scene is unloaded it is null until a new copy exists.
// A subclass that overrides Awake or OnDestroy calls the base's step first. On a duplicate the
// object is gone (freed) when the base's Awake returns, so an override holds a `Ref` to itself
// across the call and returns at once when it reads null:
//     void Awake() override {
//         engine::Ref<MapController> self(this);
//         Singleton::Awake();
//         if (!self) return;  // a duplicate
//         ...own set-up...
//     }
//
// Threads: registration, searching and destruction happen on the main thread; other threads may
// read `Instance()` (one atomic load, never a search) while the manager lives.
#pragma once

#include "data/SingletonSupport.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <atomic>

namespace zolt {

template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (Singleton* registered = instance.load(std::memory_order_acquire))
            return static_cast<T*>(registered);
        if (!detail::CanSearchScenes()) return nullptr;
        T* found = engine::Component::FindObjectOfType<T>();
        if (found) instance.store(found, std::memory_order_release);
        return found;
    }

    void Awake() override {
        Singleton* registered = instance.load(std::memory_order_acquire);
        if (!registered)
            instance.store(this, std::memory_order_release);
        else if (registered != this)
            engine::Object::DestroyImmediate(&gameObject());  // `this` is gone after this line
    }

    void OnDestroy() override { instance.store(nullptr, std::memory_order_release); }

protected:
    Singleton() = default;
    ~Singleton() override {
        // A copy freed without its OnDestroy (never awake, or a silent teardown) leaves no
        // registration behind.
        Singleton* self = this;
        instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    }

private:
    static inline std::atomic<Singleton*> instance{nullptr};
};

}  // namespace zolt
