// Fingers on the 2D map of the game scene, on a 1280 x 720 screen with the castle at (120, 600):
// what a tap is, what it hits (tiles, windows over the map, the wonder's wide collider, the
// unclickable ring around it), what it selects and opens, and what closes the modals; then the
// view's own marks (the active view, the gold and search buttons, the camera's size).
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "core/support/PushFixture.h"
#include "data/Constants.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/widgets/Root.h"
#include "map/GridHelperClass.h"
#include "map/KingdomGridHandler.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/TouchHandler.h"
#include "map/UIBookmarksModal.h"
#include "map/WorldTile.h"
#include "marches/March.h"
#include "marches/MarchManager.h"
#include "ui/CameraZoomPinch.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

class MapTouch : public PushTest {
protected:
    MapTouch() : width_(engine::Device::ScreenWidth()), height_(engine::Device::ScreenHeight()) {
        engine::Device::SetScreenSize(1280, 720);
        GridHelperClass::Reset();
        GameManager::ViewMapMode = ViewMapMode::Normal2D;
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 1, "name": "Me", "x": 120, "y": 600})"));
        Game::Instance().Kingdoms = std::make_shared<KingdomsHandler>(
            std::make_shared<engine::Json>(ParseJson(R"({"0": {"displayedId": 7}})")));
        grid = MapView().GetComponent<KingdomGridHandler>();
        // What the view switch does: the city's view goes, the map comes.
        GameManager::inCityView = false;
        hub->uiComponents->cityView->SetActive(false);
        KingdomGridHandler::refreshOnEnable = true;
        MapView().SetActive(true);
        // Past the fade of the loading blocker, which takes every touch while it shows.
        RunFor(0.5);
    }
    ~MapTouch() override {
        Game::Instance().Kingdoms = nullptr;
        KingdomGridHandler::refreshOnEnable = false;
        CameraZoomPinch::inZoom = false;
        engine::Device::SetScreenSize(width_, height_);
        GridHelperClass::Reset();
    }

    engine::GameObject& MapView() { return *hub->uiComponents->kingdomView; }
    WorldTile& TileAt(Vector2 p) { return *grid->GetWorldTile(p); }
    // Where a point of the map shows on the screen.
    static Vector2 ScreenOf(Vector3 world) { return engine::widgets::Root::WorldPointToScreen(world); }
    static Vector2 ScreenOf(WorldTile& tile) {
        return ScreenOf(tile.gameObject().transform().position());
    }
    static void Finger(Vector2 at, TouchPhase phase, int id = 0, Vector2 delta = {}) {
        engine::Input::InjectTouch({id, at, delta, phase});
    }
    void Tap(Vector2 at) {
        Finger(at, TouchPhase::Began);
        Step();
        Finger(at, TouchPhase::Ended);
        Step();
    }
    GameObject* Selected() const {
        return hub->activeKingdomTile ? &hub->activeKingdomTile->gameObject() : nullptr;
    }
    KingdomGridHandler* grid = nullptr;

private:
    int width_, height_;
};

TEST_F(MapTouch, ATapSelectsTheTileOpensItsWindowAndBlinksIt) {
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->KingdomCamera, nullptr);
    EXPECT_FLOAT_EQ(grid->KingdomCamera->orthographicSize, 1.5f);
    WorldTile& tile = TileAt({122, 600});
    EXPECT_EQ(tile.gameObject().tag(), Constants::TAG_KINGDOM_TILE);
    Tap(ScreenOf(tile));
    EXPECT_EQ(hub->activeKingdomTile.get(), &tile);
    // The window of the tile's kind after the button's delay; the colliders off again.
    RunFor(1);
    GameObject* window = &hub->uiModals->terrainTileDetails->gameObject();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(tile.touchCollider->enabled());
    // The modal stack's reopening goes through the selected tile's button.
    EXPECT_EQ(UIHooks::SelectedMapTileButton(ViewMapMode::Normal2D),
              tile.gameObject().GetComponent<UIModalButton>());
    EXPECT_EQ(UIHooks::SelectedMapTileButton(ViewMapMode::Normal3D), nullptr);
}

