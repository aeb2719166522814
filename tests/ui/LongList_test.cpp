// Long lists: placeholders that switch rows on and off with the screen, the scroll fader and the
// scroll reset. The screen is a UI root 800 units tall, so world y -1 to 1 is root y -400 to 400.
#include "widgets/support/WidgetFixture.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/ContainerLoadOptimizer.h"
#include "ui/ContainerScrollFader.h"
#include "ui/DummyListItem.h"
#include "ui/ResetScrollViewOnEnable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zolt;
using zolt::engine::GameObject;
using zolt::engine::Vector3;
namespace w = zolt::engine::widgets;

namespace {

// Builds lists of rows under one UI root and lets frames pass until the optimizer has given each
// row a placeholder. The placeholders stay active and switch their rows, so the tests count the
// two separately. A test then moves the container, as scrolling would, and compares the names of
// the active rows. The screen size and the placeholder template are shared beyond one test, so the
// constructor sets both anew and the destructor resets the screen.
class LongListTest : public zolt::test::WidgetTest {
protected:
    LongListTest() {
        engine::Device::SetScreenSize(450, 800);
        // Without this template the optimizer makes no placeholders and leaves the rows as they
        // are, so it has to be registered before a generation runs.
        ContainerLoadOptimizer::RegisterDummyTemplate();
        root = &At("UI Root", nullptr);
        root->AddComponent<w::Root>()->SetManualHeight(800);
    }
    ~LongListTest() override { engine::Device::Reset(); }

    // `n` rows 100 tall from the top of the screen down: rows 0 to 7 overlap it.
    GameObject& List(int n) {
        // Row 0 has its middle at 350 and reaches from 300 to 400; row 7 reaches from -400 to
        // -300. Row 8 begins exactly at the lower edge of -400, and touching the edge does not
        // count as being on screen.
        GameObject& container = At("Grid", root, 0, 350);
        for (int i = 0; i < n; ++i)
            WidgetAt(std::to_string(i), &container, 0, -100.0f * i, 400, 100);
        return container;
    }
    // Generation: the first poll, the two end-of-frame steps and the first evaluation.
    void Generate() { Step(4); }

    // Looks at direct children only and adds 1 for each one that carries the placeholder
    // component.
    static int Placeholders(const GameObject& container) {
        int n = 0;
        for (std::size_t i = 0; i < container.childCount(); ++i)
            n += container.GetChild(i)->GetComponent<DummyListItem>() != nullptr;
        return n;
    }
    // Reads the row's own flag, in child order. Placeholders are left out, since they are children
    // of the same container and would mix with the rows.
    static std::vector<std::string> ActiveRows(const GameObject& container) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            const GameObject* c = container.GetChild(i);
            if (!c->GetComponent<DummyListItem>() && c->activeSelf()) names.push_back(c->name());
        }
        return names;
    }
    // Both ends are included: Names(0, 7) gives eight names.
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) names.push_back(std::to_string(i));
        return names;
    }

    // Set by the constructor, so a test body can use it as the parent straight away.
    GameObject* root = nullptr;
};

TEST_F(LongListTest, OnlyTheRowsOnScreenStayActiveAsTheListScrolls) {
    GameObject& container = List(200);
    engine::LogCapture log;
    auto* optimizer = container.AddComponent<ContainerLoadOptimizer>();
    Generate();
    EXPECT_EQ(Placeholders(container), 200);
    EXPECT_EQ(ActiveRows(container), Names(0, 7));
    EXPECT_EQ(optimizer->rowWidgets.size(), 200u);
    EXPECT_TRUE(log.Contains("Grid: 200 rows"));

    // One row up: the entering row comes on and the leaving one goes off at the end of the frame.
    container.transform().SetLocalPosition({0, 450, 0});
    // At 450 the list stands 100 higher: row 0 reaches from 400 to 500 and is off, row 8 from -400
    // to -300 and is on.
    Step();
    EXPECT_EQ(ActiveRows(container), Names(1, 8));
    // Placeholders keep the content's extent while the rows are off.
    const w::Bounds content = w::CalculateRelativeBounds(container, container);
    // 200 rows x 100 = 20000. If the extent came from the active rows alone it would be 800, and
    // the scroll range would shrink with it.
    EXPECT_FLOAT_EQ(content.size().y, 20000);
}

