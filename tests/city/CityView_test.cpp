// The city view on the game scene's 53 tiles: a building's drawing by kind, level and state, the
// castle's once-per-level report, the tiles' state markers, the level plates' upgrade arrows, the
// maximum-level check, the quest guidance towards a tile, and the taps on empty and built tiles.
// Read through the tiles' `Dump`.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "city/CityScene.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/UICityTile.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/TextureHandler.h"
#include "engine/Preferences.h"
#include "engine/sdk/Attribution.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Texture.h"
#include "marches/Rally.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

class CityViewTest : public PushTest {
protected:
    CityViewTest() {
        GameManager::buildingTiles = {};
        ClearBuildingFigures();
        Game::Instance().InitUpgradeTimers();
        Game::constructionMaxLevel = 21;
        engine::sdk::Attribution::Reset();
        // The scene's start emptied the tiles; the blocker fades away first.
        RunFor(0.3);
    }
    ~CityViewTest() override {
        GameManager::buildingTiles = {};
        GameManager::activeTileId = -1;
        Game::constructionMaxLevel = 0;
        ClearBuildingFigures();
        CityHooks::ShowMenuEntries = nullptr;
        engine::sdk::Attribution::Reset();
    }

    static GameObject& Tile(int tile) { return *GameManager::cityTiles.at(tile); }
    // A building of `type` at `level` on `tile`: in the model and the tile's view slot when
    // `completed`, drawn as given.
    static std::shared_ptr<Building> Draw(int tile, int type, int level, bool finished = true,
                                          bool force = false) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[tile] = building;
        if (finished) Game::Instance().AddBuilding(building);
        GameManager::SetBuildingTile(building, tile, finished, force);
        return building;
    }
    // What the tile shows, one line: its named children shown, with their sprites and texts.
    static std::string Shown(int tile) {
        std::string text = engine::widgets::Dump(Tile(tile), {.includeInactive = false});
        std::string line;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            std::string_view part(text.data() + start, end - start);
            start = end + 1;
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            // The parts the drawing changes: the picture, the plate, the name, the scaffold.
            for (std::string_view name : {"Collider", "Level", "Label", "Scaffold", "Indicator"})
                if (part.starts_with(name)) {
                    if (!line.empty()) line += " / ";
                    line += part.substr(0, part.find(" [collider]"));
                }
        }
        return line;
    }
    static std::string Marker(int tile) {
        GameObject* marker = Tile(tile).Find("Indicator Sprite");
        return marker->activeSelf() ? marker->GetComponent<engine::widgets::Sprite>()->spriteName()
                                    : "-";
    }
    static std::string Plate(int tile) {
        return Tile(tile).Find("Level")->GetComponent<engine::widgets::Sprite>()->spriteName();
    }
    static std::vector<std::string> LevelUpEvents() {
        std::vector<std::string> events;
        for (const auto& call : engine::sdk::Attribution::Calls())
            if (call.name == "castleLevelUp")
                for (const auto& [key, value] : call.values) events.push_back(key + "=" + value);
        return events;
    }
};

TEST_F(CityViewTest, ABuildingsPictureFollowsItsLevelInSixSteps) {
    const std::pair<int, const char*> cases[] = {{4, "_1"},  {5, "_2"},  {9, "_2"},  {10, "_3"},
                                                 {14, "_3"}, {15, "_4"}, {19, "_4"}, {20, "_5"},
                                                 {21, "_6"}, {30, "_6"}};
    for (const auto& [level, suffix] : cases) {
        SCOPED_TRACE(level);
        Draw(30, BuildingsTypes::FARM, level);
        const auto* view = UICityTile::Of(Tile(30));
        EXPECT_EQ(view->buildingIcon->spriteName(), std::string("farm") + suffix);
        EXPECT_EQ(view->uiButton->normalSprite(), std::string("farm") + suffix);
    }
}