TEST_F(MapTouch, ATapOnAMarchInFrontOfATileSelectsTheMarchAndOpensItsDetails) {
    ASSERT_NE(MarchManager::Instance(), nullptr);
    MapHooks::AddMarch(ParseJson(
        R"({"id": 5, "type": 1, "xStart": 121, "yStart": 601, "xFinish": 121, "yFinish": 601,
            "time_left": 50, "real_time": 60, "userId": 9, "updatedAt": "2027-01-01T10:00:00Z"})"));
    March* march = MarchManager::Instance()->FindMarch(5);
    ASSERT_NE(march, nullptr);
    Tap(ScreenOf(march->marchCollider->gameObject().transform().position()));
    EXPECT_EQ(hub->lastSelectedMarch.get(), march);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(march->marchCollider->enabled());
    auto* button = march->gameObject().GetComponent<UIModalButton>();
    EXPECT_EQ(button->view.get(), &hub->uiModals->marchDetails->gameObject());
    RunFor(1);
    EXPECT_TRUE(hub->uiModals->marchDetails->gameObject().activeSelf());
}

TEST_F(MapTouch, TenPixelsStillTapElevenMakeADragEvenWhenTheFingerComesBack) {
    struct Case {
        Vector2 moved;
        bool back;  // the finger returns to its start before it lifts
        bool taps;
    };
    const Case cases[] = {{{10, 0}, false, true}, {{0, -10}, true, true}, {{10, 10}, false, true},
                          {{11, 0}, false, false}, {{0, 11}, true, false}, {{-11, 3}, true, false}};
    WorldTile& tile = TileAt({120, 600});
    const Vector2 start = ScreenOf(tile);
    for (const Case& c : cases) {
        hub->activeKingdomTile = nullptr;
        Finger(start, TouchPhase::Began);
        Step();
        Finger(start + c.moved, TouchPhase::Moved, 0, c.moved);
        Step();
        Vector2 end = start + c.moved;
        if (c.back) {
            Finger(start, TouchPhase::Moved, 0, Vector2{} - c.moved);
            Step();
            end = start;
        }
        Finger(end, TouchPhase::Ended);
        Step();
        EXPECT_EQ(Selected() != nullptr, c.taps) << c.moved.x << "," << c.moved.y;
    }
}

TEST_F(MapTouch, NoTapWhileASecondFingerTouches) {
    const Vector2 at = ScreenOf(TileAt({120, 600}));
    Finger(at, TouchPhase::Began, 0);
    Finger(at + Vector2{300, 0}, TouchPhase::Began, 1);
    Step();
    Finger(at, TouchPhase::Ended, 0);
    Finger(at + Vector2{300, 0}, TouchPhase::Stationary, 1);
    Step();
    EXPECT_EQ(Selected(), nullptr);
    Finger(at + Vector2{300, 0}, TouchPhase::Ended, 1);
    Step();
    // One finger again: taps.
    Tap(at);
    EXPECT_NE(Selected(), nullptr);
}

TEST_F(MapTouch, AWindowOverTheMapKeepsTheModalsAndTheTileUnderItUnselected) {
    // Shown as the tile windows are, without the dim overlay (which takes every tap itself).
    GameObject& modal = hub->uiModals->bookmarksModal->gameObject();
    UIModal::Show(&modal, 0, false);
    Step(2);
    ASSERT_TRUE(modal.activeSelf());
    // The centre tile lies under the modal's frame.
    Tap(ScreenOf(TileAt({120, 600})));
    EXPECT_TRUE(modal.activeSelf());
    EXPECT_EQ(Selected(), nullptr);

    // A finger landing on open map closes every modal.
    const Vector2 corner{200, 500};
    Finger(corner, TouchPhase::Began);
    Step();
    EXPECT_FALSE(modal.activeSelf());
    Finger(corner, TouchPhase::Ended);
    Step();
    EXPECT_NE(Selected(), nullptr);
}

