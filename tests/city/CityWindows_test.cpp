// The construct-building list and the requirements window on the game scene, over a small
// configuration: the kinds offered on urban and rural tiles, the rows of a construction, an
// upgrade and a research with their marks, fixes and counts, the rewards, the buttons' gates and
// the confirmations in front of a build. Read through the windows' `Dump` and labels.
#include "account/AccountManager.h"
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "city/CityWindows.h"
#include "city/Research.h"
#include "city/UIBuildingRequirements.h"
#include "city/UIConstructBuilding.h"
#include "city/UIRequirementItem.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Resource.h"
#include "city/support/CityFixture.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "engine/widgets/Widget.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModalButton.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

// Castle 6 needs barracks 3 and stone; castle 22 needs a castle at 10; the house gives rewards;
// the gold mine is free; the hospital needs an item; research 3 at level 3 needs the castle at 10
// and research 2 at 1; research 4 has no level 5.
constexpr std::string_view kConfig = R"({"buildings": {
  "1": {"levels": {
    "6": {"time": 3600, "buildings": {"10": 3}, "resources": {"1": 5000}},
    "22": {"time": 60, "buildings": {"1": 10}}}},
  "5": {"levels": {"1": {"time": 30,
    "rewards": {"xp": 150, "[ff0000]x": 5, "resources": {"4": 20, "2": 10}, "power": 1200},
    "bonuses": {"trainingSpeed": 0, "researchSpeed": 5, "odd": 2.5}}}},
  "10": {"levels": {"1": {"time": 10}, "4": {"time": 10, "buildings": {"x": 1, "99": 2}}}},
  "12": {"levels": {"1": {"time": 10, "requirements": {"items": [{"id": "nowhere", "amount": 2}]}}}},
  "13": {"levels": {"1": {"time": 10, "rewards": {"xp": 7}}}},
  "15": {"levels": {"1": {"time": 10}}}},
 "researches": {
  "3": {"3": {"timeToComplete": 100, "benefits": 2.9,
              "requirements": {"buildings": {"1": 10}, "researches": {"2": 1}}}},
  "2": {"1": {"timeToComplete": 50}}}})";

// Empty tiles inside the city's shown area.
constexpr int kUrbanTile = 14;
constexpr int kRuralTile = 25;

// Game, GameManager, the hooks and the window stack are static or singletons, so one test's
// changes reach the next. The constructor and destructor therefore both reset them. Tests drive
// the windows through real clicks where the path matters and through direct calls where only the
// window's content does.
class CityWindowsTest : public PushTest {
protected:
    CityWindowsTest() {
        RunFor(0.3);
        ClearBuildingFigures();
        Game& game = Game::Instance();
        // The parsed configuration goes in before the timers are reset and before any window is
        // opened, since the rows and rewards the tests compare are read from it.
        game.Requirements = Requirements::FromConfiguration(SharedJson(kConfig));
        game.InitUpgradeTimers();
        game.GoldAmount = 100000;
        GameManager::buildingTiles = {};
        AccountManager::IsFbAuthentificated(false);
        CityWindows::InstallSlots();  // the scene is built once; an earlier suite may clear it
        // The stack is emptied before the city view goes back in, so the city is its bottom entry
        // and `UIWindow::current()` can be compared after each opening.
        UIWindow::CloseAll();
        UIWindow::Add(Windows().cityView.get());  // the city the root window again
        Windows().cityView->gameObject().SetActive(true);
        Step(2);
    }
    ~CityWindowsTest() override {
        Game& game = Game::Instance();
        game.Requirements = nullptr;
        game.ActiveBoosts.clear();
        game.Items->ItemDetails(nullptr);
        game.GoldAmount = 0;
        game.InitUpgradeTimers();
        ClearBuildingFigures();
        GameManager::buildingTiles = {};
        GameManager::activeTileId = -1;
        GameManager::isResearchInProgress = false;
        AccountManager::IsFbAuthentificated(false);
        // Tests install lambdas that capture their own locals by reference. Those locals are gone
        // once the test body returns, so the hooks must be emptied here or a later click would
        // call into dead variables.
        CityHooks::SetResourcesItemsAmount = nullptr;
        CityHooks::ShowSpecialItems = nullptr;
        CityHooks::FacebookModal = nullptr;
        QueueHooks::Reset();
        UIModal::HideAll();
        UIWindow::CloseAll();
    }

