// The quick map search on the 2D map: kinds, levels, paging, widening, kingdoms and the popup's
// opening and closing, over records pushed into the 2D map's cache around the castle (700, 1500),
// whose cell is 190551.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/Monsters.h"
#include "engine/GameObject.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "map/GridHelperClass.h"
#include "map/UISearchMapButton.h"
#include "map/UISearchMapElement.h"
#include "map/UISearchMapPopup.h"
#include "map/UISearchMapSliderPopup.h"
#include "map/support/MapSceneFixture.h"
#include "support/StepUntil.h"
#include "ui/UIComponents.h"
#include "ui/UIHooks.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Vector2;
using Type = MapCacheResource::ResourceType;

constexpr const char* kCastleCellZone = R"({"zoneSubscribe": {"zoneId": 190551}})";

// Monsters at 10 and 4 tiles, a fort, gathered and free gold, free stone of level 5 and a
// gathered stone tile, and a level-2 monster in the kingdom west of the castle's (x below 512).
constexpr const char* kZone = R"({"zoneSubscribe": {
    "monsters": [{"x": 710, "y": 1500, "level": 2, "type": 1},
                 {"x": 704, "y": 1500, "level": 2, "type": 1},
                 {"x": 706, "y": 1502, "level": 3, "type": 1},
                 {"x": 500, "y": 1500, "level": 2, "type": 1}],
    "forts": [{"x": 690, "y": 1500, "level": 4, "type": 1}],
    "resources": [{"x": 702, "y": 1510, "type": 6, "level": 2},
                  {"x": 720, "y": 1500, "type": 1, "level": 5},
                  {"x": 722, "y": 1500, "type": 1, "level": 5}],
    "gatherings": [{"x": 701, "y": 1501, "resourceType": 6, "resourceLevel": 2},
                   {"x": 703, "y": 1503, "resourceType": 1, "resourceLevel": 3}],
    "zoneId": 190551}})";  // the castle's cell

class MapSearchTest : public MapSceneTest {
protected:
    MapSearchTest() {
        Game::Instance().Monsters->ApplyConfiguration(SharedJson(
            R"({"newMonsters": {"1": {"levels": {"1": {}, "2": {}, "3": {}, "12": {}}}}})"));
        SetUser(33);
        // The city view keeps the search hidden while it shows.
        hub->uiWindows->cityView->gameObject().SetActive(false);
        CentreOn({700, 1500});  // the castle's cells subscribed: their zones are taken
        OpenMap();
        // The fixture's grid stays switched off: set up by hand, it centres and searches.
        MapView().GetComponent<KingdomGridHandler>()->Init();
        button = hub->uiComponents->quickSearchOnMapButton->GetComponent<UISearchMapButton>();
        popup = hub->uiComponents->quickSearchOnMapPopup->GetComponent<UISearchMapPopup>();
    }
    ~MapSearchTest() override { Game::Instance().Monsters = std::make_shared<Monsters>(); }

    void SetUser(int kingdom) {
        Game::Instance().User = std::make_shared<User>(ParseJson(
            fmt::format(R"({{"id": 1, "name": "Me", "x": 700, "y": 1500, "k": {}}})", kingdom)));
    }

    void Open() {
        ASSERT_TRUE(button && popup);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        button->OnTap();
        Step(2);
        ASSERT_TRUE(popup->gameObject().activeInHierarchy());
        popup->slider->slider->SetMinValue(0);  // a slider that starts at 0
    }
    UISearchMapElement* Element(Type type) {
        for (const auto& e : popup->searchElements())
            if (e && e->type == type) return e.get();
        return nullptr;
    }
    // Picks the kind and the level and waits for the level popup.
    void Choose(Type type, int level) {
        popup->ShowSlider(Element(type));
        ASSERT_TRUE(StepUntil(app, [&] {
            return popup->slider->IsShown() && popup->slider->gameObject().activeSelf();
        }));
        popup->slider->slider->SetValue(static_cast<float>(level));
    }
    void Search() {
        popup->OnClickedSearch();
        Step(3);
    }
    Vector2 ViewCentre() const {
        const engine::Vector3 p = hub->uiComponents->kindomScrollView->transform().localPosition();
        return GridHelperClass::WorldToGrid({-p.x, -p.y, -p.z});
    }
    void Zone() { MapPush("onMap", kZone); }

