// The game's grids, tables and stacked lists, and the fitting components that work on them: small
// widget trees laid out and read back through the toolkit's dump with geometry.
#include "widgets/support/WidgetFixture.h"

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "ui/BGStretch.h"
#include "ui/CenterUITable.h"
#include "ui/CropWidgetToFit.h"
#include "ui/LayoutArranger.h"
#include "ui/OffsetBoxCollider.h"
#include "ui/UICustomGridList.h"
#include "ui/UIGridHeight.h"
#include "ui/UIGridPivot.h"
#include "ui/UIGridWrapping.h"
#include "ui/UIGridWrappingHeight.h"
#include "ui/UIGridWrappingHeightNoUpdate.h"
#include "ui/UITablePivot.h"
#include "ui/WidgetAnchorsCoroutine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::Vector2;
using zolt::engine::Vector3;
namespace w = zolt::engine::widgets;

namespace {

// Builds small object trees, lets Step() run frames and reads back where the layout components put
// the children. Settings go in before the first Step, because a grid or table does its first
// layout there. Where a component defers its work, the tests read the result on both sides of the
// Step, so a change of timing fails as well as a change of numbers. Positions are local to the
// parent, which keeps the expected numbers independent of where the tree stands.
class LayoutsTest : public zolt::test::WidgetTest {
protected:
    // The children's lines of a geometry dump: "  name [kinds] @(x,y) WxH".
    static std::string Places(const GameObject& root) {
        // Cuts off the root's own line, so that a test compares the children alone. In a dump
        // without a line break find() gives npos, and npos + 1 wraps to 0, so the whole text comes
        // back.
        const std::string dump = w::Dump(root, {true, true});
        return dump.substr(dump.find('\n') + 1);
    }
    // Drops z, so a layout that changed the depth of a child would go unnoticed here.
    static Vector2 Pos(const GameObject& o) {
        const Vector3 p = o.transform().localPosition();
        return {p.x, p.y};
    }
    // `n` children named "0".."n-1", each with a plain widget of w x h.
    void Children(GameObject& parent, int n, int width = 10, int height = 10) {
        // All children start at (0, 0), so a position other than that comes from the layout under
        // test. The index as name lets a test pick out a cell, such as "3" for the first one of a
        // second line of three.
        for (int i = 0; i < n; ++i) WidgetAt(std::to_string(i), &parent, 0, 0, width, height);
    }
};

// --- UIGridPivot ---

struct PivotCase {
    const char* what;
    int children;
    // 0 means no limit: the cells then form a single row.
    int perLine;
    UIGridPivot::Pivot pivot;
    // Expected local positions in child order, one for each child; the vectors are compared whole,
    // so a wrong count fails too.
    std::vector<Vector2> places;
};

TEST_F(LayoutsTest, AGridPivotPlacesRowsAroundItsPivot) {
    using P = UIGridPivot::Pivot;
    // Cells are 100 x 50. In the first case x shifts by 3 columns x 100 / 2 = 150 and y by one row
    // step x 50 / 2 = 25: cell 0 lands at (-150, 25) and cell 3, which opens the second row, at
    // (-150, -25). A right pivot shifts by the full width, 2 x 100 for two cells, which puts the
    // last cell at -100 and not at 0. A bottom pivot lifts the first of two rows by 50.
    const std::vector<PivotCase> cases = {
        // lastColumn is maxPerLine itself for more than one row: centred on four columns.
        {"5 at 3 a row, middle centre",
         5,
         3,
         P::MiddleCenter,
         {{-150, 25}, {-50, 25}, {50, 25}, {-150, -25}, {-50, -25}}},
        {"2 at 3 a row, top right", 2, 3, P::TopRight, {{-200, 0}, {-100, 0}}},
        {"no line limit, middle left", 3, 0, P::MiddleLeft, {{0, 0}, {100, 0}, {200, 0}}},
        {"3 at 2 a row, bottom left", 3, 2, P::BottomLeft, {{0, 50}, {100, 50}, {0, 0}}},
        {"3 at 3 a row, bottom right", 3, 3, P::BottomRight, {{-300, 0}, {-200, 0}, {-100, 0}}},
    };
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& root = At("Grid", nullptr);
        auto* grid = root.AddComponent<UIGridPivot>();
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->maxPerLine = c.perLine;
        grid->pivot = c.pivot;
        Children(root, c.children);
        // The grid has not laid out anything yet: its start does it in this frame, with the
        // settings and children given above.
        Step();
        std::vector<Vector2> places;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            places.push_back(Pos(*root.GetChild(i)));
        EXPECT_EQ(places, c.places);
        // The Step after it gives the deferred destruction its frame, so that the next case does
        // not share the scene with the old grid.
        engine::Object::Destroy(&root);
        Step();
    }
}