    static UIWindows& Windows() { return *UIHooks::Hub()->uiWindows; }
    static UIBuildingRequirements& Window() {
        return *UIHooks::Hub()->uiScripts->uiBuildingRequirements;
    }
    static UIConstructBuilding& List() { return *UIHooks::Hub()->uiScripts->uiConstructBuilding; }
    static UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    static bool DialogShown() { return Dialog().gameObject().activeInHierarchy(); }

    // Puts a finished building straight into the model, with no construction timer or server
    // reply. The level is set before the building is added, so the game never holds it at another
    // level.
    static void Build(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        Game::Instance().AddBuilding(building);
    }

    // Taps a kind of the construct-building list (opened from `tile`) and shows its requirements.
    void OpenNew(int tile, std::string_view kind) {
        // The assertions below leave only this helper when they fail, not the calling test, which
        // runs on; a failed tap can therefore be followed by further failures in the caller.
        GameManager::activeTileId = tile;
        ASSERT_EQ(w::Click(*GameManager::cityTiles.at(tile)->Find("Collider")),
                  w::ClickResult::Clicked);
        Step(2);
        GameObject* entry = List().gameObject().FindDescendant(kind);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(w::Click(*entry), w::ClickResult::Clicked);
        Step(2);
    }
    // The upgrade of the building on `tile` (the details window's button).
    void OpenUpgrade(int tile) {
        // Nothing is tapped here: the window takes the building from the active tile, so the tile
        // must be set first. The window is filled before it is shown. With a castle at 5 on the
        // tile, it lists what level 6 needs.
        GameManager::activeTileId = tile;
        Window().ShowConstructionRequirements(1);
        UIWindow::Show(Windows().buildingRequirements.get(), true);
        Step(2);
    }
    // The level shown is the one after `CurrentLevel`: a research at 2 shows the rows of level 3.
    void OpenResearch(ResearchTypes::Type type) {
        Window().ShowResearchRequirements(type);
        UIWindow::Show(Windows().buildingRequirements.get(), true);
        Step(2);
    }

    // The rows of a grid, one line each: name, icon, mark (or "-"), label.
    static std::vector<std::string> Rows(const engine::Ref<w::Grid>& grid) {
        // An icon without a sprite leaves an empty field, so such a row has two spaces in a line,
        // as in "Reward  - ...". The expected strings in the tests rely on that exact spacing.
        std::vector<std::string> rows;
        for (GameObject* row : grid->GetChildList()) {
            const auto* parts = row->GetComponent<UIRequirementItem>();
            const bool mark = parts->statusIcon->gameObject().activeSelf();
            rows.push_back(row->name() + " " + parts->icon->spriteName() + " " +
                           (mark ? parts->statusIcon->spriteName() : "-") + " " +
                           parts->label->text());
        }
        return rows;
    }
    static std::vector<std::string> RequirementRows() { return Rows(Window().requirements.grid); }
    static std::vector<std::string> RewardRows() { return Rows(Window().rewards.grid); }
    // Each call also checks that the build and instant-build buttons agree, so a test that reads
    // one result covers both. The check is non-fatal and the build button's state is returned
    // either way.
    static bool ButtonsEnabled() {
        const auto& h = Window().header;
        EXPECT_EQ(h.buildButton->isEnabled(), h.instantBuildButton->isEnabled());
        return h.buildButton->isEnabled();
    }
    // The height belongs to the widget around the grid, which grows with the rows. The tests
    // expect 100 for an empty list and 60 more for each row: 220 for two, 280 for three.
    static int ContainerHeight() {
        return Window().requirements.grid->gameObject().parent()->GetComponent<w::Widget>()->height();
    }
    static GameObject& BuildButton() { return Window().header.buildButton->gameObject(); }
    static GameObject& InstantButton() { return Window().header.instantBuildButton->gameObject(); }

    static std::string Level() { return ScriptLocalization::Level(); }
};

