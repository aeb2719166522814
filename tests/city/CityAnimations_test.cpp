// The city's ambient animations: the aeroplane, the helicopter and the boat on their paths, the
// static objects' clips, the trains, the rock and the howitzer, the asset that carries their
// controllers, and the stop that ends only the city's own tweens.
#include "city/AnimationTest.h"
#include "city/BoatAnimations.h"
#include "city/CityAnimationsDetailsAsset.h"
#include "city/CityAnimationsHelper.h"
#include "city/HeliAnimations.h"
#include "city/HowitzerAnimationHelper.h"
#include "city/PlaneAnimations.h"
#include "city/RollingRock.h"
#include "city/StaticAnimationController.h"
#include "city/TrainAnimations.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Tween.h"
#include "support/EngineFixture.h"
#include "support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

// Every state the moving animators play, in a controller of one-second looping states.
std::shared_ptr<const engine::AnimatorController> Controller(std::vector<std::string> states) {
    // Idle comes first and is the default, so a test can tell "nothing played yet" from a played
    // state. Passing Boat_NE gives the states Idle and Boat_NE; an empty list gives Idle alone.
    // Names are pasted in unescaped, so they must hold no quotes.
    std::string json = R"({"defaultState": "Idle", "states": [{"name": "Idle"})";
    for (const auto& s : states) json += R"(, {"name": ")" + s + R"("})";
    json += "]}";
    return engine::AnimatorController::FromJson(engine::Json::Parse(json).value, "test");
}

// A seed whose first draws of `draw` give `wanted`.
std::uint32_t SeedFor(const std::function<bool()>& draw) {
    // Tries 1, 2, 3 and so on without a limit, so a condition that can never hold would loop for
    // ever. The generator is left just past the draws of the last try; callers seed it again to
    // replay them.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (draw()) return seed;
    }
}

// Frames of 1/8 s: every time below is exact in binary.
class CityAnimationsTest : public EngineTest {
protected:
    CityAnimationsTest() { app.SetFrameDelta(0.125); }
    // Tests fix the seed of a shared generator; a random one here keeps their sequences out of the
    // tests that follow.
    ~CityAnimationsTest() override { Random::InitState(std::random_device{}()); }

    // The points lie 100 apart in x, so x alone tells how far along the path the aeroplane is. The
    // first two are given at y -75 and the others at 0.
    PlaneAnimations& Plane() {
        GameObject& o = MakeObject("Plane");
        auto* plane = o.AddComponent<PlaneAnimations>();
        plane->plane = &MakeObject("Aeroplane", &o);
        plane->startPos = {0, -75, 0};
        plane->takeOffPos = {100, -75, 0};
        plane->airPos1 = {200, 0, 0};
        plane->airPos2 = {300, 0, 0};
        plane->endPos = {400, 0, 0};
        return *plane;
    }
    // Both starts are at x 0 and both ends at x 500, with y 0 or 100, so y alone tells which of
    // the two points was drawn.
    BoatAnimations& Boat() {
        GameObject& o = MakeObject("Boats");
        auto* boat = o.AddComponent<BoatAnimations>();
        boat->boat = &MakeObject("Boat", &o);
        boat->waterSplash = &MakeObject("Splash", boat->boat.get());
        boat->startPoints = {{0, 0, 0}, {0, 100, 0}};
        boat->endPoints = {{500, 0, 0}, {500, 100, 0}};
        return *boat;
    }
    float X(const engine::Ref<GameObject>& o) { return o->transform().localPosition().x; }
};

}  // namespace

