// `Delegate<Args...>`: a callback with an identity, so that a subscription can be removed by
// naming the same callback again, as the change events need. Copies are cheap (one shared
// allocation) and compare equal to their original. Three forms:
// - a function: `Delegate<int>(&OnCount)`; equal to every delegate of the same function;
// - an object and its member function: `Delegate<int>(this, &Window::OnCount)`; equal to every
//   delegate of the same object and member (the object is not owned: it must outlive the
//   subscription, as a window that unsubscribes when hidden does). A scene object (an
//   `engine::Object`) is held by a weak handle: once it is freed, even without its disable step
//   (a scene torn down silently), the delegate calls nothing;
// - any callable: `Delegate<int>::From(lambda)`; a new identity, shared only by its copies, so
//   keep the delegate to remove it later.
// An empty delegate (default-made) equals only another empty one. Calling one is as cheap as a
// `std::function` call. Immutable once made, so any number of threads may copy and compare it
// (one of a scene object is made and called on the main thread, as scene objects are).
#pragma once

#include "engine/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace zolt {

template <typename... Args>
class Delegate {
public:
    using Function = void (*)(Args...);

    Delegate() = default;

    Delegate(Function function)
        : call_(function ? std::make_shared<const Call>(function) : nullptr),
          kind_(function ? &typeid(Function) : nullptr) {
        if (function) Keep(function);
    }

    template <typename O, typename C, typename M>
    Delegate(O* owner, M C::*method) {
        static_assert(std::is_member_function_pointer_v<M C::*>, "a member function");
        static_assert(std::is_base_of_v<C, O>, "a member function of the owner's class");
        if (!owner || !method) return;
        C* target = owner;
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            call_ = std::make_shared<const Call>(
                [alive = engine::Ref<O>(owner), method](Args... args) {
                    if (C* live = alive.get()) (live->*method)(std::forward<Args>(args)...);
                });
        } else {
            call_ = std::make_shared<const Call>(
                [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
        }
        target_ = target;
        kind_ = &typeid(M C::*);
        Keep(method);
    }

    template <typename F>
    static Delegate From(F&& callable) {
        static_assert(std::is_invocable_v<std::decay_t<F>&, Args...>, "callable with the payload");
        Delegate made;
        made.call_ = std::make_shared<const Call>(std::forward<F>(callable));
        made.target_ = made.call_.get();
        made.kind_ = &typeid(Delegate);
        return made;
    }

    explicit operator bool() const { return call_ != nullptr; }
    void operator()(Args... args) const {
        if (call_) (*call_)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (!a.kind_ || !b.kind_) return a.kind_ == b.kind_;
        return a.target_ == b.target_ && *a.kind_ == *b.kind_ && a.method_ == b.method_;
    }

private:
    using Call = std::function<void(Args...)>;
    // Room for any member function pointer (two words in the Itanium ABI).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename P>
    void Keep(P pointer) {
        static_assert(sizeof(P) <= sizeof(MethodBytes));
        std::memcpy(method_.data(), &pointer, sizeof(P));
    }

    std::shared_ptr<const Call> call_;
    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;
    MethodBytes method_{};
};

}  // namespace zolt