// Follows one request through the grid's two states: before the start it leaves a mark that the
// start uses up, later it switches the frame step on for one layout.
TEST_F(LayoutsTest, AGridPivotFoldsEarlyRequestsIntoItsStartAndLaysOutOnlyWhenAsked) {
    GameObject& root = At("Grid", nullptr);
    auto* grid = root.AddComponent<UIGridPivot>();
    grid->cellWidth = 100;
    grid->sorted = true;
    // Position (7, 7) is no cell of this grid, so a child still found there was left alone. The
    // names also test the order: sorting ignores case, as a plain comparison of characters would
    // put "C" before "a".
    for (const char* n : {"b", "C", "a"}) At(n, &root, 7, 7);
    root.Find("C")->SetActive(false);
    grid->Reposition();  // not started: only marked
    EXPECT_TRUE(grid->repositionPending());
    EXPECT_EQ(Pos(*root.Find("a")), (Vector2{7, 7}));
    Step();
    // The lines stay in child order b, C, a while the positions follow the sorted order: sorting
    // picks the cells and does not reorder the children. The inactive "C" takes no cell.
    EXPECT_EQ(Places(root), "  b @(100,0)\n  C (inactive) @(7,7)\n  a @(0,0)\n");
    EXPECT_FALSE(grid->enabled());  // its frame step is off after the start

    grid->hideInactive = false;
    // Marks the grid and leaves the children in place until the next frame, as the unchanged "C"
    // shows. With inactive children included, "C" sorts third and gets 2 x 100 = 200.
    grid->SetRepositionNow(true);
    EXPECT_EQ(Pos(*root.Find("C")), (Vector2{7, 7}));
    Step();
    EXPECT_EQ(Places(root), "  b @(100,0)\n  C (inactive) @(200,0)\n  a @(0,0)\n");
    // The request switched the frame step on for one layout, after which the grid turns itself off
    // again.
    EXPECT_FALSE(grid->enabled());
}

// Checks the same move twice: at once in the start, then spread over frames once the grid has
// started.
TEST_F(LayoutsTest, ASmoothGridPivotSpringsItsRowsButNotAtTheStart) {
    GameObject& root = At("Grid", nullptr);
    auto* grid = root.AddComponent<UIGridPivot>();
    grid->cellWidth = 100;
    grid->animateSmoothly = true;
    Children(root, 2);
    Step();
    EXPECT_EQ(Pos(*root.Find("1")), (Vector2{100, 0}));  // placed at once by the start
    // The start places the cells without animation but must leave the setting as it was, or the
    // next request would not be animated either.
    EXPECT_TRUE(grid->animateSmoothly);

    // The new target of "1" is 200. Reposition() itself moves nothing; one frame later the cell is
    // strictly between 100 and 200, and it has arrived well within two seconds.
    grid->cellWidth = 200;
    grid->Reposition();
    EXPECT_EQ(Pos(*root.Find("1")), (Vector2{100, 0}));
    Step();
    const float x = Pos(*root.Find("1")).x;
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 200);
    RunFor(2);
    EXPECT_EQ(Pos(*root.Find("1")), (Vector2{200, 0}));
}

