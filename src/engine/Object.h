// The base of everything that lives in a scene (game objects and their components), and `Ref<T>`,
// the weak handle that reads as null once its object is destroyed. Objects are owned by the scene
// tree (a scene owns its root objects, an object its children and components); code elsewhere
// keeps a `Ref` when the object may die before it is used again (callbacks, routines, tasks
// from the inbox). Main thread only: neither objects nor refs may be touched from other threads.
// Each object holds a slot in one table of generations; a ref keeps the slot and the generation
// it saw, and the slot's generation moves on when the object goes. A ref is a plain copy and
// costs one table read to check.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zolt::engine {

class GameObject;
class Object;

namespace detail {
// The table: pages of generations made as the slots are first handed out and kept for the
// process's life, so a slot's generation can always be read. Slot 0 is never handed out. A slot
// goes from one thread's objects to another's, so its word is read and written as an atomic
// (plain loads and stores: only the object's own thread moves it on).
inline constexpr std::uint32_t kLivesPerPage = 1u << 16;
extern std::atomic<std::uint32_t>* livesPages[1u << 16];
inline std::atomic<std::uint32_t>& GenerationWord(std::uint32_t slot) {
    return livesPages[slot / kLivesPerPage][slot % kLivesPerPage];
}
inline std::uint32_t GenerationOf(std::uint32_t slot) {
    return GenerationWord(slot).load(std::memory_order_relaxed);
}
std::uint32_t TakeLife();
// Moves the slot's generation on (its refs read null from then on) and hands it back.
void EndLife(std::uint32_t slot);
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

    std::uint32_t life_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) {
            life_ = static_cast<const Object*>(object)->life_;
            generation_ = detail::GenerationOf(life_);
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : ptr_(other.ptr_), life_(other.life_), generation_(other.generation_) {}

    // The object, or null once it has been destroyed.
    T* get() const {
        return ptr_ && detail::GenerationOf(life_) == generation_ ? ptr_ : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    void reset() { *this = Ref(); }

    // Same object (two refs to destroyed objects compare by the object they once named).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.life_ && generation_ == other.generation_;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <typename U>
    friend class Ref;

    T* ptr_ = nullptr;
    std::uint32_t life_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace zolt::engine
