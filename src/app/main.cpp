// zolt-client. Until the session exists it runs the frame loop headless for a few seconds on a
// small demo scene (a component's steps, a routine that waits, a repeating invoke, an
// asynchronous scene load) and prints what it did.
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

using namespace zolt::engine;

struct Tally {
    int updates = 0;
    int ticks = 0;
    int routineSteps = 0;
};

class Demo final : public Component {
public:
    explicit Demo(Tally& tally) : tally_(tally) {}

protected:
    void Awake() override { Log::Info("Demo: awake"); }
    void Start() override {
        Log::Info("Demo: start at frame {}", App::Current().clock().frameCount());
        StartRoutine(Countdown());
        InvokeRepeating(
            "Tick", [this] { Tick(); }, 0.5, 1.0);
    }
    void Update() override { ++tally_.updates; }
    void OnDestroy() override { Log::Info("Demo: destroyed"); }

private:
    Routine Countdown() {
        for (int i = 3; i > 0; --i) {
            Log::Info("Demo routine: {} at {:.2f} s", i, App::Current().clock().time());
            ++tally_.routineSteps;
            co_await Seconds(0.75);
        }
        const auto frame = App::Current().clock().frameCount();
        co_await Until([frame] { return App::Current().clock().frameCount() >= frame + 5; });
        ++tally_.routineSteps;
        Log::Info("Demo routine: done at frame {}", App::Current().clock().frameCount());
    }

    void Tick() {
        ++tally_.ticks;
        Log::Info("Demo invoke: tick {} at {:.2f} s", tally_.ticks, App::Current().clock().time());
    }

    Tally& tally_;
};

}  // namespace

int main() {
    constexpr double kSeconds = 3.0;
    constexpr double kFps = 30.0;
    Tally tally;
    bool loaded = false;
    {
        App app(ClockMode::Real);
        app.SetFrameDelta(1.0 / kFps);
        SceneManager::Register("Demo", [&tally] {
            GameObject& root = GameObject::Create("Demo");
            root.AddComponent<Demo>(tally);
        });
        SceneManager::AddSceneLoaded([&loaded](const std::string& name) {
            loaded = true;
            Log::Info("Scene '{}' loaded", name);
        });
        auto op = SceneManager::LoadSceneAsync("Demo");
        app.RunFor(kSeconds);
        fmt::print("zolt-client: ran {} frames in {:.2f} s of engine time ({:.0f} fps target)\n",
                   app.clock().frameCount(), app.clock().time(), kFps);
        fmt::print("  scene: {} ({}), progress {:.1f}\n", SceneManager::GetActiveSceneName(),
                   loaded ? "loaded" : "not loaded", op ? op->progress() : 0.0f);
        fmt::print("  updates: {}, routine steps: {}, invoke ticks: {}\n", tally.updates,
                   tally.routineSteps, tally.ticks);
    }
    std::fflush(stdout);
    return 0;
}
