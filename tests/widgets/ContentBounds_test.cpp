// What a scroll view keeps between two measures of its content: the kept bounds follow every
// change that moves or sizes a row (and not the view's own scrolling), a list laid out row by row
// ends where the same list laid out at once does, and the UI root is found as the first active one.
// A measure taken below the measuring object is the one taken through the world, the kept boxes of
// a table's cells and of the objects above them follow every change below them, and grids and
// tables that sat idle still lay out when asked.
#include "support/WidgetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace zolt::engine;
using namespace zolt::engine::widgets;

namespace {

class ContentBoundsTest : public zolt::test::WidgetTest {
protected:
    // Plain pointers into the scene. A test that destroys a row leaves its entry in `rows`
    // dangling, so later steps must not touch that entry.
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
        // The grid sits at y 100, so the first row, 100 high and centred there, has its top at
        // 150, the top edge of the 300-high clip region.
        GameObject& content = At("Grid", l.object, 0, 100);
        l.grid = content.AddComponent<Grid>();
        l.grid->SetCellHeight(100);
        l.grid->SetMaxPerLine(1);
        for (int i = 0; i < n; ++i) {
            Widget& row = WidgetAt(std::to_string(i), &content, 0, 0, 200, 100);
            // Widths cycle through 80, 90 and 100. Centred at x -50, even the widest label spans
            // -100 to 0 and stays inside its 200-wide row, so at first the rows alone decide the
            // bounds.
            WidgetAt<Label>("Text", &row.gameObject(), -50, 0, 80 + i % 3 * 10, 20);
            l.rows.push_back(&row);
            // One layout and one frame per row: the view and its bar go through every intermediate
            // length instead of seeing only the finished list.
            if (layoutPerRow) {
                l.grid->Reposition();
                Step();
            }
        }
        l.grid->Reposition();
        Step();
        return l;
    }

    // Compares the bounds the view keeps with a measure of the same subtree in the same space, the
    // list object's own. `after` names the change in the failure message.
    static void ExpectFresh(const List& l, const std::string& after) {
        const Bounds kept = l.view->bounds();
        const Bounds fresh = CalculateRelativeBounds(*l.object, *l.object);
        ASSERT_EQ(kept.valid, fresh.valid) << after;
        // Both sides agree that there is nothing to measure, so the corners carry no meaning and
        // are not compared.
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
             // Ends in the state it started from, so the bounds must come back the same after two
             // opposite changes with no read between them.
             content.SetActive(false);
             content.SetActive(true);
         }},
        {"a widget switched off", [&] { l.rows[0]->SetEnabled(false); }},
        {"the content scaled", [&] { content.transform().SetLocalScale({1, 2, 1}); }},
        {"a row added", [&] { WidgetAt("6", &content, 0, -1200, 200, 100); }},
        {"a row taken out", [&] { l.rows[4]->gameObject().SetParent(nullptr); }},
        {"a row destroyed", [&] {
             // Destroy() only takes effect at the end of the frame, so without the Step() the row
             // would still be there when the bounds are compared.
             Object::Destroy(&l.rows[3]->gameObject());
             Step();
         }},
        {"a component added", [&] { l.rows[1]->gameObject().AddChild("Badge").AddComponent<Sprite>()->SetDimensions(600, 10); }},
        {"the rows laid out again", [&] { l.grid->Reposition(); }},
    };
    // The changes pile up on one list and their order matters: once rows[4] is detached and
    // rows[3] destroyed, the later cases use neither. The bounds are read before each change so
    // that there is a kept value for the change to make stale; otherwise the next read could
    // simply measure for the first time and prove nothing.
    for (const auto& c : cases) {
        (void)l.view->bounds();  // kept before the change
        c.change();
        ExpectFresh(l, c.what);
    }

    // The view's own scrolling leaves its content where it is in its space: nothing to measure.
    const Bounds before = l.view->bounds();
    l.view->MoveRelative({0, 250, 0});
    ExpectFresh(l, "the view scrolled");
    // Compared without a tolerance, because the object and its content moved together and their
    // relation did not change.
    EXPECT_EQ(l.view->bounds().min.y, before.min.y);
}

