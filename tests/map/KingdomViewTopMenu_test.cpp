// The map's top menu: the full screen by its button, at once and after a drag, the window
// holder's bottom offset, the pause, the view switch's wait, and the jumps to the castle, the
// landmarks and the wonders, on the 2D map around the castle (700, 1500) of kingdom 33.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/Landmark.h"
#include "map/UICoordinatesNotification.h"
#include "map/UIKingdomViewTopMenu.h"
#include "map/WarZone.h"
#include "map/support/MapSceneFixture.h"
#include "quests/KvKGameEvent.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIScripts.h"
#include "ui/UISwitchViewButton.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::widgets::AnchoredRect;

// Puts the player's castle at grid (700, 1500) of kingdom 33 and opens the map with the top menu
// running. The constructor replaces process-wide state in `Game`, so the landmark table is copied
// first and put back by the destructor for the tests that follow.
class TopMenuTest : public MapSceneTest {
protected:
    // The copy has to be taken in the initializer list, before a test writes its own landmarks
    // into the static table.
    TopMenuTest() : landmarks_(Game::KingdomLandmarks) {
        // Grid (700, 1500) lies in column 1 and row 1 of the kingdoms: 1 + 32 * 1 = 33, with (188,
        // 476) left over as the position inside it. The notices below show that local pair.
        Game::Instance().User = std::make_shared<User>(
            ParseJson(R"({"id": 1, "name": "Me", "x": 700, "y": 1500, "k": 33})"));
        // Kingdom 40 is displayed as 140, so a text that used the real id instead of the displayed
        // one would be noticed. For 33 both numbers agree.
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(std::make_shared<engine::Json>(
            ParseJson(R"({"33": {"displayedId": 33}, "40": {"displayedId": 140}})")));
        UIComponents& c = *hub->uiComponents;
        // The toolkit-drawn interface, and a widget on `mainUi` to fade.
        widgets = &GameObject::Create("Main UI Widgets", c.uiRoot.get());
        widgets->AddComponent<engine::widgets::Panel>();
        c.mainUI_Widgets = widgets;
        // `Alpha` dereferences what `AnchoredRect::On` returns, so `mainUi` needs a widget before
        // its alpha can be read.
        if (!AnchoredRect::On(*c.mainUi)) c.mainUi->AddComponent<engine::widgets::Panel>();
        // Set before the menu starts, because the menu keeps this value as the one to restore
        // after full screen. It differs from 0, the full-screen offset, so a restore can be told
        // from no change.
        hub->uiWindows->windowHolder->bottomAnchor.relative = 0.25f;
        OpenMap();
        MapView().GetComponent<KingdomGridHandler>()->Init();
        menu = hub->uiScripts->uiKingdomViewTopMenu.get();
        c.kingdomViewTopMenu->SetActive(true);
        Step();
    }
    ~TopMenuTest() override {
        Game::KingdomLandmarks = landmarks_;
        Game::Instance().Kingdoms = nullptr;
    }

    GameObject& MainUi() const { return *hub->uiComponents->mainUi; }
    GameObject& CanvasUi() const { return *hub->uiComponents->mainUI_Canvas; }
    GameObject& Background() const { return *menu->backgroundHolder; }
    static float Alpha(const GameObject& o) { return AnchoredRect::On(o)->alpha(); }
    float CanvasAlpha() const {
        return CanvasUi().GetComponent<engine::canvas::CanvasGroup>()->alpha();
    }
    float HolderBottom() const { return hub->uiWindows->windowHolder->bottomAnchor.relative; }
    std::string Icon() const { return menu->fullscreenButtonSprite->spriteName(); }
    std::string Notice() const { return menu->coordinatesNotification->outputLabel->text(); }
    // The scroll view moves under a fixed centre, so its negated local position is the world point
    // being looked at.
    Vector2 ViewCentre() const {
        const engine::Vector3 p = hub->uiComponents->kindomScrollView->transform().localPosition();
        return GridHelperClass::WorldToGrid({-p.x, -p.y, -p.z});
    }

    UIKingdomViewTopMenu* menu = nullptr;
    GameObject* widgets = nullptr;

private:
    std::array<Landmark, 4> landmarks_;
};

