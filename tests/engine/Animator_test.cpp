/*
 * Drives the engine's playback parts frame by frame, together with materials and the random
 * source, and compares the state they report. Two controllers are parsed from JSON held in
 * strings. The tests give one to an Animator beside a Listener, then call Play or SetTrigger and
 * Step, so events travel from controller to animator to the listener's list. Log captures show
 * which input was skipped or refused. The order of calls matters: a controller must be set before
 * Play finds a state, and only stepped frames move time.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace zolt::engine;

namespace {

// Mixes good entries with ones the reader must drop: a parameter that is not a number, an event
// without a function, a state without a name and a bare 7. The events of Fire are listed out of
// time order on purpose, so the sorting can be seen.
constexpr const char* kController = R"({
  "name": "Howitzer", "defaultState": "Idle", "parameters": {"buildingType": 3, "bad": "x"},
  "states": [
    {"name": "Idle"},
    {"name": "Fire", "length": 0.5, "loop": true,
     "events": [{"function": "OnReset", "time": 0.4}, {"function": "OnFireEvent", "time": 0},
                {"time": 0.1}]},
    {"name": "Once", "length": 0.25, "loop": false, "events": [{"function": "End", "time": 0.25}]},
    {"length": 2},
    7
  ]})";

// Parses the text afresh on each call, so tests share no controller.
std::shared_ptr<const AnimatorController> Controller() {
    return AnimatorController::FromJson(Json::Parse(kController).value, "test");
}

// Sits on the same object as the animator and keeps the function names in the order they arrive. A
// test can then check order, repeats and count with one comparison.
class Listener final : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(std::string_view function) override { heard.emplace_back(function); }
};

// Frames of 1/8 s: every time below is exact in binary.
class AnimatorTest : public zolt::test::EngineTest {
protected:
    // With a fixed delta, Step(n) advances play by n times 0.125 s: Step(4) is exactly 0.5 s, the
    // length of Fire.
    AnimatorTest() { app.SetFrameDelta(0.125); }
};

}  // namespace

TEST_F(AnimatorTest, AControllerReadsItsStatesAndSkipsWhatDoesNotRead) {
    LogCapture log;
    // The capture has to exist before this call, because the skipped entries are logged while the
    // controller is read.
    auto c = Controller();
    ASSERT_TRUE(c);
    // Five entries are listed. The one with only a length and the bare 7 are dropped, which leaves
    // Idle, Fire and Once.
    ASSERT_EQ(c->states.size(), 3u);
    EXPECT_EQ(c->DefaultState()->name, "Idle");
    // Idle gives no length, so it gets the default of 1 second.
    EXPECT_FLOAT_EQ(c->FindState("Idle")->length, 1);
    const AnimatorState* fire = c->FindState("Fire");
    // The third event of Fire has a time but no function, so two of the three remain.
    ASSERT_EQ(fire->events.size(), 2u);
    EXPECT_EQ(fire->events[0].function, "OnFireEvent");  // ordered by time
    EXPECT_EQ(c->parameters.at("buildingType"), 3);
    EXPECT_FALSE(c->parameters.contains("bad"));
    EXPECT_TRUE(log.Contains("a state without a name skipped"));
    // A root that is not an object gives no controller at all, unlike a bad entry, which costs
    // only itself.
    EXPECT_FALSE(AnimatorController::FromJson(Json::Parse("[1]").value, "test"));
}

TEST_F(AnimatorTest, StatesPlayTheirEventsAndLoopsFireAgain) {
    GameObject& o = MakeObject("Howitzer");
    auto* listener = o.AddComponent<Listener>();
    auto* animator = o.AddComponent<Animator>();
    animator->SetController(Controller());
    // Setting the controller enters its default state without a Play, and that entry is the first
    // one in the history checked below.
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("buildingType"), 3);

    animator->Play("Fire");
    Step(1);  // 0 to 0.125: the event at 0
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnFireEvent"}));
    // Play runs from 0.125 to 0.5 in three frames, and 0.4 falls inside the last of them. The
    // event at 0 belongs to the next pass, so it is not heard until the following step.
    Step(3);  // to 0.5: the one at 0.4, then the loop wraps
    Step(1);  // 0 again
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnFireEvent", "OnReset", "OnFireEvent"}));

    animator->Play("Once");
    // Four frames are 0.5 s, twice the length of Once. The time stays at 0.25 and the event there
    // does not repeat, so the total goes from three to four.
    Step(4);  // a state that does not loop ends with its last event, once
    EXPECT_EQ(listener->heard.back(), "End");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    EXPECT_EQ(listener->heard.size(), 4u);

    animator->SetEnabled(false);  // a disabled animator holds still
    // Play still switches the state while the animator is disabled, as the second Fire in the
    // history shows, but the two frames leave its time at 0.
    animator->Play("Fire");
    Step(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    animator->SetInteger("buildingType", 9);
    // Rebind returns to the default state and to the controller's own parameter values, so the 9
    // just set gives way to 3. The history is kept and gains one more Idle.
    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("buildingType"), 3);
    EXPECT_EQ(animator->history(),
              (std::deque<std::string>{"Idle", "Fire", "Once", "Fire", "Idle"}));
}

TEST_F(AnimatorTest, PlayingWhatIsNotThereIsLoggedOnceAndChangesNothing) {
    GameObject& o = MakeObject("Plane");
    auto* animator = o.AddComponent<Animator>();
    LogCapture log;
    // With no controller yet, Play logs and returns. The later SetController still starts in Idle,
    // so the refused request is not remembered.
    animator->Play("Plane_V_Loop");
    EXPECT_TRUE(log.Contains("no controller to play"));
    animator->SetController(Controller());
    animator->Play("Missing");
    animator->Play("Missing");
    EXPECT_EQ(animator->currentState(), "Idle");
    // Two identical failures give one line, so a call repeated every frame does not flood the log.
    EXPECT_EQ(log.Count("no state \"Missing\""), 1u);
}

// A switch: "Go" leaves the idle loop for a half-second swap that fires its event halfway and
// returns to the idle state at its end.
constexpr const char* kSwitch = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [{"trigger": "Go", "to": "Swap"}, {"trigger": "Go"},
                                     {"trigger": "Lost", "to": "Nowhere"}]},
    {"name": "Swap", "length": 0.5, "loop": false, "next": "Idle",
     "events": [{"function": "Swap", "time": 0.25}]}
  ]})";

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndAStateGoesOnToItsNext) {
    LogCapture log;
    GameObject& o = MakeObject("Button");
    auto* listener = o.AddComponent<Listener>();
    auto* animator = o.AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(Json::Parse(kSwitch).value, "test"));
    // The transition with a trigger but no target is dropped on reading. The one to Nowhere is
    // kept, since its missing target is reported only when the trigger is used.
    EXPECT_TRUE(log.Contains("a transition of \"Idle\" skipped"));

    animator->SetTrigger("Go");
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    // The frame that takes the trigger also plays: Swap stands at 0.125 afterwards. Two more
    // frames bring it to 0.375, past its event at 0.25, and the fourth reaches the end at 0.5.
    Step(1);  // taken at once: the swap plays from its start
    EXPECT_EQ(animator->currentState(), "Swap");
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    // Using a transition clears its trigger, but one that the current state does not listen to
    // stays set until a state does.
    animator->SetTrigger("Go");  // not a transition of the swap: kept for the idle state
    Step(2);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Swap"}));
    Step(1);  // the end: back to idle
    EXPECT_EQ(animator->currentState(), "Idle");
    Step(1);  // the kept trigger swaps again
    EXPECT_EQ(animator->currentState(), "Swap");
    EXPECT_EQ(animator->history(), (std::deque<std::string>{"Idle", "Swap", "Idle", "Swap"}));

    // Cleared before an update, or by a restart: nothing moves.
    Step(4);
    animator->SetTrigger("Go");
    // No frame runs between setting and resetting, so the animator never sees the trigger.
    animator->ResetTrigger("Go");
    Step(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Go");
    animator->Rebind();
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    // A transition to a state the controller lacks is logged and leaves the trigger set.
    animator->SetTrigger("Lost");
    // Two frames both find the trigger set and its target missing, yet the message is counted
    // once.
    Step(2);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("Lost"));
    EXPECT_EQ(log.Count("no state to go to \"Nowhere\""), 1u);
}

TEST_F(AnimatorTest, ParticleSystemsRecordWhatPlayed) {
    GameObject& o = MakeObject("Muzzle");
    auto* fx = o.AddComponent<ParticleSystem>();
    // Adding the system brings its renderer along. The assertion guards the pointer used on the
    // next line.
    ASSERT_TRUE(fx->renderer());
    fx->renderer()->sortingOrder = 3100;
    fx->duration = 0.25f;
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    // Two frames of 0.125 s use up the duration of 0.25 s, and a system that does not loop then
    // stops by itself.
    Step(2);
    EXPECT_FALSE(fx->isPlaying());
    fx->loop = true;
    fx->Play();
    // Five frames are 0.625 s, two full passes and a half. The count still says 2 because it
    // counts calls of Play, not passes of the loop.
    Step(5);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->playCount(), 2);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AnimatorTest, SpriteBoundsFollowTheScaleAndMaterialsAreShared) {
    GameObject& parent = MakeObject("Parent");
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& o = MakeObject("Foliage", &parent);
    o.transform().SetLocalScale({1, -3, 1});
    auto* sprite = o.AddComponent<SpriteRenderer>();
    // Without a sprite the bounds are empty, whatever the scale.
    EXPECT_EQ(sprite->bounds().size, (Vector3{}));
    sprite->sprite = {"foliage_urban", {4, 8}};
    // The scales multiply to (2, -6), so a 4 by 8 sprite covers 4 x 2 = 8 by 8 x 6 = 48. The
    // negative scale flips the sprite but must not make the size negative.
    EXPECT_EQ(sprite->bounds().size, (Vector3{8, 48, 0}));

    auto* other = MakeObject("Other").AddComponent<SpriteRenderer>();
    auto shared = std::make_shared<Material>(Material{"Sprites", 3000});
    sprite->SetSharedMaterial(shared);
    other->SetSharedMaterial(shared);
    // Both renderers hold the same object, so a change made through the pointer shows in each of
    // them without setting it again.
    shared->renderQueue = 3100;
    EXPECT_EQ(other->sharedMaterial()->renderQueue, 3100);
}

// A renderer's own material is a copy of the shared one made on first use: its named properties
// change that renderer alone; a new shared material starts a new copy.
TEST_F(AnimatorTest, MaterialInstancesKeepTheirOwnProperties) {
    auto shared = std::make_shared<Material>("Castle");
    shared->SetFloat("_SliceAmount", 0.25f);
    auto* a = MakeObject("A").AddComponent<MeshRenderer>();
    auto* b = MakeObject("B").AddComponent<SkinnedMeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    Material& own = a->material();
    // Repeated calls return the same copy. If each call made a new one, properties set earlier
    // would be lost.
    EXPECT_EQ(&own, &a->material());
    EXPECT_EQ(own.name, "Castle (Instance)");
    EXPECT_FLOAT_EQ(own.GetFloat("_SliceAmount"), 0.25f);
    own.SetFloat("_SliceAmount", 0.75f);
    own.SetColor("_Color", Color{0, 1, 0, 1});
    own.SetTextureOffset("_MainTex", {0.5f, 0});
    own.SetTextureOffset("_Detail", {0, 2});
    EXPECT_FLOAT_EQ(own.GetFloat("_SliceAmount"), 0.75f);
    EXPECT_EQ(own.GetColor("_Color"), (Color{0, 1, 0, 1}));
    // The offset of "_MainTex" and the mainTextureOffset field are one value, while other names
    // such as "_Detail" are kept apart from it.
    EXPECT_EQ(own.mainTextureOffset, (Vector2{0.5f, 0}));
    EXPECT_EQ(own.GetTextureOffset("_Detail"), (Vector2{0, 2}));
    // Never set: 0, clear.
    EXPECT_FLOAT_EQ(own.GetFloat("_Other"), 0);
    // Reading an unset name must not create it, so HasFloat is asked after GetFloat.
    EXPECT_FALSE(own.HasFloat("_Other"));
    EXPECT_EQ(own.GetColor("_Other"), Color::Clear());

    EXPECT_FLOAT_EQ(shared->GetFloat("_SliceAmount"), 0.25f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // This first use gives the second renderer its own copy, so black does not reach the green set
    // on the first.
    b->material().SetColor("_Color", Color::Black());
    EXPECT_EQ(a->material().GetColor("_Color"), (Color{0, 1, 0, 1}));

    a->SetSharedMaterial(shared);
    EXPECT_NE(&a->material(), &own);
    // The new copy starts from the shared 0.25 again, and the 0.75 written to the earlier copy is
    // not carried over.
    EXPECT_FLOAT_EQ(a->material().GetFloat("_SliceAmount"), 0.25f);
}

// Seeding twice with the same number must replay the same draws, compared one by one. The whole
// range also has to turn up within 50 draws, which the fixed seed makes repeatable.
TEST(RandomTest, ASeededSourceRepeatsItsDrawsWithinTheirRanges) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 4));
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const int v = Random::Range(0, 4);
        EXPECT_EQ(v, first[static_cast<std::size_t>(i)]);
        seen.insert(v);
    }
    // For integers the upper bound is left out: Range(0, 4) gives 0 to 3. An empty range such as
    // (5, 5) returns its lower bound.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const float f = Random::Range(5.0f, 10.0f);
        EXPECT_GE(f, 5.0f);
        // For floats the upper bound may itself be drawn, hence the check with less or equal.
        EXPECT_LE(f, 10.0f);
    }
}
