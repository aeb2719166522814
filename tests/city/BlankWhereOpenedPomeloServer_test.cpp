// The city's windows that take their titles, tips and rows from the tap that opens them, opened
// the player's way in the logged-in game scene against the real Pomelo test server: a tile, a
// building's details, a research, a timer bar, a missing resource. None shows a visible label
// without text or a button without a caption or picture, but for the construct list's warnings,
// which read nothing while a kind's requirements are met.
#include "city/Building.h"
#include "city/CityWindows.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingInformationOverlay.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIConstructBuilding.h"
#include "city/UIRequirementItem.h"
#include "city/UIResearchItem.h"
#include "core/support/GameServerFixture.h"
#include "data/BuildingsTypes.h"
#include "engine/GameObject.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "support/BlankWhereOpened.h"
#include "support/StepUntil.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// The canned city's castle (being upgraded) and its house of level 14, whose next level asks for a
// golden scroll.
constexpr int kCastleTile = 0;
constexpr int kHouseLevel = 14;

class CityBlankWindowsPomeloServer : public GameServerTest {
protected:
    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIScripts& Scripts() { return *UIHooks::Hub()->uiScripts; }
    static w::Panel* Overlay() {
        return Scripts().buildingInformationOverlay->gameObject().GetComponent<w::Panel>();
    }

    // The first tile with a building of that kind (and level, when given).
    static int TileOf(int type, int level = 0) {
        for (int t = 0; t < static_cast<int>(GameManager::kCityTiles); ++t)
            if (const auto& b = GameManager::buildingTiles[static_cast<std::size_t>(t)];
                b && b->Type() == type && (level == 0 || b->Level() == level))
                return t;
        return -1;
    }
    static int EmptyTile(bool urban) {
        for (int t = 1; t < static_cast<int>(GameManager::kCityTiles); ++t)
            if (!GameManager::buildingTiles[static_cast<std::size_t>(t)] &&
                (GameManager::cityTiles[t]->tag() == "Urban") == urban)
                return t;
        return -1;
    }
    // The tile's tap. Where the timer bars or the edge of the screen cover it, the player drags
    // the city first; here the tap is delivered to the tile's receivers as it would reach them.
    static bool TapTile(int tile) {
        GameObject* collider = GameManager::cityTiles[tile]->Find("Collider");
        if (w::Events::HitTest(collider->GetComponent<w::BoxCollider>()->worldCenter()) == collider)
            return Tap(collider);
        const w::PointerEvent tap{};
        for (engine::Component* c : collider->GetComponentsInChildren<engine::Component>())
            if (auto* receiver = dynamic_cast<w::EventReceiver*>(c);
                receiver && &c->gameObject() == collider)
                receiver->OnClick(tap);
        return true;
    }
    // A requirement row of the open requirements window whose mark is a cross, by its name.
    static GameObject* UnmetRow(std::string_view name) {
        for (GameObject* row : Scripts().uiBuildingRequirements->requirements.grid->GetChildList())
            if (auto* parts = row->GetComponent<UIRequirementItem>();
                parts && row->name() == name && parts->statusIcon &&
                parts->statusIcon->spriteName() == "mark_x")
                return row;
        return nullptr;
    }
};

// A construct-list warning reads nothing while its kind's level-1 requirements are met.
bool MeantToBeEmpty(std::string_view place) {
    return place.starts_with("empty label ConstructBuildingList/") && place.ends_with("/Warning");
}