TEST_F(MapTouch, TheWonderCatchesTapsOverItsRingWhichFallsThrough) {
    WorldTile& wonder = TileAt({120, 600});
    wonder.SetWonderSpriteAndFX(KingdomTileResource::TileSpriteType::Wonder1);
    // The ring around the wonder is not clickable; neither is any other tile here.
    for (WorldTile* tile : grid->DisplayedTiles())
        if (tile != &wonder) tile->isClickable = false;
    const Vector3 centre = wonder.gameObject().transform().position();
    const Vector3 right = wonder.gameObject().transform().TransformPoint({1, 0, 0}) - centre;
    // The collider is 3.3 tiles of 384 wide: 633.6 local units each side of the centre.
    struct Case {
        float localX;
        bool hits;
    };
    for (const Case& c : {Case{0, true}, Case{600, true}, Case{-630, true}, Case{660, false}}) {
        hub->activeKingdomTile = nullptr;
        Tap(ScreenOf(centre + right * c.localX));
        EXPECT_EQ(Selected() == &wonder.gameObject(), c.hits) << c.localX;
        if (!c.hits) EXPECT_EQ(Selected(), nullptr) << c.localX;
    }
    // A ring tile alone: nothing behind it, nothing selected.
    wonder.SetWonderFXOff();
    hub->activeKingdomTile = nullptr;
    Tap(ScreenOf(TileAt({122, 600})));
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(MapTouch, FingersOnAHiddenMapDoNothing) {
    GameObject& modal = hub->uiModals->bookmarksModal->gameObject();
    const Vector2 at{200, 500};
    MapView().SetActive(false);
    UIModal::Show(&modal, 0);
    Step(2);
    Tap(at);
    EXPECT_TRUE(modal.activeSelf());
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(MapTouch, TheSecondHandlerTapsThroughASecondFingerAtThePrimaryPointer) {
    GameObject& object = MapView().AddChild("Touch Handler");
    object.AddComponent<TouchHandler>();
    const Vector2 at = ScreenOf(TileAt({120, 600}));
    Finger(at, TouchPhase::Began, 0);
    Finger(at + Vector2{300, 0}, TouchPhase::Began, 1);
    Step();
    Finger(at, TouchPhase::Ended, 0);
    Finger(at + Vector2{300, 0}, TouchPhase::Stationary, 1);
    Step();
    EXPECT_EQ(Selected(), &TileAt({120, 600}).gameObject());
    Finger(at + Vector2{300, 0}, TouchPhase::Ended, 1);
    Step();
}

TEST_F(MapTouch, TheThreeDModesGetNoTwoDTaps) {
    const Vector2 at = ScreenOf(TileAt({120, 600}));
    for (ViewMapMode mode : {ViewMapMode::Normal3D, ViewMapMode::AugmentedReality}) {
        GameManager::ViewMapMode = mode;
        Tap(at);
        EXPECT_EQ(Selected(), nullptr);
    }
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    Tap(at);
    EXPECT_NE(Selected(), nullptr);
}

TEST_F(MapTouch, TheShownMapIsTheActiveViewAndSwapsTheGoldButtonForTheSearch) {
    UIComponents& c = *hub->uiComponents;
    if (!c.mainGoldButton) c.mainGoldButton = &GameObject::Create("Main Gold Button");
    ASSERT_TRUE(c.quickSearchOnMapButton && c.quickSearchOnMapPopup);
    MapView().SetActive(false);
    GameManager::activeView = nullptr;
    c.quickSearchOnMapPopup->SetActive(true);
    MapView().SetActive(true);
    EXPECT_EQ(GameManager::activeView, MapView().GetComponent<engine::widgets::Panel>());
    EXPECT_FALSE(c.mainGoldButton->activeSelf());
    EXPECT_TRUE(c.quickSearchOnMapButton->activeSelf());
    EXPECT_FALSE(c.quickSearchOnMapPopup->activeSelf());
    MapView().SetActive(false);
    EXPECT_TRUE(c.mainGoldButton->activeSelf());
    EXPECT_FALSE(c.quickSearchOnMapButton->activeSelf());
}

}  // namespace
}  // namespace zolt::test