TEST_F(ContentBoundsTest, AListLaidOutRowByRowEndsWhereTheSameListLaidOutAtOnceDoes) {
    List byRow = MakeList("By row", 40, true);
    List atOnce = MakeList("At once", 40, false);
    for (std::size_t i = 0; i < byRow.rows.size(); ++i)
        EXPECT_EQ(byRow.rows[i]->gameObject().transform().localPosition(),
                  atOnce.rows[i]->gameObject().transform().localPosition())
            << i;
    // Exact comparison is fair here: both lists end with the same Reposition() over the same 40
    // rows, so the same positions go into both measures.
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
    // Eighty rows of 100 are 8000 high, so the bar should cover 300 / 8000 of its length. The bar
    // is only read after Step(), as it catches up at the end of the frame.
    atOnce.grid->Reposition();
    Step();
    EXPECT_FLOAT_EQ(atOnce.bar->barSize(), 300.0f / 8000.0f);
}

// The measure as the world sees it: every corner to the world, and back into `relativeTo`'s space.
Bounds ThroughTheWorld(const GameObject& relativeTo, const GameObject& content, Content which) {
    // Returned as constructed when no widget counts, which happens if all of them are disabled or
    // filtered out.
    Bounds b;
    for (const Widget* w : content.GetComponentsInChildren<Widget>(
             which == Content::IncludeInactive ? Inactive::Include : Inactive::Exclude)) {
        // `which` only decides about inactive objects. A disabled widget is left out under both
        // settings.
        if (!w->enabled()) continue;
        // All four corners are needed: under a rotation or a mirroring scale, the corner that was
        // lowest in the widget's own space need not be lowest in the target space.
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 l = relativeTo.transform().InverseTransformPoint(c);
            b.Encapsulate(Vector2{l.x, l.y});
        }
    }
    return b;
}

// Builds a tree with uneven, negative and rotated transforms, then measures it from several places
// in the tree and compares each result with the plain corner-by-corner measure above.
TEST_F(ContentBoundsTest, AMeasureBelowTheMeasuringObjectIsTheWorldsMeasure) {
    GameObject& screen = At("Screen", nullptr, 13, -7);
    screen.transform().SetLocalScale({0.5f, 0.25f, 1});
    GameObject& content = At("Content", &screen, 3.5f, 2);
    // The negative y scale turns the content upside down, so a box carried through it has its
    // lower and upper edges swapped and must be sorted again.
    content.transform().SetLocalScale({2, -1, 1});
    Widget& card = WidgetAt("Card", &content, 10.25f, 4, 120, 60);
    card.SetRawPivot(Pivot::TopLeft);
    Widget& badge = WidgetAt<Sprite>("Badge", &card.gameObject(), -30, 8, 16, 16);
    badge.gameObject().transform().SetLocalScale({0.5f, 3, 1});
    WidgetAt<Label>("Caption", &badge.gameObject(), 5, -2, 40, 10);
    // Turned by 30 degrees below an unevenly scaled parent, so its corners no longer form an
    // upright box there. The child below it inherits the same slant.
    Widget& turned = WidgetAt("Turned", &content, -80, 20, 30, 10);
    turned.gameObject().transform().SetLocalEulerAngles({0, 0, 30});
    WidgetAt("Below Turned", &turned.gameObject(), 12, 0, 10, 40);
    // Placed far out so that a wrong filter shows clearly: this one reaches 505 in the content's
    // space and may count only with IncludeInactive, while the disabled one reaches -505 and may
    // never count.
    WidgetAt("Hidden", &content, 500, 500, 10, 10).gameObject().SetActive(false);
    WidgetAt("Off", &content, -500, -500, 10, 10).SetEnabled(false);
    GameObject& beside = At("Beside", &screen, -40, 9);
    beside.transform().SetLocalScale({1.5f, 1.5f, 1});

    // The entries hold references, which is fine because the scene's objects outlive the table.
    // The last case measures from inside the measured content, so the way back up through the
    // badge's scale has to be undone.
    const struct {
        const char* what;
        const GameObject& relativeTo;
        const GameObject& content;
    } cases[] = {
        {"in its own space", content, content},
        {"in an ancestor's space", screen, content},
        {"a row in the list's space", content, card.gameObject()},
        {"in a sibling's space", beside, content},
        {"in a descendant's space", badge.gameObject(), content},
    };
    for (const auto& c : cases)
        for (Content which : {Content::ActiveOnly, Content::IncludeInactive}) {
            // The two routes multiply and invert in a different order and round differently, hence
            // the tolerance below.
            const Bounds fast = CalculateRelativeBounds(c.relativeTo, c.content, which);
            const Bounds world = ThroughTheWorld(c.relativeTo, c.content, which);
            ASSERT_TRUE(fast.valid) << c.what;
            EXPECT_NEAR(fast.min.x, world.min.x, 1e-3) << c.what;
            EXPECT_NEAR(fast.min.y, world.min.y, 1e-3) << c.what;
            EXPECT_NEAR(fast.max.x, world.max.x, 1e-3) << c.what;
            EXPECT_NEAR(fast.max.y, world.max.y, 1e-3) << c.what;
        }
}