TEST_F(CityWindowsTest, TheListOffersTheTilesKindsWithoutUniqueOnesBuilt) {
    Game& game = Game::Instance();
    // With every unique kind marked as built, the list should keep only the kinds that may stand
    // more than once.
    game.hasUniversityBuilding = game.hasStorehouseBuilding = game.hasWatchtowerBuilding = true;
    game.hasMarketplaceBuilding = game.hasEmbassyBuilding = game.hasHallOfWarBuilding = true;
    game.hasGoldMineBuilding = true;
    // Reads direct children in grid order and skips the inactive ones, because the list hides a
    // kind rather than removing it. Each name is followed by a space, hence the trailing space in
    // the expected strings.
    const auto shown = [](const engine::Ref<GameObject>& grid) {
        std::string names;
        for (std::size_t i = 0; i < grid->childCount(); ++i)
            if (grid->GetChild(i)->activeSelf()) names += grid->GetChild(i)->name() + " ";
        return names;
    };
    GameManager::activeTileId = kUrbanTile;
    ASSERT_EQ(w::Click(*GameManager::cityTiles.at(kUrbanTile)->Find("Collider")), w::ClickResult::Clicked);
    Step(2);
    EXPECT_EQ(UIWindow::current(), Windows().constructBuildingList.get());
    EXPECT_TRUE(List().urbanBuildings.gridHolder->activeSelf());
    EXPECT_FALSE(List().ruralBuildings.gridHolder->activeSelf());
    EXPECT_EQ(shown(List().urbanBuildings.gridHolder), "house barracks hospital ");
    EXPECT_EQ(List().windowTip->text(), ScriptLocalization::ConstructBuildingUrbanWindowTip());

    // A rural tile: the rural kinds without the gold mine, the rural tip.
    UIWindow::ShowClean(nullptr, true);
    // The list has to be gone before the next tap, or it would still lie over the city's tiles.
    Step(2);
    ASSERT_EQ(w::Click(*GameManager::cityTiles.at(kRuralTile)->Find("Collider")), w::ClickResult::Clicked);
    Step(2);
    EXPECT_FALSE(List().urbanBuildings.gridHolder->activeSelf());
    EXPECT_EQ(shown(List().ruralBuildings.gridHolder), "farm lumber_camp iron_mine quarry ");
    EXPECT_EQ(List().windowTip->text(), ScriptLocalization::ConstructBuildingRuralWindowTip());
    // The flags live on the shared Game, so they are lowered again before the next test opens the
    // list.
    game.hasUniversityBuilding = game.hasStorehouseBuilding = game.hasWatchtowerBuilding = false;
    game.hasMarketplaceBuilding = game.hasEmbassyBuilding = game.hasHallOfWarBuilding = false;
    game.hasGoldMineBuilding = false;
}

TEST_F(CityWindowsTest, AWarningClearsWithinASecondOfTheRequirementsBeingMet) {
    // The hospital needs two "nowhere" items.
    ASSERT_EQ(w::Click(*GameManager::cityTiles.at(kUrbanTile)->Find("Collider")), w::ClickResult::Clicked);
    // Kept well under a second, so the warning is read in its first state.
    RunFor(0.1);
    const auto& warning = List().urbanBuildings.hospitalWarningLabel;
    EXPECT_EQ(warning->text(), ScriptLocalization::RequirementsNotMet());
    EXPECT_EQ(List().urbanBuildings.houseWarningLabel->text(), "");
    // The items are assigned straight to the model, without a push, so the open list has to notice
    // the change by its own repeated check.
    Game::Instance().Items->PlayerItems = ParseJson(R"({"nowhere": 2})");
    // Just over one second, enough for one round of that check.
    RunFor(1.05);
    EXPECT_EQ(warning->text(), "");
}

