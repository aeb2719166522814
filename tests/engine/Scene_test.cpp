/*
 * Checks how scenes registered as builder functions are loaded, directly and asynchronously. The
 * load call just files a request; a following Step(), one frame of the app, destroys the old
 * scene's objects, runs the builder, wakes the new components, reports the load and then starts
 * them. Components that append their callbacks to a shared event list turn that order into text
 * that can be compared. The asynchronous tests watch progress climb frame by frame and stop short
 * of the end until activation is allowed.
 */
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {

using Events = std::vector<std::string>;

// Writes the object's name and the callback's name to a list it does not own, so one list collects
// the order across several objects.
class Named : public Component {
public:
    explicit Named(Events* events) : events_(events) {}

protected:
    void Awake() override { events_->push_back(name() + ".Awake"); }
    void OnEnable() override { events_->push_back(name() + ".OnEnable"); }
    void Start() override { events_->push_back(name() + ".Start"); }
    void OnDestroy() override { events_->push_back(name() + ".OnDestroy"); }

    Events* events_;
};

// A type of its own, so that a search for Manager cannot match the Reader that is searching.
class Manager final : public Named {
public:
    using Named::Named;
};

// Looks the manager up from its own Awake, before the manager's Awake has run.
class Reader final : public Named {
public:
    using Named::Named;
    // Stays null if the lookup in Awake finds nothing, which the test would then see as a
    // mismatch.
    Manager* found = nullptr;

protected:
    // Named::Awake() runs first so that "Reader.Awake" is still recorded; the lookup itself adds
    // no event.
    void Awake() override {
        Named::Awake();
        found = Component::FindObjectOfType<Manager>();
    }
};

}  // namespace

TEST_F(EngineTest, LoadingASceneReplacesTheOldOneAtTheNextFrameAndKeepsWhatSurvivesLoads) {
    Events e;
    SceneManager::Register("Start", [&e] {
        auto& keeper = GameObject::Create("Keeper");
        keeper.AddComponent<Named>(&e);
        Object::DontDestroyOnLoad(&keeper.AddChild("Inner"));  // keeps the whole root
        GameObject::Create("Splash").AddComponent<Named>(&e);
    });
    SceneManager::Register("Main", [&e] { GameObject::Create("Hub").AddComponent<Named>(&e); });
    SceneManager::AddSceneLoaded([&e](const std::string& name) { e.push_back("loaded " + name); });
    Ref<GameObject> loose(MakeObject("Loose"));  // made before any load: in the first scene

    EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
    ASSERT_TRUE(SceneManager::LoadScene("Start"));
    EXPECT_TRUE(e.empty()) << "a load never runs inside its caller";
    Step();
    // A Ref turns false once its object is destroyed. The unnamed first scene is therefore emptied
    // like a registered one.
    EXPECT_FALSE(loose);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Start");
    // The exchange empties the list as it is compared, so the next check sees just what the second
    // load adds. Awake and OnEnable come in pairs, object by object in creation order, while Start
    // waits until the loaded callback has run.
    EXPECT_EQ(std::exchange(e, {}),
              (Events{"Keeper.Awake", "Keeper.OnEnable", "Splash.Awake", "Splash.OnEnable",
                      "loaded Start", "Keeper.Start", "Splash.Start"}));

    SceneManager::LoadScene("Main");
    Step();
    // There is no Keeper.OnDestroy and no second Keeper.Awake: the kept root passes through the
    // load untouched.
    EXPECT_EQ(std::exchange(e, {}), (Events{"Splash.OnDestroy", "Hub.Awake", "Hub.OnEnable",
                                            "loaded Main", "Hub.Start"}));
    // Keeper is alive but no longer counted among the active scene's roots, which leaves Hub
    // alone.
    auto roots = SceneManager::GetActiveScene().rootObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Hub");
    EXPECT_NE(Component::FindObjectOfType<Named>(), nullptr);
    EXPECT_EQ(Component::FindObjectOfType<Named>()->name(), "Keeper") << "kept objects stay found";
}

