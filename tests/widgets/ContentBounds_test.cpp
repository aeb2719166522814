// What a scroll view keeps between two measures of its content: the kept bounds follow every
// change that moves or sizes a row (and not the view's own scrolling), a list laid out row by row
// ends where the same list laid out at once does, and the UI root is found as the first active one.
#include "support/WidgetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

class ContentBoundsTest : public zolt::test::WidgetTest {
protected:
    struct List {
        GameObject* object = nullptr;
        ScrollView* view = nullptr;
        Grid* grid = nullptr;
        ScrollBar* bar = nullptr;
        std::vector<Widget*> rows;
    };

    // A clipped list of `n` rows of 200 x 100, each row with a label inside it, and a bar.
    List MakeList(const std::string& name, int n, bool layoutPerRow) {
        List l;
        l.object = &At(name, nullptr);
        auto* panel = l.object->AddComponent<Panel>();
        panel->SetClipping(Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0}, {200, 300});
        l.view = l.object->AddComponent<ScrollView>();
        l.bar = At(name + " bar", nullptr).AddComponent<ScrollBar>();
        l.view->SetVerticalScrollBar(l.bar);
        GameObject& content = At("Grid", l.object, 0, 100);
        l.grid = content.AddComponent<Grid>();
        l.grid->SetCellHeight(100);
        l.grid->SetMaxPerLine(1);
        for (int i = 0; i < n; ++i) {
            Widget& row = WidgetAt(std::to_string(i), &content, 0, 0, 200, 100);
            WidgetAt<Label>("Text", &row.gameObject(), -50, 0, 80 + i % 3 * 10, 20);
            l.rows.push_back(&row);
            if (layoutPerRow) {
                l.grid->Reposition();
                Step();
            }
        }
        l.grid->Reposition();
        Step();
        return l;
    }

    static void ExpectFresh(const List& l, const std::string& after) {
        const Bounds kept = l.view->bounds();
        const Bounds fresh = CalculateRelativeBounds(*l.object, *l.object);
        ASSERT_EQ(kept.valid, fresh.valid) << after;
        if (!fresh.valid) return;
        EXPECT_NEAR(kept.min.x, fresh.min.x, 1e-3) << after;
        EXPECT_NEAR(kept.min.y, fresh.min.y, 1e-3) << after;
        EXPECT_NEAR(kept.max.x, fresh.max.x, 1e-3) << after;
        EXPECT_NEAR(kept.max.y, fresh.max.y, 1e-3) << after;
    }
};

TEST_F(ContentBoundsTest, TheKeptBoundsFollowEveryChangeOfTheRows) {
    List l = MakeList("List", 6, false);
    GameObject& content = l.grid->gameObject();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a row moved", [&] { l.rows[5]->gameObject().transform().SetLocalPosition({30, -900, 0}); }},
        {"a row resized", [&] { l.rows[0]->SetDimensions(400, 100); }},
        {"a row's label resized", [&] { l.rows[2]->gameObject().GetChild(0)->GetComponent<Label>()->SetWidth(900); }},
        {"a pivot changed", [&] { l.rows[1]->SetRawPivot(Pivot::TopLeft); }},
        {"a row hidden", [&] { l.rows[5]->gameObject().SetActive(false); }},
        {"the content hidden and shown", [&] {
             content.SetActive(false);
             content.SetActive(true);
         }},
        {"a widget switched off", [&] { l.rows[0]->SetEnabled(false); }},
        {"the content scaled", [&] { content.transform().SetLocalScale({1, 2, 1}); }},
        {"a row added", [&] { WidgetAt("6", &content, 0, -1200, 200, 100); }},
        {"a row taken out", [&] { l.rows[4]->gameObject().SetParent(nullptr); }},
        {"a row destroyed", [&] {
             Object::Destroy(&l.rows[3]->gameObject());
             Step();
         }},
        {"a component added", [&] { l.rows[1]->gameObject().AddChild("Badge").AddComponent<Sprite>()->SetDimensions(600, 10); }},
        {"the rows laid out again", [&] { l.grid->Reposition(); }},
    };
    for (const auto& c : cases) {
        (void)l.view->bounds();  // kept before the change
        c.change();
        ExpectFresh(l, c.what);
    }

    // The view's own scrolling leaves its content where it is in its space: nothing to measure.
    const Bounds before = l.view->bounds();
    l.view->MoveRelative({0, 250, 0});
    ExpectFresh(l, "the view scrolled");
    EXPECT_EQ(l.view->bounds().min.y, before.min.y);
}

TEST_F(ContentBoundsTest, AListLaidOutRowByRowEndsWhereTheSameListLaidOutAtOnceDoes) {
    List byRow = MakeList("By row", 40, true);
    List atOnce = MakeList("At once", 40, false);
    for (std::size_t i = 0; i < byRow.rows.size(); ++i)
        EXPECT_EQ(byRow.rows[i]->gameObject().transform().localPosition(),
                  atOnce.rows[i]->gameObject().transform().localPosition())
            << i;
    const Bounds a = byRow.view->bounds(), b = atOnce.view->bounds();
    EXPECT_EQ(a.min, b.min);
    EXPECT_EQ(a.max, b.max);
    // The bars follow the layout by the end of the frame, whichever way it was built.
    EXPECT_FLOAT_EQ(byRow.bar->barSize(), 300.0f / 4000.0f);
    EXPECT_FLOAT_EQ(atOnce.bar->barSize(), byRow.bar->barSize());
    EXPECT_FLOAT_EQ(atOnce.bar->value(), byRow.bar->value());

    // Rows added in one frame: the bar shows all of them once the frame ends.
    for (int i = 40; i < 80; ++i)
        WidgetAt(std::to_string(i), &atOnce.grid->gameObject(), 0, 0, 200, 100);
    atOnce.grid->Reposition();
    Step();
    EXPECT_FLOAT_EQ(atOnce.bar->barSize(), 300.0f / 8000.0f);
}

TEST_F(ContentBoundsTest, TheRootIsTheFirstActiveOneMade) {
    EXPECT_EQ(Root::Find(), nullptr);
    GameObject& first = At("First Root", nullptr);
    auto* a = first.AddComponent<Root>();
    auto* b = At("Second Root", nullptr).AddComponent<Root>();
    EXPECT_EQ(Root::Find(), a);
    first.SetActive(false);
    EXPECT_EQ(Root::Find(), b);
    first.SetActive(true);
    Object::Destroy(a);
    Step();
    EXPECT_EQ(Root::Find(), b);
    Object::DestroyImmediate(&b->gameObject());
    EXPECT_EQ(Root::Find(), nullptr);
}

}  // namespace