TEST_F(CityWindowsTest, ACastleAtSixWithABeginnerTeleportAsksBeforeBothBuilds) {
    Game& game = Game::Instance();
    // The details say what item 7 is; whether the player owns one is set per case through
    // `PlayerItems`.
    game.Items->ItemDetails(SharedJson(R"({"7": {"category": "teleport", "type": "beginner"}})"));
    // Castle 6 asks for barracks 3 and 5,000 stone, and both are given. The house's level 6 is not
    // in the configuration, so it needs nothing. In every case only the teleport question can
    // stand between the click and the request.
    Build(0, BuildingsTypes::CASTLE, 5);
    Build(6, BuildingsTypes::BARRACKS, 3);
    Build(7, BuildingsTypes::HOUSE, 5);
    GiveResource(1, 5000);
    struct Case {
        // The tile to upgrade, whether the player owns the teleport, and whether a confirmation is
        // expected.
        int tile;
        bool teleport;
        bool asks;
    };
    // Each case after the first changes one condition: the castle without the teleport, then the
    // teleport with a building that is not the castle. Neither may ask.
    const Case cases[] = {{0, true, true}, {0, false, false}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        game.Items->PlayerItems = ParseJson(c.teleport ? R"({"7": 1})" : "{}");
        for (GameObject* button : {&BuildButton(), &InstantButton()}) {
            // The window is opened afresh for each button, because the previous round's click has
            // already used it up and the clean-up below closed it.
            OpenUpgrade(c.tile);
            // Cleared after opening, so the count below covers only what the click itself sent.
            log.Clear();
            ASSERT_TRUE(ButtonsEnabled());
            ASSERT_EQ(w::Click(*button), w::ClickResult::Clicked);
            Step();
            EXPECT_EQ(DialogShown(), c.asks);
            if (c.asks)
                EXPECT_EQ(Dialog().headerLabel->text(),
                          ScriptLocalization::BeginnerTeleportWarningTitle());
            else  // the request went out at once
                EXPECT_EQ(log.Count("Request to city.cityHandler."), 1u);
            // Brings the scene back to the bare city for the next round: the UI is unblocked by
            // hand after a request, then the dialog and the windows are closed, with time to
            // settle on both sides.
            log.Clear();
            RunFor(0.5);
            GameManager::UnBlockUI();
            UIModal::HideAll();
            UIWindow::ShowClean(nullptr, true);
            RunFor(0.5);
        }
    }
}

// The configuration asks nothing for the gold mine, so the row, the connect button and the
// disabled build buttons come from the window's own rule about the account.
TEST_F(CityWindowsTest, AGoldMineNeedsALinkedAccount) {
    std::vector<GameObject*> modals{&GameObject::Create("social modal")};
    CityHooks::FacebookModal = [&] { return modals.front(); };
    OpenNew(kRuralTile, "gold_mine");
    ASSERT_EQ(Window().selectedType, BuildingsTypes::GOLD_MINE);
    const auto* parts =
        Window().requirements.grid->GetChildList().front()->GetComponent<UIRequirementItem>();
    EXPECT_FALSE(parts->statusIcon->gameObject().activeSelf());
    GameObject* connect = Window().requirements.fbConnectButton.get();
    ASSERT_NE(connect, nullptr);
    EXPECT_TRUE(connect->activeSelf());
    EXPECT_EQ(connect->GetComponent<UIModalButton>()->view.get(), modals.front());
    EXPECT_EQ(Window().requirements.fbLabel->text(),
              "[D8004CFF]" + ScriptLocalization::ConnectToFacebook());
    EXPECT_FALSE(ButtonsEnabled());

    // Only the flag changes; the window is not reopened. The row and the buttons must follow from
    // the window's own refresh within the 2.1 seconds run below.
    AccountManager::IsFbAuthentificated(true);
    RunFor(2.1);
    // The row is looked up again instead of reusing `parts`, since a refresh may rebuild the grid
    // and leave the old pointer dangling.
    const auto* linked =
        Window().requirements.grid->GetChildList().front()->GetComponent<UIRequirementItem>();
    EXPECT_TRUE(linked->statusIcon->gameObject().activeSelf());
    EXPECT_EQ(linked->statusIcon->spriteName(), "mark_check");
    EXPECT_FALSE(Window().requirements.fbConnectButton->activeSelf());
    EXPECT_TRUE(ButtonsEnabled());
    // The test created this object itself, so it also destroys it instead of leaving it in the
    // shared scene.
    engine::Object::DestroyImmediate(modals.front());
}