// --- the toolkit grids with extras ---

TEST_F(LayoutsTest, AWrappingGridFitsItsCellsToItsWidth) {
    GameObject& root = At("Grid", nullptr);
    root.AddComponent<w::Widget>()->SetDimensions(500, 100);
    auto* grid = root.AddComponent<UIGridWrapping>();
    // Differs from the children's height of 20, so the later check shows that this grid keeps its
    // own cell height and adapts the width alone.
    grid->SetCellHeight(30);
    grid->UpdateMaxPerLine();  // no first child: settings stay
    EXPECT_EQ(grid->maxPerLine(), 0);
    EXPECT_FLOAT_EQ(grid->cellWidth(), 200);

    Children(root, 4, 150, 20);
    Step();
    // 165 is the first child's width of 150 plus a margin of 15; the result is rounded down.
    EXPECT_EQ(grid->maxPerLine(), 3);         // 500 / 165
    // A whole-number division: 500 / 3 gives 166, and 166 - 5 = 161. With fractions it would be
    // about 161.67 and the comparison would fail.
    EXPECT_FLOAT_EQ(grid->cellWidth(), 161);  // 500 / 3 - 5
    EXPECT_FLOAT_EQ(grid->cellHeight(), 30);
    EXPECT_EQ(Pos(*root.Find("3")), (Vector2{0, -30}));

    // 490 + 15 = 505 does not fit into 500, so the number per line comes out as 0. The width is
    // then not divided by it: the cell gets 0 - 5 = -5. This grid has started, so Reposition()
    // takes effect without a Step.
    root.Find("0")->GetComponent<w::Widget>()->SetWidth(490);  // wider than 500 - 15
    grid->Reposition();
    EXPECT_EQ(grid->maxPerLine(), 0);
    EXPECT_FLOAT_EQ(grid->cellWidth(), -5);
}

// The grid writes its result into the height of the widget on its own object, and that write waits
// for the end of the frame while the object is active.
TEST_F(LayoutsTest, AWrappingHeightGridGrowsByWholeLinesAtTheEndOfTheFrame) {
    GameObject& root = At("Grid", nullptr);
    auto* own = root.AddComponent<w::Widget>();
    own->SetDimensions(500, 10);
    auto* grid = root.AddComponent<UIGridWrappingHeight>();
    Children(root, 5, 150, 40);
    Step();
    // Here the margin is 20 (150 + 20 = 170), and the cell width is the plain share 500 / 2 = 250
    // with nothing taken off. The cell height comes from the children.
    EXPECT_EQ(grid->maxPerLine(), 2);  // 500 / 170
    EXPECT_FLOAT_EQ(grid->cellWidth(), 250);
    EXPECT_FLOAT_EQ(grid->cellHeight(), 40);
    EXPECT_EQ(own->height(), 80);  // 5 / 2 = 2 lines, not 3

    // Leaves "0" and "1", which make 2 / 2 = 1 line of 40 once inactive children no longer count.
    for (const char* gone : {"2", "3", "4"}) root.Find(gone)->SetActive(false);
    grid->SetHideInactive(true);
    grid->Reposition();
    EXPECT_EQ(own->height(), 80);  // not before the end of the frame
    Step();
    EXPECT_EQ(own->height(), 40);  // 2 children fit one line

    // A hidden grid has no frame to wait for: at once.
    root.SetActive(false);
    // Four children are switched on again, which makes 4 / 2 = 2 lines of 40. They count although
    // their parent is hidden, so it is the child's own flag that matters and not whether it can be
    // seen.
    root.Find("2")->SetActive(true);
    root.Find("3")->SetActive(true);
    grid->Reposition();
    EXPECT_EQ(own->height(), 80);
}