TEST_F(LongListTest, GeneratingAgainKeepsOnePlaceholderPerRowThatStillFollows) {
    GameObject& container = List(200);
    auto* optimizer = container.AddComponent<ContainerLoadOptimizer>();
    Generate();
    // Runs on a container that already holds 200 placeholders; they must neither be doubled nor be
    // taken for rows.
    optimizer->GenerateCachedObjects();
    Generate();
    EXPECT_EQ(Placeholders(container), 200);
    EXPECT_EQ(optimizer->rowWidgets.size(), 200u);

    // Hidden and shown again: the placeholders' routines ended, the new run rebinds them.
    container.SetActive(false);
    container.SetActive(true);
    Generate();
    EXPECT_EQ(Placeholders(container), 200);
    // 200 above the first position is two rows of 100, so rows 2 to 9 are on screen. This holds
    // only if the placeholders still watch their rows after the container was hidden.
    container.transform().SetLocalPosition({0, 550, 0});
    Step();
    EXPECT_EQ(ActiveRows(container), Names(2, 9));
}

TEST_F(LongListTest, ARowTallerThanTheScreenStaysActiveWhileItCoversIt) {
    GameObject& container = At("Grid", root);
    // Reaches from -1500 to 1500, so both of its edges are off the screen. A test of the edges
    // alone would switch it off.
    WidgetAt("Tall", &container, 0, 0, 400, 3000);
    WidgetAt("Below", &container, 0, -2000, 400, 100);
    container.AddComponent<ContainerLoadOptimizer>();
    Generate();
    EXPECT_EQ(ActiveRows(container), (std::vector<std::string>{"Tall"}));
    container.transform().SetLocalPosition({0, 1500, 0});  // the tall row's bottom at -100
    Step();
    // "Tall" now reaches from 0 to 3000 and still covers the upper half, while "Below" reaches
    // from -550 to -450 and is just under the screen.
    EXPECT_EQ(ActiveRows(container), (std::vector<std::string>{"Tall"}));
    container.transform().SetLocalPosition({0, 1950, 0});
    Step();
    // "Tall" begins at 450, above the screen's edge of 400; "Below" reaches from -100 to 0 and
    // takes over.
    EXPECT_EQ(ActiveRows(container), (std::vector<std::string>{"Below"}));
}

TEST_F(LongListTest, ClearingRemovesThePlaceholdersAtOnceAndShowsEveryRow) {
    GameObject& plain = List(3);
    plain.SetName("Plain");
    plain.GetChild(1)->SetActive(false);
    auto* idle = plain.AddComponent<ContainerLoadOptimizer>();
    // Stops the poll, so that no generation begins and clearing meets a list without placeholders.
    idle->CancelInvoke();
    idle->ClearExistingCachedObjects();  // nothing to remove: only re-activates
    EXPECT_EQ(ActiveRows(plain), Names(0, 2));
    // Removed at once, as the next list stands in the same place under the same root.
    engine::Object::DestroyImmediate(&plain);

    GameObject& container = List(20);
    auto* optimizer = container.AddComponent<ContainerLoadOptimizer>();
    Generate();
    ASSERT_EQ(ActiveRows(container), Names(0, 7));
    optimizer->ClearExistingCachedObjects();
    // Checked without a Step: the placeholders must be gone when the call returns, not at the end
    // of the frame.
    EXPECT_EQ(container.childCount(), 20u);
    EXPECT_EQ(ActiveRows(container), Names(0, 19));
    Step(2);  // no placeholder switches a row off on its way out
    EXPECT_EQ(ActiveRows(container), Names(0, 19));

    // Rows added now get placeholders only from the next generation.
    WidgetAt("20", &container, 0, -2000, 400, 100);
    // Clearing ended the optimisation for good, so the new row and the old ones need this call.
    // Row 20 is far below the screen and is switched off with the others: 21 placeholders, eight
    // active rows.
    optimizer->GenerateCachedObjects();
    Generate();
    EXPECT_EQ(Placeholders(container), 21);
    EXPECT_EQ(ActiveRows(container), Names(0, 7));
}

