// `App`: the frame loop and the owner of the engine's per-run state (clock, inbox, thread pool,
// routines, invokes, scenes and every object in them). Exactly one App exists at a time and is
// reachable as `App::Current()`; the thread that makes it is the main thread. One frame:
//   1. the clock advances (engine time, deltas, frame count);
//   2. the inbox is drained (work posted from other threads, in posting order);
//   3. the scene load step (see SceneManager);
//   4. Start of components enabled since the last frame, then Update of the live ones;
//   5. routines whose NextFrame / Seconds / SecondsRealtime / Until wait is over;
//   6. due invokes;
//   7. LateUpdate;
//   8. routines waiting for EndOfFrame, then objects queued by Destroy.
// Engine systems outside the core (input, tweens, audio) hook in as `FrameSystem`s: the input
// step runs between 3 and 4, the after-update step between 4 and 5, the end step after 8.
// Timers read the frame's time (`TimerUtcNow`, `TimerRealtime`), taken in step 1.
// Tests use a manual clock: `Step()` advances it by the frame delta (1/30 s unless set) and runs
// one frame, `RunFor(s)` runs as many frames as cover s seconds, at once. The client runs a real
// clock and `RunFor` paces frames in real time. Destroying the App stops the pool (work not yet
// started is dropped), destroys every object (with its OnDisable / OnDestroy unless the teardown
// is silent), and drops what is left in the inbox; posts after that are refused with a log line.
#pragma once

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Inbox.h"
#include "engine/InvokeScheduler.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/ThreadPool.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zolt::engine {

enum class ClockMode { Manual, Real };

// A per-run engine system outside the core: made on first use by `App::System<T>()`, owned by
// the App, called at fixed points of every frame (in the order the systems were made), and
// destroyed with the App after its objects. Main thread only.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeforeUpdate() {}  // after the scene load step, before Start and Update
    virtual void AfterUpdate() {}   // after Update, before routines
    virtual void EndOfFrame() {}    // last in the frame, after the destroys
};

// What destroying the App does to the objects still alive: destroy them as Destroy would (their
// OnDisable and OnDestroy run: the client's quit), or free them without running any step (tests,
// whose locals that components point at are gone by then).
enum class Teardown { RunSteps, Silent };

class App {
public:
    explicit App(ClockMode mode = ClockMode::Manual, int poolThreads = 2);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running App; aborts with a log line when there is none (a programming error).
    static App& Current();
    static App* TryCurrent();
    // Any thread. False (logged, work dropped) when no App runs.
    static bool PostToMain(std::function<void()> work);
    static bool PostToPool(std::function<void()> work);

    Clock& clock() { return *clock_; }
    const Clock& clock() const { return *clock_; }
    // Null with a real clock.
    ManualClock* manualClock() { return manual_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // The now that timers and countdowns read: on the main thread the clock's frame readings, so
    // everything built or read in one frame agrees; on any other thread, which runs no frames,
    // the live readings.
    Clock::UtcTime TimerUtcNow() const {
        return IsMainThread() ? clock_->frameUtcNow() : clock_->UtcNow();
    }
    double TimerRealtime() const {
        return IsMainThread() ? clock_->frameRealtime() : clock_->realtimeSinceStartup();
    }

    // One frame; with a manual clock, advanced by the frame delta first. Main thread, never from
    // inside a frame (logged and ignored).
    void Step();
    void Step(int frames);
    // Frames covering `seconds` (manual: at once; real: paced in real time). Ends early on Quit.
    void RunFor(double seconds);
    void SetFrameDelta(double seconds);
    double frameDelta() const { return frameDelta_; }
    void SetTeardown(Teardown teardown) { teardown_ = teardown; }
    // Ends RunFor; the application's quit.
    void Quit() { quitRequested_ = true; }
    // The platform's pause and resume, and its quit notice, to every enabled component of an
    // active object (main thread).
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool quitRequested() const { return quitRequested_; }

    Inbox& inbox() { return inbox_; }
    ThreadPool& pool() { return *pool_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    SceneSystem& scenes() { return *scenes_; }

    // The App's system of type T, made (default-constructed) on first use.
    template <typename T>
    T& System() {
        static_assert(std::is_base_of_v<FrameSystem, T>, "a system derives from FrameSystem");
        if (FrameSystem* found = FindSystem(typeid(T))) return static_cast<T&>(*found);
        auto made = std::make_unique<T>();
        T& system = *made;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return system;
    }

    // For the object tree. A component is listed from its Attach to its destructor; a component
    // that may have become due for a step (enabled, started, its Update busy again) is woken, so
    // the frame loop visits only the components that step.
    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void WakeComponent(Component* component);
    void QueueDestroy(Object* object);
    bool activationDeferred() const { return scenes_->building(); }
    // The first component in creation order on an object active in the hierarchy that `cast`
    // accepts.
    void* FindObjectOfType(detail::ComponentCast cast) const;

private:
    void Frame();
    // The components due for one step, by place in `components_` (ascending): those on `due`
    // since an earlier pass, and those woken since (`woken`, merged in at the next pass).
    struct StepList {
        std::uint8_t bit = 0;
        std::vector<std::uint32_t> due;
        std::vector<std::uint32_t> woken;
    };
    void RunComponents(StepList& list, Component::Step step);
    void Enlist(StepList& list, Component* component);
    // Closes the holes the destroyed components left (when enough have gathered).
    void CompactComponents();
    void ProcessDestroys();
    FrameSystem* FindSystem(const std::type_info& type) const;
    void RunSystems(void (FrameSystem::*hook)());

    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    std::thread::id mainThread_;
    double frameDelta_ = 1.0 / 30.0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    Teardown teardown_ = Teardown::RunSteps;

    Inbox inbox_;
    std::unique_ptr<ThreadPool> pool_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<SceneSystem> scenes_;
    // Creation order, the order of every step; a destroyed component leaves a null until the
    // end-of-frame compaction.
    std::vector<Component*> components_;
    std::size_t holes_ = 0;
    StepList starts_{1, {}, {}};
    StepList updates_{2, {}, {}};
    StepList lateUpdates_{4, {}, {}};
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::pair<std::type_index, std::unique_ptr<FrameSystem>>> systems_;
};

}  // namespace zolt::engine