// Compares two ways to a height: one cell for each counted child, and one for each full line.
TEST_F(LayoutsTest, HeightGridsCountTheirChildren) {
    GameObject& a = At("ByCells", nullptr);
    auto* aWidget = a.AddComponent<w::Widget>();
    auto* byCells = a.AddComponent<UIGridHeight>();
    byCells->SetCellHeight(50);
    byCells->SetHideInactive(true);
    Children(a, 3);
    a.Find("2")->SetActive(false);
    Step();
    // Two active children x 50 = 100. The children are 10 high, so their size plays no part, and
    // the width keeps the value the widget had.
    EXPECT_EQ(aWidget->height(), 100);
    EXPECT_EQ(aWidget->width(), 100);

    GameObject& b = At("ByLines", nullptr);
    auto* bWidget = b.AddComponent<w::Widget>();
    auto* byLines = b.AddComponent<UIGridWrappingHeightNoUpdate>();
    byLines->SetMaxPerLine(2);
    byLines->SetCellHeight(40.9f);
    // Cells this large would show at once if the grid took its settings from its children, as the
    // wrapping grids above do.
    Children(b, 5, 900, 900);
    Step();
    EXPECT_EQ(byLines->maxPerLine(), 2);  // the scene's settings stay
    EXPECT_EQ(bWidget->height(), 81);     // 40.9 x 2, truncated
    byLines->SetMaxPerLine(0);
    byLines->Reposition();
    Step();
    EXPECT_EQ(bWidget->height(), 0);  // no line limit and children: 0
}

// --- UITablePivot and CenterUITable ---

struct TablePivotCase {
    UITablePivot::Pivot pivot;
    float padding;
    // Expected x of both cells: they share one column, so the narrow cell is centred under the
    // wide one.
    float x;
};

TEST_F(LayoutsTest, ATablePivotShiftsItsColumnsToThePivot) {
    // Children whose content spans x -150..150 and -100..100: first placed at x 150 (+ padding).
    for (const TablePivotCase& c : {TablePivotCase{UITablePivot::Pivot::Center, 0, 0},
                                    TablePivotCase{UITablePivot::Pivot::Right, 0, -150},
                                    TablePivotCase{UITablePivot::Pivot::Left, 5, 150}}) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        GameObject& root = At("Table", nullptr);
        auto* table = root.AddComponent<UITablePivot>();
        table->columns = 1;
        table->pivot = c.pivot;
        table->padding = {c.padding, 0};
        // The cell itself has no widget; its size comes from the bounds of the content below it,
        // and the table moves the cell and not the content.
        GameObject& wide = At("A", &root);
        WidgetAt("Body", &wide, 0, 0, 300, 40);
        GameObject& narrow = At("B", &root);
        WidgetAt("Body", &narrow, 0, 0, 200, 60);
        Step();
        // The column is 300 wide. Centre takes 150 off the first x of 150 and gives 0; right takes
        // 300 off and gives -150. Left starts at 150 + 5 and ends at 150, so the padding is taken
        // off again.
        EXPECT_FLOAT_EQ(Pos(wide).x, c.x);
        EXPECT_FLOAT_EQ(Pos(narrow).x, c.x);
        // The first cell is 40 high and the second has its middle 60 / 2 = 30 further down: -(40 +
        // 30) = -70.
        EXPECT_FLOAT_EQ(Pos(narrow).y, -70);
        engine::Object::Destroy(&root);
        Step();
    }
}

// Orders its cells by the number their names end with.
class NumberedTable : public UITablePivot {
protected:
    // A negative result puts a before b, so "9" comes before "10", which a text comparison would
    // turn round. Each name has to begin with a number, as std::stoi throws when it finds none.
    void Sort(std::vector<GameObject*>& list) override {
        w::SortChildren(list, w::Sorting::Custom, [](const GameObject& a, const GameObject& b) {
            return std::stoi(a.name()) - std::stoi(b.name());
        });
    }
};