TEST_F(LongListTest, WithoutATemplateOrRowsNothingIsOptimised) {
    // Replaces the shared template with an empty one. It is put back below, before the second
    // half, so that an absent placeholder there has the missing rows as its cause.
    engine::Resources::RegisterTemplate(ContainerLoadOptimizer::kDummyTemplatePath, {});
    GameObject& container = List(3);
    engine::LogCapture log;
    container.AddComponent<ContainerLoadOptimizer>();
    Generate();
    EXPECT_EQ(Placeholders(container), 0);
    EXPECT_EQ(container.childCount(), 3u);
    EXPECT_TRUE(log.Contains("Grid: 3 rows"));
    ContainerLoadOptimizer::RegisterDummyTemplate();

    // An empty container polls on; one without widget rows says so.
    GameObject& empty = At("Empty", root);
    auto* waiting = empty.AddComponent<ContainerLoadOptimizer>();
    RunFor(1);
    // Without children the poll goes on, which lets rows be added later. The first child ends it,
    // even one that has no widget.
    EXPECT_TRUE(waiting->IsInvoking());
    At("NoWidget", &empty);
    Generate();
    EXPECT_FALSE(waiting->IsInvoking());
    EXPECT_TRUE(log.Contains("Empty: no widget rows, not optimised"));
    EXPECT_EQ(Placeholders(empty), 0);
}

// Counts the alpha writes.
class CountingWidget : public w::Widget {
public:
    int writes = 0;
    void SetAlpha(float alpha) override {
        ++writes;
        w::Widget::SetAlpha(alpha);
    }
};

struct FadeCase {
    int start, stop;
    float y;
    float alpha;
};

// From the start bound to the stop bound the alpha runs from 0 to 1: 35.5 / 71 = 0.5, and 71
// itself gives 1. The two set values apply outside the bounds, 0.2 below and 0.8 above. Where both
// bounds are 10 there is no ramp to divide by: 10 gives the upper value and 9 the lower one.
TEST_F(LongListTest, TheFaderRampsBetweenItsBoundsAndWritesOnlyChanges) {
    GameObject& view = At("View", root);
    GameObject& container = At("Container", root);
    auto* rect = container.AddComponent<CountingWidget>();
    auto* fader = container.AddComponent<ContainerScrollFader>();
    fader->scrollView = &view;
    fader->startAlphaValue = 0.2f;
    fader->stopAlphaValue = 0.8f;
    for (const FadeCase& c :
         {FadeCase{0, 71, 35.5f, 0.5f}, FadeCase{0, 71, -10, 0.2f}, FadeCase{0, 71, 100, 0.8f},
          FadeCase{0, 71, 71, 1}, FadeCase{10, 10, 10, 0.8f}, FadeCase{10, 10, 9, 0.2f}}) {
        SCOPED_TRACE(c.y);
        fader->yStartFade = c.start;
        fader->yStopFade = c.stop;
        view.transform().SetLocalPosition({0, c.y, 0});
        Step();
        EXPECT_FLOAT_EQ(rect->alpha(), c.alpha);
    }
    // The position stays the same from here on, so three more frames must not add a write.
    const int writes = rect->writes;
    Step(3);
    EXPECT_EQ(rect->writes, writes);

    // AlphaAt() is asked directly, without a scroll view or a frame. The untouched settings ramp
    // from 0 to 1 and stay at these values outside the bounds.
    const auto* defaults = At("Other", root).AddComponent<ContainerScrollFader>();
    EXPECT_FLOAT_EQ(defaults->AlphaAt(35.5f), 0.5f);
    EXPECT_FLOAT_EQ(defaults->AlphaAt(-10), 0);
    EXPECT_FLOAT_EQ(defaults->AlphaAt(100), 1);
}

TEST_F(LongListTest, AScrollViewGoesBackToItsStartWhenShown) {
    GameObject& viewObject = At("View", root);
    auto* panel = viewObject.AddComponent<w::Panel>();
    panel->SetClipping(w::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0}, {100, 100});
    auto* view = viewObject.AddComponent<w::ScrollView>();
    GameObject& content = At("Content", &viewObject);
    WidgetAt("Row", &content, 0, 0, 100, 400);
    view->SetDragAmount(0, 1, false);

    GameObject& holder = At("Window", root);
    // Inactive before the components are added, so that their first enabling comes after
    // scrollView is set.
    holder.SetActive(false);
    auto* atEnd = holder.AddComponent<ResetScrollViewOnEnable>();
    atEnd->scrollView = view;
    holder.AddComponent<ResetScrollViewOnEnable>();  // none to reset: nothing happens
    holder.SetActive(true);
    // Activation alone changes nothing yet; the reset waits for the end of this frame.
    EXPECT_FLOAT_EQ(view->dragAmount().y, 1);
    Step();
    EXPECT_FLOAT_EQ(view->dragAmount().y, 0);

    view->SetDragAmount(0, 1, false);
    holder.SetActive(false);
    // With the flag off the reset happens inside SetActive(true), so no Step stands before the
    // check.
    atEnd->resetAtEndOfFrame = false;
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(view->dragAmount().y, 0);
}

}  // namespace