// Visibility, holder offset and icon change as soon as the button is pressed, while the objects
// are switched off only when the fade has ended. The checks before and after `RunFor` separate the
// two.
TEST_F(TopMenuTest, TheFullScreenButtonFadesTheInterfaceAndMovesTheWindowHolder) {
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsMainUiVisible());
    EXPECT_FLOAT_EQ(menu->initialBottomWindowHolderRelative, 0.25f);

    menu->ToggleFullScreenMode();
    EXPECT_TRUE(UIHooks::IsMapTopMenuFading());
    EXPECT_FALSE(UIHooks::IsMapMainUiVisible());
    EXPECT_FLOAT_EQ(HolderBottom(), 0);
    EXPECT_EQ(Icon(), "fullscreen_off_button");
    // The view switch waits out the fade.
    auto* viewSwitch = hub->uiComponents->switchViewButton->GetComponent<UISwitchViewButton>();
    // Requested while the fade runs: three steps later `inCityView` must still read true.
    viewSwitch->SwitchGameView();
    Step(3);
    EXPECT_TRUE(GameManager::inCityView);
    RunFor(0.4);
    EXPECT_FALSE(menu->IsAnimatingFade());
    // The button takes down the widgets, the canvas and the background but leaves `mainUi` active.
    // The automatic full screen after a drag switches `mainUi` off as well.
    for (GameObject* o : {widgets, &CanvasUi(), &Background()}) EXPECT_FALSE(o->activeSelf());
    EXPECT_TRUE(MainUi().activeSelf());

    // The instant switch in the middle of a fade leaves nothing fading.
    menu->ToggleFullScreenMode();
    // The interface was hidden, the toggle began to show it, and the instant switch flips it back.
    // The two cancel out, so it ends hidden.
    menu->InstantToggleFullScreen();
    EXPECT_FALSE(UIHooks::IsMapTopMenuFading());
    EXPECT_FALSE(menu->IsMainUiVisible());

    menu->ToggleFullScreenMode();
    EXPECT_FLOAT_EQ(HolderBottom(), 0.25f);
    EXPECT_EQ(Icon(), "fullscreen_on_button");
    RunFor(0.4);
    for (GameObject* o : {widgets, &CanvasUi(), &Background()}) EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*widgets), 1);
    EXPECT_FLOAT_EQ(CanvasAlpha(), 1);
    EXPECT_TRUE(UIHooks::IsMapMainUiVisible());
}

TEST_F(TopMenuTest, DraggingFadesTheInterfaceOutThreeSecondsLaterUnlessOverridden) {
    // Table: what happens between the end of a drag and the check, and whether the interface
    // still shows then.
    struct Case {
        const char* what;
        double before, after;  // seconds before and after a new drag starts (-1: none)
        bool shown;
    };
    // The cases share one menu, so their order matters. Ending a drag again restarts the wait: the
    // countdown of the first case, at 2.5 seconds, would otherwise run out half a second into the
    // second. In the second, 5 seconds pass after the stop, yet the new drag has cancelled the
    // countdown. The third leaves 0.3 seconds for the fade and ends hidden, which the pause check
    // below needs.
    for (const Case& c : {Case{"not yet three", 2.5, -1, true},
                          Case{"a new drag within them", 2.0, 3.0, true},
                          Case{"three seconds pass", 3.3, -1, false}}) {
        SCOPED_TRACE(c.what);
        menu->OnStopDragKingdomScrollView();
        EXPECT_TRUE(menu->IsMainUiVisible());
        EXPECT_TRUE(MainUi().activeSelf());
        RunFor(c.before);
        if (c.after >= 0) {
            menu->OnDragStartedKingdomScrollView();
            RunFor(c.after);
        }
        EXPECT_EQ(menu->IsMainUiVisible(), c.shown);
        EXPECT_EQ(MainUi().activeSelf(), c.shown);
        EXPECT_FLOAT_EQ(HolderBottom(), c.shown ? 0.25f : 0.0f);
    }

    // A pause in the automatic full screen brings the whole interface back, `mainUi` too.
    ASSERT_FALSE(menu->IsMainUiVisible());
    // Nothing is run between the pause and the checks, so the interface has to be back at once,
    // without a fade.
    app.SendApplicationPause(true);
    EXPECT_TRUE(menu->IsMainUiVisible());
    for (GameObject* o : {widgets, &CanvasUi(), &Background(), &MainUi()}) {
        EXPECT_TRUE(o->activeSelf()) << o->name();
    }
    EXPECT_FLOAT_EQ(Alpha(MainUi()), 1);
    EXPECT_FLOAT_EQ(HolderBottom(), 0.25f);
    app.SendApplicationPause(false);

    // After the manual override no drag fades anything.
    menu->ManualOverride();
    // Four seconds are more than the three-second wait and the fade together, so a countdown still
    // alive would show here.
    menu->OnStopDragKingdomScrollView();
    RunFor(4);
    EXPECT_TRUE(menu->IsMainUiVisible());
    EXPECT_FALSE(menu->IsAnimatingFade());
}