TEST_F(ContentBoundsTest, KeptContentBoxesFollowEveryChangeBelowThem) {
    // A table of cards in a window, each card in a holder; one holder flipped, one cell with a
    // turned widget.
    GameObject& window = At("Window", nullptr);
    GameObject& object = At("Table", &window, 5, 5);
    auto* table = object.AddComponent<Table>();
    table->SetColumns(2);
    table->SetPadding({3, 2});
    std::vector<Widget*> cards;
    for (int i = 0; i < 4; ++i) {
        GameObject& cell = At(std::to_string(i), &object);
        GameObject& holder = At("Holder", &cell, 4, -2);
        // Cards are 60, 70, 80 and 90 wide. The text spans x -5 to 45, so on the first card, which
        // ends at 30, it sticks out by 15 and the cell's box depends on an object three levels
        // down.
        Widget& card = WidgetAt("Card", &holder, 0, 0, 60 + 10 * i, 40);
        WidgetAt<Label>("Text", &card.gameObject(), 20, -5, 50, 20);
        cards.push_back(&card);
    }
    GameObject& flipped = *object.GetChild(1)->GetChild(0);
    // Mirrored in x and doubled in y: the 40-high card inside measures 80 in its cell.
    flipped.transform().SetLocalScale({-1, 2, 1});
    Widget& turned = WidgetAt("Turned", object.GetChild(2), 30, 0, 20, 10);
    turned.gameObject().transform().SetLocalEulerAngles({0, 0, 45});
    const auto label = [&](std::size_t i) {
        return cards[i]->gameObject().GetChild(0)->GetComponent<Label>();
    };
    // Checks the window, the table and each current cell, so a change deep in a card has to reach
    // the boxes of all the objects above it as well.
    const auto expectFresh = [&](const char* after) {
        // Collected anew on each call, because some of the changes remove or add cells.
        std::vector<const GameObject*> measured{&window, &object};
        for (std::size_t i = 0; i < object.childCount(); ++i) measured.push_back(object.GetChild(i));
        for (const GameObject* o : measured)
            for (Content which : {Content::ActiveOnly, Content::IncludeInactive}) {
                const Bounds kept = ContentBox(*o, which);
                const Bounds fresh = CalculateRelativeBounds(*o, *o, which);
                // A fatal failure here leaves only this lambda; the loop over the cases goes on
                // with the next change.
                ASSERT_EQ(kept.valid, fresh.valid) << after << ": " << o->name();
                if (!fresh.valid) continue;
                EXPECT_NEAR(kept.min.x, fresh.min.x, 1e-3) << after << ": " << o->name();
                EXPECT_NEAR(kept.min.y, fresh.min.y, 1e-3) << after << ": " << o->name();
                EXPECT_NEAR(kept.max.x, fresh.max.x, 1e-3) << after << ": " << o->name();
                EXPECT_NEAR(kept.max.y, fresh.max.y, 1e-3) << after << ": " << o->name();
            }
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the table laid out", [&] { table->Reposition(); }},
        {"a card's text widened", [&] { label(1)->SetWidth(300); }},
        {"a card's text moved", [&] { label(2)->gameObject().transform().SetLocalPosition({-90, 40, 0}); }},
        {"a holder moved", [&] { cards[3]->gameObject().parent()->transform().SetLocalPosition({-7, 9, 0}); }},
        {"a card's text hidden", [&] { label(3)->gameObject().SetActive(false); }},
        {"a card switched off", [&] { cards[0]->SetEnabled(false); }},
        {"a cell scaled", [&] { object.GetChild(0)->transform().SetLocalScale({2, 0.5f, 1}); }},
        {"the window hidden", [&] { window.SetActive(false); }},
        {"the window shown", [&] { window.SetActive(true); }},
        {"a cell taken out and another put in", [&] {
             // The index is looked up when the change runs, not when the table of cases is built,
             // so it means the fourth cell present at that moment. The detached cell stays alive,
             // only outside the table.
             object.GetChild(3)->SetParent(nullptr);
             WidgetAt("4", &object, 0, 0, 200, 90);
         }},
        {"a cell destroyed", [&] {
             // Takes the first card along with the cell, so cards[0] dangles from here on. The one
             // case after it only lays the table out.
             Object::Destroy(object.GetChild(0));
             Step();
         }},
        {"the table laid out again", [&] { table->Reposition(); }},
    };
    for (const auto& c : cases) {
        // Gives every cell a kept box before the change. Without these reads the comparison could
        // meet boxes that had never been computed, and a missed update would go unseen.
        for (std::size_t i = 0; i < object.childCount(); ++i) (void)ContentBox(*object.GetChild(i));
        (void)ContentBox(window);  // kept before the change
        c.change();
        expectFresh(c.what);
    }
}

