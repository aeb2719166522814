#include "engine/App.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/WebRequest.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace zolt::engine {

namespace {
// Posts from other threads take this lock, so an App can't go away under a post.
std::mutex currentMutex;
std::atomic<App*> current{nullptr};
}  // namespace

App::App(ClockMode mode, int poolThreads) : mainThread_(std::this_thread::get_id()) {
    if (mode == ClockMode::Manual) {
        auto manual = std::make_unique<ManualClock>();
        manual_ = manual.get();
        clock_ = std::move(manual);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    if (current.load()) {
        Log::Error("A second App was made while one is running");
        std::abort();
    }
    pool_ = std::make_unique<ThreadPool>(poolThreads);
    routines_ = std::make_unique<RoutineScheduler>(*clock_);
    invokes_ = std::make_unique<InvokeScheduler>(*clock_);
    scenes_ = std::make_unique<SceneSystem>();
    std::lock_guard lock(currentMutex);
    current.store(this);
}

App::~App() {
    WebRequest::AbortAll();  // running downloads would hold up the pool's shutdown
    pool_->Shutdown();
    if (teardown_ == Teardown::RunSteps) {
        scenes_->DestroyAll();
        ProcessDestroys();
    }
    scenes_.reset();  // frees anything still left, without steps
    systems_.clear();
    routines_.reset();
    invokes_.reset();
    components_.clear();
    destroyQueue_.clear();
    {
        std::lock_guard lock(currentMutex);
        current.store(nullptr);
    }
    inbox_.Discard();
}

App& App::Current() {
    App* app = current.load(std::memory_order_acquire);
    if (!app) {
        Log::Error("The engine was used while no App is running");
        std::abort();
    }
    return *app;
}

App* App::TryCurrent() {
    return current.load(std::memory_order_acquire);
}

bool App::PostToMain(std::function<void()> work) {
    {
        std::lock_guard lock(currentMutex);
        if (App* app = current.load()) {
            app->inbox_.Post(std::move(work));
            return true;
        }
    }
    Log::Warning("Work for the main thread dropped: no App is running");
    return false;
}

bool App::PostToPool(std::function<void()> work) {
    {
        std::lock_guard lock(currentMutex);
        if (App* app = current.load())
            if (app->pool_->Post(std::move(work))) return true;
    }
    Log::Warning("Work for the thread pool dropped: no App is running");
    return false;
}

bool PostTo(Scheduler where, std::function<void()> work) {
    return where == Scheduler::MainThread ? App::PostToMain(std::move(work))
                                          : App::PostToPool(std::move(work));
}

void App::Step() {
    if (!IsMainThread()) {
        Log::Error("App::Step called off the main thread; ignored");
        return;
    }
    if (inFrame_) {
        Log::Error("App::Step called from inside a frame; ignored");
        return;
    }
    if (manual_) manual_->Advance(frameDelta_);
    Frame();
}

void App::Step(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void App::RunFor(double seconds) {
    if (!(seconds > 0)) return;
    if (manual_) {
        // The small slack keeps a whole number of frames from rounding up to one more.
        const auto frames = static_cast<long long>(std::ceil(seconds / frameDelta_ - 1e-9));
        for (long long i = 0; i < frames && !quitRequested_; ++i) Step();
        return;
    }
    using std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<steady_clock::duration>(
        std::chrono::duration<double>(frameDelta_));
    const auto end = steady_clock::now() + std::chrono::duration_cast<steady_clock::duration>(
                                               std::chrono::duration<double>(seconds));
    auto next = steady_clock::now();
    while (!quitRequested_ && steady_clock::now() < end) {
        Step();
        next += period;
        const auto now = steady_clock::now();
        if (next < now) next = now;  // a slow frame: don't race to catch up
        std::this_thread::sleep_until(next);
    }
}

void App::SetFrameDelta(double seconds) {
    if (seconds > 0) frameDelta_ = seconds;
}

void App::RegisterComponent(Component* component) {
    components_.emplace_back(component);
}

void App::QueueDestroy(Object* object) {
    destroyQueue_.emplace_back(object);
}

void* App::FindObjectOfType(detail::ComponentCast cast) const {
    for (const auto& ref : components_) {
        Component* c = ref.get();
        if (!c || c->destroying_ || !c->gameObject().activeInHierarchy()) continue;
        if (void* found = cast(c)) return found;
    }
    return nullptr;
}

void App::SendApplicationPause(bool paused) {
    std::vector<Ref<Component>> snapshot = components_;
    for (const auto& ref : snapshot)
        if (Component* c = ref.get(); c && c->onEnabled_) c->OnApplicationPause(paused);
}

void App::SendApplicationQuit() {
    std::vector<Ref<Component>> snapshot = components_;
    for (const auto& ref : snapshot)
        if (Component* c = ref.get(); c && c->onEnabled_) c->OnApplicationQuit();
}

void* detail::FindObjectOfType(ComponentCast cast) {
    return App::Current().FindObjectOfType(cast);
}

void App::Frame() {
    inFrame_ = true;
    clock_->BeginFrame();
    inbox_.Drain();
    scenes_->Advance();
    RunSystems(&FrameSystem::BeforeUpdate);
    RunComponents(Component::Step::Start);
    RunComponents(Component::Step::Update);
    RunSystems(&FrameSystem::AfterUpdate);
    routines_->RunFramePhase();
    invokes_->RunDue();
    RunComponents(Component::Step::LateUpdate);
    routines_->RunEndOfFramePhase();
    ProcessDestroys();
    routines_->Compact();
    invokes_->Compact();
    std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
    RunSystems(&FrameSystem::EndOfFrame);
    inFrame_ = false;
}

FrameSystem* App::FindSystem(const std::type_info& type) const {
    for (const auto& [key, system] : systems_)
        if (key == std::type_index(type)) return system.get();
    return nullptr;
}

void App::RunSystems(void (FrameSystem::*hook)()) {
    // A system made during a hook joins from the next hook on; the vector may grow meanwhile.
    const std::size_t n = systems_.size();
    for (std::size_t i = 0; i < n; ++i) (systems_[i].second.get()->*hook)();
}

void App::RunComponents(Component::Step step) {
    // Components added during the pass wait for the next frame.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i].get();
        if (!c || !c->onEnabled_) continue;
        if (step == Component::Step::Start) {
            if (c->started_) continue;
            c->started_ = true;
            c->Call(step);
        } else if (c->started_) {
            if (step == Component::Step::Update ? c->updateIdle_ : c->lateUpdateIdle_) continue;
            c->Call(step);
        }
    }
}

void App::ProcessDestroys() {
    // A destroy may queue more; those still go this frame, within reason.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch)
            if (Object* object = ref.get()) object->DestroyNow();
    }
}

}  // namespace zolt::engine