TEST_F(CityAnimationsTest, AnAeroplaneLandingPassesWayPoint3BeforeTheLandingState) {
    PlaneAnimations& plane = Plane();
    // The first draw picks the movement: 1 is the landing here, 0 the take-off in the next test.
    const auto seed = SeedFor([] { return Random::Range(0, 2) == 1; });
    Random::InitState(seed);
    plane.SetAnimator(Controller({"Plane_V_Loop", "Plane_V_Landing", "Plane_E_Take_Off"}));
    ASSERT_TRUE(plane.Initialized());
    EXPECT_EQ(plane.spriteRenderer()->sortingOrder, 300);
    EXPECT_FLOAT_EQ(X(plane.plane), 400);  // placed at the first point of the landing
    EXPECT_EQ(plane.animator()->currentState(), "Idle");

    // The path runs from x 400 to 0 on the raised line y 0; way point 3 is at x 100.
    bool looped = false, landed = false;
    // At 8 frames a second this allows 160 frames, or 20 s, for the delay and the flight. Stepping
    // frame by frame catches the aeroplane in the very frame its state changes, which the position
    // checks need.
    for (int frame = 0; frame < 8 * 20 && !landed; ++frame) {
        Step();
        const std::string& state = plane.animator()->currentState();
        if (state == "Plane_V_Loop") {
            looped = true;
            EXPECT_GT(X(plane.plane), 100 - 1e-3);
            EXPECT_NEAR(plane.plane->transform().localPosition().y, 0, 1e-3);
        } else if (state == "Plane_V_Landing") {
            landed = true;
            EXPECT_LE(X(plane.plane), 100 + 1e-3);
        }
    }
    EXPECT_TRUE(looped);
    ASSERT_TRUE(landed);
    const auto& history = plane.animator()->history();
    ASSERT_GE(history.size(), 3u);
    EXPECT_EQ(history[history.size() - 2], "Idle");  // restarted, then the landing
    RunFor(8);
    EXPECT_FLOAT_EQ(plane.plane->transform().localPosition().y, 0);
    EXPECT_TRUE(engine::Tweens::IsTweening(CityMovingAnimator::kTweenId));  // the next movement
}

TEST_F(CityAnimationsTest, AnAeroplaneTakeOffWaitsItsDelayAndDisablesItsAnimatorAtTheEnd) {
    PlaneAnimations& plane = Plane();
    const auto seed = SeedFor([] { return Random::Range(0, 2) == 0; });
    // Replays the component's own draws to learn the delay: the movement first, then 5 to 10 s.
    // The seed is then set again so that SetAnimator() draws the same two values. A change in the
    // order or ranges of the component's draws breaks this prediction.
    Random::InitState(seed);
    Random::Range(0, 2);
    const float delay = Random::Range(5.0f, 10.0f);
    Random::InitState(seed);
    plane.SetAnimator(Controller({"Plane_E_Take_Off"}));
    EXPECT_FLOAT_EQ(X(plane.plane), 0);
    // Stops two frames before the delay ends; the next run of 0.5 s ends two frames after it, so
    // the start is pinned down without depending on one exact frame.
    RunFor(delay - 0.25);
    EXPECT_FLOAT_EQ(X(plane.plane), 0);
    EXPECT_EQ(plane.animator()->currentState(), "Idle");
    RunFor(0.5);
    EXPECT_EQ(plane.animator()->currentState(), "Plane_E_Take_Off");
    EXPECT_TRUE(plane.animator()->enabled());
    RunFor(8);  // landed at the end of the path; the next movement waits at least 5 s
    EXPECT_FALSE(plane.animator()->enabled());
    // The aeroplane already has a tween again although its animator is off: the wait for the next
    // movement is a tween too.
    EXPECT_TRUE(engine::Tweens::IsTweening(*plane.plane));
}