TEST_F(CityViewTest, ATileShowsItsBuildingFinishedNewOrUnderConstruction) {
    const std::string empty = Shown(3);
    EXPECT_EQ(empty, "Collider [sprite \"_empty\"]");

    // Finished: the name and the level, no scaffold; a tap opens the building's details.
    const auto house = Draw(3, BuildingsTypes::HOUSE, 4);
    EXPECT_EQ(Shown(3),
              "Collider [sprite \"house_1\"] / Level [sprite \"level_display_panel\"] / "
              "Label [label \"4\"] / Label [label \"" +
                  house->Name() + "\"]");
    EXPECT_EQ(UICityTile::Of(Tile(3))->windowButton->window.get(),
              UIHooks::Hub()->uiWindows->buildingDetails.get());

    // Its upgrade to 5 starts: the target's picture and the scaffold, the old name and level.
    Draw(3, BuildingsTypes::HOUSE, 5, /*finished=*/false);
    EXPECT_EQ(Shown(3),
              "Collider [sprite \"house_2\"] / Level [sprite \"level_display_panel\"] / "
              "Label [label \"4\"] / Label [label \"" +
                  house->Name() + "\"] / Scaffold [sprite \"scaffold\"]");

    // A new building at level 1, forced: finished with its name and level, under the scaffold.
    Draw(4, BuildingsTypes::HOUSE, 1, /*finished=*/true, /*force=*/true);
    EXPECT_NE(Shown(4).find("Label [label \"1\"]"), std::string::npos);
    EXPECT_NE(Shown(4).find("Scaffold"), std::string::npos);

    // The walls: the level's texture, never a scaffold once finished.
    Draw(1, BuildingsTypes::WALLS, 12, /*finished=*/false);
    Draw(1, BuildingsTypes::WALLS, 12, /*finished=*/true, /*force=*/true);
    EXPECT_EQ(Shown(1).find("Scaffold"), std::string::npos);
    EXPECT_EQ(Tile(1).Find("Texture")->GetComponent<engine::widgets::Texture>()->mainTexture(),
              TextureHandler::WallsTexturePath(12));

    // Emptied again, as before a login.
    UICityTile::Of(Tile(3))->SetTileEmpty();
    EXPECT_EQ(Shown(3), empty);
    EXPECT_EQ(UICityTile::Of(Tile(3))->windowButton->window.get(), nullptr);

    // Beyond the 53 tiles: nothing drawn, one line.
    auto stray = BuildingFactory::make(BuildingsTypes::FARM, 0);
    GameManager::SetBuildingTile(stray, 53, true, false);
    GameManager::SetBuildingTile(stray, -1, true, false);
    EXPECT_EQ(log.Count("is none of the city's 53 tiles"), 2u);
}

TEST_F(CityViewTest, TheCastleReportsEachLevelOnceAtItsFirstDrawing) {
    Game& game = Game::Instance();
    game.Items->ItemDetails(SharedJson(R"({"2": {"category": "teleport", "type": "beginner"}})"));
    game.Items->PlayerItems = ParseJson(R"({"2": 3, "7": 1})");
    Draw(0, BuildingsTypes::CASTLE, 6);
    EXPECT_EQ(game.Items->PlayerItems.Write(), R"({"7":1})");
    EXPECT_EQ(engine::Preferences::GetInt("lastLevelUpCastle"), 6);

    // A new login draws it again: the teleports go again, the level is not reported again.
    game.Items->PlayerItems = ParseJson(R"({"2": 1})");
    Draw(0, BuildingsTypes::CASTLE, 6);
    EXPECT_EQ(game.Items->PlayerItems.Write(), R"({})");
    EXPECT_EQ(LevelUpEvents(), std::vector<std::string>{"Level=6"});

    // The upgrade to 7 reports 7 at its start; the finished castle adds nothing.
    Draw(0, BuildingsTypes::CASTLE, 7, /*finished=*/false);
    EXPECT_EQ(engine::Preferences::GetInt("lastLevelUpCastle"), 7);
    Draw(0, BuildingsTypes::CASTLE, 7);
    EXPECT_EQ(LevelUpEvents(), (std::vector<std::string>{"Level=6", "Level=7"}));
}

