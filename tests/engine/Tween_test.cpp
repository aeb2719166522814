/*
 * Tests the tween engine, which changes object and widget values over time. Most tests build
 * tweens through Tweens, advance the app by whole frames and compare the values, callbacks and
 * number of tweens still active. The frame length is fixed, so a time in seconds converts to an
 * exact number of steps. Tweens can be killed or completed by id, by target or through a handle,
 * and a sequence counts as one tween that drives its entries. The last two tests cover scene
 * tweens, which are components with their own enabled state and direction.
 */
#include "engine/Tween.h"
#include "engine/Log.h"
#include "engine/Tweener.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zolt::engine;

namespace {

// Stands in for a widget: the members the widget tweens drive.
class TestWidget final : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int height() const { return height_; }
    void SetHeight(int h) { height_ = h; }

private:
    // Fully opaque at first, so fades to 0 have a full range, and a delayed tween that has not yet
    // written anything shows up as 1.
    float alpha_ = 1;
    Color color_ = Color::White();
    int height_ = 0;
};

// Compile-time checks of the concepts: a type with matching getters and setters qualifies without
// a special base class, and a plain Component does not.
static_assert(AlphaTarget<TestWidget> && ColorTarget<TestWidget> && HeightTarget<TestWidget>);
static_assert(!AlphaTarget<Component>);

// Frames of 1/8 s: every time below is exact in binary.
class TweenTest : public zolt::test::EngineTest {
protected:
    TweenTest() { app.SetFrameDelta(0.125); }