    UISearchMapButton* button = nullptr;
    UISearchMapPopup* popup = nullptr;
};

TEST_F(MapSearchTest, SearchesPageWidenAndFilterAsTheKindAndLevelSay) {
    Zone();
    Open();
    struct Case {
        const char* what;
        Type type;
        int level;
        int presses;        // search presses with the same kind and level
        Vector2 centre;     // where the last press centres the map
        int firstResults;   // results at the requested level
        std::size_t listed; // results in the list shown
    };
    const Case cases[] = {
        {"the nearest monster", Type::Monster, 2, 1, {704, 1500}, 2, 2},
        {"the second nearest", Type::Monster, 2, 2, {710, 1500}, 2, 2},
        {"wrapping after the last", Type::Monster, 2, 3, {704, 1500}, 2, 2},
        {"a level change searches anew", Type::Monster, 3, 1, {706, 1502}, 1, 1},
        {"level 0 matches every level", Type::Monster, 0, 1, {704, 1500}, 3, 3},
        {"a fort", Type::Fort, 4, 1, {690, 1500}, 1, 1},
        {"gold: gathered and free tiles", Type::GoldKvK, 2, 2, {702, 1510}, 2, 2},
        {"stone at 3 widens to the free level-5 tiles", Type::Stone, 3, 1, {720, 1500}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup->OnOpen();  // a fresh search
        Choose(c.type, c.level);
        for (int i = 0; i < c.presses; ++i) Search();
        EXPECT_EQ(ViewCentre(), c.centre);
        EXPECT_EQ(popup->lastSearchedLevel, c.level);  // what the tracking request reports
        EXPECT_EQ(popup->firstSearchResultsNumber, c.firstResults);
        ASSERT_NE(popup->lastSearchResult, nullptr);
        EXPECT_EQ(popup->lastSearchResult->size(), c.listed);
        EXPECT_FALSE(popup->searchNotFound->activeSelf());
    }
}

TEST_F(MapSearchTest, MonstersNeverWidenAndNothingFoundFlashesTheKindsNotice) {
    Zone();
    Open();
    struct Case {
        Type type;
        int level;
        const char* notice;
    };
    for (const Case& c : {Case{Type::Monster, 12, "No monsters found nearby."},
                          Case{Type::Fort, 1, "No monster forts found nearby."},
                          Case{Type::Iron, 1, "No resource tiles found nearby."}}) {
        SCOPED_TRACE(c.notice);
        Choose(c.type, c.level);
        Search();
        EXPECT_EQ(popup->lastSearchResult, nullptr);
        EXPECT_EQ(popup->firstSearchResultsNumber, 0);
        ASSERT_TRUE(popup->searchNotFound->activeSelf());
        EXPECT_EQ(popup->searchNotFoundLabel->text(), c.notice);
        RunFor(1.1);
        EXPECT_FALSE(popup->searchNotFound->activeSelf());
        EXPECT_FLOAT_EQ(
            popup->searchNotFound->GetComponent<engine::canvas::CanvasGroup>()->alpha(), 0);
    }
}

TEST_F(MapSearchTest, TheKingdomFilterAppliesAboveKingdomZeroOnly) {
    Zone();
    Open();
    Choose(Type::Monster, 2);
    Search();
    EXPECT_EQ(popup->firstSearchResultsNumber, 2);  // the western monster is in kingdom 32
    SetUser(0);
    popup->OnOpen();
    Choose(Type::Monster, 2);
    Search();
    EXPECT_EQ(popup->firstSearchResultsNumber, 3);
}

TEST_F(MapSearchTest, TheSearchWaitsForTheCastlesCellAndTheEmptyCacheFindsNothing) {
    Open();
    Choose(Type::Monster, 2);
    popup->OnClickedSearch();
    RunFor(2);
    EXPECT_EQ(popup->firstSearchResultsNumber, -1);  // still waiting
    EXPECT_EQ(ViewCentre(), (Vector2{700, 1500}));   // on the castle meanwhile
    MapPush("onMap", kCastleCellZone);
    Step(6);
    EXPECT_EQ(popup->firstSearchResultsNumber, 0);
    EXPECT_TRUE(popup->searchNotFound->activeSelf());

    Zone();
    Choose(Type::Monster, 3);
    Search();
    EXPECT_EQ(ViewCentre(), (Vector2{706, 1502}));
}

TEST_F(MapSearchTest, SliderMaximaFollowTheKind) {
    Open();
    Step(20);
    EXPECT_EQ(popup->lastSelectedType, Type::Monster);  // the opening shows the monsters'
    EXPECT_FLOAT_EQ(popup->slider->slider->maxValue(), 12);
    for (auto [type, max] : {std::pair{Type::Fort, 5}, std::pair{Type::Silver, 6},
                             std::pair{Type::Monster, 12}}) {
        Choose(type, 99);
        EXPECT_FLOAT_EQ(popup->slider->slider->maxValue(), static_cast<float>(max));
        EXPECT_EQ(popup->slider->CurrentLevel, max);
        EXPECT_EQ(popup->slider->sliderValueTxt->text(), "Level " + std::to_string(max));
    }
    // A normal monster table without levels.
    Game::Instance().Monsters->ApplyConfiguration(SharedJson(R"({"newMonsters": {"1": {}}})"));
    EXPECT_EQ(UISearchMapPopup::GetMaxValueForMapRes(Type::Monster), 0);
}

TEST_F(MapSearchTest, ANewLoginClosesAnOpenSearchAndTheViewSwitchHidesTheButton) {
    button->Show();
    Open();
    EXPECT_EQ(button->state, UISearchMapButton::State::SearchMap_Visible);
    button->OnInitData();
    RunFor(0.5);
    EXPECT_EQ(button->state, UISearchMapButton::State::BottomBar_Visible);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->isVisible);

    // Leaving the city shows the button on the 2D map only.
    GameManager::inCityView = true;
    GameManager::ViewMapMode = ViewMapMode::Normal3D;
    UIHooks::OnMapSearchSwitchView();
    EXPECT_FALSE(button->isVisible);
    GameManager::ViewMapMode = ViewMapMode::Normal2D;
    UIHooks::OnMapSearchSwitchView();
    EXPECT_TRUE(button->isVisible);
    EXPECT_TRUE(button->gameObject().activeSelf());
    GameManager::inCityView = false;
    UIHooks::OnMapSearchSwitchView();
    RunFor(0.5);
    EXPECT_FALSE(button->gameObject().activeSelf());
}


