// The base of everything that lives in a scene (game objects and their components), and `Ref<T>`,
// the weak handle that reads as null once its object is destroyed. Objects are owned by the scene
// tree (a scene owns its root objects, an object its children and components); code elsewhere
// keeps a `Ref` when the object may die before it is used again (callbacks, routines, tasks
// from the inbox). Main thread only: neither objects nor refs may be touched from other threads.
// A ref costs one shared control block per object and a pointer compare to read.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace zolt::engine {

class GameObject;
class Object;

namespace detail {
struct Life {
    Object* object = nullptr;  // null once the object is destroyed
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Destroys an object or a component at the end of the current frame (the next frame's end when
    // called between frames). Null and already destroyed objects are ignored.
    static void Destroy(Object* object);
    // Destroys it now, with its OnDisable and OnDestroy calls. Prefer `Destroy` from frame code.
    static void DestroyImmediate(Object* object);
    // Keeps the object's root (and so the whole tree) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Queued by Destroy and still alive until the end of the frame (layouts leave such objects
    // out, so a list rebuilt in the frame of its rows' removal has no gaps).
    bool IsPendingDestroy() const { return pendingDestroy_; }

protected:
    Object();

    bool pendingDestroy_ = false;  // queued by Destroy

private:
    template <typename T>
    friend class Ref;
    friend class App;

    // Destroys this object now (its OnDisable / OnDestroy included).
    virtual void DestroyNow() = 0;

    std::shared_ptr<detail::Life> life_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    // The object, or null once it has been destroyed.
    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // Same object (two refs to destroyed objects compare by the object they once named).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.life_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace zolt::engine
