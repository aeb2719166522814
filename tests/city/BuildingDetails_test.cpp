// The building details window on the game scene, over a small configuration: the header of the
// active tile's building, the content panel and figure rows of each kind, the timer buttons of a
// running construction by its time left, help and alliance, the upgrade and demolish gates, the
// demolish's gold check and confirmation, the rows gone once the window closes, and a closed
// window's bar that leaves the completion sound to the queue's.
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/CityScene.h"
#include "city/UIBuildingDetails.h"
#include "city/UICityView.h"
#include "city/support/CityFixture.h"
#include "core/Resource.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "engine/Audio.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Events.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Houses may be demolished; the farm makes 400 an hour at level 7.
constexpr std::string_view kConfig = R"({"buildings": {
  "5": {"canDemolish": true, "levels": {"3": {"time": 10, "production": 90}}},
  "6": {"levels": {"7": {"time": 10, "production": 400}, "8": {"time": 10}}}},
 "researches": {}})";

// Urban and rural tiles of the scene.
constexpr int kUrban = 14;
constexpr int kRural = 25;

class BuildingDetailsTest : public CityTest {
protected:
    BuildingDetailsTest() {
        RunFor(0.3);  // the scene's blocker fades out
        UIHooks::Hub()->uiScripts->uiCityView->PublishTiles();
        game.Requirements = Requirements::FromConfiguration(SharedJson(kConfig));
        Game::constructionMaxLevel = 25;
        UIWindow::CloseAll();
    }
    ~BuildingDetailsTest() override {
        UIModal::HideAll();
        UIWindow::CloseAll();
        game.Requirements = nullptr;
        game.GoldAmount = 0;
        Game::constructionMaxLevel = 0;
        game.m_Resources = {};
    }

    static UIBuildingDetails& Window() { return *UIHooks::Hub()->uiScripts->uiBuildingDetails; }
    static UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // A completed building on a tile, in its view slot and the model.
    static std::shared_ptr<Building> Place(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
        Game::Instance().AddBuilding(building);
        return building;
    }
    // The window shown on `tile`, as a tap on it does.
    void Open(int tile) {
        UIWindow::CloseAll();
        Step();
        ASSERT_FALSE(Window().gameObject().activeInHierarchy());
        GameManager::activeTileId = tile;
        UIWindow::Show(UIHooks::Hub()->uiWindows->buildingDetails.get(), true);
        Step();
    }
    static bool Shown(const engine::Ref<w::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // The names of the content panels shown.
    static std::vector<std::string> Panels() {
        std::vector<std::string> shown;
        GameObject& holder = *Window().detailsHolder;
        for (std::size_t i = 0; i < holder.childCount(); ++i)
            if (holder.GetChild(i)->activeSelf()) shown.push_back(holder.GetChild(i)->name());
        return shown;
    }
    // Each figure row as "name = value".
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (GameObject* row : Window().entry.grid->GetChildList())
            rows.push_back(row->Find("Name")->GetComponent<w::Label>()->text() + " = " +
                           row->Find("Value")->GetComponent<w::Label>()->text());
        return rows;
    }

    Game& game = Game::Instance();
};