TEST_F(MapSearchTest, AnElementPastTheScreenEdgeSlidesInBeforeItsLevelPopupShowsOnScreen) {
    Open();
    ASSERT_TRUE(StepUntil(app, [&] { return popup->slider->IsShown(); }));
    // On the 1536-pixel screen the last element (gold) reaches 42 pixels past the right edge.
    UISearchMapElement* gold = Element(Type::GoldKvK);
    std::vector<Type> clicked;
    gold->OnClick.Add([&](UISearchMapElement* e) { clicked.push_back(e->type); });
    Element(Type::Monster)->OnClick.Add([&](UISearchMapElement* e) { clicked.push_back(e->type); });
    Element(Type::Monster)->OnClickElement();  // on screen: at once
    EXPECT_EQ(clicked, (std::vector<Type>{Type::Monster}));
    gold->OnClickElement();
    EXPECT_EQ(clicked.size(), 1u);
    ASSERT_TRUE(StepUntil(app, [&] {
        return popup->slider->IsShown() && popup->lastSelectedType == Type::GoldKvK &&
               popup->slider->gameObject().activeSelf();
    }));
    EXPECT_EQ(clicked.back(), Type::GoldKvK);
    EXPECT_FLOAT_EQ(popup->slider->scrollRect->content->gameObject().transform().localPosition().x,
                    -342);
    EXPECT_FLOAT_EQ(gold->gameObject().transform().position().x, 1476);
    // The level popup (600 wide) over the element, moved back inside the screen, its arrow at
    // the most the popup allows.
    EXPECT_FLOAT_EQ(popup->slider->gameObject().transform().position().x, 1236);
    EXPECT_FLOAT_EQ(popup->slider->arrowRect->gameObject().transform().localPosition().x, 180);
    EXPECT_EQ(popup->slider->searchElementDescription->text(), "Gold");
    EXPECT_FLOAT_EQ(popup->slider->slider->maxValue(), 6);
}

}  // namespace
}  // namespace zolt::test
