// The switch between the city and the world map: the button's faces, the two openings, the way
// back from a window to its base view, and what it asks of the map.
#include "ui/UISwitchViewButton.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/ScriptLocalization.h"
#include "ui/support/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

// Stands in for the city view and the map views, which name themselves the base view when they
// are enabled.
class BaseView final : public engine::Component {
protected:
    // Takes the panel on its own object, so it must sit beside a `Panel`. Enabling one of these
    // objects is what moves `activeView`; disabling it changes nothing here, so the last base view
    // enabled stays the active one.
    void OnEnable() override { GameManager::activeView = GetComponent<engine::widgets::Panel>(); }
};

// Each test starts in the city with the map panels hidden, presses the switch, lets some frames
// run, then reads the panels, the button's face and `calls`. The hooks write to `calls` as they
// fire, so its order is the order in which the switch made its requests.
class SwitchViewTest : public UITest {
protected:
    SwitchViewTest() {
        BuildScene();
        GameObject& holder = windows.windowHolder->gameObject();
        // The city panel is missing from this list because the built scene already holds it under
        // "CityView". The four made here start inactive, so a panel found active later was opened
        // by the test.
        for (const char* name : {"KingdomView", "ArKingdomView", "Research", "SpecialPack"}) {
            GameObject& o = At(name, &holder);
            panels[name] = o.AddComponent<Panel>();
            o.SetActive(false);
        }
        GameObject& scroll = At("CityScrollView", &panels["CityView"]->gameObject());
        windows.cityView = panels["CityView"];
        windows.cityScrollView = scroll.AddComponent<Panel>();
        windows.kingdomView = panels["KingdomView"];
        windows.arKingdomView = panels["ArKingdomView"];
        windows.specialPackDisplay = panels["SpecialPack"];
        // The Research and SpecialPack panels get no `BaseView`. Showing one of them therefore
        // leaves `activeView` on the view underneath, which is what the tests with a window over a
        // base view rely on.
        for (const char* name : {"CityView", "KingdomView", "ArKingdomView"})
            panels[name]->gameObject().AddComponent<BaseView>();
        // Set outright, so the starting view does not depend on whether adding the component to an
        // active panel already ran `OnEnable`.
        GameManager::activeView = panels["CityView"].get();
        components.cityView = &panels["CityView"]->gameObject();
        components.kingdomView = &panels["KingdomView"]->gameObject();
        components.arKingdomView = &panels["ArKingdomView"]->gameObject();
        components.cityScrollView = &scroll;
        components.cityViewTopMenu = &At("CityTopMenu", uiRoot);
        components.kingdomViewTopMenu = &At("KingdomTopMenu", uiRoot);
        // Hidden as it would be in the city, so the first press has a visible change to make on
        // both top menus.
        components.kingdomViewTopMenu->SetActive(false);
        components.highlightRecommendedQuest = &At("Highlight", uiRoot);
        components.quickSearchOnMapButton = &At("QuickSearch", uiRoot);
        components.quickSearchOnMapPopup = &At("QuickSearchPopup", uiRoot);

        GameObject& button = At("Switch", uiRoot);
        WidgetAt<engine::widgets::Sprite>("Icon", &button, 0, 0, 80, 80);
        caption = &WidgetAt<engine::widgets::Label>("Caption", &button, 0, -50, 120, 30);
        icon = button.GetComponentInChildren<engine::widgets::Sprite>();
        // Nothing here hands the icon and the caption to the switch, so both children are in place
        // before it is added.
        switcher = button.AddComponent<UISwitchViewButton>();
        components.switchViewButton = &button;

        UIHooks::SetMapHomeIndicator(
            [this](bool show) { record("home " + std::string(show ? "shown" : "hidden")); });
        UIHooks::SetResubscribeMapCells([this] { record("resubscribe"); });
        UIHooks::SetRefreshMapGrid([this] { record("refresh grid"); });
        // Joins the first two parts of the logged action, giving for example "Bottom Menu: City
        // View Button Pressed". A shorter action would throw from `at` instead of passing
        // unnoticed.
        ModelHooks::LogActionCityView = [this](const std::vector<std::string>& action) {
            record(action.at(0) + ": " + action.at(1));
        };
        GameManager::isOnboardingActive = false;
        Step();
    }
    ~SwitchViewTest() override {
        // These are statics that outlive the fixture: the hook holds `this`, and `activeView`
        // points at a panel of this test's scene. They are cleared here, before the base fixture's
        // destructor runs.
        ModelHooks::LogActionCityView = nullptr;
        GameManager::activeView = nullptr;
        GameManager::isOnboardingActive = false;
        GameManager::onboardingCellsSubscriptionNr = 0;
    }