TEST_F(LayoutsTest, ATablePivotStacksUpwardAndSortsAndCallsBack) {
    GameObject& root = At("Table", nullptr);
    auto* table = root.AddComponent<NumberedTable>();
    table->columns = 1;
    table->direction = UITablePivot::Direction::Up;
    table->sorting = UITablePivot::Sorting::Custom;
    table->padding = {0, 5};
    int calls = 0;
    // Counts finished layouts, which tells one folded layout from two: the early request and the
    // start together must call back once.
    table->onReposition.Add([&] { ++calls; });
    WidgetAt("10", &root, 0, 0, 100, 60);
    WidgetAt("9", &root, 0, 0, 100, 40);
    table->Reposition();  // active and not started: folded into the start
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    // "9" first: its bottom edge at the padding; "10" above, 5 + 5 further up.
    EXPECT_EQ(Pos(*root.Find("9")), (Vector2{50, 25}));
    // "9" reaches from 5 to 45. Adding 5 + 5 gives 55 as the bottom edge of "10", and half its
    // height of 60 brings its middle to 85.
    EXPECT_EQ(Pos(*root.Find("10")), (Vector2{50, 85}));
    ASSERT_EQ(table->children().size(), 2u);
    EXPECT_EQ(table->children()[0]->name(), "9");

    // Destroyed at once and with no new layout in between, so the table's stored list still dates
    // from the time when "9" was alive.
    engine::Object::DestroyImmediate(root.Find("9"));
    ASSERT_EQ(table->children().size(), 1u);  // a dead child is never handed out
    table->SetRepositionNow(true);
    Step();
    EXPECT_EQ(calls, 2);
    // Alone in the table, "10" starts at the padding: 5 + 60 / 2 = 35.
    EXPECT_EQ(Pos(*root.Find("10")), (Vector2{50, 35}));
}

TEST_F(LayoutsTest, CenterUITableFollowsItsTableHorizontallyByDefault) {
    GameObject& root = At("Table", nullptr, 0, 40);
    auto* table = root.AddComponent<w::Table>();
    auto* center = root.AddComponent<CenterUITable>();
    WidgetAt("A", &root, 0, 0, 100, 20);
    WidgetAt("B", &root, 0, 0, 60, 20);
    Step();
    // The table's callback is what moves the root: half of 100 + 60 is 80, so x becomes -80, while
    // the y of 40 stays because only the horizontal axis is on by default.
    table->Reposition();  // cells span x 0 to 160
    EXPECT_EQ(Pos(root), (Vector2{-80, 40}));
    EXPECT_EQ(center->table(), table);

    GameObject& bare = At("NoTable", nullptr);
    bare.AddComponent<CenterUITable>();
    Step(2);
    EXPECT_EQ(bare.GetComponent<CenterUITable>(), nullptr);  // removed itself
    // Destroying the component has to take its callback off the table as well, or the table would
    // go on calling into a dead object.
    engine::Object::DestroyImmediate(center);
    EXPECT_EQ(table->onReposition.size(), 0u);
}

// --- UICustomGridList and the re-stack after a height change ---

TEST_F(LayoutsTest, ACustomGridListStacksRowsByNameWithoutGaps) {
    GameObject& root = At("List", nullptr);
    auto* list = root.AddComponent<UICustomGridList>();
    // The children are added in the order b, a, and each has its own x: the stack must go by name
    // and must leave x alone.
    WidgetAt("b", &root, 3, 0, 10, 40);
    WidgetAt("a", &root, 4, 0, 10, 20);
    list->Reposition(0);
    // From 0 downwards "a" takes 20 and has its middle at -10; "b" follows directly, with its
    // middle at -(20 + 40 / 2) = -40.
    EXPECT_EQ(Places(root), "  b [widget] @(3,-40) 10x40\n  a [widget] @(4,-10) 10x20\n");

    root.AddComponent<w::Widget>()->SetDimensions(10, 100);
    // The start is now 100 / 2 = 50, so both rows move up by 50: "a" from -10 to 40, "b" from -40
    // to 10.
    list->Reposition();  // from half the list's own height
    EXPECT_EQ(Places(root), "  b [widget] @(3,10) 10x40\n  a [widget] @(4,40) 10x20\n");
}

