// `ZOLT::Singleton<T>`: the base of a manager placed in the start scene that lives for the whole
// run (`class PomeloManager : public ZOLT::Singleton<PomeloManager>`). Each T has its own
// registration:
// - The first copy registers itself in its creation step (`Awake`) and its object is kept across
//   scene loads; so is a copy that a read of `Instance()` registered before its own Awake ran.
//   Any later copy (the start scene loaded again) has its whole object destroyed at the end of the
//   frame; the registered copy is never disturbed.
// - `Instance()` gives the registered copy; with none, it registers the first active T in the
//   loaded scenes (its Awake may not have run yet); with none there either, it logs the error
//   "An instance of <T> is needed in the scene, but there is none." at every read and gives null,
//   which the caller must test.
// - There is no destruction step: once the registered copy is destroyed the registration counts as
//   empty, and the next read searches again.
// A subclass that overrides Awake calls `ZOLT::Singleton<T>::Awake()` first, then its own set-up;
// on a duplicate (`!IsRegistered()`) it should skip that set-up, as the copy is about to go.
//
// Threads: registration, searching and destruction happen on the main thread. Other threads may
// read `Instance()` without a lock (the reply and push code does): off the main thread it gives
// the registered copy or null (with the error), never searching. Such readers rely on the
// manager being registered already and outliving them, which holds from the start scene onward.
// Cost: a read is one atomic load; a search is linear in the scenes' components.
#pragma once

#include "data/SingletonSupport.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <atomic>

namespace ZOLT {

template <typename T>
class Singleton : public zolt::engine::Component {
public:
    static T* Instance() {
        if (T* found = TryInstance()) return found;
        zolt::detail::LogMissingInstance(zolt::detail::TypeName<T>());
        return nullptr;
    }
    // `Instance` for callers for which a missing instance is a normal case: no log line.
    static T* TryInstance() {
        if (Singleton* registered = instance.load(std::memory_order_acquire))
            return static_cast<T*>(registered);
        if (zolt::detail::CanSearchScenes()) {
            if (T* found = zolt::engine::Component::FindObjectOfType<T>()) {
                instance.store(found, std::memory_order_release);
                return found;
            }
        }
        return nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() override {
        // The registration of a destroyed copy counts as empty.
        Singleton* self = this;
        instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    }

    void Awake() override {
        Singleton* registered = instance.load(std::memory_order_acquire);
        if (!registered) {
            instance.store(this, std::memory_order_release);
            zolt::engine::Object::DontDestroyOnLoad(&gameObject());
        } else if (registered == this) {
            zolt::engine::Object::DontDestroyOnLoad(&gameObject());
        } else {
            zolt::engine::Object::Destroy(&gameObject());
        }
    }

    // Whether this copy is the registered one (a duplicate is on its way out).
    bool IsRegistered() const { return instance.load(std::memory_order_acquire) == this; }

private:
    static inline std::atomic<Singleton*> instance{nullptr};
};

}  // namespace ZOLT