TEST_F(BuildingDetailsTest, TheHeaderShowsTheActiveTilesBuilding) {
    const auto farm = Place(kRural, BuildingsTypes::FARM, 7);
    Open(kRural);
    UIBuildingDetails& window = Window();
    EXPECT_EQ(window.currentTileId, kRural);
    EXPECT_EQ(window.selectedBuildingType, BuildingsTypes::FARM);
    EXPECT_EQ(window.windowTitle->text(), farm->Name());
    EXPECT_EQ(window.windowTip->text(), farm->HelpTip());
    EXPECT_TRUE(window.windowTip->gameObject().parent()->activeSelf());
    EXPECT_EQ(window.header.buildingLevel->text(),
              fmt::format("{} 7/25", ScriptLocalization::Level()));
    EXPECT_EQ(window.header.upgradeButtonLabel->text(), ScriptLocalization::Upgrade());
    EXPECT_EQ(window.header.buildingIcon->spriteName(), "farm_2");
    EXPECT_TRUE(window.header.upgradeButton->isEnabled());
    EXPECT_FALSE(window.timeDisplayHolder->activeSelf());

    struct Case {
        int tile, type, level;
        std::string sprite;
        bool upgrade, tip;
    };
    const Case cases[] = {
        {kUrban, BuildingsTypes::HOUSE, 12, "house_3", true, true},
        {kUrban, BuildingsTypes::HOUSE, 20, "house_5", true, true},
        {kUrban, BuildingsTypes::HOUSE, 25, "house_6", false, true},  // at the maximum
        {kUrban, BuildingsTypes::UNIVERSITY, 4, "university_1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        Place(c.tile, c.type, c.level);
        Open(c.tile);
        EXPECT_EQ(window.header.buildingLevel->text(),
                  fmt::format("{} {}/25", ScriptLocalization::Level(), c.level));
        EXPECT_EQ(window.header.buildingIcon->spriteName(), c.sprite);
        EXPECT_EQ(window.header.upgradeButton->isEnabled(), c.upgrade);
        EXPECT_EQ(window.windowTip->gameObject().parent()->activeSelf(), c.tip);
    }

    // A tile outside the city, or an empty one, fills nothing.
    for (const int tile : {-1, 53, 30}) {
        SCOPED_TRACE(tile);
        log.Clear();
        window.ShowDetails(tile);
        EXPECT_EQ(window.currentTileId, kUrban);
        EXPECT_EQ(log.Count("Building details: tile"), 1u);
    }
}

TEST_F(BuildingDetailsTest, EachKindShowsItsPanelAndTheResourceBuildingsTheirFigures) {
    GiveResource(4, 10, 0, 1200);  // food: no production, an upkeep of 1,200 an hour
    GiveResource(5, 10, 3000);     // silver
    const std::string green(UIBuildingDetails::kPositive), red(UIBuildingDetails::kNotPositive);
    struct Case {
        int type;
        std::vector<std::string> panels;
        bool moreInfo;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {BuildingsTypes::FARM, {"Default"}, true,
         {ScriptLocalization::HourlyIncome() + " = " + green + Utils::FormatNumber(400),
          ScriptLocalization::CityFoodCapacity() + " = " + green + Utils::FormatNumber(250000),
          ScriptLocalization::OverallHourlyIncome() + " = " + red + "0",
          ScriptLocalization::TotalHourlyUpkeep() + " = " + red + Utils::FormatNumber(-1200)}},
        {BuildingsTypes::HOUSE, {"Default"}, true,
         {ScriptLocalization::HourlyIncome() + " = " + red + "0",  // the table has no level 7
          ScriptLocalization::CitySilverCapacity() + " = " + green + Utils::FormatNumber(250000),
          ScriptLocalization::OverallHourlyIncome() + " = " + green + Utils::FormatNumber(3000)}},
        {BuildingsTypes::WALLS, {"Default"}, true, {}},
        {BuildingsTypes::GRAVEYARD, {"Default"}, false, {}},
        {BuildingsTypes::CASTLE, {"Castle"}, false, {}},
        {BuildingsTypes::STOREHOUSE, {"Vault"}, false, {}},
        {BuildingsTypes::BARRACKS, {"Barracks"}, false, {}},
        {BuildingsTypes::UNIVERSITY, {"University"}, false, {}},
        {BuildingsTypes::GOLD_MINE, {"Gold Mine"}, false, {}},
        {BuildingsTypes::HALL_OF_WAR, {"Hall Of War"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Place(kRural, c.type, 7);
        Open(kRural);
        EXPECT_EQ(Panels(), c.panels);
        EXPECT_EQ(Window().defaultMoreInfoButton->activeSelf(), c.moreInfo);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Window().entries.size(), c.rows.size());
    }
    // Closing the window destroys the rows.
    Place(kRural, BuildingsTypes::FARM, 7);
    Open(kRural);
    ASSERT_EQ(Rows().size(), 4u);
    UIWindow::Close();
    Step();
    EXPECT_TRUE(Window().entries.empty());
    EXPECT_TRUE(Window().entry.grid->GetChildList().empty());
}

TEST_F(BuildingDetailsTest, TheTimerButtonsFollowTheFreeWindowHelpAndAlliance) {
    Place(kUrban, BuildingsTypes::HOUSE, 3);
    struct Case {
        int timeLeft;
        bool helpAsked, inAlliance;
        bool free, help, speedUp;
    };
    const Case cases[] = {
        {300, false, true, true, false, false},   // inside the five free minutes
        {301, false, true, false, true, false},   // help, in an alliance
        {301, true, true, false, false, true},    // help already asked
        {301, false, false, false, false, true},  // no alliance: never help
        {3600, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.timeLeft, c.helpAsked, c.inAlliance));
        GiveUser(7, c.inAlliance ? 3107 : 0);
        const auto timer = Install(1, kUrban, BuildingsTypes::HOUSE, 4, c.timeLeft);
        if (c.helpAsked) timer->SetHelpsRequested(2);
        Open(kUrban);
        UIBuildingDetails& window = Window();
        timer->SetTimeLeft(c.timeLeft);  // as it stands at the bar's next tick
        window.OnQueueTick(timer);
        EXPECT_EQ(window.buildingOnTile, timer);
        EXPECT_TRUE(window.timeDisplayHolder->activeSelf());
        EXPECT_EQ(window.timerDisplay->QueueTimer(), timer);
        EXPECT_EQ(Shown(window.header.freeSpeedUpButton), c.free);
        EXPECT_EQ(Shown(window.header.requestHelpButton), c.help);
        EXPECT_EQ(Shown(window.header.useSpeedUpButton), c.speedUp);
        EXPECT_FALSE(window.header.demolishButton->isEnabled());  // under construction
        game.InitUpgradeTimers();
        GameManager::currentlyBuildingTileId.clear();
    }

    // The bar's tick moves the buttons: from help to the free speed-up.
    GiveUser(7, 3107);
    Install(1, kUrban, BuildingsTypes::HOUSE, 4, 302);
    Open(kUrban);
    EXPECT_TRUE(Shown(Window().header.requestHelpButton));
    RunFor(3.5);
    EXPECT_TRUE(Shown(Window().header.freeSpeedUpButton));
    EXPECT_FALSE(Shown(Window().header.requestHelpButton));
}

TEST_F(BuildingDetailsTest, AClosedWindowLeavesTheCompletionSoundToTheQueuesBar) {
    UseMovingClock();
    CityScene::InstallSlots();  // the queue's bars, as the scene's start fills them
    Place(kUrban, BuildingsTypes::HOUSE, 3);
    const auto timer = Install(1, kUrban, BuildingsTypes::HOUSE, 4, 3);
    ASSERT_TRUE(HasQueueBar(timer.get()));
    Open(kUrban);
    ASSERT_EQ(Window().timerDisplay->QueueTimer(), timer);
    UIWindow::CloseAll();
    Step();
    EXPECT_EQ(Window().timerDisplay->QueueTimer(), nullptr);
    engine::Audio::ClearPlayed();
    RunFor(4);
    EXPECT_LE(timer->TimeLeft(), 0);
    EXPECT_FALSE(HasQueueBar(timer.get()));
    EXPECT_EQ(engine::Audio::CountPlayed("taskCompletionSound"), 1);
}

TEST_F(BuildingDetailsTest, TheDemolishAsksForOneGoldThenForConfirmation) {
    Place(kUrban, BuildingsTypes::HOUSE, 3);
    Place(kRural, BuildingsTypes::FARM, 7);
    Open(kRural);
    EXPECT_FALSE(Window().header.demolishButton->isEnabled());  // a farm may not go
    Open(kUrban);
    ASSERT_TRUE(Window().header.demolishButton->isEnabled());

    // Without gold the not-enough-gold prompt comes instead.
    game.GoldAmount = 0;
    ASSERT_EQ(w::Click(Window().header.demolishButton->gameObject()), w::ClickResult::Clicked);
    Step(3);
    EXPECT_NE(Dialog().headerLabel->text(), ScriptLocalization::Demolish());
    UIModal::HideAll();
    Step(2);

    game.GoldAmount = 1;
    ASSERT_EQ(w::Click(Window().header.demolishButton->gameObject()), w::ClickResult::Clicked);
    Step(2);
    ASSERT_TRUE(Dialog().gameObject().activeInHierarchy());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::Demolish());
    EXPECT_EQ(Dialog().statementLabel->text(), ScriptLocalization::Translate("AreYouSureDemolishPopUp"));
    ASSERT_EQ(w::Click(Dialog().okButton->gameObject()), w::ClickResult::Clicked);
    Step(3);
    EXPECT_EQ(log.Count("Request to city.cityHandler.instantDemolish not sent"), 1u);
    EXPECT_NE(game.GetBuilding(kUrban), nullptr);  // no reply, no demolish
}

}  // namespace
}  // namespace zolt::test
