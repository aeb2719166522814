/*
 * Builds small state machines from scripted actions, runs them frame by frame and compares the
 * order of the callbacks with an expected trace. States and transitions are added while the object
 * is hidden; the first step after it is shown enters the state added first. All the actions of a
 * test append to one trace, and hooks let an action finish, send an event or hide its object in
 * the middle of a callback.
 */
#include "engine/Fsm.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zolt::engine;
using zolt::test::EngineTest;

namespace {

using Trace = std::vector<std::string>;

// Records "<tag>.<step>"; each step may act through its hook.
class Scripted : public FsmAction {
public:
    Scripted(Trace& trace, std::string tag) : trace_(trace), tag_(std::move(tag)) {}

    // Set after the action was added, through the reference that Add returns; an unset hook is
    // skipped.
    std::function<void(Scripted&)> onEnter, onUpdate;
    bool finishOnEnter = false;

    void Send(std::string_view event) { SendEvent(event); }
    void Done() { Finish(); }

protected:
    void OnEnter() override {
        // Recorded before the hook runs, so whatever the hook sets off is listed after this entry.
        trace_.push_back(tag_ + ".enter");
        // Finishing comes before the hook, so a hook can run in an action that has already
        // finished.
        if (finishOnEnter) Finish();
        if (onEnter) onEnter(*this);
    }
    void OnUpdate() override {
        trace_.push_back(tag_ + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void OnExit() override { trace_.push_back(tag_ + ".exit"); }

private:
    Trace& trace_;
    std::string tag_;
};

class FsmTest : public EngineTest {
protected:
    // An inactive object with a machine, to be shown by the test.
    Fsm& Make() {
        GameObject& object = MakeObject("Tutorial");
        // Hidden before the machine is added, so that it cannot start while it has no states.
        object.SetActive(false);
        return *object.AddComponent<Fsm>();
    }
    // Calling this twice with one state name puts both actions into the same state, where they run
    // in the order they were added.
    Scripted& Add(Fsm& fsm, std::string_view state, std::string tag) {
        return fsm.AddState(std::string(state)).AddAction<Scripted>(trace, std::move(tag));
    }
    Trace trace;
};

TEST_F(FsmTest, StartsWhenShownAndFollowsFinishedThroughStatesThatEndAtOnce) {
    Fsm& fsm = Make();
    Scripted& a1 = Add(fsm, "A", "a1");
    Scripted& a2 = Add(fsm, "A", "a2");
    Add(fsm, "B", "b").finishOnEnter = true;
    Add(fsm, "C", "c");
    fsm.GetState("A")->AddTransition(std::string(Fsm::kFinished), "B");
    fsm.GetState("B")->AddTransition(std::string(Fsm::kFinished), "C");
    // One finished action does not end A: kFinished is followed only when a2 has finished as well.
    a1.finishOnEnter = true;
    Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(fsm.activeState(), nullptr);

    fsm.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(trace, (Trace{"a1.enter", "a2.enter"}));
    EXPECT_EQ(fsm.activeStateName(), "A");

    Step(2);  // only the unfinished action is updated
    EXPECT_EQ(trace, (Trace{"a1.enter", "a2.enter", "a2.update", "a2.update"}));

    trace.clear();
    a2.onUpdate = [](Scripted& self) { self.Done(); };
    Step();
    // A exits both actions, including a1, which finished frames ago. B finishes while being
    // entered, so it is left in the same step; C is entered but gets no update yet.
    EXPECT_EQ(trace, (Trace{"a2.update", "a1.exit", "a2.exit", "b.enter", "b.exit", "c.enter"}));
    EXPECT_EQ(fsm.activeStateName(), "C");
}

TEST_F(FsmTest, AnEventSentInsideAnActionMovesOnWhenItsCallReturns) {
    struct Case {
        const char* name;
        bool fromEnter;
        const char* event;
        Trace expected;
    };
    const Case cases[] = {
        {"from enter: later actions not entered", true, "go",
         {"a1.enter", "a1.exit", "a2.exit", "b.enter"}},
        {"from update: later actions not updated", false, "go",
         {"a1.enter", "a2.enter", "a1.update", "a1.exit", "a2.exit", "b.enter"}},
        {"an event without a transition is ignored", true, "other", {"a1.enter", "a2.enter"}},
        {"a transition to no state is ignored", true, "broken", {"a1.enter", "a2.enter"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        Fsm& fsm = Make();
        Scripted& a1 = Add(fsm, "A", "a1");
        Add(fsm, "A", "a2");
        Add(fsm, "B", "b");
        // "Nowhere" is never added as a state; the transition is accepted here and ignored when
        // its event arrives.
        fsm.GetState("A")->AddTransition("go", "B").AddTransition("broken", "Nowhere");
        const std::string event = c.event;
        (c.fromEnter ? a1.onEnter : a1.onUpdate) = [event](Scripted& self) { self.Send(event); };
        fsm.gameObject().SetActive(true);
        // The frame that enters a state does not update it, so the update case needs a second
        // frame.
        Step(c.fromEnter ? 1 : 2);
        EXPECT_EQ(trace, c.expected);
        // An exit recorded by this is dropped by the clear at the top of the loop.
        Object::DestroyImmediate(&fsm.gameObject());
    }
}

TEST_F(FsmTest, AnEventFromOutsideTakesTheTransitionAtOnce) {
    Fsm& fsm = Make();
    Add(fsm, "A", "a");
    Add(fsm, "B", "b");
    fsm.GetState("A")->AddTransition("pressed", "B");
    fsm.SendEvent("pressed");  // not started: nothing
    fsm.gameObject().SetActive(true);
    Step();
    // No step follows: the exit and the enter both happen inside this call.
    fsm.SendEvent("pressed");
    EXPECT_EQ(trace, (Trace{"a.enter", "a.exit", "b.enter"}));
    EXPECT_EQ(fsm.activeStateName(), "B");
}

TEST_F(FsmTest, ShownAgainRestartsFromTheStartStateOrResumes) {
    struct Case {
        const char* name;
        bool restartOnEnable;
        bool markRestart;
        Trace expected;  // from the second show on
        const char* state;
    };
    // With restart, the hide itself exits B. With resume, B stays active while hidden and
    // continues with an update, without a second enter. With the mark, B is also kept through the
    // hide, and its exit comes only when the object is shown again.
    const Case cases[] = {
        {"restart on enable (B left on the hide)", true, false, {"a.enter"}, "A"},
        {"resume", false, false, {"b.update"}, "B"},
        {"resume, but marked to restart", false, true, {"b.exit", "a.enter"}, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fsm& fsm = Make();
        fsm.restartOnEnable = c.restartOnEnable;
        Add(fsm, "A", "a");
        Add(fsm, "B", "b");
        fsm.GetState("A")->AddTransition("go", "B");
        fsm.gameObject().SetActive(true);
        Step();
        fsm.SendEvent("go");
        fsm.gameObject().SetActive(false);
        if (c.markRestart) fsm.RestartOnNextEnable();
        // Cleared after the hide, so an exit caused by hiding is not part of the expected trace.
        trace.clear();
        fsm.gameObject().SetActive(true);
        Step();
        EXPECT_EQ(trace, c.expected);
        EXPECT_EQ(fsm.activeStateName(), c.state);
        Object::DestroyImmediate(&fsm.gameObject());
    }
}

TEST_F(FsmTest, AnActionHidingItsObjectEndsTheVisitCleanly) {
    Fsm& fsm = Make();
    Scripted& a1 = Add(fsm, "A", "a1");
    Add(fsm, "A", "a2");
    a1.finishOnEnter = true;
    // Hiding during a1's enter stops the entering: a2 is never entered, yet both actions are
    // exited and no state stays active.
    a1.onEnter = [](Scripted& self) { self.Owner().SetActive(false); };
    fsm.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(trace, (Trace{"a1.enter", "a1.exit", "a2.exit"}));
    EXPECT_EQ(fsm.activeState(), nullptr);
}

TEST_F(FsmTest, TransitionsThatLoopWithoutPauseAreCut) {
    Fsm& fsm = Make();
    Add(fsm, "A", "a").finishOnEnter = true;
    Add(fsm, "B", "b").finishOnEnter = true;
    fsm.GetState("A")->AddTransition(std::string(Fsm::kFinished), "B");
    fsm.GetState("B")->AddTransition(std::string(Fsm::kFinished), "A");
    fsm.gameObject().SetActive(true);
    Step();
    // The first enter adds one entry and each transition adds an exit and an enter. With a limit
    // of 3 the trace would be a.enter, a.exit, b.enter, b.exit, a.enter: 5 entries, or 2 * 3 - 1.
    EXPECT_EQ(trace.size(), 2u * Fsm::kMaxTransitionsAtOnce - 1);
    Step();  // the machine stays usable, in the state it was cut in
    EXPECT_NE(fsm.activeState(), nullptr);
}

TEST_F(FsmTest, Variables) {
    Fsm& fsm = Make();
    GameObject& arrow = MakeObject("Arrow");
    // Reading a variable that was never set gives null, false or an empty string.
    EXPECT_EQ(fsm.GetObject("arrow"), nullptr);
    EXPECT_FALSE(fsm.GetBool("sendTimer"));
    EXPECT_EQ(fsm.GetString("state"), "");
    fsm.SetObject("arrow", &arrow);
    fsm.SetBool("sendTimer", true);
    fsm.SetString("state", "Speed Up");
    EXPECT_EQ(fsm.GetObject("arrow"), &arrow);
    EXPECT_TRUE(fsm.GetBool("sendTimer"));
    EXPECT_EQ(fsm.GetString("state"), "Speed Up");
    Object::DestroyImmediate(&arrow);
    // The variable does not keep a dangling pointer: a destroyed object reads as null.
    EXPECT_EQ(fsm.GetObject("arrow"), nullptr);
}

}  // namespace