    void record(std::string what) { calls.push_back(std::move(what)); }
    // The press, and the frames its routines and the window stack's fades take.
    void Press() {
        switcher->SwitchGameView();
        Step(4);
    }
    bool Active(const char* name) { return panels[name]->gameObject().activeSelf(); }
    // Sprite and text in one string, so a face with the right icon and the wrong caption fails the
    // same comparison.
    std::string Face() { return icon->spriteName() + " " + caption->text(); }
    // The face names the place a press leads to, not the current one: this is the one expected
    // while the city is open, and `CityFace` the one expected on the map.
    std::string MapFace() {
        return std::string(UISwitchViewButton::kMapFaceSprite) + " " +
               ScriptLocalization::Kingdom();
    }
    std::string CityFace() {
        return std::string(UISwitchViewButton::kCityFaceSprite) + " " + ScriptLocalization::City();
    }

    UISwitchViewButton* switcher = nullptr;
    engine::widgets::Sprite* icon = nullptr;
    engine::widgets::Label* caption = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SwitchViewTest, ThePressTogglesBetweenTheCityAndThe2DMap) {
    Press();
    EXPECT_EQ(UIWindow::current(), panels["KingdomView"].get());
    EXPECT_FALSE(Active("CityView"));
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_EQ(Face(), CityFace());
    // The two base views replace each other instead of stacking, so toggling must leave no window
    // to go back to.
    EXPECT_TRUE(UIWindow::history().empty());
    EXPECT_FALSE(components.cityViewTopMenu->activeSelf());
    EXPECT_TRUE(components.kingdomViewTopMenu->activeSelf());
    EXPECT_FALSE(components.highlightRecommendedQuest->activeSelf());
    // The whole list is compared, so an extra, missing or reordered request fails. The way back
    // below differs: it hides the home indicator and asks for no grid refresh.
    EXPECT_EQ(calls, (std::vector<std::string>{"resubscribe", "refresh grid", "home shown",
                                               "Bottom Menu: Kingdom View Button Pressed"}));

    calls.clear();
    Press();
    EXPECT_EQ(UIWindow::current(), panels["CityView"].get());
    EXPECT_TRUE(Active("CityView"));
    EXPECT_FALSE(Active("KingdomView"));
    EXPECT_FALSE(Active("ArKingdomView"));
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_EQ(Face(), MapFace());
    EXPECT_TRUE(UIWindow::history().empty());
    EXPECT_TRUE(components.cityViewTopMenu->activeSelf());
    EXPECT_FALSE(components.kingdomViewTopMenu->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"resubscribe", "home hidden",
                                               "Bottom Menu: City View Button Pressed"}));
}

TEST_F(SwitchViewTest, The3DModesUseTheARPanelShownClean) {
    // The second press returns to the city, so the second mode starts from the same state as the
    // first.
    for (ViewMapMode mode : {ViewMapMode::Normal3D, ViewMapMode::AugmentedReality}) {
        GameManager::ViewMapMode = mode;
        Press();
        EXPECT_EQ(UIWindow::current(), panels["ArKingdomView"].get());
        EXPECT_EQ(UIWindow::history(), (std::vector<Panel*>{}));
        EXPECT_FALSE(Active("CityView"));
        EXPECT_FALSE(Active("KingdomView"));
        EXPECT_TRUE(switcher->isKingdomViewActive());
        Press();
        EXPECT_EQ(UIWindow::current(), panels["CityView"].get());
        EXPECT_FALSE(Active("ArKingdomView"));
        EXPECT_TRUE(switcher->isCityViewActive());
    }
}

