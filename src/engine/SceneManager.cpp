/*
 * Switches between scenes that are built by registered functions. The static calls only record
 * requests in the current App's SceneSystem, and Advance carries them out: first the pending load,
 * then one step of the oldest asynchronous load. Both end in Activate, which destroys the old
 * scene's objects, runs the builder, wakes the objects and then calls the scene-loaded callbacks.
 */
#include "engine/SceneManager.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>
#include <exception>

namespace zolt::engine {

namespace {
SceneSystem& Scenes() {
    return App::Current().scenes();
}

// Every object of `scene`, parents before children, as refs (the walk may change the tree).
void CollectObjects(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectObjects(*object.GetChild(i), out);
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    Scenes().builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Scenes().builders_.find(name) != Scenes().builders_.end();
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '{}' couldn't be loaded: no scene of that name is registered", name);
        return false;
    }
    // There is one slot, so the last request wins: "A" then "B" before the next Advance loads only
    // "B".
    Scenes().pendingLoad_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '{}' couldn't be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(std::string(name));
    // The queue shares ownership, so a caller that drops the returned pointer does not cancel the
    // load.
    Scenes().asyncLoads_.push_back(op);
    return op;
}

const std::string& SceneManager::GetActiveSceneName() {
    return Scenes().active().name();
}

Scene& SceneManager::GetActiveScene() {
    return Scenes().active();
}

std::uint64_t SceneManager::AddSceneLoaded(LoadedCallback callback) {
    SceneSystem& s = Scenes();
    const std::uint64_t id = ++s.nextCallbackId_;
    s.loaded_.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoaded(std::uint64_t id) {
    std::erase_if(Scenes().loaded_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::SetLoadFrames(int frames) {
    // Advance reads this at each step, so it also affects a load under way: one at 5 frames when
    // the count drops to 3 is loaded at its next step.
    Scenes().loadFrames_ = frames;
}

// Both scenes exist from the start, so active() and SceneForNewObjects have one to return before
// any load.
SceneSystem::SceneSystem()
    : active_(std::make_unique<Scene>("")), keep_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneSystem::~SceneSystem() = default;

Scene& SceneSystem::SceneForNewObjects() {
    return building_ ? *building_ : *active_;
}

void SceneSystem::Keep(GameObject& object) {
    // The whole tree moves with its root, so keeping a child keeps its parents and siblings too. A
    // root that is already kept is left alone, which makes repeated calls harmless.
    GameObject& root = object.root();
    if (root.scene_ == keep_.get() || root.destroying_) return;
    std::unique_ptr<GameObject> owned = root.Detach();
    if (!owned) return;
    owned->scene_ = keep_.get();
    keep_->roots_.push_back(std::move(owned));
}

void SceneSystem::Advance() {
    if (pendingLoad_) {
        // The slot is emptied before Activate, so a LoadScene made by the builder or a callback
        // stays pending for the next Advance instead of being wiped.
        const std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        Activate(name);
    }
    if (asyncLoads_.empty()) return;
    // This copy keeps the operation, and the name passed to Activate, alive after pop_front.
    std::shared_ptr<AsyncOperation> op = asyncLoads_.front();
    if (!op->loaded_) {
        // With 9 frames, the first step gives 0.9 * 1 / 9 = 0.1, the eighth 0.8, and the ninth
        // marks it loaded. If activation is allowed, the scene activates in that same ninth call.
        const int frames = std::max(1, loadFrames_);
        op->framesLoaded_ = std::min(op->framesLoaded_ + 1, frames);
        op->loaded_ = op->framesLoaded_ >= frames;
        // Exactly 0.9 once loaded: the float product lands just below it, which a waiting
        // loader's "0.9 or more" would miss.
        op->progress_ = op->loaded_ ? 0.9f
                                    : 0.9f * static_cast<float>(op->framesLoaded_) /
                                          static_cast<float>(frames);
    }
    // While activation is withheld, the operation stays at the front and holds up every
    // asynchronous load behind it.
    if (op->loaded_ && op->allowSceneActivation) {
        asyncLoads_.pop_front();
        Activate(op->sceneName_);
        // Set after Activate, so the builder and the scene-loaded callbacks still see 0.9 and
        // isDone false.
        op->progress_ = 1;
        op->done_ = true;
    }
}

void SceneSystem::Activate(const std::string& name) {
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        Log::Error("Scene '{}' couldn't be loaded: no scene of that name is registered", name);
        return;
    }
    const SceneManager::Builder build = found->second;  // a builder may re-register itself

    // The old scene goes first; objects kept across loads stay.
    for (GameObject* root : active_->rootObjects()) {
        Ref<GameObject> ref(root);
        if (ref) Object::DestroyImmediate(ref.get());
    }
    std::unique_ptr<Scene> old = std::exchange(active_, std::make_unique<Scene>(name));
    // Stragglers are not destroyed but join the new scene, ahead of the roots its builder makes.
    while (!old->roots_.empty()) {  // made by an OnDestroy while the old scene went
        std::unique_ptr<GameObject> straggler = old->roots_.Take(0);
        straggler->scene_ = active_.get();
        active_->roots_.push_back(std::move(straggler));
    }
    old.reset();

    building_ = active_.get();
    try {
        if (build) build();
    } catch (const std::exception& e) {
        Log::Error("[Exception] while building scene '{}': {}", name, e.what());
    } catch (...) {
        Log::Error("[Exception] while building scene '{}': unknown error", name);
    }
    // Reached after a failed build too, or Awake and OnEnable would be held back for good. Objects
    // made before the exception stay, and the load goes on with them.
    building_ = nullptr;

    // Now every object built (and any kept one the builder touched) gets its Awake / OnEnable.
    std::vector<Ref<GameObject>> objects;
    // The list is complete before the first Awake runs; an object that an earlier Awake destroys
    // is then skipped through its empty ref.
    for (Scene* scene : {keep_.get(), active_.get()})
        for (GameObject* root : scene->rootObjects()) CollectObjects(*root, objects);
    for (auto& object : objects)
        if (object) object->ReconcileComponents();

    // Callbacks may add or remove callbacks, which would upset a walk over loaded_ itself. One
    // removed during this walk is still called this time; one added waits for the next load.
    const auto callbacks = loaded_;
    for (const auto& [id, callback] : callbacks) {
        try {
            if (callback) callback(name);
        } catch (const std::exception& e) {
            Log::Error("[Exception] in a scene-loaded callback: {}", e.what());
        } catch (...) {
            Log::Error("[Exception] in a scene-loaded callback: unknown error");
        }
    }
}

void SceneSystem::DestroyAll() {
    pendingLoad_.reset();
    asyncLoads_.clear();
    // A few rounds, for objects that an OnDestroy makes; what is still left is freed silently.
    for (int round = 0; round < 4; ++round) {
        bool any = false;
        for (Scene* scene : {active_.get(), keep_.get()})
            for (GameObject* root : scene->rootObjects()) {
                Ref<GameObject> ref(root);
                if (ref) {
                    any = true;
                    Object::DestroyImmediate(ref.get());
                }
            }
        // A round that finds nothing ends the loop early; the cap of four stops an OnDestroy that
        // makes a new object every time from keeping shutdown going forever.
        if (!any) break;
    }
}

}  // namespace zolt::engine
