// `Component`: behaviour attached to a `GameObject`, which owns it (`GameObject::AddComponent`).
// Main thread only. The frame loop calls its virtual steps in this order and by these rules:
// - Awake once, when the component is added to an object that is active in the hierarchy, or else
//   when the object first becomes active (during a scene build: after the build, see
//   SceneManager). Awake runs whether or not the component is enabled.
// - OnEnable each time it becomes enabled *and* its object active in the hierarchy (after Awake);
//   OnDisable each time that stops being true, and before OnDestroy.
// - Start once, in the first frame in which it is enabled and active, before its first Update.
// - Update each frame, then (after routines and invokes) LateUpdate, while enabled and active.
// - OnDestroy when it (or its object) is destroyed, only if Awake ran.
// An exception escaping a step is logged and the frame goes on. Routines belong to the component
// and stop when its object stops being active in the hierarchy or the component is destroyed
// (turning `enabled` off does not stop them); invokes stop only when cancelled or destroyed.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace zolt::engine {

class GameObject;

enum class Inactive { Exclude, Include };

namespace detail {
// Finds components of `self`'s object (and below it, for the InChildren forms) for which `cast`
// gives non-null; `cast` is dynamic_cast to the asked type, erased. Defined in GameObject.cpp.
using ComponentCast = void* (*)(Component*);
void* FindComponent(const GameObject& on, ComponentCast cast);
void* FindComponentInChildren(const GameObject& on, ComponentCast cast, Inactive inactive);
void FindComponentsInChildren(const GameObject& on, ComponentCast cast, Inactive inactive,
                              std::vector<void*>& out);
void* FindObjectOfType(ComponentCast cast);
template <typename T>
void* CastTo(Component* c);
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // The object's name.
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and its object active in the hierarchy: the steps run.
    bool isActiveAndEnabled() const { return onEnabled_; }
    // Destroy has begun (its object's or its own); lookups pass over it.
    bool isBeingDestroyed() const { return destroying_; }

    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(detail::FindComponent(gameObject(), &detail::CastTo<T>));
    }

    // The first component of type T (in creation order) on an object active in the hierarchy
    // of the loaded scenes; null when none. Linear in the number of components.
    template <typename T>
    static T* FindObjectOfType() {
        return static_cast<T*>(detail::FindObjectOfType(&detail::CastTo<T>));
    }

    // Routines. Starting one on an object that is not active in the hierarchy (or a component
    // being destroyed) logs an error and gives an empty handle, as the routine could never resume.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls `call` after `delay` seconds of engine time (and then every `interval` seconds).
    // `name` is the key for CancelInvoke / IsInvoking. A repeat interval <= 0 is refused (logged).
    void Invoke(std::string name, std::function<void()> call, double delay);
    void InvokeRepeating(std::string name, std::function<void()> call, double delay,
                         double interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update or LateUpdate costs nothing per frame after the
    // first: the base bodies mark the step idle, and the frame loop passes idle steps over.
    virtual void Update() { updateIdle_ = true; }
    virtual void LateUpdate() { lateUpdateIdle_ = true; }
    // For an Update that has nothing to do until something changes: idle, the frame loop skips it
    // until it is set busy again.
    void SetUpdateIdle(bool idle);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The application goes to the background (true) or comes back (false), and its quit; sent by
    // `App::SendApplicationPause` / `SendApplicationQuit` to every enabled component of an active
    // object, in creation order.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class App;
    friend void* detail::FindComponent(const GameObject&, detail::ComponentCast);
    friend void detail::FindComponentsInChildren(const GameObject&, detail::ComponentCast, Inactive,
                                                 std::vector<void*>&);

    enum class Step { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

    // Runs one step, logging an exception that escapes it.
    void Call(Step step);
    // Whether the component's class replaces the base body of a step. False only where that is
    // certain, so a step the class may have is never passed over; the base bodies of Awake,
    // OnEnable, Start and OnDisable do nothing, and those of Update and LateUpdate go idle.
    bool Overrides(Step step) const;
    // Brings Awake / OnEnable / OnDisable in line with the current state.
    void Reconcile();
    // Destruction in two halves, so that a tree gets every OnDisable before any OnDestroy.
    void BeginDestroy();   // OnDisable, routines stopped
    void FinishDestroy();  // OnDestroy, routines and invokes ended
    void DestroyNow() override;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool onEnabled_ = false;  // OnEnable ran without its OnDisable yet
    bool started_ = false;
    bool destroying_ = false;
    bool updateIdle_ = false;
    bool lateUpdateIdle_ = false;
    // The App's bookkeeping: the place in its creation-order list, and the step lists (one bit
    // each) the component is on.
    std::uint32_t slot_ = UINT32_MAX;
    std::uint8_t listed_ = 0;
};

namespace detail {

// Lookups cast every component they pass, and a failed dynamic_cast walks the class tree each
// time. Where T lies in a component depends only on the component's class, so each thread keeps,
// per T, a few classes with T's offset (or "not a T") and casts only a class it has not seen.
struct CastMemo {
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static constexpr std::size_t kSlots = 16;
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNotA;
};
template <typename T>
void* CastTo(Component* c) {
    static thread_local constinit CastMemo memo[CastMemo::kSlots]{};
    const std::type_info* type = &typeid(*c);
    CastMemo& slot = memo[(reinterpret_cast<std::uintptr_t>(type) >> 4) % CastMemo::kSlots];
    char* at = reinterpret_cast<char*>(c);
    if (slot.type == type) return slot.offset == CastMemo::kNotA ? nullptr : at + slot.offset;
    T* cast = dynamic_cast<T*>(c);
    slot = {type, cast ? reinterpret_cast<char*>(cast) - at : CastMemo::kNotA};
    return cast;
}

}  // namespace detail

}  // namespace zolt::engine