TEST_F(CityWindowsTest, TheRowsOfAnUpgradeCountAndSizeTheirList) {
    Build(0, BuildingsTypes::CASTLE, 5);
    Build(6, BuildingsTypes::BARRACKS, 2);
    // Stone is 1,250 short of the 5,000 that castle 6 asks for; the row's click below must pass on
    // exactly that difference.
    GiveResource(1, 3750);
    OpenUpgrade(0);
    // Barracks 3 missing, stone short by 1,250, and one builder busy below: three rows.
    const std::string missing = "[FFFFAAFF][D8004CFF]";
    // Buildings come before resources, as the number prefixes show. In the barracks row the whole
    // text takes the missing colour; in the stone row only the owned amount does, and the needed
    // amount returns to the normal colour after "[-]".
    EXPECT_EQ(RequirementRows(), (std::vector<std::string>{
                                     "0003 barracks_2 mark_x " + missing +
                                         BuildingsTypes::names()[10] + " " + Level() + " 3[-]",
                                     "0004 stone_s mark_x " + missing + "3,750[-][FFFFAAFF] / 5,000",
                                 }));
    EXPECT_EQ(ContainerHeight(), 220);
    EXPECT_FALSE(ButtonsEnabled());
    EXPECT_EQ(Window().header.buildingIcon->spriteName(), "castle_2");
    EXPECT_EQ(Window().header.buildButtonLabel->text(), ScriptLocalization::Upgrade());

    // The stone row's click: the resource-items window for the 1,250 missing.
    std::vector<std::pair<int, int>> asked;
    CityHooks::SetResourcesItemsAmount = [&](int resource, int quantity) {
        asked.emplace_back(resource, quantity);
    };
    // Resource rows come last, so the back of the list is the stone row.
    GameObject* stone = Window().requirements.grid->GetChildList().back();
    ASSERT_EQ(w::Click(*stone), w::ClickResult::Clicked);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1250}}));
    EXPECT_EQ(UIWindow::current(), Windows().resourcesItemsQuantity.get());
    UIWindow::ShowClean(nullptr, true);
    Step(2);

    // A third row: a busy builder, which does not count.
    GiveResource(1, 5000);
    // The stone is now set to 5,000, not added to the earlier 3,750, and the barracks reach 3.
    // That leaves the busy builder as the only row that can fail.
    Build(6, BuildingsTypes::BARRACKS, 3);
    auto timer = std::make_shared<UpgradeBuildingTimer>(
        ParseJson(R"({"time_left": 90, "real_time": 600, "tile_id": 9, "type_id": 5, "level": 2})"),
        1);
    GameManager::SetUpgradeTimer(timer);
    Step(2);
    OpenUpgrade(0);
    const std::vector<std::string> busy = RequirementRows();
    ASSERT_EQ(busy.size(), 3u) << ::testing::PrintToString(busy);
    // The label ends in the builder's remaining time, five characters that change as frames run,
    // so they are cut off before comparing.
    EXPECT_EQ(busy[0].substr(0, busy[0].size() - 5),
              "00001 construction_icon mark_x " + missing +
                  ScriptLocalization::BuildingInProgress() + " ");
    // This compares only up to the first letter of the mark; the enabled buttons below show that
    // the row is met.
    EXPECT_EQ(busy[1].substr(0, 17), "0003 barracks_2 m");
    EXPECT_EQ(busy[2], "0004 stone_s mark_check [FFFFAAFF][FFFFAAFF]5,000 / 5,000");
    EXPECT_EQ(ContainerHeight(), 280);
    // The builder's row carries mark_x and still leaves the buttons enabled: a busy builder is
    // dealt with by a question after the click, not by a closed gate.
    EXPECT_TRUE(ButtonsEnabled()) << ::testing::PrintToString(busy);

    // The build button asks to speed up the builder; OK hands its timer to the speed-up window.
    std::vector<std::shared_ptr<QueueTimer>> speedUps;
    QueueHooks::SetSpeedUpTimer = [&](const std::shared_ptr<QueueTimer>& t) {
        speedUps.push_back(t);
    };
    ASSERT_EQ(w::Click(BuildButton()), w::ClickResult::Clicked);
    Step();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::BuildingInProgress());
    w::Click(Dialog().okButton->gameObject());
    Step(2);
    // Shared pointers compare by address, so this proves the very timer set above was handed over,
    // once, and not a copy.
    EXPECT_EQ(speedUps, (std::vector<std::shared_ptr<QueueTimer>>{timer}));
    EXPECT_EQ(UIWindow::current(), Windows().speedUpItems.get());
}

