/*
 * Moves a component through its lifecycle and passes its routines and invokes to the App.
 * SetEnabled and BeginDestroy end in Reconcile, which compares the flags with the object's active
 * state and runs Awake, OnEnable or OnDisable as due, through Call. FinishDestroy must follow
 * BeginDestroy, because the destructor skips its own clean-up once destroying_ is set. A step can
 * free the component it runs on, so code that goes on after a step first tests whether the
 * component is still there.
 */
#include "engine/Component.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectWatch.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

namespace zolt::engine {

namespace {
const char* StepName(int step) {
    static const char* const names[] = {"Awake",      "OnEnable",  "Start",    "Update",
                                        "LateUpdate", "OnDisable", "OnDestroy"};
    return names[step];
}

// Equals the number of Component::Step values. The name list above and the member pointers in
// Overrides follow the enum's order, as both are indexed by its number.
constexpr int kSteps = 7;

// Where each step sits in the virtual tables and the base body found there by a class that
// replaces none; not readable where the ABI is not known (every step then counts as replaced).
struct StepEntries {
    std::size_t index[kSteps]{};
    const void* base[kSteps]{};
    bool readable = false;
};

// An object of a polymorphic class starts with a pointer to its class's virtual table.
const void* TableEntry(const void* object, std::size_t index) {
    return (*static_cast<const void* const* const*>(object))[index];
}
}  // namespace

// Compares the class's table entry for the step with that of a class which replaces nothing; a
// different address means replaced. The reference entries are worked out once, on the first call.
bool Component::Overrides(Step step) const {
    static const StepEntries entries = [] {
        StepEntries e;
#if defined(__GXX_ABI_VERSION)
        // Under the Itanium C++ ABI (GCC, Clang) a pointer to a virtual member function holds
        // one plus the byte offset of the function's entry in the virtual table.
        struct MemberPointer {
            std::uintptr_t ptr;
            std::ptrdiff_t adjust;
        };
        using Pointer = void (Component::*)();
        static_assert(sizeof(Pointer) == sizeof(MemberPointer));
        const Pointer steps[kSteps] = {
            &Component::Awake,      &Component::OnEnable,  &Component::Start,    &Component::Update,
            &Component::LateUpdate, &Component::OnDisable, &Component::OnDestroy};
        struct Plain final : Component {};
        // Leaving the lambda runs Component::~Component on this object, so that destructor must
        // cope with a component that has no game object.
        Plain plain;
        e.readable = true;
        for (int i = 0; i < kSteps; ++i) {
            MemberPointer m;
            std::memcpy(&m, &steps[i], sizeof m);
            // The low bit marks a virtual function. If it is clear, or the pointer carries an
            // adjustment, the layout is not the one assumed and every step counts as replaced.
            if ((m.ptr & 1) == 0 || m.adjust != 0) e.readable = false;
            // With 8-byte pointers, a ptr of 17 is byte offset 16, so entry 2.
            e.index[i] = (m.ptr - 1) / sizeof(void*);
            e.base[i] = TableEntry(static_cast<const Component*>(&plain), e.index[i]);
        }
#endif
        return e;
    }();
    const auto i = static_cast<std::size_t>(step);
    return !entries.readable || TableEntry(this, entries.index[i]) != entries.base[i];
}

Component::~Component() {
    App* app = App::TryCurrent();
    if (!app) return;
    app->UnregisterComponent(this);
    // A component freed without its teardown (its object went at shutdown, or was made below an
    // object already being destroyed) must still leave no routine or invoke behind.
    if (destroying_) return;
    app->routines().StopAll(this);
    app->invokes().Cancel(this);
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetUpdateIdle(bool idle) {
    if (updateIdle_ == idle) return;
    updateIdle_ = idle;
    if (!idle)
        if (App* app = App::TryCurrent()) app->WakeComponent(this);
}

// The flag is stored before Reconcile reads it. OnEnable or OnDisable may run before this returns
// and may free the component, so touch no member after Reconcile.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->MarkContentChanged();
    Reconcile();
}

void Component::Call(Step step) {
    // Taken before the step, because name() reads a member and the step may have freed the
    // component by the time its exception is logged.
    const detail::Watch self(this);
    try {
        switch (step) {
            case Step::Awake:
                Awake();
                break;
            case Step::OnEnable:
                OnEnable();
                break;
            case Step::Start:
                Start();
                break;
            case Step::Update:
                Update();
                break;
            case Step::LateUpdate:
                LateUpdate();
                break;
            case Step::OnDisable:
                OnDisable();
                break;
            case Step::OnDestroy:
                OnDestroy();
                break;
        }
    } catch (const std::exception& e) {
        Log::Error("[Exception] in {} of '{}': {}", StepName(static_cast<int>(step)),
                   self.alive() ? name() : std::string("a destroyed object"), e.what());
    } catch (...) {
        Log::Error("[Exception] in {} of '{}': unknown error", StepName(static_cast<int>(step)),
                   self.alive() ? name() : std::string("a destroyed object"));
    }
}

void Component::Reconcile() {
    const detail::Watch self(this);
    const bool deferred = App::Current().activationDeferred();
    if (!awake_ && !destroying_ && !deferred && gameObject_->activeInHierarchy_) {
        // Set first, so that a SetEnabled inside Awake, which comes back here, does not run Awake
        // twice.
        awake_ = true;
        if (Overrides(Step::Awake)) {
            Call(Step::Awake);
            if (!self.alive()) return;
        }
    }
    // Worked out after Awake, which may have changed the state: if Awake calls SetEnabled(false),
    // want is false and OnEnable does not run.
    const bool want = awake_ && enabled_ && !destroying_ && gameObject_->activeInHierarchy_;
    // The flag flips before the call, so a step that changes the state again nests cleanly.
    if (want && !onEnabled_ && !deferred) {
        onEnabled_ = true;
        App::Current().WakeComponent(this);
        if (Overrides(Step::OnEnable)) Call(Step::OnEnable);
    } else if (!want && onEnabled_) {
        onEnabled_ = false;
        if (Overrides(Step::OnDisable)) Call(Step::OnDisable);
    }
    if (!self.alive()) return;
    if (destroying_ || !gameObject_->activeInHierarchy_) App::Current().routines().StopAll(this);
}

void Component::BeginDestroy() {
    // With this set, Reconcile finds want false, so it runs a due OnDisable and stops the
    // routines; StartRoutine and Invoke refuse new work from here on.
    destroying_ = true;
    gameObject_->MarkContentChanged();
    Reconcile();
}

void Component::FinishDestroy() {
    Ref<Component> self(this);
    if (awake_ && Overrides(Step::OnDestroy)) Call(Step::OnDestroy);
    if (!self) return;
    App::Current().routines().StopAll(this);
    App::Current().invokes().Cancel(this);
}

// The first test also ends a nested call, when OnDisable or OnDestroy asks for destruction again.
// RemoveComponent comes last, as the object owns the component.
void Component::DestroyNow() {
    if (destroying_) return;
    Ref<Component> self(this);
    BeginDestroy();
    if (!self) return;
    FinishDestroy();
    if (!self) return;
    gameObject_->RemoveComponent(this);
}

// An empty routine gives an empty handle without a log line. enabled_ is not tested, so a disabled
// component on an active object can start one.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (destroying_ || !gameObject_->activeInHierarchy_) {
        Log::Error("A routine couldn't be started because the game object '{}' is inactive",
                   name());
        return {};
    }
    return App::Current().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    App::Current().routines().Stop(this, handle);
}

