// The scene-singleton bases on the engine's scenes: which copy is registered, which copies are
// destroyed and when, what survives a scene load, and what a read with no copy gives.
#include "data/Singleton.h"
#include "data/ZOLT/Singleton.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::singleton_test {

using engine::Component;
using engine::GameObject;
using engine::LogCapture;
using engine::Object;
using engine::Ref;
using engine::SceneManager;

// A start-scene manager that counts the set-up it runs on the copy that stays.
class StartManager : public ZOLT::Singleton<StartManager> {
public:
    // Static, so the count outlives the copies that raised it; the fixture sets it back to zero.
    static inline int setUps = 0;

protected:
    // The base step must come first because it decides which copy is registered. A duplicate is
    // still alive when it returns, since its destruction waits for the end of the frame, so
    // IsRegistered can be asked here and keeps the duplicate from setting up.
    void Awake() override {
        ZOLT::Singleton<StartManager>::Awake();
        if (!IsRegistered()) return;
        ++setUps;
    }
};

class OtherStartManager : public ZOLT::Singleton<OtherStartManager> {};

// A scene manager that counts its set-up the same way; its duplicates are freed within Awake.
class SceneManagerOfMap : public Singleton<SceneManagerOfMap> {
public:
    static inline int setUps = 0;
    // The base step may free this very object, so a Ref taken beforehand is what tells whether it
    // still exists. Once self is false, no member may be touched.
    void Awake() override {
        Ref<SceneManagerOfMap> self(this);
        Singleton::Awake();
        if (!self) return;  // a duplicate
        ++setUps;
    }
};

// A component whose creation step reads a manager that may not have run its own yet.
template <typename Manager>
class Reader : public Component {
public:
    static inline Manager* seen = nullptr;

protected:
    void Awake() override { seen = Manager::Instance(); }
};

// Collects copies by walking the active scene and the one kept across loads, inactive objects
// included. It avoids Instance, whose search could register a copy and so change what is being
// tested.
template <typename T>
std::vector<T*> AllCopies() {
    std::vector<T*> found;
    for (engine::Scene* scene :
         {&SceneManager::GetActiveScene(), &engine::App::Current().scenes().dontDestroyOnLoad()})
        for (GameObject* root : scene->rootObjects())
            for (T* copy : root->GetComponentsInChildren<T>(engine::Inactive::Include))
                found.push_back(copy);
    return found;
}

class SingletonTest : public test::EngineTest {
protected:
    // Statics keep their values from one test to the next, so counts and seen pointers are cleared
    // before each test.
    SingletonTest() {
        StartManager::setUps = 0;
        SceneManagerOfMap::setUps = 0;
        Reader<StartManager>::seen = nullptr;
        Reader<SceneManagerOfMap>::seen = nullptr;
    }

    // The full text includes the namespace and class name, so renaming either changes the expected
    // line.
    static constexpr const char* kMissingStart =
        "An instance of zolt::singleton_test::StartManager is needed in the scene, but there is "
        "none.";
};

TEST_F(SingletonTest, TheStartSceneLoadedAgainDestroysTheNewCopiesAtTheEndOfTheFrame) {
    SceneManager::Register("Start", [] {
        GameObject& managers = GameObject::Create("Managers");
        managers.AddComponent<StartManager>();
        // Sits on a child, so the test also covers a manager that is not on a root object.
        managers.AddChild("Network").AddComponent<OtherStartManager>();
    });
    SceneManager::Register("Main", [] { GameObject::Create("Hub"); });
    SceneManager::LoadScene("Start");
    Step();
    StartManager* first = StartManager::Instance();
    OtherStartManager* firstOther = OtherStartManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(firstOther, nullptr);
    EXPECT_EQ(&first->gameObject().scene(), &app.scenes().dontDestroyOnLoad());

    SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(StartManager::Instance(), first) << "it survives the load";

    std::size_t copiesAfterLoad = 0;
    // The callback runs after the new objects are created but before the frame ends, which is when
    // the kept copy and its duplicate both exist.
    const auto id = SceneManager::AddSceneLoaded(
        [&](const std::string&) { copiesAfterLoad = AllCopies<StartManager>().size(); });
    SceneManager::LoadScene("Start");
    Step();
    // The callback holds a reference to a local variable, so it must be removed before the test
    // returns.
    SceneManager::RemoveSceneLoaded(id);
    EXPECT_EQ(copiesAfterLoad, 2u) << "the new copy lives until the end of its frame";
    // Comparing with a one-element list checks both the number of copies and that the survivor is
    // the first one.
    EXPECT_EQ(AllCopies<StartManager>(), std::vector<StartManager*>{first});
    EXPECT_EQ(AllCopies<OtherStartManager>(), std::vector<OtherStartManager*>{firstOther});
    EXPECT_EQ(StartManager::Instance(), first);
    EXPECT_EQ(OtherStartManager::Instance(), firstOther);
    EXPECT_EQ(StartManager::setUps, 1) << "the duplicate skipped its set-up";
}

TEST_F(SingletonTest, AReadFromAnotherCreationStepRegistersTheCopyBeforeItsOwnAndItSurvives) {
    SceneManager::Register("Start", [] {
        // Launcher is created first, so the reader's Awake asks for the manager before the
        // manager's own Awake has run. That read registers the copy, and the later Awake must then
        // recognise itself and not take itself for a duplicate.
        GameObject::Create("Launcher").AddComponent<Reader<StartManager>>();
        GameObject::Create("Managers").AddComponent<StartManager>();
    });
    SceneManager::Register("Main", [] {});
    LogCapture log;
    SceneManager::LoadScene("Start");
    Step();
    StartManager* registered = Reader<StartManager>::seen;
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(StartManager::Instance(), registered);
    EXPECT_EQ(StartManager::setUps, 1) << "its own creation step kept it and set it up";
    EXPECT_FALSE(log.Contains("is needed in the scene"));

    SceneManager::LoadScene("Main");
    Step(2);
    EXPECT_EQ(StartManager::Instance(), registered);
    EXPECT_EQ(&registered->gameObject().scene(), &app.scenes().dontDestroyOnLoad());
}

