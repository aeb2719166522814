// Grids, tables, anchors, scroll views, visibility and the hit test's order.
#include "support/WidgetFixture.h"

#include "engine/Device.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

class LayoutTest : public zolt::test::WidgetTest {
protected:
    static Vector2 Pos(const GameObject& o) {
        const Vector3 p = o.transform().localPosition();
        return {p.x, p.y};
    }
    // Names read as numbers, ascending: the queue's bar order.
    static int SortById(const GameObject& a, const GameObject& b) {
        // std::stol throws on a name that is not a number. The two values are compared rather than
        // subtracted, since a difference of longs may not fit the int result. As numbers 45 comes
        // before 300; as text it would come after.
        const long x = std::stol(a.name()), y = std::stol(b.name());
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

TEST_F(LayoutTest, AGridSkipsInactiveChildrenAndOrdersTheRestByItsComparator) {
    auto& root = At("Grid", nullptr);
    auto* grid = root.AddComponent<Grid>();
    grid->SetCellWidth(100);
    grid->SetCellHeight(50);
    grid->SetMaxPerLine(2);
    grid->SetSorting(Sorting::Custom);
    grid->onCustomSort = SortById;
    std::vector<GameObject*> rows;
    // All start at (7, 7), a place no cell has, so a child the grid did not touch can be told from
    // one it placed.
    for (const char* n : {"300", "2", "31557600", "1", "45"}) rows.push_back(&At(n, &root, 7, 7));
    rows[3]->SetActive(false);  // "1"
    // Still waiting for the end of the frame when the grid is laid out, yet the child list below
    // already leaves it out.
    Object::Destroy(rows[4]);   // "45", gone at the end of the frame

    grid->SetHideInactive(true);
    int repositions = 0;
    grid->onReposition.Add([&] { ++repositions; });
    grid->Reposition();
    std::vector<std::string> order;
    for (GameObject* o : grid->GetChildList()) order.push_back(o->name());
    EXPECT_EQ(order, (std::vector<std::string>{"2", "300", "31557600"}));
    EXPECT_EQ(Pos(*rows[1]), (Vector2{0, 0}));
    EXPECT_EQ(Pos(*rows[0]), (Vector2{100, 0}));
    // The third child wraps: with two per line, index 2 is column 0 of the second line, one cell
    // height down.
    EXPECT_EQ(Pos(*rows[2]), (Vector2{0, -50}));
    EXPECT_EQ(Pos(*rows[3]), (Vector2{7, 7}));  // left where it was
    EXPECT_EQ(repositions, 1);

    grid->SetHideInactive(false);
    grid->SetRepositionNow(true);
    EXPECT_EQ(Pos(*rows[3]), (Vector2{7, 7}));  // not before the next frame step
    Step();
    EXPECT_EQ(Pos(*rows[3]), (Vector2{0, 0}));
    // Row 1 now sorts first and pushes the others on by one: 2 goes to (100, 0), 300 to (0, -50),
    // and this one from index 2 to index 3.
    EXPECT_EQ(Pos(*rows[2]), (Vector2{100, -50}));
    EXPECT_EQ(repositions, 2);
}

TEST_F(LayoutTest, AGridPivotShiftsTheWholeBlock) {
    auto& root = At("Grid", nullptr);
    auto* grid = root.AddComponent<Grid>();
    grid->SetCellWidth(100);
    grid->SetCellHeight(50);
    grid->SetMaxPerLine(3);
    grid->SetPivot(Pivot::Center);
    // The order ignores case: a, B, c, D, e. By plain character codes both capitals would come
    // first.
    grid->SetSorting(Sorting::Alphabetic);
    for (const char* n : {"e", "B", "a", "D", "c"}) At(n, &root);
    grid->Reposition();
    // Three columns over two rows, centred: columns at -100, 0, 100 and rows at 25, -25.
    EXPECT_EQ(Pos(*root.Find("a")), (Vector2{-100, 25}));
    EXPECT_EQ(Pos(*root.Find("B")), (Vector2{0, 25}));
    EXPECT_EQ(Pos(*root.Find("c")), (Vector2{100, 25}));
    EXPECT_EQ(Pos(*root.Find("D")), (Vector2{-100, -25}));
    // The block is centred as a whole, not line by line: the short second line starts at the left
    // column and leaves its third cell empty.
    EXPECT_EQ(Pos(*root.Find("e")), (Vector2{0, -25}));
}

TEST_F(LayoutTest, ATableStacksRowsByTheirContent) {
    auto& root = At("Table", nullptr);
    auto* table = root.AddComponent<Table>();
    table->SetColumns(1);
    table->SetPadding({0, 5});
    auto& a = At("A", &root);
    WidgetAt("Body", &a, 0, 0, 100, 40);
    auto& b = At("B", &root);
    WidgetAt("Body", &b, 0, 0, 100, 60);
    auto& hidden = At("C", &root, 3, 3);
    WidgetAt("Body", &hidden, 0, 0, 100, 60);
    hidden.SetActive(false);
    table->Reposition();
    // Each row's top edge 5 below the previous row's bottom edge plus padding.
    EXPECT_EQ(Pos(a), (Vector2{50, -25}));
    // A's top is at -5, its centre at -25 and its bottom at -45. Five of padding below A and five
    // above B put B's top at -55, and half of its height of 60 gives -85. In x, half of the width
    // of 100 gives 50.
    EXPECT_EQ(Pos(b), (Vector2{50, -85}));
    EXPECT_EQ(Pos(hidden), (Vector2{3, 3}));

    // The same sums with the sign turned: A spans 5 to 45, and B starts at 55 with its centre at
    // 85.
    table->SetDirection(TableDirection::Up);
    table->Reposition();
    EXPECT_EQ(Pos(a), (Vector2{50, 25}));  // bottom edge at the padding
    EXPECT_EQ(Pos(b), (Vector2{50, 85}));
}

TEST_F(LayoutTest, AnchorsStretchAWidgetAndFollowTheTargetAsTheirModeSays) {
    auto& frame = WidgetAt("Frame", nullptr, 0, 0, 400, 200);
    auto& row = WidgetAt("Row", &frame.gameObject(), 0, 0, 10, 30);
    // Left and right edges 10 inside the frame, as windows stretch their rows.
    row.leftAnchor.Set(&frame.gameObject(), 0, 10);
    // The first number picks a place across the target, 0 for its left edge and 1 for its right,
    // and the second is an offset. The frame spans -200 to 200, so the row spans -190 to 190,
    // which is 380 wide.
    row.rightAnchor.Set(&frame.gameObject(), 1, -10);
    row.UpdateAnchors();
    EXPECT_EQ(row.width(), 380);
    // The top and bottom anchors have no target, so the height stays as it was made.
    EXPECT_EQ(row.height(), 30);
    EXPECT_EQ(Pos(row.gameObject()), (Vector2{0, 0}));

    // Updated only when enabled: a resize of the frame is not followed.
    Step();
    frame.SetWidth(200);
    Step();
    EXPECT_EQ(row.width(), 380);
    // Switching the object off and on enables the widget again, and that is when the anchors are
    // read once more: 200 - 20 = 180.
    row.gameObject().SetActive(false);
    row.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(row.width(), 180);

    row.SetUpdateAnchors(AnchorUpdate::OnUpdate);
    frame.SetWidth(300);
    Step();
    EXPECT_EQ(row.width(), 280);

    // Top edge at the frame's top, bottom edge 40 below it, with a top-left pivot.
    auto& header = WidgetAt("Header", &frame.gameObject(), 0, 0, 10, 10);
    header.SetRawPivot(Pivot::TopLeft);
    // Ties all four sides to the frame first. The next call then changes only the bottom one,
    // measured from the frame's top.
    header.SetAnchor(&frame.gameObject(), 0, 0, 0, 0);
    header.bottomAnchor.Set(1, -40);
    header.UpdateAnchors();
    EXPECT_EQ(header.width(), 300);
    EXPECT_EQ(header.height(), 40);
    // With a top-left pivot the position is the corner itself: half of the frame's 300 to the left
    // and half of its 200 up.
    EXPECT_EQ(Pos(header.gameObject()), (Vector2{-150, 100}));
}

TEST_F(LayoutTest, VisibilityNeedsActiveAlphaAndTheClipRegion) {
    auto& panelObject = At("List", nullptr);
    auto* panel = panelObject.AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {200, 100});
    auto& inside = WidgetAt("Inside", &panelObject, 0, 0, 50, 20);
    // The region ends at y 50, so this widget is only partly inside, which is enough to count as
    // visible. The next one starts at 80 and is wholly out.
    auto& edge = WidgetAt("Edge", &panelObject, 0, 55, 50, 20);  // spans y 45 to 65
    auto& outside = WidgetAt("Outside", &panelObject, 0, 90, 50, 20);
    EXPECT_TRUE(inside.isVisible());
    EXPECT_TRUE(edge.isVisible());
    EXPECT_FALSE(outside.isVisible());

    panel->SetAlpha(0.5f);
    inside.SetAlpha(0.5f);
    // Alphas multiply down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(inside.finalAlpha(), 0.25f);
    panel->SetAlpha(0);
    EXPECT_FALSE(inside.isVisible());
    panel->SetAlpha(1);
    inside.gameObject().SetActive(false);
    EXPECT_FALSE(inside.isVisible());

    // Content bounds of the subtree, in the panel's space.
    const Bounds b = CalculateRelativeBounds(panelObject, panelObject);
    // Inside has been switched off and drops out. Edge gives the bottom at 45 and Outside the top
    // at 100: clipping hides a widget but does not take it out of the bounds.
    EXPECT_EQ(b.rect(), (Rect{-25, 45, 25, 100}));
}

TEST_F(LayoutTest, TheHitTestOrdersBySortingOrderThenPanelDepthThenWidgetDepth) {
    auto hitArea = [&](const char* name, GameObject* parent, int depth) -> GameObject& {
        auto& w = WidgetAt(name, parent, 0, 0, 100, 100, depth);
        w.gameObject().AddComponent<BoxCollider>();
        return w.gameObject();
    };
    auto& low = At("Low", nullptr);
    auto* lowPanel = low.AddComponent<Panel>();
    lowPanel->SetDepth(10);
    auto& high = At("High", nullptr);
    auto* highPanel = high.AddComponent<Panel>();
    highPanel->SetDepth(1);

    GameObject& a = hitArea("A", &low, 0);
    GameObject& b = hitArea("B", &low, 5);
    GameObject& c = hitArea("C", &high, 50);
    // Panel depth comes before widget depth, so C is last with its 50 because its panel has 1
    // against 10. Within a panel the deeper number wins.
    EXPECT_EQ(Events::HitAll({0, 0, 0}), (std::vector<GameObject*>{&b, &a, &c}));

    // With a higher sorting order C's panel moves in front, although its depth is still the lower
    // one.
    highPanel->SetSortingOrder(1);
    EXPECT_EQ(Events::HitTest({0, 0, 0}), &c);

    // Equal keys: the later object in the tree is on top.
    highPanel->SetSortingOrder(0);
    b.GetComponent<Widget>()->SetDepth(0);
    EXPECT_EQ(Events::HitAll({0, 0, 0}).front(), &b);

    // Outside a clipping panel's region nothing is hit; a switched-off collider lets taps through.
    lowPanel->SetClipping(Clipping::SoftClip);
    // The region covers y 30 to 50 only, so the origin lies outside it for A and B. C belongs to
    // the other panel and is not clipped.
    lowPanel->SetBaseClipRegion({0, 40}, {100, 20});
    EXPECT_EQ(Events::HitAll({0, 0, 0}), (std::vector<GameObject*>{&c}));
    EXPECT_EQ(Events::HitTest({0, 40, 0}), &b);
    c.GetComponent<BoxCollider>()->SetEnabled(false);
    // A and B are clipped away at the origin and C's collider is off, so nothing remains to hit.
    EXPECT_EQ(Events::HitTest({0, 0, 0}), nullptr);
}

TEST_F(LayoutTest, PressDragAndClickNotifications) {
    auto& w = WidgetAt("Area", nullptr, 0, 0, 200, 200);
    w.gameObject().AddComponent<BoxCollider>();
    auto& l = EventListener::Get(w.gameObject());
    // A second Get() returns the listener already there, so callbacks added through either
    // reference end up together.
    EXPECT_EQ(&EventListener::Get(w.gameObject()), &l);
    std::vector<std::string> seen;
    l.onPress.Add([&](GameObject&, bool down) { seen.push_back(down ? "down" : "up"); });
    l.onClick.Add([&](GameObject&) { seen.push_back("click"); });
    l.onDragStart.Add([&](GameObject&) { seen.push_back("start"); });
    l.onDrag.Add([&](GameObject&, Vector3 d) { seen.push_back("drag " + DumpNumber(d.x)); });
    l.onDragEnd.Add([&](GameObject&) { seen.push_back("end"); });

    Events::PointerDownAt(1, {0, 0, 0});
    Events::PointerMoveAt(1, {5, 0, 0});  // within the threshold: still a tap
    Events::PointerUpAt(1, {5, 0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));

    seen.clear();
    Events::PointerDownAt(1, {0, 0, 0});
    Events::PointerMoveAt(1, {30, 0, 0});
    Events::PointerMoveAt(1, {40, 0, 0});
    Events::PointerUpAt(1, {40, 0, 0});
    // Each drag reports the distance since the last move, 30 and then 10, not the distance from
    // the press. Once a drag has started, the release gives no click, and the end of the drag
    // comes after the up.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "start", "drag 30", "drag 10", "up", "end"}));

    // Released away from the pressed object: no click.
    seen.clear();
    Events::PointerDownAt(2, {0, 0, 0});
    Events::PointerUpAt(2, {500, 0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(LayoutTest, ScreenPointsMapThroughTheRoot) {
    Device::SetScreenSize(1080, 1920);
    auto& rootObject = At("UI Root", nullptr);
    auto* root = rootObject.AddComponent<Root>();
    // 1920 pixels over 960 units make two pixels a unit, so the 1080-pixel width is 540 units.
    root->SetManualHeight(960);
    EXPECT_FLOAT_EQ(root->activeWidth(), 540);
    // The top middle of the screen is at world y 1, whatever its size in pixels.
    const Vector3 top = Root::ScreenPointToWorld({540, 1920});
    EXPECT_NEAR(top.x, 0, 1e-5);
    EXPECT_NEAR(top.y, 1, 1e-5);

    // A button 100 units right of the middle, tapped by screen pixels (two pixels a unit).
    int clicks = 0;
    ButtonAt("Ok", &rootObject, 100, 0, "btn", &clicks);
    // 540 is the middle of the screen, and 100 units at two pixels each are the 200 added to it.
    EXPECT_EQ(Events::TapScreen({540 + 200, 960}), rootObject.Find("Ok"));
    EXPECT_EQ(clicks, 1);
    const Vector2 back = Root::WorldPointToScreen(top);
    EXPECT_NEAR(back.y, 1920, 1e-3);
    // The screen size belongs to the Device as a whole, not to the fixture, so a later test would
    // inherit it without this.
    Device::Reset();
}

class ScrollTest : public LayoutTest {
protected:
    ScrollView* view = nullptr;
    Panel* panel = nullptr;
    Grid* grid = nullptr;
    std::vector<GameObject*> rows;

    void SetUp() override {
        auto& list = At("List", nullptr);
        panel = list.AddComponent<Panel>();
        panel->SetClipping(Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0}, {200, 300});
        view = list.AddComponent<ScrollView>();
        auto& content = At("Grid", &list);
        grid = content.AddComponent<Grid>();
        grid->SetCellHeight(100);
        grid->SetMaxPerLine(1);
        for (int i = 0; i < 6; ++i) {
            auto& row = WidgetAt(std::to_string(i), &content, 0, 0, 200, 100);
            row.gameObject().AddComponent<BoxCollider>();
            // Passes a drag that begins on the row on to the scroll view; the collider above is
            // what lets the pointer find the row at all.
            row.gameObject().AddComponent<DragScrollView>();
            rows.push_back(&row.gameObject());
        }
        grid->Reposition();  // rows at y 0, -100, ..., -500: content spans -550 to 50
    }

    float WorldY(const GameObject& o) const { return o.transform().position().y; }
};

TEST_F(ScrollTest, ResetPositionAndDragAmountsPlaceTheContentEdges) {
    // SetUp() leaves the first row's top at 50. The reset lifts the content by 100, so that row's
    // centre goes to y 100.
    view->ResetPosition();
    EXPECT_FLOAT_EQ(WorldY(*rows[0]) + 50, 150);  // first row's top at the region's top
    EXPECT_FLOAT_EQ(view->dragAmount().y, 0);
    EXPECT_TRUE(rows[0]->GetComponent<Widget>()->isVisible());
    // Row 4 is now centred at 100 - 400 = -300, well below the region's lower edge at -150.
    EXPECT_FALSE(rows[4]->GetComponent<Widget>()->isVisible());

    view->SetDragAmount(0, 1, false);
    EXPECT_FLOAT_EQ(WorldY(*rows[5]) - 50, -150);  // last row's bottom at the region's bottom
    EXPECT_FLOAT_EQ(view->dragAmount().y, 1);
    EXPECT_FALSE(rows[0]->GetComponent<Widget>()->isVisible());
    // The region did not move on screen.
    EXPECT_TRUE(panel->IsVisible(Vector3{0, 140, 0}));
    // Scrolling moves the panel's object, yet the region still ends at y 150: it is shifted the
    // opposite way by the same amount.
    EXPECT_FALSE(panel->IsVisible(Vector3{0, 160, 0}));
}

TEST_F(ScrollTest, DraggingARowScrollsAndSnapsBackInside) {
    view->ResetPosition();
    int finished = 0;
    view->onDragFinished.Add([&] { ++finished; });
    auto* bar = At("Bar", nullptr).AddComponent<ScrollBar>();
    view->SetVerticalScrollBar(bar);
    // A region of 300 over a content of 600 shows half of it.
    EXPECT_FLOAT_EQ(bar->barSize(), 0.5f);

    Events::Drag({0, -100, 0}, {0, 100, 0});  // up by 200
    EXPECT_FLOAT_EQ(WorldY(*rows[0]), 300);
    // 600 of content in a region of 300 leaves 300 to scroll through, and 200 of that is used.
    EXPECT_NEAR(bar->value(), 200.0f / 300.0f, 1e-5);
    EXPECT_EQ(finished, 1);

    // Dragged past either end: released, the content snaps back inside (here at the start).
    Events::Drag({0, 0, 0}, {0, 400, 0});
    // The drag above would take row 0 from 300 to 700, but 400 is the furthest it may rest, so it
    // returns there. Dragging down by 900 then overshoots the start, and it settles at 100 again.
    Events::Drag({0, 0, 0}, {0, -900, 0});
    EXPECT_FLOAT_EQ(WorldY(*rows[0]) + 50, 150);
    EXPECT_EQ(finished, 3);

    // A row scrolled out of the region cannot be tapped.
    EXPECT_EQ(Events::HitTest({0, -200, 0}), nullptr);
    // Row 3 lies at the point tried above, but that is below the region. Row 1, at y 0, is inside
    // and can be hit.
    EXPECT_EQ(Events::HitTest(rows[1]->transform().position()), rows[1]);

    // Moving the bar scrolls the view; a switched-off view ignores drags.
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(WorldY(*rows[5]) - 50, -150);
    view->SetEnabled(false);
    // From the end of the list a drag down by 200 would be a valid scroll, so an unchanged
    // position shows that the view took no part.
    Events::Drag({0, 0, 0}, {0, -200, 0});
    EXPECT_FLOAT_EQ(WorldY(*rows[5]) - 50, -150);
}

TEST_F(ScrollTest, CenterOnChildBringsARowToTheMiddle) {
    auto* center = grid->gameObject().AddComponent<CenterOnChild>();
    std::vector<std::string> seen;
    center->onCenter.Add([&](GameObject& row) { seen.push_back("center " + row.name()); });
    center->onFinished.Add([&] { seen.push_back("finished"); });
    // Row 3 starts at y -300, so the content has to rise by 300. It arrives within the call,
    // without a Step(), and both callbacks have run by then, onCenter first.
    center->CenterOn(*rows[3]);
    EXPECT_FLOAT_EQ(WorldY(*rows[3]), 0);
    EXPECT_EQ(center->centeredObject(), rows[3]);
    EXPECT_EQ(seen, (std::vector<std::string>{"center 3", "finished"}));

    // A tap on a row that centres on click.
    rows[2]->AddComponent<CenterOnClick>();
    // With row 3 in the middle, row 2 is one row higher at y 100, still inside the region and
    // therefore clickable.
    EXPECT_EQ(Click(*rows[2]), ClickResult::Clicked);
    EXPECT_FLOAT_EQ(WorldY(*rows[2]), 0);
}

TEST(Callbacks, RemovalDuringACallAndFailingCallbacks) {
    Callbacks<int> list;
    std::vector<int> seen;
    // Captured by reference, because the first callback needs an id that exists only once the
    // second has been added.
    CallbackId second = 0;
    list.Add([&](int v) {
        seen.push_back(v);
        // The second callback has not had its turn yet, so removing it here must keep it from
        // running in this very call: -1 never appears.
        list.Remove(second);
        list.Add([&](int x) { seen.push_back(100 + x); });  // waits for the next call
    });
    second = list.Add([&](int v) { seen.push_back(-v); });
    // Invoke() catches the exception and logs its text, so one failing callback does not reach the
    // caller.
    list.Add([](int) { throw std::runtime_error("boom"); });
    LogCapture log;
    list.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("boom"));
    // Three are left: the first, the one that throws, and the one added during the call.
    EXPECT_EQ(list.size(), 3u);
    // Set() replaces the whole list, so only v * 10 = 20 is added by the next call.
    list.Set([&](int v) { seen.push_back(v * 10); });
    list.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 20}));
}