TEST_F(LayoutsTest, AChangedRowIsRestackedAtTheEndOfTheFrameAndTheListShownFromItsStart) {
    GameObject& viewObject = At("View", nullptr);
    auto* panel = viewObject.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::SoftClip);
    // The view is 100 high and the three rows make 180, so there is something to scroll.
    panel->SetBaseClipRegion({0, 0}, {100, 100});
    auto* view = viewObject.AddComponent<w::ScrollView>();
    GameObject& listObject = At("List", &viewObject);
    auto* list = listObject.AddComponent<UICustomGridList>();
    for (const char* n : {"1", "2", "3"}) WidgetAt(n, &listObject, 0, 0, 100, 60);
    list->Reposition();  // from 0: the list has no widget or panel of its own
    // Scrolls to the end first; otherwise the return to the start below would prove nothing.
    view->SetDragAmount(0, 1, false);
    const float scrolled = viewObject.transform().localPosition().y;

    auto* first = listObject.Find("1")->GetComponent<w::Widget>();
    first->SetHeight(100);
    WidgetAnchorsCoroutine restack;
    ASSERT_TRUE(restack.runner);
    restack.Start(*first);
    EXPECT_FLOAT_EQ(Pos(*listObject.Find("2")).y, -90);  // not yet
    Step();
    // The first row now takes 100, and half of the second row's 60 comes on top: -(100 + 30) =
    // -130, where it was -(60 + 30) = -90.
    EXPECT_FLOAT_EQ(Pos(*listObject.Find("2")).y, -130);
    EXPECT_FLOAT_EQ(view->dragAmount().y, 0);
    EXPECT_NE(viewObject.transform().localPosition().y, scrolled);
}

// --- fitting ---

struct CropCase {
    Vector2 parent;
    Vector2 own;
    // The expected result as text, which also labels the case in a failure message.
    std::string size;
};

// The larger of the two ratios wins, so the picture covers the parent and may stick out on one
// side. For 100 x 50 in 300 x 300 the ratios are 3 and 6, and 6 gives 600 x 300. The results are
// cut to whole units, and a width of 0 leaves the size unchanged.
TEST_F(LayoutsTest, CropWidgetToFitCoversItsParentKeepingItsAspect) {
    for (const CropCase& c :
         {CropCase{{300, 300}, {100, 50}, "600x300"}, CropCase{{300, 300}, {400, 400}, "300x300"},
          CropCase{{300, 75}, {400, 101}, "300x75"},  // 0.75 x 101 = 75.75
          CropCase{{300, 300}, {0, 50}, "0x50"}}) {   // nothing to scale
        SCOPED_TRACE(c.size);
        auto& parent = WidgetAt("Frame", nullptr, 0, 0, int(c.parent.x), int(c.parent.y));
        auto& picture = WidgetAt("Picture", &parent.gameObject(), 0, 0, int(c.own.x), int(c.own.y));
        picture.gameObject().AddComponent<CropWidgetToFit>();
        Step();
        EXPECT_EQ(std::to_string(picture.width()) + "x" + std::to_string(picture.height()), c.size);
        engine::Object::Destroy(&parent.gameObject());
        Step();
    }
}

TEST_F(LayoutsTest, CropWidgetToFitWorksInItsFirstTenFramesOnly) {
    GameObject& holder = At("Holder", nullptr);
    auto* panel = holder.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {200, 100});
    auto& picture = WidgetAt("Picture", &holder, 0, 0, 100, 100);
    auto* crop = picture.gameObject().AddComponent<CropWidgetToFit>();
    Step();
    EXPECT_EQ(picture.width(), 200);  // the panel's view is the reference
    Step(9);
    // The counter stops at 10, and from then on the size is left alone.
    EXPECT_EQ(crop->i, 10);
    panel->SetBaseClipRegion({0, 0}, {400, 100});
    // Enabling again does not restart the counter: a picture still being fitted would grow to 400
    // in the wider region.
    picture.gameObject().SetActive(false);
    picture.gameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(crop->i, 10);
}