// Over a window the button offers that window's base view; a press closes the windows.
TEST_F(SwitchViewTest, AWindowOverABaseViewIsClosedBackToIt) {
    UIWindow::Show(panels["Research"].get(), false);
    Step(2);
    // The city lies under the window, so the face changes from map to city although the base view
    // did not. The press then closes the window and stays in the city instead of going on to the
    // map.
    EXPECT_EQ(Face(), CityFace());
    Press();
    EXPECT_EQ(UIWindow::current(), panels["CityView"].get());
    EXPECT_FALSE(Active("Research"));
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_EQ(Face(), MapFace());

    Press();  // to the map, then a window over it
    UIWindow::Show(panels["Research"].get(), false);
    Step(2);
    EXPECT_EQ(Face(), MapFace());
    Press();
    EXPECT_EQ(UIWindow::current(), panels["KingdomView"].get());
    EXPECT_FALSE(Active("Research"));
    EXPECT_FALSE(GameManager::inCityView);
}

TEST_F(SwitchViewTest, TheFullScreenMapGetsItsInterfaceBackFirstAndAFadeIgnoresThePress) {
    Press();
    bool visible = false, fading = false;
    // The callbacks answer, in order, whether the map's interface is fading and whether it is
    // visible; the last one brings it back. With `visible` still false, the press that leaves the
    // map has to call it.
    UIHooks::SetMapTopMenu([&] { return fading; }, [&] { return visible; },
                           [&] {
                               record("full screen off");
                               visible = true;
                           });
    fading = true;
    Press();
    EXPECT_FALSE(GameManager::inCityView);
    fading = false;
    // Drops whatever was recorded before, so the first entry below belongs to the press made after
    // the fade.
    calls.clear();
    Press();
    EXPECT_TRUE(GameManager::inCityView);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "full screen off");
}

TEST_F(SwitchViewTest, TheSpecialPackDisplayOpensTheMapAndKeepsTheFace) {
    // Switched on by hand, so finding it inactive after the press shows that the press hid it.
    components.quickSearchOnMapButton->SetActive(true);
    UIWindow::Show(panels["SpecialPack"].get(), false);
    Step(2);
    switcher->SetKingdomViewState();
    // Windows opening and closing while the pack is the active window leave the face alone.
    UIWindow::OpenWindow.Raise(panels["Research"].get());
    // The events are raised without showing or hiding Research, so the pack stays the current
    // window and only the listeners run. Checking once with the map face and once with the city
    // face catches a listener that always sets the same one.
    UIWindow::CloseWindow.Raise(panels["Research"].get());
    Step(2);
    EXPECT_EQ(Face(), MapFace());
    switcher->SetCityViewState();
    UIWindow::CloseWindow.Raise(panels["Research"].get());
    Step(2);
    EXPECT_EQ(Face(), CityFace());

    calls.clear();
    // The face reads city at this point, yet the press opens the map: over the pack, the
    // destination does not follow the face.
    Press();
    EXPECT_FALSE(components.quickSearchOnMapButton->activeSelf());
    EXPECT_EQ(UIWindow::current(), panels["KingdomView"].get());
    EXPECT_EQ(calls.at(0), "resubscribe");
    EXPECT_EQ(calls.at(1), "refresh grid");
}

TEST_F(SwitchViewTest, EachToggleDuringTheOnboardingResetsTheCellCount) {
    GameManager::isOnboardingActive = true;
    for (int i = 0; i < 2; ++i) {
        // Set again before each press; otherwise the zero left by the way to the map would let the
        // way back pass without resetting anything.
        GameManager::onboardingCellsSubscriptionNr = 7;
        Press();
        EXPECT_EQ(GameManager::onboardingCellsSubscriptionNr, 0);
    }
}

TEST_F(SwitchViewTest, OpenCityViewFromTheHubReturnsFromTheMap) {
    // Calls the opening directly instead of going through `SwitchGameView`, so the frames that
    // `Press` would run have to be stepped here.
    switcher->OpenKingdomView();
    Step(3);
    EXPECT_FALSE(GameManager::inCityView);
    switcher->OpenCityView();
    Step(3);
    EXPECT_TRUE(GameManager::inCityView);
    EXPECT_EQ(UIWindow::current(), panels["CityView"].get());
}

}  // namespace zolt::test
