// The 2D map's screen measures: the view in UI units from the game scene's UI root or the screen,
// the tile window around the reference point, grid-to-world and back, and the rectangle tests.
#include "map/GridHelperClass.h"

#include "data/Constants.h"
#include "engine/Device.h"
#include "engine/widgets/Root.h"
#include "map/MapExtensions.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

using engine::Vector2;
using engine::Vector3;

// The screen size and the single grid helper outlive a test, so both are restored after each one.
class GridHelperTest : public test::EngineTest {
protected:
    GridHelperTest()
        : width_(engine::Device::ScreenWidth()), height_(engine::Device::ScreenHeight()) {
        GridHelperClass::Reset();
    }
    ~GridHelperTest() override {
        // Size first, then the reset, so that the next test measures the original screen.
        engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }
    int width_, height_;
};

// The root made here lacks the main UI tag, so its height of 960 must not count; with it the view
// would be half as large.
TEST_F(GridHelperTest, WithoutTheGameScenesRootTheViewIsTheScreenInPixels) {
    engine::Device::SetScreenSize(1080, 1920);
    MakeObject("Other Root").AddComponent<engine::widgets::Root>()->SetManualHeight(960);
    const GridHelperClass& grid = GridHelperClass::Instance();
    EXPECT_EQ(grid.ScreenSize, (Vector2{1080, 1920}));
    EXPECT_EQ(grid.m_NrOfSpritesOnWidth, 6u);    // 2 ceil(1080 / 384)
    EXPECT_EQ(grid.m_NrOfSpritesOnHeight, 20u);  // 2 ceil(1920 / 192)
    EXPECT_EQ(grid.GridBufferSize(), (Vector2{20, 40}));
    // The bounds are half the sprite counts: 6 / 2 and 20 / 2.
    EXPECT_EQ(grid.GridBoundsSize(), (Vector2{3, 10}));

    engine::Device::SetScreenSize(200, 100);  // measured once: a later screen changes nothing
    EXPECT_EQ(GridHelperClass::Instance().ScreenSize, (Vector2{1080, 1920}));
}

// The root's height of 1536 units stands for 1920 pixels, a factor of 0.8, so 1080 pixels are 864
// units. That gives 2 ceil(864 / 384) = 6 sprites across and 2 ceil(1536 / 192) = 16 down.
TEST_F(GridHelperTest, TheGameScenesRootGivesTheViewInUnits) {
    engine::Device::SetScreenSize(1080, 1920);
    engine::GameObject& root = MakeObject("UI Root");
    root.SetTag(std::string(Constants::TAG_MAIN_ROOT_UI));
    root.AddComponent<engine::widgets::Root>()->SetManualHeight(1536);
    const GridHelperClass& grid = GridHelperClass::Instance();
    EXPECT_EQ(grid.ScreenSize, (Vector2{864, 1536}));
    EXPECT_EQ(grid.m_NrOfSpritesOnWidth, 6u);
    EXPECT_EQ(grid.m_NrOfSpritesOnHeight, 16u);
}

// Bounds 4 wide reach 2 grid units each way from the reference point. Position 102 lies on the
// edge and still counts as inside; 102.5 and 97.9 are past it.
TEST_F(GridHelperTest, TheViewCentreLeavesTheBoundsAQuarterScreenAway) {
    engine::Device::SetScreenSize(1536, 768);  // 8 x 8 tiles
    const GridHelperClass& grid = GridHelperClass::Instance();
    EXPECT_EQ(grid.GridBufferSize(), (Vector2{25, 16}));
    EXPECT_EQ(grid.GridBoundsSize(), (Vector2{4, 4}));

    const Vector2 reference{100, 100};
    const struct {
        Vector2 centre;
        bool outOfBounds;
    } cases[] = {
        {{100, 100}, false}, {{102, 100}, false},   {{102.5f, 100}, true}, {{97.9f, 100}, true},
        {{100, 102}, false}, {{100, 102.1f}, true}, {{100, 97.5f}, true},
    };
    for (const auto& c : cases) {
        // The two tests take the centre in world units but the reference point in grid units, so
        // only the centre is converted.
        const Vector3 world = GridHelperClass::GridToWorld(c.centre);
        EXPECT_EQ(grid.IsOutOfBounds(world, reference), c.outOfBounds)
            << c.centre.x << "," << c.centre.y;
        EXPECT_FALSE(grid.IsOutOfBuffer(world, reference));
    }
    // 13 columns away is more than half of the buffer's width of 25.
    EXPECT_TRUE(grid.IsOutOfBuffer(GridHelperClass::GridToWorld(Vector2{113, 100}), reference));
}

// One step is 192 world units in x and 96 in y: 700 x 192 = 134400 and 1500 x 96 = 144000. On the
// way back z is ignored, and half a step stays 0.5 instead of being rounded.
TEST(GridToWorldTest, HalfASpritePerGridStep) {
    EXPECT_EQ(GridHelperClass::GridToWorld(700, 1500), (Vector3{134400, 144000, 0}));
    EXPECT_EQ(GridHelperClass::WorldToGrid({134400, 144000, 5}), (Vector2{700, 1500}));
    EXPECT_EQ(GridHelperClass::WorldToGrid({96, 48, 0}), (Vector2{0.5f, 0.5f}));
}

// y grows upwards, so the top left corner has the larger y. Inside means x from 10 to 30 and y
// from 5 to 20.
TEST(MapExtensionsTest, RectanglesIncludeTheirEdges) {
    const Vector2 topLeft{10, 20}, bottomRight{30, 5};
    const struct {
        Vector2 v;
        bool inside;
    } cases[] = {{{10, 20}, true}, {{30, 5}, true},   {{20, 10}, true},
                 {{9, 10}, false}, {{20, 21}, false}, {{20, 4}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MapExtensions::InsideBounds(c.v, topLeft, bottomRight), c.inside);
        EXPECT_EQ(MapExtensions::OutsideBounds(c.v, topLeft, bottomRight), !c.inside);
        // The 3D map's ground plane is x and z; y does not count.
        const Vector3 ground{c.v.x, 999, c.v.y};
        // The height of 999 would fail the test if y were compared, and z takes the place of the
        // 2D y.
        EXPECT_EQ(MapExtensions::InsideBounds(ground, {10, 0, 20}, {30, 0, 5}), c.inside);
        EXPECT_EQ(MapExtensions::OutsideBounds(ground, {10, 0, 20}, {30, 0, 5}), !c.inside);
    }
}

}  // namespace
}  // namespace zolt
