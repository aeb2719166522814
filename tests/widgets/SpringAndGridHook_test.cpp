// The grid's extension point, the spring move that animated layouts use, and a panel's view size.
#include "support/WidgetFixture.h"

#include "engine/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

// A grid with extras that widens its cells by 10 before each layout and counts the calls.
class WideningGrid : public Grid {
public:
    int calls = 0;

protected:
    // Adds to the current width instead of setting a fixed one, so every run leaves a trace: from
    // 100 the cells go to 110, 120 and 130.
    void BeforeLayout() override {
        ++calls;
        SetCellWidth(cellWidth() + 10);
    }
};

class SpringAndGridHookTest : public zolt::test::WidgetTest {};

TEST_F(SpringAndGridHookTest, TheExtensionPointRunsBeforeTheStartLayoutAndEachRelayout) {
    auto& root = At("Grid", nullptr);
    auto* grid = root.AddComponent<WideningGrid>();
    grid->SetCellWidth(100);
    At("a", &root);
    // As the second cell, b sits one cell width from the start, so its x reads the width the
    // layout used.
    auto& b = At("b", &root);
    EXPECT_EQ(grid->calls, 0);
    Step();  // the start
    EXPECT_EQ(grid->calls, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 110);  // laid out with the changed setting

    // Reposition lays out at once, without a frame.
    grid->Reposition();
    EXPECT_EQ(grid->calls, 2);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 120);
    // This one only leaves a request: the next Step carries it out, and the Step after that finds
    // none.
    grid->SetRepositionNow(true);
    Step();
    EXPECT_EQ(grid->calls, 3);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 130);
    Step();
    EXPECT_EQ(grid->calls, 3);  // nothing asked, nothing run
}

TEST_F(SpringAndGridHookTest, ASpringClosesInWhateverTheFrameRateAndLandsOnce) {
    // Two frame rates, one expected curve. Moving 15 x delta of the rest each frame would leave
    // 100 x 0.5^6 = 1.6 units at 1/30 but 100 x 0.75^12 = 3.2 at 1/60, both outside the tolerance.
    for (const double delta : {1.0 / 30, 1.0 / 60}) {
        SCOPED_TRACE(delta);
        app.SetFrameDelta(delta);
        auto& o = At("Row", nullptr, 0, 100);
        int finished = 0;
        auto& spring = SpringPosition::Begin(o, {0, 0, 0}, 15);
        spring.onFinished.Add([&] { ++finished; });
        RunFor(0.2);
        // exp(-15 x 0.2) of the way left: about 5 units.
        EXPECT_NEAR(o.transform().localPosition().y, 100 * std::exp(-3.0), 0.5);
        // Exponential decay alone never arrives, so the spring has to settle on the target, switch
        // itself off and report that once.
        RunFor(1.5);
        EXPECT_EQ(o.transform().localPosition(), (Vector3{0, 0, 0}));
        EXPECT_FALSE(spring.enabled());
        EXPECT_EQ(finished, 1);
        Object::Destroy(&o);
        Step();
    }
}

TEST_F(SpringAndGridHookTest, BeginningAgainRetargetsTheSameSpring) {
    auto& o = At("Row", nullptr, 0, 0);
    auto& first = SpringPosition::Begin(o, {100, 0, 0}, 15);
    // Three frames bring the row part of the way, so the new target arrives in mid-move.
    Step(3);
    const float x = o.transform().localPosition().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 100);
    auto& second = SpringPosition::Begin(o, {-50, 0, 0}, 15);
    // The same component is reused; two springs on one object would pull towards different
    // targets.
    EXPECT_EQ(&first, &second);
    RunFor(2);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{-50, 0, 0}));
}

TEST_F(SpringAndGridHookTest, APanelShowsItsClipRegionOrTheScreenInUiUnits) {
    auto& o = At("Panel", nullptr);
    auto* panel = o.AddComponent<Panel>();
    Device::SetScreenSize(1080, 1920);
    EXPECT_EQ(panel->viewSize(), (Vector2{1080, 1920}));  // no root: pixels
    auto* root = At("UI Root", nullptr).AddComponent<Root>();
    root->SetManualHeight(960);
    // 1920 pixels over a manual height of 960 is 2 pixels a unit, so the width is 1080 / 2 = 540.
    EXPECT_EQ(panel->viewSize(), (Vector2{540, 960}));
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({10, 10}, {200, 300});
    // Once clipping is on, the region's size counts and the screen no longer does.
    EXPECT_EQ(panel->viewSize(), (Vector2{200, 300}));
    // The screen size is set through static calls, so it would otherwise carry over into later
    // tests.
    Device::Reset();
}

}  // namespace