TEST_F(ContentBoundsTest, KeptBoxesAreExactlyTheFreshMeasureThroughAThousandRandomChanges) {
    // Every object of a small scene keeps its box; after each change (moves, mirrored and turned
    // objects, sizes, pivots, shows and hides, switched-off widgets, objects moved, made and
    // destroyed) each kept box must be, to the bit, the one measured afresh widget by widget.
    std::mt19937 random(20261229);
    // Gives 0 to n - 1; n must be above zero. With the fixed seed and a plain modulo the
    // generator's numbers repeat from run to run, so a failing step can be reached again.
    const auto pick = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    // Needs a non-empty list, which holds because `top` is never taken out of it.
    const auto any = [&](const std::vector<GameObject*>& from) {
        return from[pick(static_cast<int>(from.size()))];
    };
    GameObject& top = At("Top", nullptr, 3, -2);
    std::vector<GameObject*> objects{&top};
    int made = 0;
    // About one object in four has no widget and only passes its transform on. Sizes start at 0,
    // so empty widgets occur too. Offsets end in halves and quarters, which floats hold exactly,
    // as the bitwise comparison needs.
    const auto make = [&](GameObject* parent) {
        const std::string name = std::to_string(made++);
        GameObject& o = pick(4) == 0 ? At(name, parent, pick(41) - 20.5f, pick(31) - 15.25f)
                                     : WidgetAt(name, parent, pick(41) - 20.5f, pick(31) - 15.25f,
                                                pick(60), pick(60))
                                           .gameObject();
        objects.push_back(&o);
    };
    // Each new object may hang below any earlier one, which gives a tree of uneven depth.
    for (int i = 0; i < 40; ++i) make(any(objects));
    // Starts at the parent, so an object does not count as below itself; callers that care test
    // for equality separately.
    const auto below = [](const GameObject* o, const GameObject* of) {
        for (const GameObject* at = o->parent(); at; at = at->parent())
            if (at == of) return true;
        return false;
    };
    // Looks only at descendants: an object's own rotation does not matter for a box in its own
    // space. It is a std::function because the lambda has to call itself by name.
    const std::function<bool(const GameObject&)> turnedBelow = [&](const GameObject& o) {
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            const GameObject& c = *o.GetChild(i);
            if (c.transform().localEulerAngles() != Vector3{} || turnedBelow(c)) return true;
        }
        return false;
    };
    const Pivot pivots[] = {Pivot::TopLeft, Pivot::Center, Pivot::BottomRight, Pivot::Left};
    // Negative values mirror, and none is zero, since a zero scale could not be undone when going
    // back into an object's space.
    const float scales[] = {1, 2, 0.5f, -1, 0.75f, -3};
    const std::function<void()> changes[] = {
        [&] {
            any(objects)->transform().SetLocalPosition({pick(81) - 40.5f, pick(81) - 40.25f, 0});
        },
        [&] {
            any(objects)->transform().SetLocalScale({scales[pick(6)], scales[pick(6)], 1});
        },
        [&] {
            // Two draws out of three turn the object straight again, so unturned subtrees keep
            // occurring and the exact comparison gets its share.
            any(objects)->transform().SetLocalEulerAngles({0, 0, pick(3) == 0 ? 30.0f : 0.0f});
        },
        [&] {
            GameObject* o = any(objects);
            // The top object stays active; hiding it would leave every other object inactive as
            // well.
            if (o != &top) o->SetActive(!o->activeSelf());
        },
        [&] {
            if (auto* w = any(objects)->GetComponent<Widget>()) w->SetEnabled(!w->enabled());
        },
        [&] {
            if (auto* w = any(objects)->GetComponent<Widget>())
                w->SetDimensions(pick(90), pick(90));
        },
        [&] {
            if (auto* w = any(objects)->GetComponent<Widget>()) w->SetRawPivot(pivots[pick(4)]);
        },
        [&] {
            if (auto* w = any(objects)->GetComponent<Widget>()) w->SetPivot(pivots[pick(4)]);
        },
        [&] {
            GameObject* o = any(objects);
            GameObject* to = any(objects);
            // Moving an object below itself or below one of its own descendants would make a loop
            // in the tree, so such draws do nothing.
            if (o != &top && to != o && !below(to, o)) o->SetParent(to);
        },
        [&] { make(any(objects)); },
        [&] {
            GameObject* o = any(objects);
            if (o == &top) return;
            // Must come before the destruction: `below` walks the parent links of live objects,
            // and the whole subtree dies with `o`, so any entry left behind would dangle.
            std::erase_if(objects, [&](GameObject* x) { return x == o || below(x, o); });
            // Covers both ways of going: at once, or deferred to the end of a frame, which Step()
            // then runs.
            pick(2) ? Object::DestroyImmediate(o) : (Object::Destroy(o), Step());
        },
        [&] {
            // Swaps an object between having a widget and having none while its children stay, so
            // a box must also follow components coming and going.
            GameObject* o = any(objects);
            if (auto* w = o->GetComponent<Widget>())
                Object::DestroyImmediate(w);
            else
                o->AddComponent<Label>()->SetDimensions(pick(50), pick(50));
        },
    };
    for (int step = 0; step < 1000; ++step) {
        const int change = pick(static_cast<int>(std::size(changes)));
        changes[change]();
        // Only six random objects are read after each change. The others may go through several
        // changes before their next read, so staleness that builds up is tested too.
        for (int look = 0; look < 6; ++look) {
            const GameObject& o = *any(objects);
            for (Content which : {Content::ActiveOnly, Content::IncludeInactive}) {
                const Bounds kept = ContentBox(o, which);
                const Bounds fresh = CalculateRelativeBounds(o, o, which);
                ASSERT_EQ(kept.valid, fresh.valid) << "step " << step << ", change " << change;
                if (!fresh.valid) continue;
                const std::string at = "step " + std::to_string(step) + ", change " +
                                       std::to_string(change) + ", at " + o.name();
                if (turnedBelow(o)) {
                    // Measured through the world, the box moves by a rounding as the objects
                    // above move; kept, it does not.
                    EXPECT_NEAR(kept.min.x, fresh.min.x, 1e-3) << at;
                    EXPECT_NEAR(kept.min.y, fresh.min.y, 1e-3) << at;
                    EXPECT_NEAR(kept.max.x, fresh.max.x, 1e-3) << at;
                    EXPECT_NEAR(kept.max.y, fresh.max.y, 1e-3) << at;
                    continue;
                }
                // No rotation below, so kept and fresh must agree in every bit.
                ASSERT_EQ(kept.min, fresh.min) << at;
                ASSERT_EQ(kept.max, fresh.max) << at;
            }
        }
    }
}