TEST_F(CityViewTest, TheTilesMarkersFollowRalliesInjuredTroopsReinforcementsAndResearch) {
    Game& game = Game::Instance();
    Draw(10, BuildingsTypes::HALL_OF_WAR, 1);
    struct Rallies {
        std::vector<int> offensive, defensive;  // their waiting times in minutes
        bool lit;
    };
    const Rallies cases[] = {{{4}, {16}, false},
                             {{5}, {}, true},
                             {{}, {15}, true},
                             {{4, 16}, {3}, false},
                             {{}, {}, false}};
    for (const Rallies& c : cases) {
        SCOPED_TRACE(c.offensive.size() * 10 + c.defensive.size());
        game.Rallies.clear();
        game.DefensiveRallies.clear();
        std::uint32_t id = 1;
        for (int minutes : c.offensive)
            game.Rallies[id++] =
                std::make_shared<Rally>(ParseJson(fmt::format(R"({{"minutes": {}}})", minutes)));
        for (int minutes : c.defensive)
            game.DefensiveRallies[id++] =
                std::make_shared<Rally>(ParseJson(fmt::format(R"({{"minutes": {}}})", minutes)));
        hub->SetRallyIndicator();
        EXPECT_EQ(Marker(10), c.lit ? "rally_on_notification" : "-");
    }

    // Two hospitals both show the injured troops; of two universities only the first tile shows
    // that research is free.
    game.UserInjuredTroops = SharedJson(R"({"1": {"2": 5}})");
    Draw(20, BuildingsTypes::HOSPITAL, 1);
    Draw(12, BuildingsTypes::HOSPITAL, 1);
    EXPECT_EQ(Marker(12), "heal_troops_notification");
    EXPECT_EQ(Marker(20), "heal_troops_notification");
    for (int tile : {15, 8}) {
        auto university = BuildingFactory::make(BuildingsTypes::UNIVERSITY, tile);
        university->SetLevel(1);
        game.AddBuilding(university);
    }
    GameManager::SetResearchIndicatorForAvailableResearch();
    EXPECT_EQ(Marker(8), "research_available_notification");
    EXPECT_EQ(Marker(15), "-");
    GameManager::isResearchInProgress = true;
    GameManager::SetResearchIndicatorForAvailableResearch();
    EXPECT_EQ(Marker(8), "-");
    GameManager::isResearchInProgress = false;

    Draw(16, BuildingsTypes::EMBASSY, 1);
    EXPECT_EQ(Marker(16), "-");
    game.EmbassyDetails = std::make_shared<EmbassyBuildingDetails>();
    game.EmbassyDetails->TotalReinforcementsReceived = 12;
    GameManager::SetEmbassyIndicatorForReinforcements();
    EXPECT_EQ(Marker(16), "reinforcements_on_notification");
    game.UserInjuredTroops = nullptr;
    GameManager::SetHospitalIndicatorForInjuredTroops();
    EXPECT_EQ(Marker(12), "-");
}

TEST_F(CityViewTest, LevelPlatesShowAnArrowWhileTheNextLevelCanBeBuilt) {
    Draw(0, BuildingsTypes::CASTLE, 20);
    Draw(5, BuildingsTypes::HOUSE, 21);      // at the highest level
    Draw(30, BuildingsTypes::GOLD_MINE, 3);  // needs the social login
    GameManager::SetUpgradeArrowsForAvailableUpgrade();
    EXPECT_EQ(Plate(0), "level_display_panel_arrow");
    EXPECT_EQ(Plate(5), "level_display_panel");
    EXPECT_EQ(Plate(30), "level_display_panel");

    // The one builder busy: no arrow anywhere.
    Game::Instance().BuildingTimers[1] = std::make_shared<UpgradeBuildingTimer>(
        ParseJson(R"({"time_left": 100, "tile_id": 9, "type_id": 6, "level": 2})"), 1);
    GameManager::SetUpgradeArrowsForAvailableUpgrade();
    EXPECT_EQ(Plate(0), "level_display_panel");
}