TEST_F(CityAnimationsTest, AMovingAnimatorWithoutAControllerNeverMoves) {
    PlaneAnimations& plane = Plane();
    // Tries each way to start without SetAnimator(): disabling, enabling and a direct call. The
    // count at the end covers all tweens, so even a waiting delay would show.
    plane.gameObject().SetActive(false);
    plane.gameObject().SetActive(true);
    plane.playAnimation();
    RunFor(20);
    EXPECT_FALSE(plane.Initialized());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(CityAnimationsTest, TheBoatDrawsItsTwoEndsIndependentlyAndPlaysBothAnimators) {
    BoatAnimations& boat = Boat();
    Random::InitState(7);
    boat.SetAnimator(Controller({"Boat_NE"}), Controller({"WaterSplash"}));
    // The sorting orders stack the splash (298) under the boat (299), and the boat under the
    // aeroplane (300).
    EXPECT_EQ(boat.spriteRenderer()->sortingOrder, 299);
    EXPECT_EQ(boat.waterSplash->GetComponent<engine::SpriteRenderer>()->sortingOrder, 298);
    // This frame shifts the samples below off the trip's boundary. They fall 19.875 s and 20.125 s
    // after the start, one frame before a 20 s trip ends and one frame after the next begins.
    Step();
    EXPECT_EQ(boat.animator()->currentState(), "Boat_NE");
    EXPECT_EQ(boat.waterAnimator()->currentState(), "WaterSplash");
    // Start and end of each trip, by their y (0 or 100).
    const auto y = [&boat] {
        // Rounds to the nearer of the two lines, since the boat is sampled slightly off its
        // points: a y of 99.375 gives 0.99375, rounded to 1, so 100.
        return std::round(boat.boat->transform().localPosition().y / 100) * 100;
    };
    std::set<std::pair<float, float>> trips;
    float from = y();
    for (int trip = 0; trip < 24; ++trip) {
        RunFor(19.75);
        const float to = y();
        trips.emplace(from, to);
        RunFor(0.25);  // the next trip has begun at its start
        from = y();
    }
    // Two starts times two ends make four pairs. If the end followed from the start, only two
    // would turn up. The fixed seed makes the 24 trips the same in every run.
    EXPECT_EQ(trips.size(), 4u);
}

TEST_F(CityAnimationsTest, TheHelicopterTakesOffFadingInAndLandsFadingOut) {
    GameObject& o = MakeObject("Helicopters");
    auto* heli = o.AddComponent<HeliAnimations>();
    heli->heli = &MakeObject("Heli", &o);
    heli->rightTakeOffPoints = {{0, 0, 0}, {50, 50, 0}, {100, 100, 0}};
    // Landing points are listed from the ground outwards, so the flight goes through them
    // backwards, from (-100, -100) to (0, 0).
    heli->rightLandingPoints = {{0, 0, 0}, {-50, -50, 0}, {-100, -100, 0}};
    const auto controller = Controller({"Heli_E_Take_Off", "Heli_V_Take_Off", "Heli_V_Loop",
                                        "Heli_E_Loop", "Heli_V_Landing", "Heli_E_Landing"});

    // The draws: the movement, then its delay.
    const auto draw = [](int movement, float low, float high, float& delay) {
        // Finds a seed that gives the movement, draws again to read the delay that follows it,
        // then seeds once more so the helicopter meets the same sequence. The bounds passed in
        // must equal those the helicopter uses.
        const auto seed = SeedFor([movement] { return Random::Range(0, 4) == movement; });
        Random::InitState(seed);
        Random::Range(0, 4);
        delay = Random::Range(low, high);
        Random::InitState(seed);
    };
    float delay = 0;
    draw(0, 3, 6, delay);  // a take-off to the right
    heli->SetAnimator(controller);
    EXPECT_EQ(heli->heli->transform().localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_FLOAT_EQ(heli->spriteRenderer()->color().a, 0);
    RunFor(delay + 0.5);  // the fade has started, and with it the take-off
    EXPECT_EQ(heli->animator()->currentState(), "Heli_E_Take_Off");
    EXPECT_EQ(heli->heli->transform().localPosition(), (Vector3{0, 0, 0}));
    // Now 1.25 s past the delay, when the fade in must be complete.
    RunFor(0.75);
    EXPECT_FLOAT_EQ(heli->spriteRenderer()->color().a, 1);
    // Brings the time to 11.25 s past the delay, by which the take-off is over and the animator
    // switched off.
    RunFor(2 + 8);
    EXPECT_FALSE(heli->animator()->enabled());

    // Ends the movement already waiting from the first half. Left running, it could start by
    // itself and take draws from the new seed.
    heli->StopAnimations();
    draw(1, 3, 6, delay);  // a landing from the right
    heli->playAnimation();
    EXPECT_EQ(heli->heli->transform().localPosition(), (Vector3{-100, -100, 0}));  // last first
    EXPECT_FLOAT_EQ(heli->spriteRenderer()->color().a, 1);
    RunFor(delay + 0.5);
    EXPECT_EQ(heli->animator()->currentState(), "Heli_V_Loop");
    // At 8.5 s past the delay the helicopter is on the ground at the first listed point and still
    // opaque; the fade out belongs to the landing state that has just begun.
    RunFor(8);
    EXPECT_EQ(heli->animator()->currentState(), "Heli_V_Landing");
    EXPECT_EQ(heli->heli->transform().localPosition(), (Vector3{0, 0, 0}));
    RunFor(2 + 1);
    EXPECT_FLOAT_EQ(heli->spriteRenderer()->color().a, 0);
}

TEST_F(CityAnimationsTest, StaticObjectsPickTheirOwnClipsAndPlayThemInTurn) {
    StaticAnimationsAsset asset;
    // Smoke is listed twice on purpose. The expected clips keep its first entry, with 1, and drop
    // the one with 9. Smoke_v2 also belongs to the object Smoke, while Well matches nothing and
    // gets an empty list.
    asset.animationsDetails = {{"Smoke", 1}, {"Flag", 2}, {"Smoke_v2", 0.5f}, {"Smoke", 9}};
    struct Case {
        std::string object;
        std::vector<AnimationClipDetails> clips;
    };
    for (const Case& c : {Case{"Smoke", {{"Smoke", 1}, {"Smoke_v2", 0.5f}}},
                          Case{"Flag", {{"Flag", 2}}}, Case{"Well", {}}})
        EXPECT_EQ(CityAnimationsHelper::ClipsFor(asset, c.object), c.clips) << c.object;

    GameObject& smoke = MakeObject("Smoke");
    auto* animation = smoke.AddComponent<StaticAnimationController>();
    Random::InitState(3);
    animation->Set("cityanimations", Controller({"Smoke", "Smoke_v2"}),
                   CityAnimationsHelper::ClipsFor(asset, "Smoke"));
    EXPECT_EQ(animation->spriteRenderer->sortingOrder, 300);
    EXPECT_FLOAT_EQ(animation->spriteRenderer->color().a, 0);
    RunFor(1);
    // The fade takes 2 s, so after 1 s the eased value is 1 - (1 - 0.5) * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(animation->spriteRenderer->color().a, 0.75f);  // half way, eased out
    RunFor(20);
    std::set<std::string> played(animation->animator->history().begin(),
                                 animation->animator->history().end());
    EXPECT_EQ(played, (std::set<std::string>{"Idle", "Smoke", "Smoke_v2"}));
    // 21 s have passed; even if every wait were the longest, 2 s, that leaves room for ten clips.
    EXPECT_GE(animation->animator->history().size(), 10u);  // a clip every 0.5 to 2 s

    smoke.SetActive(false);
    // Counted after the disabling, so a clip played by the disabling itself would not be mistaken
    // for one played during the 5 s.
    const auto before = animation->animator->history().size();
    RunFor(5);
    EXPECT_EQ(animation->animator->history().size(), before);  // disabled: no more waiting
    smoke.SetActive(true);  // with a controller: opaque at once, and a clip at once
    EXPECT_FLOAT_EQ(animation->spriteRenderer->color().a, 1);
    EXPECT_EQ(animation->animator->history().size(), before + 1);

    GameObject& well = MakeObject("Well");
    auto* still = well.AddComponent<StaticAnimationController>();
    // A controller without clips is valid: the object is set up but stays in its default state.
    still->Set("cityanimations", Controller({}), {});
    RunFor(5);
    EXPECT_EQ(still->animator->currentState(), "Idle");
}

TEST_F(CityAnimationsTest, TheTrainsRunTheirEndlessSequences) {
    Random::InitState(11);
    // The waits are drawn in the order the trains draw them, train 1 first, and the seed is then
    // reset for the component. Swapping the two calls would predict wrong times.
    const float wait1 = Random::Range(5.0f, 10.0f), wait2 = Random::Range(6.0f, 14.0f);
    Random::InitState(11);
    GameObject& o = MakeObject("Trains");
    auto* trains = o.AddComponent<TrainAnimations>();
    trains->train1 = &MakeObject("Train1", &o);
    // The position has to be set before the first frame, because that is when the component
    // records where train 1 starts.
    trains->train1->transform().SetLocalPosition({10, 20, 0});
    trains->train2 = &MakeObject("Train2", &o);
    Step();
    EXPECT_EQ(trains->train1StartPosition, (Vector3{10, 20, 0}));
    double now = 0;
    // Takes times counted from the end of the first frame and runs only the difference, so they
    // must not go backwards. They cannot: the first is at most 35 s, the second at least 35.5 s,
    // the third at most 44.5 s and the last at least 53 s, whatever the waits.
    const auto runTo = [&](double t) {
        RunFor(t - now);
        now = t;
    };
    runTo(1 + 3 + wait1 + 20 + 1);  // train 1 waits 3 s at its first stop
    EXPECT_EQ(trains->train1->transform().localPosition(), (Vector3{-882, -603, 0}));
    runTo(wait2 + 30 - 0.5);  // train 2 nearly there, at even speed
    // Even speed over 30 s puts the train at about -161.3. It covers some 5.5 units a second, so
    // the tolerance of 1.5 allows about two frames of drift.
    EXPECT_NEAR(trains->train2->transform().localPosition().x, -164 * 29.5 / 30, 1.5);
    runTo(wait2 + 30 + 0.5);  // back at its start for the next pass, waiting again
    EXPECT_EQ(trains->train2->transform().localPosition(), (Vector3{}));
    runTo(1 + 3 + wait1 + 20 + 3 + 20 + 1);  // train 1 jumped back and waits again
    EXPECT_EQ(trains->train1->transform().localPosition(), (Vector3{10, 20, 0}));
}

TEST_F(CityAnimationsTest, TheRockRollsTheHowitzerFiresAndTheTestComponentHoldsItsParameter) {
    GameObject& rock = MakeObject("Rock");
    auto* body = rock.AddComponent<engine::Rigidbody>();
    // Without drag nothing slows the spin, so a torque of 3 over 1 s from rest gives an angular
    // velocity of 3.
    body->angularDrag = 0;
    rock.AddComponent<RollingRock>()->rollTorque = 3;
    RunFor(1);
    EXPECT_NEAR(body->angularVelocity().z, 3, 1e-3);

    GameObject& howitzer = MakeObject("Howitzer");
    auto* helper = howitzer.AddComponent<HowitzerAnimationHelper>();
    helper->howitzerParticleSystem = MakeObject("Muzzle").AddComponent<engine::ParticleSystem>();
    auto* animator = howitzer.AddComponent<engine::Animator>();
    // The state lasts 2 s and fires at 0.5 s, so in 4 s it fires at 0.5 s and 2.5 s: two plays.
    // The reset event at 1 s must not add any.
    animator->SetController(engine::AnimatorController::FromJson(
        engine::Json::Parse(R"({"states": [{"name": "Fire", "length": 2,
            "events": [{"function": "OnFireEvent", "time": 0.5}, {"function": "OnReset", "time": 1}]}]})")
            .value,
        "howitzer"));
    RunFor(4);
    EXPECT_EQ(helper->howitzerParticleSystem->playCount(), 2);

    auto* test = howitzer.AddComponent<AnimationTest>();
    // The component hands its field to the animator on the next frame, so a frame has to pass
    // before the parameter is read.
    test->state = 4;
    Step();
    EXPECT_EQ(animator->GetInteger("buildingType"), 4);
}