TEST_F(CityBlankWindowsPomeloServer, EachWindowOpenedThePlayersWayShowsItsTextsAndCaptions) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    CityWindows::InstallSlots();
    PushResources();
    ASSERT_FALSE(HasFatalFailure());
    ShowCityView();
    app->RunFor(1.1);
    const int urban = EmptyTile(true);
    const int rural = EmptyTile(false);
    ASSERT_GE(urban, 0);
    ASSERT_GE(rural, 0);
    const auto details = [this](int tile) {
        if (tile < 0) ADD_FAILURE() << "no such building";
        if (tile < 0 || !TapTile(tile)) return false;
        app->Step(2);
        WaitUnblocked(app->app());
        return UIWindow::current() == Windows().buildingDetails.get();
    };
    const auto detailsButton = [](std::string_view path) {
        return Windows().buildingDetails->gameObject().Find(std::string(path));
    };
    struct Case {
        const char* how;
        std::function<bool()> open;  // false when a tap missed its button
        std::function<w::Panel*()> window;
    };
    std::vector<Case> cases = {
        {"an empty urban tile", [&] { return TapTile(urban); },
         [] { return Windows().constructBuildingList.get(); }},
        {"an empty rural tile", [&] { return TapTile(rural); },
         [] { return Windows().constructBuildingList.get(); }},
        {"the house of the construct list",
         [&] {
             if (!TapTile(urban)) return false;
             GameObject* house =
                 Scripts().uiConstructBuilding->urbanBuildings.gridHolder->Find("house");
             StepUntil(
                 app->app(), [house] { return house->activeInHierarchy(); }, 1);
             return Tap(house);
         },
         [] { return Windows().buildingRequirements.get(); }},
        {"the gold mine's upgrade, with its social link",
         [&] {
             return details(TileOf(BuildingsTypes::GOLD_MINE)) &&
                    Tap(detailsButton("Header/Upgrade"));
         },
         [] { return Windows().buildingRequirements.get(); }},
        {"a house's upgrade, which asks for an item",
         [&] {
             return details(TileOf(BuildingsTypes::HOUSE, kHouseLevel)) &&
                    Tap(detailsButton("Header/Upgrade"));
         },
         [] { return Windows().buildingRequirements.get(); }},
        {"the castle's more information",
         [&] { return details(kCastleTile) && Tap(detailsButton("Details/Castle/More Info")); },
         Overlay},
        {"the barracks' more information, with its bonus table",
         [&] {
             return details(TileOf(BuildingsTypes::BARRACKS)) &&
                    Tap(ShownNamed(Windows().buildingDetails->gameObject(), "More Info"));
         },
         Overlay},
        {"the lord's boosts",
         [] {
             Scripts().buildingInformationOverlay->ShowHeroBoosts();
             return true;
         },
         Overlay},
        {"the university's economy tree",
         [&] {
             return details(TileOf(BuildingsTypes::UNIVERSITY)) &&
                    Tap(ShownNamed(Windows().buildingDetails->gameObject(), "Economy"));
         },
         [] { return Windows().researchTrees.get(); }},
        {"a research of the economy tree",
         [&] {
             if (!details(TileOf(BuildingsTypes::UNIVERSITY)) ||
                 !Tap(ShownNamed(Windows().buildingDetails->gameObject(), "Economy")))
                 return false;
             app->Step(2);
             GameObject* tree = Windows().researchTrees->gameObject().Find("Content/Economy");
             const auto items = tree ? tree->GetComponentsInChildren<UIResearchItem>()
                                     : std::vector<UIResearchItem*>{};
             return !items.empty() && Tap(&items.front()->gameObject());
         },
         [] { return Windows().buildingRequirements.get(); }},
        {"the castle's speed-up in its timer bar",
         [&] { return details(kCastleTile) && Tap(detailsButton("Header/Speed Up")); },
         [] { return Windows().speedUpItems.get(); }},
        {"a missing resource of a house's upgrade",
         [&] {
             if (!details(TileOf(BuildingsTypes::HOUSE, kHouseLevel)) ||
                 !Tap(detailsButton("Header/Upgrade")))
                 return false;
             app->Step(2);
             if (GameObject* row = UnmetRow("0004")) return Tap(row);
             // Every resource met: what that row's tap opens, for the food it would lack.
             Scripts().uiBuildingRequirements->ShowResourcesWindowForNotEnoughResources(4, 125000);
             return true;
         },
         [] { return Windows().resourcesItemsQuantity.get(); }},
    };
    // The other kinds' tables, from the more-information button of their building's window.
    const auto moreInformation = [] {
        return ShownNamed(Windows().buildingDetails->gameObject(), "More Info");
    };
    for (const int type :
         {BuildingsTypes::WALLS, BuildingsTypes::STOREHOUSE, BuildingsTypes::HOUSE,
          BuildingsTypes::FARM, BuildingsTypes::UNIVERSITY, BuildingsTypes::WATCHTOWER,
          BuildingsTypes::MARKETPLACE, BuildingsTypes::EMBASSY, BuildingsTypes::HALL_OF_WAR})
        if (TileOf(type) >= 0)
            cases.push_back({"a building's more information",
                             [&, type] { return details(TileOf(type)) && Tap(moreInformation()); },
                             Overlay});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SCOPED_TRACE(&c - cases.data());
        BackToTheCity(app->app());
        ASSERT_TRUE(c.open());
        w::Panel* window = c.window();
        StepUntil(
            app->app(), [&] { return UIWindow::current() == window; }, 3);
        ASSERT_EQ(UIWindow::current(), window);
        const std::string blank =
            BlankPlacesOnceFilled(app->app(), window->gameObject(), MeantToBeEmpty);
        EXPECT_TRUE(blank.empty()) << blank;
    }
}

}  // namespace
}  // namespace zolt::test