TEST_F(EngineTest, DuringASceneBuildAwakeWaitsSoALookupFindsAComponentNotYetAwake) {
    Events e;
    Reader* reader = nullptr;
    Manager* manager = nullptr;
    SceneManager::Register("Start", [&] {
        reader = GameObject::Create("Reader").AddComponent<Reader>(&e);
        manager = GameObject::Create("Manager").AddComponent<Manager>(&e);
        // Both AddComponent calls have returned and still no callback has run, so the Manager
        // already exists when Reader's Awake searches for it.
        EXPECT_TRUE(e.empty());
    });
    SceneManager::LoadScene("Start");
    Step();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->found, manager);
    EXPECT_EQ(e[0], "Reader.Awake");
    // Index 1 holds Reader.OnEnable, which makes Manager.Awake the third event, after the lookup
    // that found it.
    EXPECT_EQ(e[2], "Manager.Awake");
}

TEST_F(EngineTest, AnAsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    Events e;
    SceneManager::Register("Main", [&e] { GameObject::Create("Hub").AddComponent<Named>(&e); });
    auto op = SceneManager::LoadSceneAsync("Main");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<int> percents;
    for (int i = 0; i < 12; ++i) {
        Step();
        // Rounded rather than cut off, because a float such as 0.3 times 100 may land just below
        // the whole number.
        percents.push_back(static_cast<int>(std::lround(op->progress() * 100)));
    }
    // Nine frames add 10 percent each, and the last three of the twelve stay at 90.
    EXPECT_EQ(percents, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 90, 90, 90}));
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "");

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Main");
    // One frame is enough for the held load to build the scene, wake it and start it.
    EXPECT_EQ(e, (Events{"Hub.Awake", "Hub.OnEnable", "Hub.Start"}));
}

namespace {
// The start scene's way of loading: a routine starts the load, holds it until the gate allows,
// and reads the progress every frame.
Routine LoadWhenAllowed(const bool* canLoad, std::vector<float>* seen, std::int64_t* doneAt) {
    co_await Seconds(0.5);
    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = *canLoad;
    while (!op->isDone()) {
        // Read through the pointer in each pass, because the test changes the flag while the
        // routine is suspended.
        if (*canLoad) op->allowSceneActivation = true;
        seen->push_back(op->progress());
        co_await NextFrame();
    }
    *doneAt = App::Current().clock().frameCount();
}

class Loader final : public Component {};
}  // namespace

TEST_F(EngineTest, ALoadThatWaitsAtNinetyPercentActivatesAsSoonAsItIsAllowed) {
    SceneManager::Register("Main", [] { GameObject::Create("Hub"); });
    auto& keeper = MakeObject("StartSceneManager");
    // The routine runs on this object's component. Without this call, loading Main would destroy
    // the object and end the routine before it could write doneAt.
    Object::DontDestroyOnLoad(&keeper);
    auto* loader = keeper.AddComponent<Loader>();
    bool canLoad = false;
    std::vector<float> seen;
    std::int64_t doneAt = -1;
    loader->StartRoutine(LoadWhenAllowed(&canLoad, &seen, &doneAt));
    RunFor(2.0);
    EXPECT_EQ(doneAt, -1);
    EXPECT_EQ(seen.back(), 0.9f) << "exactly, so that a \"0.9 or more\" test sees it";
    const auto allowedAt = app.clock().frameCount();
    canLoad = true;  // the gate answered
    Step(3);
    // If allowedAt is 40, the routine sets the flag in frame 41, and in frame 42 the load
    // activates and the routine sees isDone(). Step(3) runs one frame more than that needs.
    EXPECT_EQ(doneAt, allowedAt + 2);  // allowed in the next routine step, active the frame after
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Main");
}

TEST_F(EngineTest, AnUnknownSceneIsRefusedWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Each of the two refused calls logs one line. The Step() after them shows that no request was
    // left pending.
    EXPECT_EQ(log.Count("Scene 'Nowhere' couldn't be loaded"), 2u);
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "");
}