TEST_F(SingletonTest, AStartManagerReadWithNoCopyLogsTheErrorAtEveryRead) {
    LogCapture log;
    // A failed search is not remembered: three reads give three error lines.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StartManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(kMissingStart), 3u);

    // A destroyed registered copy counts as none: the next read searches again.
    StartManager* made = MakeObject("Managers").AddComponent<StartManager>();
    ASSERT_EQ(StartManager::Instance(), made);
    // Destroy takes effect during the following Step, and the log is cleared afterwards so that
    // the count of 1 belongs to the next read alone.
    Object::Destroy(&made->gameObject());
    Step();
    log.Clear();
    EXPECT_EQ(StartManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(kMissingStart), 1u);

    StartManager* next = MakeObject("Managers").AddComponent<StartManager>();
    EXPECT_EQ(StartManager::Instance(), next);
    EXPECT_EQ(StartManager::setUps, 2);
}

TEST_F(SingletonTest, AnInactiveCopyIsNotFoundByTheSearch) {
    GameObject& holder = MakeObject("Managers");
    // Deactivated before the component is added, because on an active object Awake would run at
    // once and register the copy.
    holder.SetActive(false);
    holder.AddComponent<StartManager>();
    LogCapture log;
    EXPECT_EQ(StartManager::Instance(), nullptr);
    EXPECT_EQ(log.Count(kMissingStart), 1u);
    holder.SetActive(true);  // its Awake registers it
    EXPECT_NE(StartManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ASecondSceneManagerIsDestroyedWithinItsCreationStepAndTheFirstIsFoundAgain) {
    SceneManagerOfMap* first = MakeObject("Map").AddComponent<SceneManagerOfMap>();
    ASSERT_NE(first, nullptr);
    GameObject& other = MakeObject("Map (copy)");
    // Taken before AddComponent, since that call frees the object and leaves the reference other
    // dangling.
    Ref<GameObject> otherRef(other);
    EXPECT_EQ(other.AddComponent<SceneManagerOfMap>(), nullptr) << "destroyed within Awake";
    EXPECT_FALSE(otherRef) << "its whole object went at once";
    LogCapture log;
    EXPECT_EQ(SceneManagerOfMap::Instance(), first);
    EXPECT_TRUE(log.Lines().empty()) << "this base never logs a missing copy";
    EXPECT_EQ(SceneManagerOfMap::setUps, 1);
}

TEST_F(SingletonTest, ASceneManagerIsGoneWithItsSceneUntilANewCopyExists) {
    SceneManager::Register("Map",
                           [] { GameObject::Create("Map").AddComponent<SceneManagerOfMap>(); });
    SceneManager::Register("City", [] {});
    SceneManager::LoadScene("Map");
    Step();
    SceneManagerOfMap* onMap = SceneManagerOfMap::Instance();
    ASSERT_NE(onMap, nullptr);

    SceneManager::LoadScene("City");
    Step();
    LogCapture log;
    EXPECT_EQ(SceneManagerOfMap::Instance(), nullptr);
    EXPECT_EQ(SceneManagerOfMap::Instance(), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    SceneManager::LoadScene("Map");
    Step();
    // The old pointer onMap is dangling by now, so the new copy is judged by its scene and not by
    // its address.
    SceneManagerOfMap* again = SceneManagerOfMap::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->gameObject().scene(), &SceneManager::GetActiveScene())
        << "nothing is kept across loads";
}

TEST_F(SingletonTest, ASceneManagerReadBeforeItsCreationStepStaysRegistered) {
    SceneManager::Register("Map", [] {
        // The reader comes before both copies, so its read picks one while neither has run Awake.
        // That copy must be kept and set up and the other must go, which gives one set-up in all.
        GameObject::Create("Reader").AddComponent<Reader<SceneManagerOfMap>>();
        GameObject::Create("Map").AddComponent<SceneManagerOfMap>();
        GameObject::Create("Map (copy)").AddComponent<SceneManagerOfMap>();
    });
    SceneManager::LoadScene("Map");
    Step();
    SceneManagerOfMap* seen = Reader<SceneManagerOfMap>::seen;
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(SceneManagerOfMap::Instance(), seen);
    EXPECT_EQ(AllCopies<SceneManagerOfMap>(), std::vector<SceneManagerOfMap*>{seen})
        << "the later copy was destroyed, the one read first kept";
    EXPECT_EQ(SceneManagerOfMap::setUps, 1);
}

TEST_F(SingletonTest, ASceneManagerThatSkipsTheBaseCreationStepIsRegisteredByTheFirstRead) {
    class Fitter : public Singleton<Fitter> {
    public:
        // The empty override leaves out registration and the duplicate check, so both copies live
        // and Instance has to search; it gives the first one created.
        void Awake() override {}
    };
    Fitter* first = MakeObject("Fit").AddComponent<Fitter>();
    Fitter* second = MakeObject("Fit (copy)").AddComponent<Fitter>();
    ASSERT_NE(second, nullptr) << "no base step, so no duplicate check";
    EXPECT_EQ(Fitter::Instance(), first);
}

}  // namespace zolt::singleton_test
