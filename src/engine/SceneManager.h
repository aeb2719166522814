// Scenes are built in code: each is registered by name with a builder that creates its objects.
// `SceneManager` is the static front game code calls; its state (`SceneSystem`) belongs to the
// current App. Main thread only. One scene is active at a time; loading another destroys every
// object of the active scene except those kept with `Object::DontDestroyOnLoad`, then runs the
// builder. While the builder runs, Awake and OnEnable wait; after it, they run for every object in
// tree order (so a lookup made in an Awake can find a component whose own Awake has not run yet);
// then the scene-loaded callbacks run; Start comes before the first Update as always.
// Loads happen in the frame loop, right after the inbox drain, never inside the caller:
// - `LoadScene`: at the next frame.
// - `LoadSceneAsync`: the load takes a few frames (`SetLoadFrames`, 9 by default) during which
//   `progress` climbs to 0.9; then, once `allowSceneActivation` is true, the scene activates in
//   that frame's load step and `progress` becomes 1 and `isDone` true. Until then it holds at 0.9.
//   Several asynchronous loads run one after another in request order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine {

class GameObject;
class Scene;
class SceneSystem;

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // 0 to 0.9 while loading, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

    // May the scene activate as soon as it is loaded? Read by the frame loop each frame.
    bool allowSceneActivation = true;

private:
    friend class SceneSystem;
    std::string sceneName_;
    int framesLoaded_ = 0;
    bool loaded_ = false;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedCallback = std::function<void(const std::string& sceneName)>;

    // Registers (or replaces) the builder of a scene.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // False, with a logged error, for a name never registered.
    static bool LoadScene(std::string_view name);
    // Null, with a logged error, for a name never registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // "" until the first load.
    static const std::string& GetActiveSceneName();
    static Scene& GetActiveScene();
    // Called after each load, once the new scene's objects are awake.
    static std::uint64_t AddSceneLoaded(LoadedCallback callback);
    static void RemoveSceneLoaded(std::uint64_t id);
    // Frames an asynchronous load takes to reach 0.9 (0 or less: one frame).
    static void SetLoadFrames(int frames);
};

// The per-App state behind SceneManager; only the App and the object tree use it directly.
class SceneSystem {
public:
    SceneSystem();
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    Scene& active() { return *active_; }
    Scene& dontDestroyOnLoad() { return *keep_; }
    Scene& SceneForNewObjects();
    // While a builder runs, Awake and OnEnable wait.
    bool building() const { return building_ != nullptr; }

    // Moves the object's root into the scene kept across loads.
    void Keep(GameObject& object);
    // The frame's load step.
    void Advance();
    // Destroys every object (with callbacks) at shutdown.
    void DestroyAll();

private:
    friend class SceneManager;

    void Activate(const std::string& name);

    std::map<std::string, SceneManager::Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> keep_;
    Scene* building_ = nullptr;
    std::optional<std::string> pendingLoad_;
    std::deque<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int loadFrames_ = 9;
    std::vector<std::pair<std::uint64_t, SceneManager::LoadedCallback>> loaded_;
    std::uint64_t nextCallbackId_ = 0;
};

}  // namespace zolt::engine
