#include "data/AutoClicker.h"

#include "data/TestCollider.h"
#include "engine/Log.h"
#include "widgets/support/WidgetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using zolt::AutoClicker;
using zolt::AutoClickerHooks;
using zolt::AutoClickerSearch;
using zolt::TestCollider;
using zolt::engine::GameObject;
using zolt::engine::LogCapture;
using namespace zolt::engine::widgets;
using ::testing::ElementsAre;

namespace {

class AutoClickerTest : public zolt::test::WidgetTest {
protected:
    AutoClickerTest() {
        AutoClicker::ResetHooks();
        overlay.SetActive(false);
        clicker.MainUI = &mainUI;
        clicker.CityView = &cityView;
        clicker.Modals = &modals;
        clicker.LoadingOverlay = &overlay;
        clicker.Seed(7);
    }
    ~AutoClickerTest() override { AutoClicker::ResetHooks(); }

    // A button that counts its clicks under its name.
    Button& Counted(const std::string& name, GameObject& parent, float x, float y) {
        Button& b = ButtonAt(name, &parent, x, y, "btn");
        b.onClick.Add([this, name] { ++clicks[name]; });
        return b;
    }
    // A collider with no click handler.
    GameObject& Plain(const std::string& name, GameObject& parent, float x, float y) {
        auto& w = WidgetAt(name, &parent, x, y, 40, 40, 1);
        w.gameObject().AddComponent<BoxCollider>();
        return w.gameObject();
    }
    std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (const GameObject* o : objects) out.push_back(o->name());
        return out;
    }

    GameObject& mainUI = At("MainUI", nullptr);
    GameObject& cityView = At("CityView", nullptr);
    GameObject& modals = At("Modals", nullptr);
    GameObject& overlay = At("LoadingOverlay", nullptr);
    AutoClicker& clicker = *At("Tapper", nullptr).AddComponent<AutoClicker>();
    std::map<std::string, int> clicks;
};

TEST_F(AutoClickerTest, CollectsActiveObjectsWithCollidersFromTheMainUIThenTheCityView) {
    Plain("Top", mainUI, 0, 0).AddComponent<Button>();
    GameObject& hidden = At("Hidden", &mainUI);
    hidden.SetActive(false);
    Plain("UnderHidden", hidden, 0, 0);      // active itself, skipped with its inactive parent
    GameObject& bare = At("Bare", &mainUI);  // no collider, but its children count
    Plain("UnderBare", bare, 0, 0);
    Plain("Building", cityView, 0, 0);
    mainUI.AddComponent<BoxCollider>();

    EXPECT_THAT(Names(clicker.CollectCandidates()),
                ElementsAre("MainUI", "Top", "UnderBare", "Building"));
    cityView.SetActive(false);
    EXPECT_THAT(Names(clicker.CollectCandidates()), ElementsAre("MainUI", "Top", "UnderBare"));
}

TEST_F(AutoClickerTest, DoesNothingWhileTheLoadingOverlayIsActive) {
    Counted("Play", mainUI, 0, 0);
    overlay.SetActive(true);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Loading);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(clicker.LastObjectClicked.get(), nullptr);
    overlay.SetActive(false);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicks["Play"], 1);

    // The UI framework's hook wins over the scene object.
    bool loading = true;
    AutoClicker::SetHooks({[&loading] { return loading; }, {}});
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Loading);
    loading = false;
    overlay.SetActive(true);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicks["Play"], 2);
}

TEST_F(AutoClickerTest, TapsOnlyInsideTheModalsWhileOneIsOpen) {
    Counted("Main", mainUI, -300, 0);
    Counted("City", cityView, -300, 200);
    GameObject& dialog = At("Dialog", &modals);
    Counted("Ok", dialog, 300, 0);
    Counted("Cancel", dialog, 300, 200);
    GameObject& closed = At("Closed", &modals);
    Counted("Hidden", closed, 0, -300);
    closed.SetActive(false);

    for (int i = 0; i < 40; ++i) EXPECT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicks["Main"] + clicks["City"] + clicks["Hidden"], 0);
    EXPECT_GT(clicks["Ok"], 5);
    EXPECT_GT(clicks["Cancel"], 5);

    // No modal open: back to the main UI and the city view.
    dialog.SetActive(false);
    clicks.clear();
    for (int i = 0; i < 40; ++i) clicker.Search();
    EXPECT_EQ(clicks["Ok"] + clicks["Cancel"], 0);
    EXPECT_EQ(clicks["Main"] + clicks["City"], 40);
}

TEST_F(AutoClickerTest, TheModalHookNamesTheOpenModals) {
    Counted("Main", mainUI, -300, 0);
    GameObject& stacked = At("StackedModal", nullptr);  // not under the Modals object at all
    Counted("Confirm", stacked, 300, 0);
    std::vector<GameObject*> open;
    AutoClicker::SetHooks({{}, [&open] { return open; }});

    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicks["Main"], 1);
    open = {&stacked};
    for (int i = 0; i < 10; ++i) clicker.Search();
    EXPECT_EQ(clicks["Confirm"], 10);
    EXPECT_EQ(clicks["Main"], 1);
    // An open modal with nothing to tap: nothing happens, the main UI is not tapped instead.
    stacked.SetActive(false);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::NoCandidate);
    EXPECT_EQ(clicks["Main"], 1);
}