TEST_F(LayoutsTest, ABackgroundFillsTheCamerasViewAndFollowsIt) {
    engine::Device::SetScreenSize(1080, 1920);
    auto* camera = At("Camera", nullptr).AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    GameObject& background = At("Background", nullptr);
    auto* renderer = background.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = {"city_bg", {4, 8}};
    background.AddComponent<BGStretch>()->camera = camera;
    Step();
    // The view is 2 x 5 = 10 high and 10 x 1080 / 1920 = 5.625 wide. Divided by the sprite's 4 x 8
    // that gives 5.625 / 4 = 1.40625 and 10 / 8 = 1.25, each axis on its own, so the sprite's
    // aspect is not kept.
    EXPECT_EQ(background.transform().localScale(), (Vector3{1.40625f, 1.25f, 1}));
    camera->orthographicSize = 10;
    Step();
    EXPECT_EQ(background.transform().localScale(), (Vector3{2.8125f, 2.5f, 1}));

    renderer->sprite = {"", {}};  // no sprite: the scale stays
    Step();
    EXPECT_EQ(background.transform().localScale(), (Vector3{2.8125f, 2.5f, 1}));
    // The screen size is shared by the tests that follow. The checks above do not leave the test
    // when they fail, so this line is still reached.
    engine::Device::Reset();
}

TEST_F(LayoutsTest, ALayoutArrangerMovesToTheFirstLayoutOfTheName) {
    GameObject& o = At("Panel", nullptr, 1, 2);
    auto* arranger = o.AddComponent<LayoutArranger>();
    // Two layouts share a title and the first one must win: y 100 and not 200.
    for (const auto& [title, y] : {std::pair{"Tall", 100.0f}, {"Wide", 0.0f}, {"Tall", 200.0f}}) {
        DataObject layout;
        layout.Title = title;
        layout.ObjectTransform.Position = {0, y, 0};
        arranger->Layouts.push_back(layout);
    }
    arranger->DemoTest("Tall");
    EXPECT_EQ(Pos(o), (Vector2{0, 100}));
    engine::LogCapture log;
    // Titles are compared with their case. Without a match the object stays where it is and the
    // log says so.
    arranger->DemoTest("tall");
    EXPECT_EQ(Pos(o), (Vector2{0, 100}));
    EXPECT_TRUE(log.Contains("no layout named \"tall\""));
}

TEST_F(LayoutsTest, OffsetBoxColliderMovesTheCentreTwoFramesAfterEachEnabling) {
    GameObject& o = At("Row", nullptr);
    o.AddComponent<w::Widget>();
    auto* collider = o.AddComponent<w::BoxCollider>();
    // Has to exist before the component, whose enabling starts the routine that writes these
    // lines.
    engine::LogCapture log;
    o.AddComponent<OffsetBoxCollider>();
    Step();
    EXPECT_EQ(collider->center(), (Vector3{0, 0, 0}));
    EXPECT_EQ(log.Count("Waiting one frame"), 1u);
    Step();
    EXPECT_EQ(collider->center(), OffsetBoxCollider::kCenter);
    EXPECT_EQ(log.Count("Waiting another frame"), 1u);

    // Re-enabled within two frames: two routines, the same centre.
    collider->SetCenter({5, 5, 0});
    o.SetActive(false);
    o.SetActive(true);
    Step();
    // Switches off the component alone, which does not end the routine already under way. Both run
    // to their end, so with the very first one the second message is there three times.
    o.GetComponent<OffsetBoxCollider>()->SetEnabled(false);
    o.GetComponent<OffsetBoxCollider>()->SetEnabled(true);
    Step(3);
    EXPECT_EQ(collider->center(), OffsetBoxCollider::kCenter);
    EXPECT_EQ(log.Count("Waiting another frame"), 3u);
}

}  // namespace