// The menu remembers which landmark comes next between presses, so each step of this test depends
// on the presses before it.
TEST_F(TopMenuTest, LandmarkJumpsVisitTheHeldSlotsInOrderAndWrap) {
    const Vector2 local[] = {{100, 200}, {300, 400}, {50, 900}, {480, 20}};
    for (std::uint32_t i = 0; i < 4; ++i)
        Game::KingdomLandmarks[i] = Landmark(
            33, i + 1,
            ParseJson(fmt::format(R"({{"x": {}, "y": {}}})", local[i].x, local[i].y)));
    // The fifth press wraps to slot 0 and leaves slot 1 as the next one, which the check after the
    // loop relies on.
    for (int press : {0, 1, 2, 3, 0}) {
        menu->JumpToLandmark();
        EXPECT_EQ(Notice(), fmt::format("S: 33   X: {}   Y: {}", local[press].x, local[press].y));
        // The notice shows local coordinates while the view is compared on the world grid: (100,
        // 200) in kingdom 33 is (512 + 100, 1024 + 200) = (612, 1224).
        EXPECT_EQ(ViewCentre(), KingdomsHandler::GetGridPosition(static_cast<int>(local[press].x),
                                                                 static_cast<int>(local[press].y),
                                                                 33));
    }
    // Slots without a landmark are passed over; an empty table jumps nowhere.
    Game::KingdomLandmarks[1] = Landmark();
    menu->JumpToLandmark();  // index 1 is now the third slot
    EXPECT_EQ(Notice(), "S: 33   X: 50   Y: 900");
    Game::KingdomLandmarks = {};
    // Moves to a known place first, so that a jump that does nothing can be recognised by the
    // unchanged notice and view.
    menu->CenterOnCastle();
    EXPECT_EQ(Notice(), "S: 33   X: 188   Y: 476");
    menu->JumpToLandmark();
    EXPECT_EQ(Notice(), "S: 33   X: 188   Y: 476");
    EXPECT_EQ(ViewCentre(), (Vector2{700, 1500}));
}

TEST_F(TopMenuTest, WonderJumpsAndTheKingdomEventButton) {
    menu->JumpToWarZone();
    EXPECT_EQ(Notice(), "S: 33   X: 256   Y: 512");
    // The centre (256, 512) of a kingdom becomes grid (768, 1536) for kingdom 33.
    EXPECT_EQ(ViewCentre(), WarZone::GetCenterGridCoordinates(33));

    // Leaves the wonder again, so the missing event is seen to keep the view at the castle.
    menu->CenterOnCastle();
    menu->JumpToKvkWonder();  // no event: nothing moves
    EXPECT_EQ(ViewCentre(), (Vector2{700, 1500}));
    menu->UpdateKvKButton();
    EXPECT_FALSE(menu->jumpToKvKButton->activeSelf());

    // The event names the player's own kingdom and 40. The jump has to choose the other one, not
    // simply the first of the list.
    Game::Instance().GameEvents.push_back(
        std::make_shared<KvKGameEvent>(ParseJson(R"({"kingdoms": [33, 40]})")));
    // The button follows the event list only as of this call, so it is repeated after the event is
    // added.
    menu->UpdateKvKButton();
    EXPECT_TRUE(menu->jumpToKvKButton->activeSelf());
    menu->JumpToKvkWonder();
    // The notice carries the displayed number 140, while the view goes to the real kingdom 40, in
    // column 8 and row 1: grid (4352, 1536).
    EXPECT_EQ(Notice(), "S: 140   X: 256   Y: 512");
    EXPECT_EQ(ViewCentre(), WarZone::GetCenterGridCoordinates(40));
}

}  // namespace
}  // namespace zolt::test