TEST_F(CityViewTest, EveryBuildingAtItsHighestLevelSkipsTileTwoAndGoldMines) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> belowMax;  // tile, type
        bool reached;
    };
    const Case cases[] = {
        {"no building", {}, true},
        {"only gold mines below", {{30, BuildingsTypes::GOLD_MINE}}, true},
        {"only tile 2 below", {{2, BuildingsTypes::HOUSE}}, true},
        {"a house below", {{3, BuildingsTypes::HOUSE}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameManager::buildingTiles = {};
        if (!c.belowMax.empty()) Draw(0, BuildingsTypes::CASTLE, 21);
        for (const auto& [tile, type] : c.belowMax) Draw(tile, type, 20);
        EXPECT_EQ(GameManager::BuildingsMaxLevelReached(), c.reached);
    }
}

TEST_F(CityViewTest, TheQuestGuidancePointsAtTheBuildingToRaiseOrTheFirstFreeTileOfItsArea) {
    std::vector<std::string> guided;
    CityHooks::HighlightTile = [&](GameObject& tile, bool pulse) {
        guided.push_back(tile.name() + (pulse ? " pulse" : ""));
    };
    CityHooks::ScrollView = [&](GameObject& tile) { guided.push_back("scroll " + tile.name()); };
    CityHooks::SetQuestGuide = [&](std::int32_t kind, GameObject& tile, std::int32_t building) {
        guided.push_back(fmt::format("guide {} {} {}", kind, tile.name(), building));
    };
    const auto guide = [&](const std::function<void()>& call) {
        guided.clear();
        call();
        return guided;
    };
    using V = std::vector<std::string>;

    // Two barracks at one level below the asked one: the later tile.
    Draw(4, BuildingsTypes::BARRACKS, 3);
    Draw(9, BuildingsTypes::BARRACKS, 3);
    EXPECT_EQ(guide([] { GameManager::HighlighBuilding(BuildingsTypes::BARRACKS, 5); }),
              (V{"scroll Tile 9", "Tile 9 pulse"}));
    EXPECT_EQ(guide([] { GameManager::GuideBuildingUpgrade(BuildingsTypes::BARRACKS, 5); }),
              (V{"scroll Tile 9", "Tile 9 pulse", "guide 2 Tile 9 10"}));
    // Not built: the first free tile of its area, urban for a hospital, rural for a farm.
    Draw(0, BuildingsTypes::CASTLE, 5);
    EXPECT_EQ(guide([] { GameManager::HighlighBuilding(BuildingsTypes::HOSPITAL, 1); }),
              (V{"scroll Tile 1", "Tile 1"}));
    EXPECT_EQ(guide([] { GameManager::GuideBuildingUpgrade(BuildingsTypes::FARM, 1); }),
              (V{"scroll Tile 22", "guide 1 Tile 22 6"}));
    // No free tile of the area: nothing.
    for (int tile = CityScene::kUrbanTiles; tile < 53; ++tile)
        GameManager::buildingTiles[tile] = BuildingFactory::make(BuildingsTypes::QUARRY, tile);
    EXPECT_EQ(guide([] { GameManager::HighlighBuilding(BuildingsTypes::FARM, 1); }), V{});
}

TEST_F(CityViewTest, TheQuestHelperHighlightsATileAndPulsesItsBuilding) {
    GameObject& tile = Tile(7);
    GameObject& highlight = *tile.Find("Highlight");
    Draw(0, BuildingsTypes::CASTLE, 5);
    GameManager::HighlighBuilding(BuildingsTypes::HOSPITAL, 1);  // the free tile 1
    RunFor(0.3);
    EXPECT_TRUE(GameManager::cityTiles[1]->Find("Highlight")->activeSelf());
    RunFor(5.0);
    EXPECT_FALSE(GameManager::cityTiles[1]->Find("Highlight")->activeSelf());

    Draw(7, BuildingsTypes::HOSPITAL, 2);
    GameManager::HighlighBuilding(BuildingsTypes::HOSPITAL, 5);
    RunFor(0.75);  // half way up the first pulse
    EXPECT_GT(tile.transform().localScale().x, 1.0f);
    EXPECT_TRUE(highlight.activeSelf());
    RunFor(2.0);  // four half-second pulses after half a second, then the highlight shrinks
    EXPECT_FLOAT_EQ(tile.transform().localScale().x, 1.0f);
    RunFor(0.3);
    EXPECT_FALSE(highlight.activeSelf());
}

TEST_F(CityViewTest, ATapMakesTheTileActiveBeforeItsWindowOpens) {
    int menus = 0;
    int activeAtMenu = -2;
    CityHooks::ShowMenuEntries = [&] {
        ++menus;
        activeAtMenu = GameManager::activeTileId;
    };
    ASSERT_EQ(engine::widgets::Click(*Tile(25).Find("Collider")),
              engine::widgets::ClickResult::Clicked);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(activeAtMenu, 25);

    Draw(6, BuildingsTypes::BARRACKS, 2);
    // The HUD's hero portrait lies over this tile's place on the screen.
    UIHooks::Hub()->uiComponents->mainUi->Find("Hero")->SetActive(false);
    engine::widgets::Click(*Tile(6).Find("Collider"));
    Step(2);
    EXPECT_EQ(GameManager::activeTileId, 6);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->buildingDetails.get());
}

}  // namespace
}  // namespace zolt::test