void Component::StopAllRoutines() {
    App::Current().routines().StopAll(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return App::Current().routines().IsRunning(handle);
}

void Component::Invoke(std::string name, std::function<void()> call, double delay) {
    if (destroying_) return;
    // Interval 0 stands for a single call; InvokeRepeating refuses it, which keeps the two kinds
    // apart.
    App::Current().invokes().Add(this, std::move(name), std::move(call), delay, 0);
}

void Component::InvokeRepeating(std::string name, std::function<void()> call, double delay,
                                double interval) {
    if (destroying_) return;
    // The negated comparison refuses NaN as well.
    if (!(interval > 0)) {
        Log::Error("InvokeRepeating '{}' of '{}': the repeat interval must be above 0", name,
                   this->name());
        return;
    }
    App::Current().invokes().Add(this, std::move(name), std::move(call), delay, interval);
}

void Component::CancelInvoke() {
    App::Current().invokes().Cancel(this);
}

void Component::CancelInvoke(std::string_view name) {
    App::Current().invokes().Cancel(this, name);
}

bool Component::IsInvoking() const {
    return App::Current().invokes().IsInvoking(this);
}

bool Component::IsInvoking(std::string_view name) const {
    return App::Current().invokes().IsInvoking(this, name);
}

}  // namespace zolt::engine