// Stopping one moving animation ends every ambient tween of the city, and only those: the boat
// and the trains are not started again; the aeroplane is, when it is enabled again.
TEST_F(CityAnimationsTest, DisablingTheAeroplaneStopsTheCitysTweensOnly) {
    BoatAnimations& boat = Boat();
    boat.SetAnimator(Controller({"Boat_NE"}), Controller({"WaterSplash"}));
    PlaneAnimations& plane = Plane();
    plane.SetAnimator(Controller({"Plane_V_Loop", "Plane_V_Landing", "Plane_E_Take_Off"}));
    GameObject& other = MakeObject("Interface");
    // This tween does not carry the city's id. It lasts 2 s and is half done when the aeroplane is
    // disabled, so it can only reach x 100 if the stop leaves it alone.
    engine::Tween own = engine::Tweens::LocalMoveTo(other, {100, 0, 0}, 2);
    RunFor(1);
    // The boat is 1 s into its trip and must be found at this very place at both later checks.
    const Vector3 boatAt = boat.boat->transform().localPosition();

    plane.gameObject().SetActive(false);
    EXPECT_FALSE(engine::Tweens::IsTweening(CityMovingAnimator::kTweenId));
    EXPECT_TRUE(own.IsActive());
    RunFor(2);
    EXPECT_EQ(other.transform().localPosition(), (Vector3{100, 0, 0}));  // completed
    EXPECT_EQ(boat.boat->transform().localPosition(), boatAt);

    plane.gameObject().SetActive(true);
    EXPECT_TRUE(engine::Tweens::IsTweening(*plane.plane));
    // Longer than a whole boat trip of 20 s, so a boat started again by the aeroplane would have
    // moved by now.
    RunFor(30);
    EXPECT_EQ(boat.boat->transform().localPosition(), boatAt);
}