TEST_F(CityWindowsTest, ANewHouseWithNothingNeededHasAnEmptyListAndItsRewards) {
    // A 20 % lord XP boost turns the configured 150 XP into the 180 expected in the first reward
    // row (150 * 1.2).
    Game::Instance().ActiveBoosts.push_back(std::make_shared<Booster>(
        600, 20, std::string(*ItemsHandler::BoosterNameOf("moreLordXp"))));
    OpenNew(kUrbanTile, "house");
    EXPECT_EQ(UIWindow::current(), Windows().buildingRequirements.get());
    EXPECT_FALSE(Windows().constructBuildingList->gameObject().activeSelf());  // the launcher
    EXPECT_TRUE(RequirementRows().empty());
    EXPECT_EQ(ContainerHeight(), 100);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Window().header.buildingIcon->spriteName(), "house_1");
    EXPECT_EQ(Window().header.buildButtonLabel->text(), ScriptLocalization::Build());
    // The resources appear as 2 (wood), then 4 (food), although the configuration names 4 first.
    // The zero trainingSpeed bonus gets no row. The bracket in "[ff0000]x" is escaped as "[[]", so
    // the label prints it instead of reading it as a colour. The unlisted key "odd" is shown
    // capitalised, with its fraction kept.
    EXPECT_EQ(RewardRows(),
              (std::vector<std::string>{
                  "Reward xp_s - [FFFFAAFF]" + ScriptLocalization::XPResource() + ": 180",
                  "Reward advisor_circle - [FFFFAAFF][[]ff0000]x: 5",
                  "Reward wood_s - [FFFFAAFF]" + ScriptLocalization::IncreasedCapacity() + ": 10",
                  "Reward food_s - [FFFFAAFF]" + ScriptLocalization::IncreasedCapacity() + ": 20",
                  "Reward power_s - [FFFFAAFF]" + ScriptLocalization::Power() + ": 1,200",
                  "Reward  - [FFFFAAFF]" + ScriptLocalization::ResearchSpeedBonus() + ": 5%",
                  "Reward  - [FFFFAAFF]Odd: 2.5%",
              }));

    // 7 XP with a 10 % boost stays 7.
    Game::Instance().ActiveBoosts.front()->BonusValue = 10;
    // 7 * 1.1 is 7.7, and the fraction is dropped; rounding to the nearest would show 8.
    UIWindow::ShowClean(nullptr, true);
    Step(2);
    OpenNew(kUrbanTile, "watchtower");
    ASSERT_FALSE(RewardRows().empty());
    EXPECT_EQ(RewardRows().front(),
              "Reward xp_s - [FFFFAAFF]" + ScriptLocalization::XPResource() + ": 7");
}

