/*
 * Checks the order in which objects and components get their steps, and how the tree behaves when
 * it is changed in the middle of them. Probes append "<object>.<step>" to an event list owned by
 * the test, Step runs whole frames, and Take empties the list, so an expectation covers just what
 * happened since the last Take. A frame runs the pending Starts, then the Updates, then the
 * LateUpdates, and last carries out the requested destroys. Awake, OnEnable and OnDisable come at
 * once, inside the call that causes them.
 */
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {

using Events = std::vector<std::string>;

// Records "<object>.<step>" for every step it gets; a hook may act inside a step.
class Probe : public Component {
public:
    explicit Probe(Events* events) : events_(events) {}
    // A hook runs after its step was recorded, so whatever the hook causes appears behind that
    // step in the list.
    std::function<void(Probe&)> onAwake, onUpdate, onDisable, onDestroy;

protected:
    void Awake() override {
        Add("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override {
        Add("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Add("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    // The name is that of the object, so two probes on one object write equal events and can be
    // told apart only by their position.
    void Add(const char* step) { events_->push_back(name() + "." + step); }
    Events* events_;
};

class Other final : public Component {};

// An Update that goes idle after each call until it is made busy again.
class Dozer final : public Probe {
public:
    using Probe::Probe;
    // Puts Update back into the passes; without this call it stays out after its first run.
    void Wake() { SetUpdateIdle(false); }

protected:
    void Update() override {
        Probe::Update();
        // Only Update goes idle; LateUpdate keeps coming every frame.
        SetUpdateIdle(true);
    }
};

// Components that replace only some steps: one whose Component part is not its first base, and
// one that replaces a step in an intermediate class and another in its own.
struct Tagged {
    // The virtual functions make this a real first base, so the Component part of LateOnly does
    // not lie at the start of the object. A step called through a wrongly adjusted pointer would
    // not reach the right tag().
    virtual ~Tagged() = default;
    virtual const char* tag() const { return "late"; }
};
class LateOnly final : public Tagged, public Component {
public:
    explicit LateOnly(Events* events) : events_(events) {}

protected:
    void LateUpdate() override { events_->push_back(std::string(tag()) + ".LateUpdate"); }
    void OnDisable() override { events_->push_back(std::string(tag()) + ".OnDisable"); }

private:
    Events* events_;
};
// Replaces OnEnable one class above StartBelow, which adds Start and OnDestroy. The engine has to
// notice replaced steps at both levels.
class EnableOnly : public Component {
public:
    explicit EnableOnly(Events* events) : events_(events) {}

protected:
    void OnEnable() override { events_->push_back("below.OnEnable"); }
    Events* events_;
};
class StartBelow final : public EnableOnly {
public:
    using EnableOnly::EnableOnly;

protected:
    void Start() override { events_->push_back("below.Start"); }
    void OnDestroy() override { events_->push_back("below.OnDestroy"); }
};

// Hands over the recorded events and leaves an empty list behind for the next expectation.
Events Take(Events& e) {
    return std::exchange(e, {});
}

}  // namespace

TEST_F(EngineTest, ComponentStepsFollowTheLifecycleOrder) {
    Events e;
    auto& object = MakeObject("A");
    Ref<Probe> probe(object.AddComponent<Probe>(&e));
    // AddComponent itself runs Awake and OnEnable on an active object; Start waits for the next
    // frame.
    EXPECT_EQ(Take(e), (Events{"A.Awake", "A.OnEnable"}));
    Step();
    EXPECT_EQ(Take(e), (Events{"A.Start", "A.Update", "A.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(e), (Events{"A.Update", "A.LateUpdate"}));

    probe->SetEnabled(false);
    EXPECT_EQ(Take(e), (Events{"A.OnDisable"}));
    Step();
    EXPECT_TRUE(Take(e).empty());
    probe->SetEnabled(true);
    object.SetActive(false);
    object.SetActive(true);
    // Enabling the component and activating the object both give OnEnable. Neither brings Start
    // back, as the next frame shows by going straight to Update.
    EXPECT_EQ(Take(e), (Events{"A.OnEnable", "A.OnDisable", "A.OnEnable"}));

    Ref<GameObject> ref(object);
    Object::Destroy(&object);
    EXPECT_TRUE(ref) << "Destroy waits for the end of the frame";
    Step();
    // The object still gets its full last frame. OnDisable and OnDestroy follow after LateUpdate,
    // and only then do the refs turn null.
    EXPECT_EQ(Take(e), (Events{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
}

TEST_F(EngineTest, AComponentGetsExactlyTheStepsItsClassesReplace) {
    Events e;
    auto& object = MakeObject("A");
    object.AddComponent<LateOnly>(&e);
    object.AddComponent<StartBelow>(&e);
    // Replaces no step at all, so it must leave no trace in any list below.
    object.AddComponent<Other>();
    EXPECT_EQ(Take(e), (Events{"below.OnEnable"}));
    Step(2);
    // Two frames give one Start but two LateUpdates, and no Update, because none of these classes
    // replaces it.
    EXPECT_EQ(Take(e), (Events{"below.Start", "late.LateUpdate", "late.LateUpdate"}));
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Take(e), (Events{"late.OnDisable", "below.OnEnable"}));
    Object::DestroyImmediate(&object);
    // The disabling step of one component comes before the destroying step of the other, although
    // each has only one of the two.
    EXPECT_EQ(Take(e), (Events{"late.OnDisable", "below.OnDestroy"}));
}

TEST_F(EngineTest, AwakeWaitsForTheFirstActivationAndStartForTheFirstEnabledFrame) {
    Events e;
    auto& parent = MakeObject("P");
    parent.SetActive(false);
    auto& child = parent.AddChild("C");
    child.AddComponent<Probe>(&e);
    auto* parentProbe = parent.AddComponent<Probe>(&e);
    // activeSelf is the object's own flag; activeInHierarchy also needs every parent to be active.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    Step();
    EXPECT_TRUE(Take(e).empty()) << "nothing runs on an inactive object";

    parentProbe->SetEnabled(false);  // awakes on activation, but is not enabled
    parent.SetActive(true);
    // Activation goes from the parent down, although the child's probe was added first. A disabled
    // component still awakes but gets no OnEnable.
    EXPECT_EQ(Take(e), (Events{"P.Awake", "C.Awake", "C.OnEnable"}));
    Step();
    EXPECT_EQ(Take(e), (Events{"C.Start", "C.Update", "C.LateUpdate"}));
    parentProbe->SetEnabled(true);
    EXPECT_EQ(Take(e), (Events{"P.OnEnable"}));
    Step();
    // Update and LateUpdate follow the order in which the components were added, the child's
    // first. Neither the tree nor the late enabling changes that.
    EXPECT_EQ(Take(e), (Events{"P.Start", "C.Update", "P.Update", "C.LateUpdate", "P.LateUpdate"}));
}

TEST_F(EngineTest, DestroyingATreeDisablesEverythingBeforeAnyOnDestroyAndSkipsTheNeverAwake) {
    Events e;
    auto& root = MakeObject("R");
    root.AddComponent<Probe>(&e);
    auto& kid = root.AddChild("K");
    kid.AddComponent<Probe>(&e);
    auto& sleeper = root.AddChild("S");
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>(&e);  // never awake: gets no OnDestroy
    Take(e);
    Ref<GameObject> k(kid);
    Object::DestroyImmediate(&root);
    // The whole tree is disabled from the top down before the first OnDestroy, so no component is
    // destroyed while another one is still enabled.
    EXPECT_EQ(Take(e), (Events{"R.OnDisable", "K.OnDisable", "R.OnDestroy", "K.OnDestroy"}));
    EXPECT_FALSE(k);
}

TEST_F(EngineTest, ADestroyedObjectIsUsableUntilTheEndOfTheFrameAndGoneAfter) {
    Events e;
    auto& victim = MakeObject("Victim");
    Ref<Other> other(victim.AddComponent<Other>());
    auto& killer = MakeObject("Killer");
    bool seenDuringFrame = false;
    auto* probe = killer.AddComponent<Probe>(&e);
    Ref<GameObject> target(victim);
    probe->onUpdate = [&](Probe&) {
        if (!target) return;
        Object::Destroy(target.get());
        Object::Destroy(target.get());  // twice is once
        // The ref and the component lookup must both still work after Destroy, because the object
        // lives until the frame ends.
        seenDuringFrame = static_cast<bool>(target) && target->GetComponent<Other>() != nullptr;
    };
    Step();
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(target);
    EXPECT_FALSE(other);
    // Only Killer is left among the scene's roots.
    EXPECT_EQ(SceneManager::GetActiveScene().rootObjects().size(), 1u);

    // Destroying a component removes only it.
    auto* again = killer.AddComponent<Other>();
    Object::Destroy(again);
    Step();
    EXPECT_EQ(killer.GetComponent<Other>(), nullptr);
    EXPECT_NE(killer.GetComponent<Probe>(), nullptr);
}

// Destroyed objects' places go to new objects: a ref to a gone object stays null and names only
// it, whatever object comes next, and refs of two types to one object are one ref.
TEST_F(EngineTest, RefsToGoneObjectsStayNullWhenNewObjectsTakeTheirPlaces) {
    constexpr int kRounds = 3, kObjects = 1500;  // more than a thread keeps for itself
    // Refs from all finished rounds are kept here, so each new round tests them against objects
    // that may have been given the same places.
    std::vector<Ref<GameObject>> gone;
    std::vector<Ref<Component>> goneParts;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<GameObject*> made;
        std::vector<Ref<GameObject>> live;
        for (int i = 0; i < kObjects; ++i) {
            GameObject& o = MakeObject("O");
            Other* part = o.AddComponent<Other>();
            // The typed ref is converted to a base ref; both must compare equal and yield the same
            // pointer.
            const Ref<Other> typed(part);
            const Ref<Component> base(typed);
            EXPECT_TRUE(base == typed);
            EXPECT_EQ(base.get(), part);
            made.push_back(&o);
            live.emplace_back(o);
            goneParts.push_back(base);
        }
        for (const auto& ref : gone) EXPECT_FALSE(ref);
        for (const auto& ref : live) EXPECT_TRUE(ref);
        // Round 0 has nothing to compare. Later rounds pair the first 1500 old refs with the new
        // ones, and a pair must differ even if both objects had the same place.
        for (std::size_t i = 0; i < gone.size() && i < live.size(); ++i)
            EXPECT_FALSE(gone[i] == live[i]);
        for (GameObject* o : made) Object::Destroy(o);
        // The frame has to end before the objects are really gone and their places are free for
        // the next round.
        Step();
        for (const auto& ref : live) EXPECT_FALSE(ref);
        gone.insert(gone.end(), live.begin(), live.end());
    }
    for (const auto& ref : goneParts) EXPECT_FALSE(ref);
    // A ref keeps its identity after its object is gone: it equals itself, but neither another
    // gone ref nor an empty one. Two empty refs are equal.
    EXPECT_TRUE(gone[0] == gone[0]);
    EXPECT_FALSE(gone[0] == gone[1]);
    EXPECT_FALSE(gone[0] == Ref<GameObject>());
    EXPECT_TRUE(Ref<GameObject>() == Ref<GameObject>(nullptr));
}

TEST_F(EngineTest, AComponentThatDestroysItsObjectInAwakeComesBackNull) {
    Events e;
    auto& object = MakeObject("Dup");
    Ref<GameObject> ref(object);
    struct SelfDestroying : Probe {
        explicit SelfDestroying(Events* e) : Probe(e) {
            // The hook is set in the constructor because Awake already runs inside AddComponent,
            // before the test could reach the component.
            onAwake = [](Probe& p) { Object::DestroyImmediate(&p.gameObject()); };
        }
    };
    EXPECT_EQ(object.AddComponent<SelfDestroying>(&e), nullptr);
    EXPECT_FALSE(ref);
    // It was never enabled, so neither OnEnable nor OnDisable appears, but having been awake it
    // does get OnDestroy.
    EXPECT_EQ(Take(e), (Events{"Dup.Awake", "Dup.OnDestroy"}));
    Step();
    EXPECT_TRUE(Take(e).empty());
}

TEST_F(EngineTest, LookupsWalkTheTreeAsDocumented) {
    Events e;
    // The tree is UI > Panel, and Panel holds Hidden > Label and then Button. Only Hidden is
    // switched off, so Label is active by its own flag but not in the hierarchy.
    auto& ui = MakeObject("UI");
    auto& panel = ui.AddChild("Panel");
    auto& hidden = panel.AddChild("Hidden");
    auto& label = hidden.AddChild("Label");
    auto& button = panel.AddChild("Button");
    hidden.SetActive(false);
    auto* hiddenProbe = label.AddComponent<Probe>(&e);
    auto* shownProbe = button.AddComponent<Probe>(&e);

    EXPECT_EQ(ui.Find("Panel/Hidden/Label"), &label);
    EXPECT_EQ(ui.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(ui.Find("Label"), nullptr) << "a path names direct children";
    EXPECT_EQ(ui.Find(""), nullptr);
    EXPECT_EQ(ui.FindDescendant("Label"), &label) << "inactive objects are found by name";
    EXPECT_EQ(ui.FindDescendant("UI"), nullptr) << "the object itself is not a descendant";

    // By default the search passes over Hidden and reaches Button. With Include it goes depth
    // first and meets Label, since Hidden comes before Button.
    EXPECT_EQ(ui.GetComponentInChildren<Probe>(), shownProbe);
    EXPECT_EQ(ui.GetComponentInChildren<Probe>(Inactive::Include), hiddenProbe);
    EXPECT_EQ(ui.GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(ui.GetComponentsInChildren<Probe>(Inactive::Include),
              (std::vector<Probe*>{hiddenProbe, shownProbe}));
    EXPECT_EQ(label.GetComponent<Other>(), nullptr);
    // A lookup that starts from a component searches that component's own object, and works there
    // even while the object is inactive.
    EXPECT_EQ(hiddenProbe->GetComponent<Probe>(), hiddenProbe);

    EXPECT_EQ(Component::FindObjectOfType<Probe>(), shownProbe) << "active objects only";
    button.SetActive(false);
    EXPECT_EQ(Component::FindObjectOfType<Probe>(), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(Component::FindObjectOfType<Probe>(), hiddenProbe);
}

TEST_F(EngineTest, ReparentingKeepsOrderAndRefusesCycles) {
    LogCapture log;
    auto& a = MakeObject("A");
    auto& b = a.AddChild("B");
    auto& c = b.AddChild("C");
    // C lies below A, so this would close a ring. The call is refused, A stays a root, and the
    // refusal is logged.
    a.SetParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(log.Contains("refused"));

    auto& d = a.AddChild("D");
    // C moves from B to the end of A's children, which are then B, D, C.
    c.SetParent(&a);
    EXPECT_EQ(a.childCount(), 3u);
    EXPECT_EQ(a.GetChild(2), &c);
    // Moving C to the front gives C, B, D, so D is now at index 2 and index 3 is past the end,
    // which yields null.
    c.SetSiblingIndex(0);
    EXPECT_EQ(a.GetChild(0), &c);
    EXPECT_EQ(a.GetChild(1), &b);
    EXPECT_EQ(d.GetSiblingIndex(), 2u);
    EXPECT_EQ(a.GetChild(3), nullptr);

    // A hidden parent hides what moves under it; moving out shows it again.
    Events e;
    auto& hider = MakeObject("Hider");
    hider.SetActive(false);
    d.AddComponent<Probe>(&e);
    d.SetParent(&hider);
    EXPECT_FALSE(d.activeInHierarchy());
    d.SetParent(nullptr);
    EXPECT_TRUE(d.activeInHierarchy());
    EXPECT_EQ(&d.root(), &d);
    // Awake comes once, under A. Moving below the hidden parent disables the probe, and moving out
    // enables it again without a second Awake.
    EXPECT_EQ(Take(e), (Events{"D.Awake", "D.OnEnable", "D.OnDisable", "D.OnEnable"}));
}

TEST_F(EngineTest, AnExceptionInAStepIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Events e;
    auto* bad = MakeObject("Bad").AddComponent<Probe>(&e);
    MakeObject("Good").AddComponent<Probe>(&e);
    bad->onUpdate = [](Probe&) { throw std::runtime_error("update failed"); };
    Take(e);
    Step();
    EXPECT_TRUE(log.Contains("[Exception] in Update of 'Bad': update failed"));
    // The throwing Update was recorded before its hook ran. The exception stops neither the other
    // object nor Bad's own LateUpdate.
    EXPECT_EQ(Take(e), (Events{"Bad.Start", "Good.Start", "Bad.Update", "Good.Update",
                               "Bad.LateUpdate", "Good.LateUpdate"}));
}

TEST_F(EngineTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    Events e;
    auto& object = MakeObject("A");
    auto* probe = object.AddComponent<Probe>(&e);
    probe->onUpdate = [&e](Probe& p) {
        p.onUpdate = nullptr;
        p.gameObject().AddChild("New").AddComponent<Probe>(&e);
    };
    Step();
    // The new probe awakes and is enabled in the middle of A's Update. It gets no LateUpdate in
    // this frame, because it has not started yet.
    EXPECT_EQ(Take(e), (Events{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "New.Awake",
                               "New.OnEnable", "A.LateUpdate"}));
    Step();
    // New starts before any Update of this frame and then runs behind A, in creation order.
    EXPECT_EQ(Take(e),
              (Events{"New.Start", "A.Update", "New.Update", "A.LateUpdate", "New.LateUpdate"}));
}

TEST_F(EngineTest, AComponentEnabledDuringAPassRunsInItOnlyWhenItsTurnIsStillAhead) {
    Events e;
    auto* a = MakeObject("A").AddComponent<Probe>(&e);
    auto* b = MakeObject("B").AddComponent<Probe>(&e);
    auto* c = MakeObject("C").AddComponent<Probe>(&e);
    Step();
    a->SetEnabled(false);
    c->SetEnabled(false);
    Take(e);
    b->onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        a->SetEnabled(true);  // its turn is past: Update waits, LateUpdate is still ahead
        c->SetEnabled(true);
    };
    Step();
    // B enables both in its own turn. C comes after B and still updates in this pass, while A's
    // turn is over; by LateUpdate all three take part. No Start appears, because every probe
    // started in the first frame.
    EXPECT_EQ(Take(e), (Events{"B.Update", "A.OnEnable", "C.OnEnable", "C.Update", "A.LateUpdate",
                               "B.LateUpdate", "C.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(e), (Events{"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate",
                               "C.LateUpdate"}));
}

TEST_F(EngineTest, AnIdleUpdateMadeBusyRejoinsInCreationOrder) {
    Events e;
    auto* dozer = MakeObject("D").AddComponent<Dozer>(&e);
    MakeObject("P").AddComponent<Probe>(&e);
    // In this first frame the Dozer updates once and then goes idle.
    Step();
    Take(e);
    Step();
    EXPECT_EQ(Take(e), (Events{"P.Update", "D.LateUpdate", "P.LateUpdate"}));
    dozer->Wake();
    Step();
    // D was created before P, so it must update ahead of P again and not be put at the end.
    EXPECT_EQ(Take(e), (Events{"D.Update", "P.Update", "D.LateUpdate", "P.LateUpdate"}));
}

TEST_F(EngineTest, AfterManyDestroysTheRestStillStepInCreationOrder) {
    Events e;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 20; ++i) {
        objects.push_back(&MakeObject("O" + std::to_string(i)));
        objects.back()->AddComponent<Probe>(&e);
    }
    Step();
    // All even objects go, and the next line takes the probe off O1, O5, O9, O13 and O17. Probes
    // stay on O3, O7, O11, O15 and O19.
    for (int i = 0; i < 20; i += 2) Object::Destroy(objects[i]);
    for (int i = 0; i < 20; i += 4) Object::Destroy(objects[i + 1]->GetComponent<Probe>());
    MakeObject("New").AddComponent<Probe>(&e);
    // This frame still steps the probes that are about to go and starts the new one, so its events
    // are thrown away and only the next frame is compared.
    Step();
    Take(e);
    Step();
    EXPECT_EQ(Take(e), (Events{"O3.Update", "O7.Update", "O11.Update", "O15.Update", "O19.Update",
                               "New.Update", "O3.LateUpdate", "O7.LateUpdate", "O11.LateUpdate",
                               "O15.LateUpdate", "O19.LateUpdate", "New.LateUpdate"}));
}

TEST_F(EngineTest, AnActivationGoesOnPastWhatItsStepsDestroy) {
    Events e;
    auto& parent = MakeObject("P");
    parent.SetActive(false);
    auto* a = parent.AddChild("A").AddComponent<Probe>(&e);
    GameObject& b = parent.AddChild("B");
    b.AddComponent<Probe>(&e);
    parent.AddChild("C").AddComponent<Probe>(&e);
    GameObject& d = parent.AddChild("D");
    auto* first = d.AddComponent<Probe>(&e);
    auto* second = d.AddComponent<Probe>(&e);
    d.AddComponent<Probe>(&e);
    // A destroys its next sibling while the activation is walking the children. C must not be
    // skipped when the list closes the gap.
    a->onAwake = [&b](Probe&) { Object::DestroyImmediate(&b); };
    // The same case among the components of one object: the first of three destroys the second,
    // and the third still has to awake.
    first->onAwake = [second](Probe&) { Object::DestroyImmediate(second); };
    parent.SetActive(true);
    // B and the second probe of D never awoke, so they leave no event, not even an OnDestroy. The
    // two D pairs come from the first and the third probe.
    EXPECT_EQ(Take(e), (Events{"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "D.Awake",
                               "D.OnEnable", "D.Awake", "D.OnEnable"}));
    EXPECT_EQ(parent.childCount(), 3u);
    Step();
    EXPECT_EQ(Take(e), (Events{"A.Start", "C.Start", "D.Start", "D.Start", "A.Update", "C.Update",
                               "D.Update", "D.Update", "A.LateUpdate", "C.LateUpdate",
                               "D.LateUpdate", "D.LateUpdate"}));
}

namespace {

// "A,B,C": the names of `objects` in order.
std::string Names(const std::vector<GameObject*>& objects) {
    std::string out;
    // The comma goes in front of every name but the first, so an empty list gives an empty string.
    for (GameObject* o : objects) out += (out.empty() ? "" : ",") + o->name();
    return out;
}

// Returns a copy of the child list, so a caller can move or remove children while looping over it.
std::vector<GameObject*> Children(const GameObject& parent) {
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < parent.childCount(); ++i) out.push_back(parent.GetChild(i));
    return out;
}

}  // namespace

TEST_F(EngineTest, ClearingAListShowsEveryStepTheOrderOfItsMoment) {
    Events e;
    MakeObject("Before");
    auto& list = MakeObject("List");
    MakeObject("After");
    for (const char* name : {"R0", "R1", "R2"}) {
        auto& row = list.AddChild(name);
        auto* probe = row.AddComponent<Probe>(&e);
        row.AddChild("Label").AddComponent<Probe>(&e);
        // Writes down the list's children, the scene's roots and the object's own index at the
        // moment of the step. Only the row probes get this hook; the label probes record just
        // their steps.
        const auto seen = [&list, &e](Probe& p) {
            e.push_back("  list " + Names(Children(list)) + " roots " +
                        Names(SceneManager::GetActiveScene().rootObjects()) + " at " +
                        std::to_string(p.gameObject().GetSiblingIndex()));
        };
        probe->onDisable = seen;
        probe->onDestroy = seen;
    }
    Take(e);
    // As a window clears its rows: each hidden, made a root, then destroyed at the frame's end.
    for (GameObject* row : Children(list)) {
        row->SetActive(false);
        row->SetParent(nullptr);
        Object::Destroy(row);
    }
    // Each row is still in the list at index 0 while it is being disabled, and joins the end of
    // the roots only afterwards. Making it a root gives no event, because it is already inactive.
    EXPECT_EQ(Take(e), (Events{"R0.OnDisable", "  list R0,R1,R2 roots Before,List,After at 0",
                               "Label.OnDisable", "R1.OnDisable",
                               "  list R1,R2 roots Before,List,After,R0 at 0", "Label.OnDisable",
                               "R2.OnDisable", "  list R2 roots Before,List,After,R0,R1 at 0",
                               "Label.OnDisable"}));
    const auto roots = SceneManager::GetActiveScene().rootObjects();
    EXPECT_EQ(Names(roots), "Before,List,After,R0,R1,R2");
    // Roots are numbered like siblings, from 0 in scene order.
    for (std::size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(roots[i]->GetSiblingIndex(), i);
    EXPECT_EQ(list.childCount(), 0u);

    Step();
    // The rows go one at a time, in the order of the Destroy calls. A row is still among the roots
    // during its own OnDestroy but gone before the next one's, so each sees itself at index 3,
    // behind Before, List and After. OnDisable does not come again.
    EXPECT_EQ(
        Take(e),
        (Events{"R0.OnDestroy", "  list  roots Before,List,After,R0,R1,R2 at 3", "Label.OnDestroy",
                "R1.OnDestroy", "  list  roots Before,List,After,R1,R2 at 3", "Label.OnDestroy",
                "R2.OnDestroy", "  list  roots Before,List,After,R2 at 3", "Label.OnDestroy"}));
    EXPECT_EQ(Names(SceneManager::GetActiveScene().rootObjects()), "Before,List,After");
}

TEST_F(EngineTest, ChildrenKeepTheirOrderAndIndexesThroughAnyTakingOutAndMoving) {
    auto& parent = MakeObject("P");
    auto& elsewhere = MakeObject("Elsewhere");
    // A plain vector that gets the same changes as the real child list and says what the order
    // should be. The counter keeps names unique across all additions, so equal name lists mean
    // equal objects.
    std::vector<GameObject*> model;
    int made = 0;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i) model.push_back(&parent.AddChild("C" + std::to_string(made++)));
    };
    // Taking out at the front, the back and between, moving, adding, again and again (the front
    // taken out more than half the list leaves slots behind that are dropped later).
    struct Move {
        char op;  // 't' take out at, 'm' move from `at` to `to`, 'a' add `at` new ones
        std::size_t at, to;
    };
    const std::vector<Move> moves{
        {'a', 8, 0},  {'t', 0, 0}, {'t', 0, 0}, {'t', 5, 0}, {'t', 2, 0}, {'m', 0, 3},
        {'t', 0, 0},  {'a', 3, 0}, {'m', 4, 1}, {'t', 1, 0}, {'t', 0, 0}, {'t', 0, 0},
        {'m', 2, 99}, {'a', 5, 0}, {'t', 3, 0}, {'t', 0, 0}, {'t', 0, 0}, {'t', 0, 0},
        {'m', 3, 0},  {'t', 3, 0}, {'t', 0, 0}, {'t', 0, 0}, {'a', 2, 0}, {'t', 1, 0},
    };
    for (std::size_t step = 0; step < moves.size(); ++step) {
        const Move& m = moves[step];
        if (m.op == 'a') {
            add(static_cast<int>(m.at));
        } else if (m.op == 't') {
            // Children taken out are appended to the other parent, whose indexes are checked at
            // the end.
            model[m.at]->SetParent(&elsewhere);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(m.at));
        } else {
            GameObject* o = model[m.at];
            // An index past the end means the last place: with 3 children, 99 becomes 2.
            const std::size_t to = std::min(m.to, model.size() - 1);
            o->SetSiblingIndex(m.to);
            // The target index counts places after the object was taken out. The first move, from
            // 0 to 3, turns C2, C3, C5, C6 into C3, C5, C6, C2.
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(m.at));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), o);
        }
        // ASSERT stops at the first difference, since later steps would use indexes that no longer
        // fit.
        ASSERT_EQ(Names(Children(parent)), Names(model)) << "after step " << step;
        for (std::size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(model[i]->GetSiblingIndex(), i) << "after step " << step;
    }
    const auto moved = Children(elsewhere);
    for (std::size_t i = 0; i < moved.size(); ++i) EXPECT_EQ(moved[i]->GetSiblingIndex(), i);
}

TEST_F(EngineTest, DestroyingAnObjectPassesOverTheComponentsItsStepsDestroyOrAdd) {
    Events e;
    auto& x = MakeObject("X");
    auto* first = x.AddComponent<Probe>(&e);
    x.AddComponent<Probe>(&e);
    auto* third = x.AddComponent<Probe>(&e);
    auto& kid = x.AddChild("K");
    kid.AddComponent<Probe>(&e);
    // Changes the component list while the object's destruction is walking it, once by removing an
    // entry ahead and once by adding one.
    first->onDisable = [third, &e](Probe& p) {
        Object::DestroyImmediate(third);
        p.gameObject().AddComponent<Probe>(&e);  // made while being destroyed: never awakes
    };
    Take(e);
    Object::DestroyImmediate(&x);
    // The first probe is disabled, and its hook destroys the third, which gives the next OnDisable
    // and the early OnDestroy. Then the second probe and K are disabled, and the first, the second
    // and K get OnDestroy. The third is not visited again, and the added one gives no event.
    EXPECT_EQ(Take(e), (Events{"X.OnDisable", "X.OnDisable", "X.OnDestroy", "X.OnDisable",
                               "K.OnDisable", "X.OnDestroy", "X.OnDestroy", "K.OnDestroy"}));
    // The object is gone from the scene in spite of the component added during its destruction.
    EXPECT_EQ(Names(SceneManager::GetActiveScene().rootObjects()), "");
}