TEST_F(CityAnimationsTest, TheAssetCarriesTheControllersAndTheFoliage) {
    // One width is a number in quotes: "12.5" has to be read as 12.5, just like a plain number.
    const auto asset = CityAnimationsDetailsAsset::FromText(R"({
        "boatAnimatorController": {"states": [{"name": "Boat_NE"}]},
        "waterAnimatorController": {"states": [{"name": "WaterSplash"}]},
        "heliAnimatorController": {"states": [{"name": "Heli_V_Loop"}]},
        "planeAnimatorController": {"states": [{"name": "Plane_V_Loop"}]},
        "staticAnimationsController": {"states": [{"name": "Smoke"}]},
        "foliageUrban": {"name": "foliage_urban", "width": 40, "height": 20},
        "foliageRural": {"name": "foliage_rural", "width": "12.5", "height": 8}})");
    ASSERT_TRUE(asset);
    ASSERT_TRUE(asset->boatAnimatorController);
    EXPECT_TRUE(asset->boatAnimatorController->FindState("Boat_NE"));
    EXPECT_EQ(asset->foliageRural, (engine::Sprite{"foliage_rural", {12.5f, 8}}));

    engine::LogCapture log;
    // A part of the wrong type or a missing part leaves only that part empty, and the asset is
    // still returned. Text that is no JSON, or whose top level is not an object, gives no asset at
    // all.
    const auto partial = CityAnimationsDetailsAsset::FromText(R"({"heliAnimatorController": 3})");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->heliAnimatorController);
    EXPECT_FALSE(partial->boatAnimatorController);
    EXPECT_TRUE(partial->foliageUrban.name.empty());
    EXPECT_FALSE(CityAnimationsDetailsAsset::FromText("not json"));
    EXPECT_FALSE(CityAnimationsDetailsAsset::FromText("[]"));

    // Applied: each part reaches its object, and the foliage shows.
    GameObject& city = MakeObject("City");
    auto* helper = city.AddComponent<CityAnimationsHelper>();
    auto clips = std::make_shared<StaticAnimationsAsset>();
    clips->animationsDetails = {{"Smoke", 1}};
    helper->staticAnimationsAsset = clips;
    // The container is named after the clip, which is how the clip finds its object.
    helper->staticAnimationContainers = {&MakeObject("Smoke", &city)};
    helper->planeAnimations = &Plane();
    helper->boatAnimations = &Boat();
    helper->foliageContainer = &MakeObject("Foliage", &city);
    helper->foliageContainer->SetActive(false);
    helper->urbanFoliageRenderer = MakeObject("Urban").AddComponent<engine::SpriteRenderer>();
    // The helper was given no helicopter although the asset carries a controller for one, so
    // Apply() has to cope with a part that has no object.
    helper->Apply(*asset);
    EXPECT_TRUE(helper->planeAnimations->Initialized());
    EXPECT_TRUE(helper->boatAnimations->Initialized());
    EXPECT_EQ(helper->urbanFoliageRenderer->sprite.name, "foliage_urban");
    EXPECT_TRUE(helper->foliageContainer->activeSelf());
    // The test never adds this component to the container; it is there once Apply() has run, and
    // its first clip plays without a frame passing.
    auto* smoke = helper->staticAnimationContainers[0]->GetComponent<StaticAnimationController>();
    ASSERT_TRUE(smoke);
    EXPECT_EQ(smoke->animator->currentState(), "Smoke");
}

}  // namespace zolt::test