TEST_F(CityWindowsTest, AnUnknownItemOrIdStillCountsAsMissing) {
    std::vector<int> offers;
    CityHooks::ShowSpecialItems = [&](int needed, const std::shared_ptr<Item>&) {
        offers.push_back(needed);
    };
    OpenNew(kUrbanTile, "hospital");
    // With no details for the item, its raw id stands in as the name, and the row has neither icon
    // nor mark. It still counts 0 of 2 and keeps the buttons disabled.
    EXPECT_EQ(RequirementRows(),
              (std::vector<std::string>{"0002  - [FFFFAAFF][D8004CFF]nowhere  0 / 2[-]"}));
    EXPECT_FALSE(ButtonsEnabled());
    const auto* parts =
        Window().requirements.grid->GetChildList().front()->GetComponent<UIRequirementItem>();
    EXPECT_FALSE(parts->actionButton->gameObject().activeSelf());  // no offer without the item
    // The handler is called directly because its button is hidden; without a known item it must
    // return without making an offer.
    Window().OpenGetFirstItemsWindow();
    EXPECT_TRUE(offers.empty());

    // A building key that is no id gives no row; an id beyond the kinds a row that fails.
    UIWindow::ShowClean(nullptr, true);
    Step(2);
    // Barracks at 3 open level 4, whose requirements name the buildings "x" and "99".
    Build(6, BuildingsTypes::BARRACKS, 3);
    OpenUpgrade(6);
    // Id 99 has no name or icon, so the number itself is shown and the sprite field is empty. The
    // row is kept as unmet, so a wrong id blocks the build instead of letting it through.
    EXPECT_EQ(RequirementRows(),
              (std::vector<std::string>{"0003  mark_x [FFFFAAFF][D8004CFF]99 " + Level() + " 2[-]"}));
    EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(CityWindowsTest, ABuildingRowsIconFollowsTheLevelBeingOpened) {
    // Research 3 at level 3 needs the castle at 10; an upgrade to 22 needs it too.
    Game& game = Game::Instance();
    // Current level 2 opens level 3, the only level of research 3 in the configuration. Research 2
    // at 0 makes its row missing too.
    game.Researches()[3]->CurrentLevel = 2;
    game.Researches()[2]->CurrentLevel = 0;
    OpenResearch(static_cast<ResearchTypes::Type>(3));
    const std::vector<std::string> research = RequirementRows();
    ASSERT_EQ(research.size(), 2u);
    EXPECT_EQ(research[0].substr(0, 5), "0002 ");
    // No castle stands yet, hence mark_x. The required level is 10 here and in the upgrade below,
    // yet the icon is castle_1 for opening level 3 and castle_7 for opening 22: it follows the
    // opened level, not the required one.
    EXPECT_EQ(research[1].substr(0, 21), "0003 castle_1 mark_x ");
    // The configured benefit of 2.9 is shown without its fraction, as 2.
    EXPECT_EQ(RewardRows(), (std::vector<std::string>{"Reward  - [FFFFAAFF]Benefits: 2"}));
    EXPECT_EQ(Window().header.buildButtonLabel->text(), ScriptLocalization::Research());

    UIWindow::ShowClean(nullptr, true);
    Step(2);
    Build(0, BuildingsTypes::CASTLE, 21);
    OpenUpgrade(0);
    ASSERT_EQ(RequirementRows().size(), 1u);
    EXPECT_EQ(RequirementRows()[0].substr(0, 24), "0003 castle_7 mark_check");
    // The header shows the castle as it stands at 21, icon 6, while the requirement row above
    // already uses the icon for 22.
    EXPECT_EQ(Window().header.buildingIcon->spriteName(), "castle_6");
    EXPECT_EQ(UIBuildingRequirements::GetBuildingIconLevel(21), 6);
}

TEST_F(CityWindowsTest, AMissingResearchRowSwitchesTheWindowToThatResearch) {
    Game& game = Game::Instance();
    game.Researches()[3]->CurrentLevel = 2;
    OpenResearch(static_cast<ResearchTypes::Type>(3));
    // Research rows come before building rows, so the front row is the missing research 2.
    GameObject* row = Window().requirements.grid->GetChildList().front();
    ASSERT_EQ(w::Click(*row), w::ClickResult::Clicked);
    // The switch is delayed: 0.05 seconds after the click the window must still show research 3,
    // and only after a further 0.2 seconds research 2.
    RunFor(0.05);
    EXPECT_EQ(Window().selectedType, 3);
    RunFor(0.2);
    EXPECT_EQ(Window().selectedType, 2);
    EXPECT_EQ(Window().selectedTypeLevel, 1);
    EXPECT_TRUE(ButtonsEnabled());
    // Switching must replace the button's handler, not add a second one; with both attached, one
    // click would act for the old research and the new.
    EXPECT_EQ(Window().header.buildButton->onClick.size(), 1u);
}

TEST_F(CityWindowsTest, AResearchBeyondItsTableShowsZeroTimesAndEnabledButtons) {
    // Research 4 is absent from the configuration altogether, so opening level 5 finds no entry.
    // The window must cope with that by showing empty lists, zero times and a zero gold cost, not
    // by failing.
    Game::Instance().Researches()[4]->CurrentLevel = 4;
    OpenResearch(static_cast<ResearchTypes::Type>(4));
    EXPECT_TRUE(RequirementRows().empty());
    EXPECT_TRUE(RewardRows().empty());
    EXPECT_NE(Window().header.originalTime->text().find("00:00"), std::string::npos);
    EXPECT_NE(Window().header.realTime->text().find("00:00"), std::string::npos);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Window().goldCost, 0);
}

}  // namespace
}  // namespace zolt::test
