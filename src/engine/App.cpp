#include "engine/App.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectWatch.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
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
    component->slot_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(component);
}

void App::UnregisterComponent(Component* component) {
    const std::uint32_t slot = component->slot_;
    if (slot < components_.size() && components_[slot] == component) {
        components_[slot] = nullptr;
        ++holes_;
    }
}

void App::Enlist(StepList& list, Component* component) {
    if (component->listed_ & list.bit) return;
    component->listed_ |= list.bit;
    list.woken.push_back(component->slot_);
}

void App::WakeComponent(Component* c) {
    if (c->slot_ >= components_.size() || components_[c->slot_] != c || !c->onEnabled_) return;
    if (!c->started_) {
        Enlist(starts_, c);
        return;
    }
    if (!c->updateIdle_) Enlist(updates_, c);
    if (!c->lateUpdateIdle_) Enlist(lateUpdates_, c);
}

void App::QueueDestroy(Object* object) {
    destroyQueue_.emplace_back(object);
}

void* App::FindObjectOfType(detail::ComponentCast cast) const {
    for (Component* c : components_) {
        if (!c || c->destroying_ || !c->gameObject().activeInHierarchy()) continue;
        if (void* found = cast(c)) return found;
    }
    return nullptr;
}

void App::SendApplicationPause(bool paused) {
    std::vector<Ref<Component>> snapshot(components_.begin(), components_.end());
    for (const auto& ref : snapshot)
        if (Component* c = ref.get(); c && c->onEnabled_) c->OnApplicationPause(paused);
}

void App::SendApplicationQuit() {
    std::vector<Ref<Component>> snapshot(components_.begin(), components_.end());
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
    RunComponents(starts_, Component::Step::Start);
    RunComponents(updates_, Component::Step::Update);
    RunSystems(&FrameSystem::AfterUpdate);
    routines_->RunFramePhase();
    invokes_->RunDue();
    RunComponents(lateUpdates_, Component::Step::LateUpdate);
    routines_->RunEndOfFramePhase();
    ProcessDestroys();
    routines_->Compact();
    invokes_->Compact();
    CompactComponents();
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

void App::RunComponents(StepList& list, Component::Step step) {
    // Whether the pass would run the step of `c` now.
    const auto due = [step](const Component& c) {
        if (!c.onEnabled_) return false;
        if (step == Component::Step::Start) return !c.started_;
        return c.started_ && !(step == Component::Step::Update ? c.updateIdle_ : c.lateUpdateIdle_);
    };
    // As one walk over every component in creation order would run them: a component woken for
    // a place still ahead runs in this pass, one woken for a place already passed (or made during
    // the pass) waits for the next frame.
    const auto limit = static_cast<std::uint32_t>(components_.size());
    std::vector<std::uint32_t>& woken = list.woken;
    if (!std::is_sorted(woken.begin(), woken.end())) std::sort(woken.begin(), woken.end());
    std::vector<std::uint32_t> order;
    order.reserve(list.due.size() + woken.size());
    std::merge(list.due.begin(), list.due.end(), woken.begin(), woken.end(),
               std::back_inserter(order));
    woken.clear();  // from here on, what the pass wakes: a min-heap
    const auto later = std::greater<std::uint32_t>();
    std::size_t heaped = 0;
    std::vector<std::uint32_t> waiting;
    list.due.clear();
    std::size_t next = 0;
    // The components of a long list lie apart on the heap: the pass loads those it visits next
    // while it runs the steps of this one (a short list stays in the cache from frame to frame).
    constexpr std::size_t kAhead = 8;
    const std::size_t ahead = order.size() > 256 ? kAhead : 0;
    for (std::size_t i = 0; i < order.size() && i < ahead; ++i)
        if (const Component* soon = components_[order[i]])
            detail::Prefetch(soon, detail::kComponentReach);
    bool visited = false;
    std::uint32_t at = 0;
    for (;;) {
        for (; heaped < woken.size(); ++heaped)
            std::push_heap(woken.begin(), woken.begin() + heaped + 1, later);
        while (!woken.empty() && visited && woken.front() <= at) {
            std::pop_heap(woken.begin(), woken.end(), later);
            waiting.push_back(woken.back());
            woken.pop_back();
            heaped = woken.size();
        }
        const bool fromOrder = next < order.size();
        const bool fromWoken = !woken.empty() && woken.front() < limit;
        if (!fromOrder && !fromWoken) break;
        if (fromOrder && (!fromWoken || order[next] < woken.front())) {
            if (ahead && next + ahead < order.size())
                if (const Component* soon = components_[order[next + ahead]])
                    detail::Prefetch(soon, detail::kComponentReach);
            at = order[next++];
        } else {
            std::pop_heap(woken.begin(), woken.end(), later);
            at = woken.back();
            woken.pop_back();
            heaped = woken.size();
        }
        visited = true;
        Component* c = components_[at];
        if (!c) continue;
        if (!due(*c)) {
            c->listed_ &= static_cast<std::uint8_t>(~list.bit);
            continue;
        }
        if (step == Component::Step::Start) {
            c->started_ = true;
            c->listed_ &= static_cast<std::uint8_t>(~list.bit);
            // A base Update or LateUpdate would only go idle at its first call: idle at once.
            if (!c->Overrides(Component::Step::Update)) c->updateIdle_ = true;
            if (!c->Overrides(Component::Step::LateUpdate)) c->lateUpdateIdle_ = true;
            WakeComponent(c);
            if (c->Overrides(step)) c->Call(step);
            continue;
        }
        c->Call(step);
        // Gone idle (the first call of a step it does not override): off the list at once.
        if (!components_[at]) continue;
        if (due(*c))
            list.due.push_back(at);
        else
            c->listed_ &= static_cast<std::uint8_t>(~list.bit);
    }
    // What could not run in this pass stays listed for the next.
    if (waiting.empty()) return;
    std::sort(waiting.begin(), waiting.end());
    const auto middle = static_cast<std::ptrdiff_t>(list.due.size());
    list.due.insert(list.due.end(), waiting.begin(), waiting.end());
    std::inplace_merge(list.due.begin(), list.due.begin() + middle, list.due.end());
}

void App::CompactComponents() {
    // A few holes cost little to pass over; closing them moves every component after them.
    if (holes_ == 0 || holes_ * 16 < components_.size()) return;
    constexpr std::uint32_t gone = UINT32_MAX;
    std::vector<std::uint32_t> moved(components_.size(), gone);
    std::uint32_t out = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c) continue;
        moved[i] = out;
        if (out != i) {
            c->slot_ = out;
            components_[out] = c;
        }
        ++out;
    }
    components_.resize(out);
    holes_ = 0;
    for (StepList* list : {&starts_, &updates_, &lateUpdates_})
        for (auto* slots : {&list->due, &list->woken}) {
            std::size_t kept = 0;
            for (std::uint32_t slot : *slots)
                if (moved[slot] != gone) (*slots)[kept++] = moved[slot];
            slots->resize(kept);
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