TEST_F(ContentBoundsTest, GridsAndTablesThatSatIdleLayOutWhenAsked) {
    List l = MakeList("List", 3, false);
    GameObject& cells = At("Cells", nullptr);
    auto* table = cells.AddComponent<Table>();
    WidgetAt("A", &cells, 0, 0, 50, 20);
    // Lets several frames pass with nothing to do, so that the requests below reach components
    // that have gone idle.
    Step(5);
    Widget& row = WidgetAt("3", &l.grid->gameObject(), 0, 0, 200, 100);
    Widget& cell = WidgetAt("B", &cells, 0, 0, 50, 20);
    // Only asks for a layout; the positions change during the next Step().
    l.grid->SetRepositionNow(true);
    table->SetRepositionNow(true);
    Step();
    EXPECT_EQ(row.gameObject().transform().localPosition(), (Vector3{0, -300, 0}));
    // A is 50 wide and fills x 0 to 50, so B runs from 50 to 100 with its centre at 75. Rows hang
    // down from y 0, which puts a 20-high cell at -10.
    EXPECT_EQ(cell.gameObject().transform().localPosition(), (Vector3{75, -10, 0}));
    // The fourth row makes the content 400 high, and the bar follows without being told.
    EXPECT_FLOAT_EQ(l.bar->barSize(), 300.0f / 400.0f);
}

TEST_F(ContentBoundsTest, TheRootIsTheFirstActiveOneMade) {
    // Relies on no root being left over from an earlier test.
    EXPECT_EQ(Root::Find(), nullptr);
    GameObject& first = At("First Root", nullptr);
    auto* a = first.AddComponent<Root>();
    auto* b = At("Second Root", nullptr).AddComponent<Root>();
    EXPECT_EQ(Root::Find(), a);
    first.SetActive(false);
    EXPECT_EQ(Root::Find(), b);
    first.SetActive(true);
    // Destroys the component only, not its object. The object is active again at this point, so
    // the search has to pass over it because its root is gone.
    Object::Destroy(a);
    Step();
    EXPECT_EQ(Root::Find(), b);
    Object::DestroyImmediate(&b->gameObject());
    EXPECT_EQ(Root::Find(), nullptr);
}

}  // namespace