    float X(GameObject& o) { return o.transform().localPosition().x; }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(TweenTest, ATweenKilledByIdNeverCompletes) {
    auto& blocker = MakeObject("Blocker");
    auto* widget = blocker.AddComponent<TestWidget>();
    int completed = 0;
    Tweens::AlphaTo(*widget, 0, 0.5f).SetEase(Ease::Linear).SetId("UnBlockUITween").OnComplete([&] {
        ++completed;
    });
    Step(2);
    // The fade takes four frames, so two of them bring alpha from 1 to 0.5. A tween made between
    // frames already moves in the next one.
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    EXPECT_TRUE(Tweens::IsTweening("UnBlockUITween"));

    // Kill returns how many tweens it ended.
    EXPECT_EQ(Tweens::Kill("UnBlockUITween"), 1);
    // Puts back a value that the killed tween would overwrite if it were still running.
    widget->SetAlpha(1);
    RunFor(2);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(widget->alpha(), 1);  // left alone after the kill
    EXPECT_FALSE(Tweens::IsTweening("UnBlockUITween"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A fade started again under the same id completes; the killed one still never does.
    Tween again = Tweens::AlphaTo(*widget, 0, 0.5f).SetId("UnBlockUITween").OnComplete([&] {
        completed += 10;
    });
    RunFor(0.5);
    // The first tween would have added 1 and this one adds 10, so a late completion of the killed
    // tween would show as 11.
    EXPECT_EQ(completed, 10);
    EXPECT_FLOAT_EQ(widget->alpha(), 0);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, KillAllSparesATweenMarkedToSurviveItButOtherKillsStillEndIt) {
    auto& blocker = MakeObject("Blocker");
    auto* widget = blocker.AddComponent<TestWidget>();
    auto& other = MakeObject("Boat");
    int completed = 0;
    Tweens::AlphaTo(*widget, 0, 0.5f)
        .SetEase(Ease::Linear)
        .SetId("UnBlockUITween")
        .SetSurviveKillAll()
        .OnComplete([&] { ++completed; });
    Tween boat = Tweens::LocalMoveTo(other, {10, 0, 0}, 1);
    Step(1);
    // Two tweens are running, but the marked fade is neither ended nor counted.
    EXPECT_EQ(Tweens::KillAll(), 1);  // the boat only
    EXPECT_FALSE(boat.IsActive());
    // With the step before it this makes 0.625 s, past the 0.5 s fade.
    RunFor(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(widget->alpha(), 0);

    Tweens::AlphaTo(*widget, 1, 0.5f).SetId("UnBlockUITween").SetSurviveKillAll().OnComplete([&] {
        completed += 10;
    });
    Step(1);
    // The mark protects against KillAll alone; a kill by id still ends the tween.
    EXPECT_EQ(Tweens::Kill("UnBlockUITween"), 1);
    RunFor(1);
    // Still 1 from the first fade; had the second one completed, this would be 11.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AKillInsideACallbackStopsATweenEndingInTheSameFrame) {
    auto& a = MakeObject("A");
    auto& b = MakeObject("B");
    Events log;
    Tweens::LocalMoveTo(a, {1, 0, 0}, 0.25f).OnComplete([&] {
        log.push_back("a");
        // Both moves last two frames and are due in the same one. The first is updated first, and
        // the second is still active when this runs, so the kill comes before its completion.
        EXPECT_EQ(Tweens::Kill("second"), 1);
    });
    Tween second = Tweens::LocalMoveTo(b, {1, 0, 0}, 0.25f).SetId("second").OnComplete([&] {
        log.push_back("b");
    });
    Tween handleKilled =
        Tweens::ScaleTo(b, {2, 2, 2}, 0.25f).OnComplete([&] { log.push_back("c"); });
    // Killed before any frame has run, so the scale must not change at all.
    handleKilled.Kill();
    EXPECT_FALSE(handleKilled.IsActive());
    RunFor(1);
    EXPECT_EQ(log, (Events{"a"}));
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(b.transform().localScale(), Vector3::One());
}

TEST_F(TweenTest, CompleteByIdJumpsToTheEndAndCompletesOnce) {
    auto& tile = MakeObject("Tile");
    auto* ground = tile.AddComponent<TestWidget>();
    int completed = 0;
    const Color shine{0, 0.88235295f, 0.9411765f, 1};
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::ColorTo(*ground, shine, 0.3f))
        .Append(Tweens::ColorTo(*ground, Color::White(), 0.3f));
    // Two fades of 0.3 s make a pass of 0.6 s, and three passes take 1.8 s. The id and the
    // callback belong to the whole sequence.
    seq.SetLoops(3).SetId("TileShine").OnComplete([&] { ++completed; });
    Step(3);
    // After 0.375 s the second fade has run for 0.075 s, a quarter of its way back, so the colour
    // is not yet white.
    EXPECT_NE(ground->color(), Color::White());
    // Completing skips the remaining passes and sets the final value, and OnComplete runs before
    // the call returns.
    EXPECT_EQ(Tweens::Complete("TileShine"), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ground->color(), Color::White());
    RunFor(3);
    EXPECT_EQ(completed, 1);
    // A completed tween is gone, so its id no longer matches anything.
    EXPECT_EQ(Tweens::Complete("TileShine"), 0);
}

TEST_F(TweenTest, KillByTargetMatchesTheObjectItsComponentsAndSequencesOnIt) {
    auto& a = MakeObject("A");
    auto* aWidget = a.AddComponent<TestWidget>();
    auto& b = MakeObject("B");
    auto* bWidget = b.AddComponent<TestWidget>();
    int completed = 0;
    auto done = [&] { ++completed; };
    Tweens::ScaleTo(a, {2, 2, 2}, 1).OnComplete(done);
    Tweens::AlphaTo(*aWidget, 0, 1).OnComplete(done);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveTo(b, {1, 0, 0}, 0.5f))
        .Append(Tweens::AlphaTo(*aWidget, 0.5f, 0.5f));
    seq.OnComplete(done);
    Tween onB = Tweens::AlphaTo(*bWidget, 0, 1).OnComplete(done);
    // Two tweens touch a or its widget, one is the sequence and one is on b. The two tweens inside
    // the sequence are not counted separately.
    EXPECT_EQ(Tweens::ActiveCount(), 4);

    // The widget alone: its own tween and the sequence that reaches it.
    EXPECT_EQ(Tweens::Kill(*aWidget), 2);
    // The scale tween targets the object itself, so killing by its widget left it running.
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(Tweens::IsTweening(a));
    // The sequence also moved b, but ending it does not affect a separate tween on b's widget.
    EXPECT_TRUE(onB.IsPlaying());
    Step(2);
    EXPECT_EQ(Tweens::KillAll(), 1);
    RunFor(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The scale tween was killed before its first frame, so it never wrote a value.
    EXPECT_EQ(a.transform().localScale(), Vector3::One());
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    for (Ease e : {Ease::Default, Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::InSine,
                   Ease::OutSine, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::OutBack, Ease::InBounce}) {
        // A tolerance is used because curves built from sines or bounces may miss the end values
        // by a rounding error.
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << int(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << int(e);
    }
    // This curve overshoots its target and settles back to 1 at the end.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    // The first half is 2t², so 0.25 gives 0.125. The second half mirrors it: 1 - 2 × 0.25² =
    // 0.875 at 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
    // The curve is one minus the mirrored bounce: at the middle the bounce is 0.765625, which
    // leaves 0.234375.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InBounce, 0.5f), 0.234375f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 2), 1);  // clamped
}

TEST_F(TweenTest, DelayThenEasedValuesAtKnownTimes) {
    struct Case {
        Ease ease;
        float quarter;  // value at a quarter of the way
    };
    // Default slows towards the end: 1 - 0.75² = 0.4375. EaseIn and EaseOut are quarter sine
    // waves, so a quarter of the way is an angle of π/8, written here as 0.125π.
    const Case cases[] = {
        {Ease::Linear, 0.25f},
        {Ease::InQuad, 0.0625f},
        {Ease::Default, 0.4375f},
        {Ease::EaseIn, 1 - std::cos(0.125f * 3.14159265f)},
        {Ease::EaseOut, std::sin(0.125f * 3.14159265f)},
        {Ease::InBounce, 0.02734375f},
    };
    for (const Case& c : cases) {
        auto& o = MakeObject("Moved");
        Events log;
        Tween t = Tweens::LocalMoveTo(o, {8, 0, 0}, 1)
                      .SetEase(c.ease)
                      .SetDelay(0.5f)
                      .OnStart([&] { log.push_back("start"); })
                      .OnComplete([&] { log.push_back("complete"); });
        // The delay counts towards the duration: 0.5 s of waiting plus 1 s of movement.
        EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
        // Three frames are 0.375 s, still inside the delay.
        Step(3);
        EXPECT_EQ(X(o), 0) << int(c.ease);
        EXPECT_TRUE(log.empty());
        Step();  // the delay is over: it starts, at its start value
        EXPECT_EQ(X(o), 0);
        EXPECT_EQ(log, (Events{"start"}));
        // Two frames into the eight-frame move is the quarter that the table lists.
        Step(2);
        EXPECT_NEAR(X(o), 8 * c.quarter, 1e-4) << int(c.ease);
        EXPECT_EQ(log, (Events{"start"}));
        // Eleven frames in all, 1.375 s, so one frame is left; the Step(1) below reaches 1.5 s and
        // completes it.
        Step(5);
        EXPECT_TRUE(t.IsPlaying());
        Step(1);
        EXPECT_FLOAT_EQ(X(o), 8);
        EXPECT_EQ(log, (Events{"start", "complete"})) << int(c.ease);
        EXPECT_FALSE(t.IsActive());
        Object::DestroyImmediate(&o);
    }
}

TEST_F(TweenTest, ATweenFirstMovesInTheFrameAfterTheOneThatMadeIt) {
    class Starter final : public Component {
    protected:
        void Update() override {
            // An empty handle counts as false, so the tween is made in the first Update and not
            // made again in the second.
            if (!made) made = Tweens::LocalMoveTo(gameObject(), {1, 0, 0}, 1).SetEase(Ease::Linear);
        }

    public:
        Tween made;
    };
    auto& o = MakeObject("O");
    auto* starter = o.AddComponent<Starter>();
    Step();
    // The tween is active and counted as playing, but the frame that made it has not advanced it.
    EXPECT_TRUE(starter->made.IsPlaying());
    EXPECT_EQ(X(o), 0);
    EXPECT_EQ(starter->made.Elapsed(), 0);
    Step();
    EXPECT_FLOAT_EQ(X(o), 0.125f);
}

TEST_F(TweenTest, FramesOfAThirtiethEndAFifthOfASecondInSixFrames) {
    // Neither 1/30 nor 0.2 is exact in binary, unlike the eighths used elsewhere. The tween must
    // still end in the sixth frame, not in a seventh because of rounding.
    app.SetFrameDelta(1.0 / 30.0);
    auto& o = MakeObject("O");
    int completed = 0;
    Tweens::ScaleTo(o, {0, 0, 0}, 0.2f).OnComplete([&] { ++completed; });
    Step(5);
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBackAndEndAtTheStart) {
    auto& o = MakeObject("O");
    int completed = 0;
    Tweens::LocalMoveTo(o, {1, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        Step();
        xs.push_back(X(o));
    }
    // The turning values 1 and 0 appear once each time: the next pass goes on from there without
    // repeating them.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0,
                                      0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0};
    EXPECT_EQ(xs, expected);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ARelativePulseGrowsByItsAmountAndComesBack) {
    auto& holder = MakeObject("Holder");
    holder.transform().SetLocalScale({1, 1, 1});
    int completed = 0;
    Tweens::ScaleTo(holder, {0.7f, 0.7f, 0}, 0.5f)
        .SetRelative()
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Step(4);
    EXPECT_NEAR(holder.transform().localScale().x, 1.7f, 1e-5);
    EXPECT_FLOAT_EQ(holder.transform().localScale().z, 1);
    // Three passes remain, down, up and down, and the last one ends exactly on the starting scale.
    RunFor(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(holder.transform().localScale(), Vector3::One());
}

TEST_F(TweenTest, EndlessRestartLoopsNeverCompleteUntilKilled) {
    auto& o = MakeObject("O");
    int completed = 0, updates = 0;
    Tween t = Tweens::LocalMoveTo(o, {1, 0, 0}, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completed; });
    // A loop count of -1 means no end, so there is no finite duration to report.
    EXPECT_TRUE(std::isinf(t.Duration()));
    Step(5);  // 0.625 s: a pass and a quarter
    // A restart loop begins again from 0, so a quarter of the second pass gives 0.25.
    EXPECT_FLOAT_EQ(X(o), 0.25f);
    RunFor(100);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
    t.Kill();
    // The counter is saved after the kill, so any update in the following frames would change it.
    const int seen = updates;
    Step(3);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, SequencePlaysItsEntriesInTimeOrder) {
    auto& o = MakeObject("O");
    Events log;
    auto seq = Tweens::NewSequence();
    // Times within the sequence: "a" at 0, a pause until 0.5, the move from 0.5 to 1, and "b" at
    // 1. Join starts the scale together with the move, so it is done at 0.75. InsertCallback takes
    // an absolute time, which puts "c" at 0.25 although it was added last.
    seq.AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMoveTo(o, {1, 0, 0}, 0.5f)
                    .OnStart([&] { log.push_back("move starts"); })
                    .OnComplete([&] { log.push_back("move done"); }))
        .Join(Tweens::ScaleTo(o, {2, 2, 2}, 0.25f).OnComplete([&] { log.push_back("scale done"); }))
        .AppendCallback([&] { log.push_back("b"); })
        .InsertCallback(0.25f, [&] { log.push_back("c"); });
    seq.OnComplete([&] { log.push_back("sequence done"); });
    // The joined scale and the inserted callback lie within the existing length and do not add to
    // it.
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // its tweens play only inside it
    Step(3);
    EXPECT_EQ(X(o), 0);
    RunFor(2);
    EXPECT_EQ(log,
              (Events{"a", "c", "move starts", "scale done", "move done", "b", "sequence done"}));
    EXPECT_FLOAT_EQ(X(o), 1);
    EXPECT_EQ(o.transform().localScale(), (Vector3{2, 2, 2}));

    // Building after the start is refused.
    LogCapture capture;
    auto late = Tweens::NewSequence();
    late.AppendInterval(1);
    Step();
    // One frame has already played, so this move is refused; the length stays 1 instead of growing
    // to 2.
    late.Append(Tweens::LocalMoveTo(o, {5, 0, 0}, 1));
    EXPECT_TRUE(capture.Contains("A sequence was not changed"));
    EXPECT_FLOAT_EQ(late.Duration(), 1);
}

TEST_F(TweenTest, ALoopedSequenceOfRelativeMovesReplaysFromItsStart) {
    app.SetFrameDelta(0.25);
    auto& o = MakeObject("Bobbing");
    o.transform().SetLocalPosition({0, 10, 0});
    // The distance is 20, so the object goes from 10 up to 30 and back in a pass of 2 s.
    const float d = 30 - 10;
    int passes = 0;
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveTo(o, {0, d, 0}, 1).SetRelative().SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveTo(o, {0, -d, 0}, 1).SetRelative().SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; });
    seq.SetLoops(-1).SetId("anmTweenOnY");
    auto y = [&] { return o.transform().localPosition().y; };
    Step(2);
    EXPECT_FLOAT_EQ(y(), 20);
    Step(2);
    EXPECT_FLOAT_EQ(y(), 30);
    Step(4);
    EXPECT_FLOAT_EQ(y(), 10);
    Step(5);  // 3.25 s
    // The second pass has run for 1.25 s: it has reached 30 and is a quarter of the way down, 30 -
    // 5 = 25.
    EXPECT_FLOAT_EQ(y(), 25);
    EXPECT_EQ(passes, 1);
    RunFor(8);
    // After 11.25 s five passes of 2 s are complete and the sixth is running.
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(Tweens::Kill("anmTweenOnY"), 1);
    // A kill leaves the object where it is; it neither returns to the start nor jumps to the end.
    const float left = y();
    Step(3);
    EXPECT_EQ(y(), left);
}

TEST_F(TweenTest, AYoyoSequenceRunsItsTweensBackwards) {
    auto& o = MakeObject("O");
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveTo(o, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveTo(o, {1, 1, 0}, 0.5f).SetEase(Ease::Linear));
    // The whole sequence is mirrored, not each tween: on the way back the second move is undone
    // before the first.
    seq.SetLoops(2, LoopType::Yoyo);
    Step(8);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{1, 1, 0}));
    Step(2);
    // A quarter of a second back is half of the second move, so y is 0.5 and x has not changed
    // yet.
    EXPECT_EQ(o.transform().localPosition(), (Vector3{1, 0.5f, 0}));
    Step(4);
    // Now 0.75 s back: the second move is fully undone and the first is half undone.
    EXPECT_EQ(o.transform().localPosition(), (Vector3{0.5f, 0, 0}));
    Step(2);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PathReportsItsWayPointsInOrderAndEndsOnTheLast) {
    // A pass of 2 s takes 128 frames, so the loop of 127 below stops one frame before its end.
    app.SetFrameDelta(1.0 / 64);
    auto& plane = MakeObject("Plane");
    const std::vector<Vector3> points{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 50}};
    std::vector<int> reached;
    std::vector<Vector3> atReach;
    int completed = 0;
    Tweens::LocalPath(plane, points, 2)
        .SetEase(Ease::Linear)
        .SetLoops(2)
        .OnWaypoint([&](int i) {
            reached.push_back(i);
            // The position read inside the callback shows that the plane has already been moved
            // when the way point is reported.
            atReach.push_back(plane.transform().localPosition());
        })
        .OnComplete([&] { ++completed; });
    float nearest = 1e9f;
    for (int i = 0; i < 127; ++i) {
        Step();
        nearest = std::min(nearest, (plane.transform().localPosition() - points[2]).Magnitude());
    }
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_LT(nearest, 3.0f);  // the curve goes through its way points
    Step();                    // the first pass ends and the second begins
    // One frame reports both the last way point of the first pass and the first of the second.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0}));
    // The straight legs add up to about 312, at least 2.4 a frame on average, so 3 allows for
    // little more than one frame past the point. Index 0 is left out of the check.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_LT((atReach[i] - points[i]).Magnitude(), 3.0f) << i;
    // The end of a pass is exact, even when the next pass begins in the same frame.
    EXPECT_EQ(atReach[3], points[3]);
    RunFor(2);
    EXPECT_EQ(plane.transform().localPosition(), points.back());
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    // Completion comes once after both loops, unlike the way points, which are reported in each
    // pass.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    auto& a = MakeObject("A");
    auto& b = MakeObject("B");
    auto* widget = b.AddComponent<TestWidget>();
    auto& c = MakeObject("C");
    int calls = 0;
    auto count = [&] { ++calls; };
    Tweens::ScaleTo(a, {2, 2, 2}, 1).OnComplete(count);
    Tweens::AlphaTo(*widget, 0, 1).OnComplete(count);
    auto seq = Tweens::NewSequence();
    // The second entry scales a, so destroying a ends the sequence, although c, which the first
    // entry moves, still exists.
    seq.Append(Tweens::LocalMoveTo(c, {1, 0, 0}, 0.5f)).Append(Tweens::ScaleTo(a, {3, 3, 3}, 0.5f));
    seq.OnComplete(count);
    // A tween whose own step destroys the object it moves.
    auto& d = MakeObject("D");
    Tweens::LocalMoveTo(d, {1, 0, 0}, 1)
        .OnUpdate([&] { Object::DestroyImmediate(&d); })
        .OnComplete(count);
    Step(2);
    Object::Destroy(&a);
    // Destroys the component alone. Its object b stays, and the fade must end all the same.
    Object::Destroy(widget);
    Step();
    RunFor(2);
    // A tween that loses its target ends without completing, so none of the shared callbacks may
    // run.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
    auto& a = MakeObject("A");
    auto& b = MakeObject("B");
    Tweens::LocalMoveTo(a, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveTo(b, {1, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(TweenTime::Unscaled);
    // With a scale of 0 frames still pass but scaled time stands still. The unscaled tween counts
    // four real frames, 0.5 s.
    clock.SetTimeScale(0);
    Step(4);
    EXPECT_EQ(X(a), 0);
    EXPECT_FLOAT_EQ(X(b), 0.5f);
}

TEST_F(TweenTest, WidgetHeightAndColourTweens) {
    auto& bar = MakeObject("Bar");
    auto* widget = bar.AddComponent<TestWidget>();
    Events log;
    Tweens::HeightTo(*widget, 72, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        log.push_back("h");
    });
    Tweens::ColorTo(*widget, Color{1, 1, 1, 0}, 0.5f).SetEase(Ease::EaseOut);
    Step();
    // A quarter of the way from 0 to 72.
    EXPECT_EQ(widget->height(), 18);
    Step(3);
    EXPECT_EQ(widget->height(), 72);
    EXPECT_NEAR(widget->color().a, 0, 1e-6);
    EXPECT_EQ(log, (Events{"h"}));

    // Any value through an owner: stops with it.
    float size = 1;
    // The getter supplies the starting value and the setter receives each new one. From 1 to 3 in
    // four frames, two frames reach 2.
    Tweens::To<float>(
        bar, [&] { return size; }, [&](float v) { size = v; }, 3.0f, 0.5f)
        .SetEase(Ease::Linear);
    std::vector<Color> seen;
    Tweens::Value<Color>(bar, Color::Black(), Color::White(), 0.25f, [&](Color c) {
        seen.push_back(c);
    }).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(size, 2);
    // A tween of 0.25 s sets its value twice, once a frame; making it does not call the setter.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), Color::White());
    Object::DestroyImmediate(&bar);
    Step(4);
    // The tween had two frames left when its owner was destroyed, so size stays at 2 instead of
    // reaching 3.
    EXPECT_FLOAT_EQ(size, 2);
}

TEST_F(TweenTest, APunchSwingsAroundTheStartAndReturnsToIt) {
    app.SetFrameDelta(1.0 / 64);
    auto& row = MakeObject("Row");
    Tweens::PunchScale(row, {0.1f, 0.1f, 0}, 1, 2, 0.5f);
    float highest = 1, lowest = 1;
    for (int i = 0; i < 64; ++i) {
        Step();
        highest = std::max(highest, row.transform().localScale().x);
        lowest = std::min(lowest, row.transform().localScale().x);
    }
    EXPECT_GT(highest, 1.05f);
    // The swing stays below the full amount of 0.1, so the scale does not reach 1.1.
    EXPECT_LT(highest, 1.1f);
    EXPECT_LT(lowest, 0.99f);
    EXPECT_GT(lowest, 0.95f);  // the backward swing is damped by the elasticity
    EXPECT_EQ(row.transform().localScale(), Vector3::One());
}

TEST_F(TweenTest, AKeptTweenCanBeRestartedAfterItCompletes) {
    auto& button = MakeObject("Gold");
    int completed = 0;
    Tween wiggle =
        Tweens::ScaleTo(button, {1.5f, 1.5f, 1.5f}, 0.5f).SetAutoKill(false).OnComplete([&] {
            // Counts completions over the tween's whole life, since a restart keeps its callbacks.
            ++completed;
        });
    RunFor(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(wiggle.IsComplete());
    // Without auto-kill a completed tween stays active and can be restarted, but it no longer
    // plays.
    EXPECT_TRUE(wiggle.IsActive());
    EXPECT_FALSE(wiggle.IsPlaying());
    wiggle.Restart();
    // The start value is back as soon as Restart() returns, before any frame has run.
    EXPECT_EQ(button.transform().localScale(), Vector3::One());
    Step();
    EXPECT_GT(button.transform().localScale().x, 1);
    EXPECT_LT(button.transform().localScale().x, 1.5f);
    RunFor(1);
    EXPECT_EQ(completed, 2);
    wiggle.Pause();
    wiggle.Restart();
    Step(2);
    EXPECT_GT(button.transform().localScale().x, 1);  // a restart plays again
}

// Scene tweens on components.

TEST_F(TweenTest, ASceneTweenPlaysOnceForwardAndBack) {
    auto& icon = MakeObject("Icon");
    auto* scale = icon.AddComponent<TweenScale>();
    scale->from = {1, 1, 1};
    scale->to = {2, 2, 2};
    scale->method = Ease::Linear;
    int finished = 0;
    scale->AddOnFinished([&] { ++finished; });
    Step(2);
    // With the default length of 1 s, two frames are a quarter of the way from 1 to 2.
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.25f);
    Step(6);
    EXPECT_EQ(icon.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(finished, 1);
    // A tween that plays once disables itself when it finishes; PlayReverse() below has to start
    // it again.
    EXPECT_FALSE(scale->enabled());

    scale->PlayReverse();
    Step(4);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.5f);
    scale->SetEnabled(false);  // held where it is
    Step(4);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.5f);
    scale->PlayForward();
    scale->ResetToBeginning();
    // The reset sets the scale to from at once, without waiting for a frame.
    EXPECT_EQ(icon.transform().localScale(), Vector3::One());
    RunFor(1);
    // The reverse run was stopped halfway and did not count; the second finish comes from this
    // forward run.
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, ASceneTweenWaitsForItsDelayAndPingPongs) {
    auto& overlay = MakeObject("Overlay");
    auto* widget = overlay.AddComponent<TestWidget>();
    // The widget is handed to the constructor, so two scene tweens on one object can drive the
    // same widget.
    auto* pulse = overlay.AddComponent<TweenAlpha>(*widget);
    pulse->from = 0;
    pulse->to = 1;
    pulse->duration = 0.5f;
    pulse->style = TweenStyle::PingPong;
    pulse->SetEnabled(false);
    pulse->delay = 0.25f;
    pulse->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(widget->alpha(), 1);  // untouched during the delay
    Step();
    // The frame that ends the delay sets the starting value and makes no progress yet.
    EXPECT_FLOAT_EQ(widget->alpha(), 0);  // the delay is over
    Step(2);
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    Step(3);
    // Five frames at a quarter each make 1.25 passes, and the part beyond 1 is reflected back to
    // 0.75.
    EXPECT_FLOAT_EQ(widget->alpha(), 0.75f);  // turned round at 1
    EXPECT_EQ(pulse->direction(), TweenDirection::Reverse);
    Step(4);
    // After nine frames, 2.25 passes, the reflection at 0 gives 0.25 going forward again.
    EXPECT_FLOAT_EQ(widget->alpha(), 0.25f);  // and again at 0
    EXPECT_EQ(pulse->direction(), TweenDirection::Forward);

    auto* title = overlay.AddComponent<TweenColor>(*widget);
    title->from = Color::White();
    title->to = Color{1, 0, 0, 1};
    title->style = TweenStyle::Loop;
    title->duration = 0.5f;
    Step(3);  // the first frame after adding also runs its Start
    // Green goes from 1 to 0 in four frames, so three of them leave 0.25.
    EXPECT_FLOAT_EQ(widget->color().g, 0.25f);
    Step(1);
    // Loop jumps to the start at the end of a pass, where PingPong would turn round at 0.
    EXPECT_FLOAT_EQ(widget->color().g, 1);  // wrapped back to the start
    Object::Destroy(widget);
    Step(3);  // its widget gone: nothing to set, nothing breaks
}