TEST_F(LayoutTest, AProgressBarSnapsToStepsAndFillsItsSprite) {
    auto& fill = WidgetAt<Sprite>("Fill", nullptr, 0, 0, 200, 20);
    fill.SetType(SpriteType::Filled);
    auto* bar = fill.gameObject().AddComponent<ProgressBar>();
    bar->SetForegroundWidget(&fill);
    int changes = 0;
    // ProgressBar::current() names the bar that is reporting, so a shared callback can tell which
    // one changed.
    bar->onChange.Add([&] {
        ++changes;
        EXPECT_EQ(ProgressBar::current(), bar);
    });
    struct Case {
        int steps;
        float set, expected;
    };
    // Without steps the value is only clamped to 0 to 1, and NaN becomes 0. Five steps mean four
    // gaps of 0.25: 0.3 is 1.2 gaps and rounds to 0.25, 0.4 is 1.6 gaps and rounds to 0.5. Two
    // steps leave only 0 and 1, so 0.49 falls to 0.
    for (const Case& c :
         {Case{0, 0.37f, 0.37f}, Case{0, 2, 1}, Case{0, -1, 0}, Case{5, 0.3f, 0.25f},
          Case{5, 0.4f, 0.5f}, Case{2, 0.49f, 0}, Case{0, std::nanf(""), 0}}) {
        bar->SetNumberOfSteps(c.steps);
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.expected);
    }
    const int before = changes;
    // Setting the value the bar already has must not fire onChange; otherwise a callback that
    // writes the value back could go round forever.
    bar->SetValue(bar->value());
    EXPECT_EQ(changes, before);
}

}  // namespace