TEST_F(AutoClickerTest, OneSearchEndsWhenNoCandidateHasAClickHandler) {
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::NoCandidate);
    for (int i = 0; i < 50; ++i) Plain("Plain" + std::to_string(i), mainUI, i * 50.0f, 0);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::NoClickHandler);
    EXPECT_EQ(clicker.LastObjectClicked.get(), nullptr);

    // One handler among many is always found within the one pass.
    Plain("Listener", cityView, 0, -300);
    EventListener::Get(*cityView.Find("Listener")).onClick.Add([this](GameObject&) {
        ++clicks["Listener"];
    });
    for (int i = 0; i < 20; ++i) ASSERT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicks["Listener"], 20);
    EXPECT_EQ(clicker.LastObjectClicked.get(), cityView.Find("Listener"));
}

TEST_F(AutoClickerTest, KnowsTheClickHandlersOfTheToolkitAndMarkedComponents) {
    EXPECT_FALSE(AutoClicker::HasClickHandler(Plain("Plain", mainUI, 0, 0)));
    GameObject& button = Plain("Button", mainUI, 0, 0);
    button.AddComponent<Button>();
    GameObject& toggle = Plain("Toggle", mainUI, 0, 0);
    toggle.AddComponent<Toggle>();
    GameObject& row = Plain("Row", mainUI, 0, 0);
    row.AddComponent<CenterOnClick>();
    GameObject& marked = Plain("Marked", mainUI, 0, 0);
    marked.AddComponent<TestCollider>();
    for (const GameObject* o : {&button, &toggle, &row, &marked})
        EXPECT_TRUE(AutoClicker::HasClickHandler(*o)) << o->name();
    // Only the object's own components count.
    GameObject& parent = Plain("Parent", mainUI, 0, 0);
    Plain("Child", parent, 0, 0).AddComponent<Button>();
    EXPECT_FALSE(AutoClicker::HasClickHandler(parent));
}

TEST_F(AutoClickerTest, TheTopmostColliderAtThePointGetsTheClick) {
    LogCapture log;
    Counted("Under", mainUI, 0, 0);
    auto& cover = WidgetAt("Cover", &cityView, 0, 0, 400, 400, 9);
    cover.gameObject().AddComponent<BoxCollider>();
    cover.gameObject().AddComponent<TestCollider>();
    clicker.CityView = nullptr;  // the cover is no candidate, yet it lies on top

    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Tapped);
    EXPECT_EQ(clicker.LastObjectClicked.get(), mainUI.Find("Under"));
    EXPECT_EQ(clicker.lastTapped(), &cover.gameObject());
    EXPECT_EQ(clicks["Under"], 0);
    EXPECT_EQ(log.Count("Hit the collider: Cover"), 1u);
}

TEST_F(AutoClickerTest, AnAimThatReachesNoColliderTapsNothing) {
    // The button's collider is off: it still has its handler, but the point takes no collider.
    Counted("Off", mainUI, 0, 0).SetIsEnabled(false);
    EXPECT_EQ(clicker.Search(), AutoClickerSearch::Missed);
    EXPECT_EQ(clicker.LastObjectClicked.get(), mainUI.Find("Off"));
    EXPECT_EQ(clicks["Off"], 0);
}

TEST_F(AutoClickerTest, RepeatsWhileShownAndStopsWhenHidden) {
    app.SetFrameDelta(0.25);
    Counted("Play", mainUI, 0, 0);
    GameObject& owner = clicker.gameObject();
    owner.SetActive(false);
    clicker.TimeInterval = 0.5f;
    owner.SetActive(true);  // first search after 0.001 s, then every 0.5 s

    Step();
    EXPECT_EQ(clicks["Play"], 1);
    RunFor(1.75);  // to t = 2.0: searches at 0.501, 1.001, 1.501
    EXPECT_EQ(clicks["Play"], 4);
    owner.SetActive(false);
    RunFor(3.0);
    EXPECT_EQ(clicks["Play"], 4);
}

TEST(TestColliderTest, LogsItsObjectsNameWhenClickedOrCalled) {
    zolt::test::FreshApp app;
    Events::Reset();
    LogCapture log;
    GameObject& target = GameObject::Create("Target");
    target.AddComponent<Widget>()->SetDimensions(50, 50);
    target.AddComponent<BoxCollider>();
    auto* collider = target.AddComponent<TestCollider>();
    collider->TestClick();
    EXPECT_EQ(Click(target), ClickResult::Clicked);
    EXPECT_EQ(log.Count("Hit the collider: Target"), 2u);
}

}  // namespace
