// The building panels of the details window and the information overlay on the game scene, over
// small tables: the embassy's three views, its rows and its send-home, the castle, storehouse,
// watchtower and marketplace panels, the overlay's per-level tables of each kind and its two hero
// bonus tables (own levels or a preset's, with the worn equipment and supplies).
#include "city/Building.h"
#include "city/BuildingFactory.h"
#include "city/CityHooks.h"
#include "city/EmbassyBuildingDetails.h"
#include "city/TroopTypes.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingInformationOverlay.h"
#include "city/UICastle.h"
#include "city/UICityView.h"
#include "city/UIEmbassyWindow.h"
#include "city/UIMarketplaceWindow.h"
#include "city/UITroopReinforcementListing.h"
#include "city/UIVault.h"
#include "city/UIWatchtower.h"
#include "city/support/CityFixture.h"
#include "support/BlankWidgets.h"
#include "core/Bonuses.h"
#include "data/BuildingsTypes.h"
#include "data/HeroSkillTypes.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Dump.h"
#include "engine/widgets/Events.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "marches/IncomingMarch.h"
#include "marches/PresetDefinition.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIDetailRow.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;
using B = BuildingsTypes;
using S = ScriptLocalization;

// Castle levels 1 to 3; walls, house, watchtower and marketplace bonuses from 21; the barracks'
// defense rising at 2 and only its debuff at 3; a storehouse level protecting no silver.
constexpr std::string_view kConfig = R"({"buildings": {
  "1": {"levels": {
    "1": {"marchCapacity": 1000, "activeMarchesCapacity": 1, "maxAllianceHelp": 5},
    "2": {"marchCapacity": 1500, "activeMarchesCapacity": 2, "maxAllianceHelp": 6},
    "3": {"marchCapacity": 2000, "activeMarchesCapacity": 2, "maxAllianceHelp": 8}}},
  "2": {"levels": {
    "21": {"bonuses": {"troopAttack": 1}, "totalBonuses": {"troopAttack": 1}},
    "22": {"bonuses": {}, "totalBonuses": {"troopAttack": 1}}}},
  "4": {"levels": {
    "3": {"capacity": {"1": 0, "2": 500, "3": 0, "4": 1500, "5": 0}},
    "21": {"capacity": {"1": 7000, "2": 8000, "3": 9000, "4": 10000, "5": 100}}}},
  "5": {"levels": {
    "20": {"bonuses": {"troopAttack": 1}, "totalBonuses": {"troopAttack": 9}},
    "21": {"bonuses": {"troopAttack": 2}, "totalBonuses": {"troopAttack": 1100}}}},
  "10": {"levels": {
    "1": {"capacity": 10},
    "2": {"capacity": 20, "bonuses": {"troopDefense": 1}, "totalBonuses": {"troopDefense": 1}},
    "3": {"capacity": 30, "bonuses": {"troopDefenseDebuff": 2},
          "totalBonuses": {"troopDefense": 1, "troopDefenseDebuff": 2}}}},
  "13": {"levels": {"1": {}, "2": {},
    "21": {"bonuses": {"troopAttackDebuffInDefense": 2},
           "totalBonuses": {"troopAttackDebuffInDefense": 3}},
    "22": {"bonuses": {"troopAttackDebuffInDefense": 2},
           "totalBonuses": {"troopAttackDebuffInDefense": 5}}}},
  "14": {"levels": {
    "1": {"totalResourceHelpCapacity": 40000, "totalTax": 12, "kingTax": 2.5},
    "21": {"bonuses": {"gatheringSpeed": 2, "troopLoad": 3},
           "totalBonuses": {"tradeMarchSpeed": 5, "gatheringSpeed": 4, "troopLoad": 6}}}}},
 "researches": {}})";

constexpr int kUrban = 14;

// The embassy record: capacity 3,000, 1,200 received as 500, 200 and 900 in that JSON order.
constexpr std::string_view kEmbassy = R"({"level": 5, "troopCapacity": 3000,
  "reinforcements": {"received": {"1": {"1": 500, "3": 200}, "2": {"2": 900}}, "sent": {}},
  "totalReinforcements": {"received": 1200, "sent": 0}})";

class BuildingPanelsTest : public CityTest {
protected:
    BuildingPanelsTest() {
        RunFor(0.3);  // the scene's blocker fades out
        UIHooks::Hub()->uiScripts->uiCityView->PublishTiles();
        game.Requirements = Requirements::FromConfiguration(SharedJson(kConfig));
        Game::constructionMaxLevel = 3;
        CityHooks::Reset();
        UIWindow::CloseAll();
    }
    ~BuildingPanelsTest() override {
        UIModal::HideAll();
        UIWindow::CloseAll();
        CityHooks::Reset();
        hub->m_PlayerIncomingMarches.clear();
        GameManager::equipmentSkills.clear();
        game.Requirements = nullptr;
        game.HeroPresets = std::make_shared<HeroPresets>();
        Game::constructionMaxLevel = 0;
        game.m_Resources = {};
    }

    static UIBuildingDetails& Details() { return *UIHooks::Hub()->uiScripts->uiBuildingDetails; }
    static UIBuildingInformationOverlay& Overlay() {
        return *UIHooks::Hub()->uiScripts->buildingInformationOverlay;
    }
    static UIGeneralModalWithConfirmation& Dialog() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    template <typename Panel>
    static Panel& PanelOf(const engine::Ref<GameObject>& content) {
        return *content->GetComponentInChildren<Panel>(engine::Inactive::Include);
    }
    static UIEmbassyWindow& Embassy() { return PanelOf<UIEmbassyWindow>(Details().contentType.embassy); }

    static void Place(int tile, int type, int level) {
        auto building = BuildingFactory::make(type, tile);
        building->SetLevel(level);
        GameManager::buildingTiles[static_cast<std::size_t>(tile)] = building;
        Game::Instance().AddBuilding(building);
    }
    // The details window shown on `tile`, as a tap on it does.
    void Open(int tile) {
        UIWindow::CloseAll();
        Step();
        GameManager::activeTileId = tile;
        UIWindow::Show(UIHooks::Hub()->uiWindows->buildingDetails.get(), true);
        Step();
    }
    void GiveEmbassy(std::string_view record) {
        game.EmbassyDetails = std::make_shared<EmbassyBuildingDetails>(ParseJson(record));
    }

    // Each row of a table in its order: "left: value | value", and " shaded" (background 0.6),
    // " green" (the highlight) and " last" (no separator) where they hold.
    static std::vector<std::string> Rows(const InformationView& view) {
        std::vector<std::string> rows;
        for (GameObject* row : view.grid->GetChildList()) {
            const auto* detail = row->GetComponent<UIDetailRow>();
            std::string line = detail->leftValue->text() + ":";
            for (std::size_t i = 0; i < detail->rightValues.size(); ++i)
                line += (i ? " | " : " ") + detail->rightValues[i]->text();
            if (detail->background->color() == InformationView::kHighlight)
                line += " green";
            else if (detail->background->alpha() == 0.6f)
                line += " shaded";
            if (detail->separator->alpha() == 0) line += " last";
            rows.push_back(line);
        }
        return rows;
    }
    static bool Shown(const InformationView& view) { return view.parent->activeInHierarchy(); }

    Game& game = Game::Instance();
};

TEST_F(BuildingPanelsTest, TheEmbassyShowsOneViewForTheAllianceAndTheRecord) {
    GiveUser(1, 3107);
    Place(kUrban, B::EMBASSY, 5);
    GiveEmbassy(kEmbassy);
    Open(kUrban);
    UIEmbassyWindow& window = Embassy();
    EXPECT_EQ(window.Text(),
              "capacity " + S::ReinforceCapacity() + ": 1,200 / 3,000\nview Reinforcements\n" +
                  TroopTypes::GetNameFromTierAndType(2, 2) + ": 900\n" +
                  TroopTypes::GetNameFromTierAndType(1, 1) + ": 500\n" +
                  TroopTypes::GetNameFromTierAndType(1, 3) + ": 200");
    EXPECT_TRUE(window.sendReinforcementsHome->isEnabled());
    // The shading follows the JSON order, not the shown one.
    for (const auto& [name, alpha] : {std::pair{"500", 0.6f}, {"200", 0.0f}, {"900", 0.6f}}) {
        const auto* row = window.grid->gameObject().Find(name)->GetComponent<UITroopReinforcementListing>();
        EXPECT_EQ(row->background->alpha(), alpha) << name;
    }
    EXPECT_EQ(window.grid->gameObject().Find("900")->GetComponent<UITroopReinforcementListing>()
                  ->troopIcon->spriteName(),
              "troop_tier_2_2");

    // A total of 0 shows nothing stationed, whatever the record still lists.
    Push("onRefreshEmbassy", R"({"level": 5, "troopCapacity": 3000,
        "reinforcements": {"received": {"1": {"1": 500}}}, "totalReinforcements": {"received": 0}})");
    Step(2);
    EXPECT_EQ(window.Text(), "capacity " + S::ReinforceCapacity() + ": 0 / 3,000\nview No Reinforcements");
    EXPECT_FALSE(window.sendReinforcementsHome->isEnabled());

    // Outside an alliance only the invitation: no capacity, no buttons.
    GiveUser(1, 0);
    window.SetActiveView();
    EXPECT_EQ(window.Text(), "capacity hidden\nview No Alliance");
    EXPECT_FALSE(window.sendReinforcementsHome->gameObject().activeSelf());
    EXPECT_FALSE(window.moreInformation->gameObject().activeSelf());
}

TEST_F(BuildingPanelsTest, ASendHomeThatGetsNoReplyToastsAndEnablesTheButtonAgain) {
    GiveUser(1, 3107);
    Place(kUrban, B::EMBASSY, 5);
    GiveEmbassy(kEmbassy);
    Open(kUrban);
    UIEmbassyWindow& window = Embassy();
    ASSERT_EQ(w::Click(window.sendReinforcementsHome->gameObject()), w::ClickResult::Clicked);
    Step(2);
    ASSERT_TRUE(Dialog().gameObject().activeInHierarchy());
    EXPECT_EQ(Dialog().headerLabel->text(), S::Notice());
    EXPECT_EQ(Dialog().statementLabel->text(), S::SendReinforcementsHomePopUpMessage());
    ASSERT_EQ(w::Click(Dialog().okButton->gameObject()), w::ClickResult::Clicked);
    Step(3);
    // No connection: code 0, the record kept, the button back, the UI never blocked.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, S::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, S::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(window.sendReinforcementsHome->isEnabled());
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(game.EmbassyDetails->TotalReinforcementsReceived, 1200u);
    EXPECT_FALSE(Dialog().gameObject().activeInHierarchy());
}

TEST_F(BuildingPanelsTest, TheCastleVaultAndMarketplacePanelsFillThemselvesWhenShown) {
    GiveResource(4, 1234, 120, 120);
    GiveResource(5, 10, 3000);
    Place(0, B::CASTLE, 2);
    Open(0);
    const auto text = [](GameObject& block, const char* name) {
        return Utils::GetTransform(name, &block)->GetComponent<w::Label>()->text();
    };
    UICastle& castle = PanelOf<UICastle>(Details().contentType.castle);
    EXPECT_EQ(text(*castle.foodGridItem, "Overal Income"), S::OverallHourlyIncome() + ": 120");
    EXPECT_EQ(text(*castle.foodGridItem, "Upkeep"), S::TotalHourlyUpkeep() + ": [D8004CFF] 120");
    EXPECT_EQ(text(*castle.foodGridItem, "You Own"), S::OwnItems() + ": 1,234");
    EXPECT_EQ(text(*castle.foodGridItem, "City Capacity"), S::CityFoodCapacity() + ": 250,000");
    EXPECT_EQ(text(*castle.silverGridItem, "Overal Income"), S::OverallHourlyIncome() + ": 3,000");
    EXPECT_EQ(text(*castle.stoneGridItem, "You Own"), S::OwnItems() + ": 0");  // no record

    // A level protecting no silver shows "-" for it, "0" for the others.
    Place(kUrban, B::STOREHOUSE, 3);
    Open(kUrban);
    UIVault& vault = PanelOf<UIVault>(Details().contentType.vault);
    EXPECT_EQ(vault.foodLabel->text(), "1,500");
    EXPECT_EQ(vault.woodLabel->text(), "500");
    EXPECT_EQ(vault.stoneLabel->text(), "0");
    EXPECT_EQ(vault.ironLabel->text(), "0");
    EXPECT_EQ(vault.silverLabel->text(), "-");

    // The marketplace: the member list in an alliance, the invitation once the player left it.
    Place(kUrban + 1, B::MARKETPLACE, 1);
    UIMarketplaceWindow& market = PanelOf<UIMarketplaceWindow>(Details().contentType.marketplace);
    for (const int alliance : {3107, 0}) {
        GiveUser(1, alliance);
        Open(kUrban + 1);
        EXPECT_EQ(market.memberList->activeSelf(), alliance != 0);
        EXPECT_EQ(market.joinAlliance->activeSelf(), alliance == 0);
    }
}

TEST_F(BuildingPanelsTest, EmptyPanelsSayWhyAndTheirButtonsHaveCaptions) {
    struct Case {
        int type;
        int alliance;
        engine::Ref<GameObject> UIBuildingDetails::BuildingDetailsTypes::*panel;
        const char* empty;  // the shown empty state
        const char* term;
    };
    const Case cases[] = {
        {B::WATCHTOWER, 0, &UIBuildingDetails::BuildingDetailsTypes::watchtower, "No Marches",
         "WatchtowerNoMarches"},
        {B::EMBASSY, 3107, &UIBuildingDetails::BuildingDetailsTypes::embassy, "No Reinforcements",
         "EmbassyNoReinforcements"},
        {B::MARKETPLACE, 0, &UIBuildingDetails::BuildingDetailsTypes::marketplace, "Join Alliance",
         "MarketplaceJoinAllianceInvitation"},
    };
    GiveEmbassy(R"({"level": 5, "troopCapacity": 3000, "totalReinforcements": {"received": 0}})");
    int tile = kUrban;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empty);
        GiveUser(1, c.alliance);
        Place(tile, c.type, 3);
        Open(tile++);
        Step(3);
        GameObject& panel = *(Details().contentType.*c.panel);
        GameObject* empty = Utils::GetTransform(c.empty, &panel);
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(empty->activeInHierarchy());
        EXPECT_EQ(empty->Find("Label")->GetComponent<w::Label>()->text(), S::Translate(c.term));
        const std::vector<std::string> blank = BlankWidgets(panel);
        EXPECT_TRUE(blank.empty()) << fmt::format("{}", fmt::join(blank, "\n"));
    }
    EXPECT_EQ(Embassy()
                  .sendReinforcementsHome->gameObject()
                  .GetComponentInChildren<w::Label>(engine::Inactive::Include)
                  ->text(),
              S::Translate("EmbassySendHome"));

    // The invitation's button leads to the alliance window.
    GameObject& join = *Utils::GetTransform("Join", Details().contentType.marketplace.get());
    EXPECT_EQ(join.GetComponentInChildren<w::Label>()->text(), S::JoinAlliance());
    ASSERT_EQ(w::Click(join), w::ClickResult::Clicked);
    Step(3);
    EXPECT_TRUE(UIHooks::Hub()->uiWindows->joinAlliance->gameObject().activeInHierarchy());
}

TEST_F(BuildingPanelsTest, TheWatchtowerFollowsTheIncomingMarchesWhileShown) {
    std::vector<std::string> filled;
    CityHooks::SetIncomingMarch = [&filled](GameObject& row,
                                            const std::shared_ptr<IncomingMarch>& march) {
        filled.push_back(fmt::format("{}:{}", row.name(), march->Id));
    };
    Place(kUrban, B::WATCHTOWER, 3);
    Open(kUrban);
    UIWatchtower& tower = PanelOf<UIWatchtower>(Details().contentType.watchtower);
    Step(3);
    EXPECT_TRUE(tower.noMarches->activeSelf());
    EXPECT_EQ(tower.grid->gameObject().childCount(), 0u);
    EXPECT_TRUE(filled.empty());

    // A march arriving while the panel is open gets its row at the change event.
    hub->m_PlayerIncomingMarches.push_back(std::make_shared<IncomingMarch>(ParseJson(R"({"id": 41})")));
    hub->m_PlayerIncomingMarches.push_back(std::make_shared<IncomingMarch>(ParseJson(R"({"id": 42})")));
    GameManager::UpdateIncomingMarches.Raise();
    Step(4);
    EXPECT_EQ(filled, (std::vector<std::string>{"Incoming March:41", "Incoming March:42"}));
    EXPECT_EQ(tower.grid->gameObject().childCount(), 2u);
    EXPECT_FALSE(tower.noMarches->activeSelf());
    // Every change rebuilds the whole list.
    hub->m_PlayerIncomingMarches.pop_back();
    GameManager::UpdateIncomingMarches.Raise();
    Step(4);
    EXPECT_EQ(tower.grid->gameObject().childCount(), 1u);
    // Hidden, it no longer follows.
    UIWindow::CloseAll();
    Step();
    filled.clear();
    GameManager::UpdateIncomingMarches.Raise();
    Step(4);
    EXPECT_TRUE(filled.empty());
}

TEST_F(BuildingPanelsTest, TheCastleTableHighlightsTheBuildingsLevelAndEndsWithoutSeparator) {
    Place(0, B::CASTLE, 2);
    Open(0);
    ASSERT_EQ(w::Click(*Details().contentType.castle->Find("More Info")), w::ClickResult::Clicked);
    Step();
    UIBuildingInformationOverlay& overlay = Overlay();
    EXPECT_TRUE(overlay.gameObject().activeInHierarchy());
    EXPECT_TRUE(Details().gameObject().activeInHierarchy());  // the opener stays
    EXPECT_EQ(overlay.activeBuildingType, B::CASTLE);
    EXPECT_EQ(overlay.windowTitle->text(), S::MoreInformationTitleWindow());
    EXPECT_EQ(overlay.windowDescription->text(),
              engine::LocalizationManager::Instance().GetTranslation("CastleBuildingLongDescription",
                                                                    false));
    const InformationView& details = overlay.detailsView;
    EXPECT_TRUE(details.multipleHeadingsParent->activeSelf());
    EXPECT_FALSE(details.singleHeadingsParent->activeSelf());
    std::vector<std::string> headings;
    for (const auto& heading : details.columnHeadings)
        if (heading->gameObject().activeSelf()) headings.push_back(heading->text());
    EXPECT_EQ(headings, (std::vector{S::MarchCapacity(), S::TotalMarches(), S::MaxAllianceHelp()}));
    EXPECT_EQ(details.columnHeadings[1]->leftAnchor.relative, 1.0f / 3);
    EXPECT_EQ(Rows(details), (std::vector<std::string>{"1: 1,000 | 1 | 5", "2: 1,500 | 2 | 6 green",
                                                       "3: 2,000 | 2 | 8 last"}));
    const std::string highlighted = w::Dump(*details.grid->GetChildList()[1]->Find("Background"));
    EXPECT_NE(highlighted.find("alpha=0.7"), std::string::npos) << highlighted;
    EXPECT_FALSE(Shown(overlay.bonusesView));

    // With no building on the active tile no row is green.
    GameManager::activeTileId = 30;
    overlay.ShowInformation(B::CASTLE);
    EXPECT_EQ(Rows(details), (std::vector<std::string>{"1: 1,000 | 1 | 5", "2: 1,500 | 2 | 6 shaded",
                                                       "3: 2,000 | 2 | 8 last"}));

    // The details window's own button opens the table of the kind it shows.
    UIWindow::GoBack();  // back to the details window under the overlay
    Step(2);
    EXPECT_FALSE(overlay.gameObject().activeInHierarchy());
    Place(25, B::FARM, 2);
    Open(25);
    ASSERT_EQ(w::Click(*Details().defaultMoreInfoButton), w::ClickResult::Clicked);
    Step();
    EXPECT_EQ(overlay.activeBuildingType, B::FARM);
    EXPECT_TRUE(details.singleHeadingsParent->activeSelf());
    EXPECT_EQ(details.singleColumnHeading->text(), S::FoodCapacity());
    EXPECT_EQ(Rows(details), (std::vector<std::string>{"1: 0", "2: 0 green", "3: 0 last"}));
}

TEST_F(BuildingPanelsTest, EachKindsTablesStartWhereTheirLevelsDo) {
    Game::constructionMaxLevel = 22;
    GameManager::activeTileId = -1;
    const std::string ability21 = S::Translate("WatchTowerAbility21");
    const std::string maxLevel =
        S::Replace(S::Translate("WatchTowerAbilityMaxLevel"), "{Amount}", "5");
    struct Case {
        int type;
        std::vector<std::string> details;  // empty: not compared
        std::vector<std::string> bonuses;  // empty: the bonus table hidden
    };
    const Case cases[] = {
        // Walls: from 21 only; the percent of a level adding nothing reads -1.
        {B::WALLS, {"21: 1 %", "22: -1 % shaded last"}, {}},
        // Barracks: every level; only the debuff rising starts on a new line.
        {B::BARRACKS, {},
         {"2: 1 % " + S::ResearchTroopDefense() + " shaded",
          "3: \n2 % " + S::ResearchTroopDefenseDebuff()}},
        // Marketplace: the king tax with one decimal; the bonuses that rose, each after the
        // first of the four on a new line.
        {B::MARKETPLACE, {},
         {"21: \n4 % " + S::ResearchGathering() + "\n6 % " + S::ResearchTroopLoad()}},
        // House: its bonus from 21, though level 20 adds one too; a level missing reads -1.
        {B::HOUSE, {}, {"21: 1,100 %", "22: -1 % shaded last"}},
        {B::STOREHOUSE, {},
         {"21: " + S::VaultTableRightColumnContent(), "22: " + S::VaultTableRightColumnContent() +
                                                          " shaded last"}},
        // Watchtower: a level whose term is missing gets no row; a bonus level without its own
        // term takes the max-level text.
        {B::WATCHTOWER, {"1: " + S::Translate("WatchTowerAbility1"), "3: " + S::Translate("WatchTowerAbility3"),
                         "5: " + S::Translate("WatchTowerAbility5")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Overlay().ShowInformation(c.type);
        const auto details = Rows(Overlay().detailsView);
        if (!c.details.empty())
            EXPECT_EQ(std::vector(details.begin(),
                                  details.begin() + static_cast<long>(std::min(details.size(), c.details.size()))),
                      c.details);
        EXPECT_EQ(Shown(Overlay().bonusesView), !c.bonuses.empty());
        if (!c.bonuses.empty()) EXPECT_EQ(Rows(Overlay().bonusesView), c.bonuses);
    }
    const auto tower = Rows(Overlay().detailsView);
    ASSERT_GE(tower.size(), 2u);
    EXPECT_EQ(tower[tower.size() - 2], "21: " + ability21);
    EXPECT_EQ(tower.back(), "22: " + maxLevel + " shaded last");

    Overlay().ShowInformation(B::MARKETPLACE);
    EXPECT_EQ(Rows(Overlay().detailsView).front(), "1: 40,000 | 12 | 2.5");
    EXPECT_EQ(Overlay().bonusesView.singleColumnHeading->text(), S::TradeHouseRightColumnHeader());

    // A maximum below 21 leaves the walls table shown without rows.
    Game::constructionMaxLevel = 20;
    Overlay().ShowInformation(B::WALLS);
    EXPECT_TRUE(Shown(Overlay().detailsView));
    EXPECT_TRUE(Rows(Overlay().detailsView).empty());

    // A kind without tables: logged, both tables hidden and empty, the description kept.
    const std::string description = Overlay().windowDescription->text();
    log.Clear();
    Overlay().ShowInformation(B::GRAVEYARD);
    EXPECT_EQ(log.Count("No building type."), 1u);
    EXPECT_FALSE(Shown(Overlay().detailsView));
    EXPECT_FALSE(Shown(Overlay().bonusesView));
    EXPECT_TRUE(Overlay().detailsView.grid->GetChildList().empty());
    EXPECT_EQ(Overlay().windowDescription->text(), description);
}

TEST_F(BuildingPanelsTest, TheHeroTablesAddTheWornBonusesToTheirSkills) {
    // Skills: food 1 (levels 1.5, 3), troop attack 1 (4, 8), food 2 (2).
    std::string skills = "{";
    for (int id = 1; id <= 19; ++id)
        skills += fmt::format(R"({}"{}": {{"maxLevel": 2, "levels": [{}]}})", id > 1 ? ", " : "", id,
                              id == 1 ? "1.5, 3" : id == 2 ? "4, 8" : id == 19 ? "2" : "");
    skills += "}";
    game.HeroHandler->SetHeroSkillsDetails(ParseJson(skills));
    game.HeroHandler->Hero->SkillsCurrentLevel = {{1, 2}, {19, 1}, {2, 1}};
    // A helmet giving food, troop attack, a bonus no army skill covers and one with no name; a
    // piece worn at a level its definition lacks; a supplies stack adding troop attack.
    auto helmet = std::make_shared<EquipmentItemDefinition>();
    helmet->Init(ParseJson(R"({"id": 11, "type": "Helmet", "maxLevel": 1,
        "levels": {"1": {"bonuses": {"4": 1, "13": 2.5, "28": 1.5, "99": 0.5}}}})"));
    game.AvailableEquipmentItems = {helmet};
    auto supply = std::make_shared<SuppliesItemDefinition>();
    supply->Init(ParseJson(R"({"id": 1, "maxLevel": 1, "levels": {"1": {"bonuses": {"13": 0.5}}}})"));
    game.AvailableSuppliesItems = {supply};
    game.HeroCurrentEquipment->ReloadEquipment(
        {std::make_shared<EquipmentItemState>(), std::make_shared<EquipmentItemState>(),
         std::make_shared<EquipmentItemState>()});
    auto& pieces = game.HeroCurrentEquipment->CurrentEquipmentItems;
    pieces[0]->Init(11, 1, 1, true, 1);
    pieces[1]->Init(11, 5, 1, true, 1);   // level 5 of one level: nothing
    pieces[2]->Init(11, 1, 1, false, 0);  // not worn
    game.HeroCurrentSupplies->ReloadEquipment({std::make_shared<SuppliesItemState>()});
    game.HeroCurrentSupplies->CurrentSuppliesItems[0]->Init(1, 1, 1, 1, -1);

    const auto details = HeroSkillTypes::HeroSkillDetails();
    const std::string food = details[1].Name, attack = details[2].Name;
    log.Clear();
    Overlay().ShowHeroBoosts();
    EXPECT_EQ(log.Count("equipment 11 has no level 5"), 2u);  // once per table
    EXPECT_EQ(log.Count("bonus type 99 has no name"), 1u);
    EXPECT_EQ(GameManager::equipmentSkills,
              (std::map<std::int32_t, float>{{4, 1}, {13, 3}, {28, 1.5f}, {99, 0.5f}}));
    EXPECT_EQ(Overlay().windowTitle->text(), S::LordBoosts());
    EXPECT_EQ(Overlay().detailsView.singleColumnHeading->text(), S::CityBonuses());
    EXPECT_EQ(Overlay().bonusesView.singleColumnHeading->text(), S::ArmyBonuses());
    auto city = Rows(Overlay().detailsView);
    auto army = Rows(Overlay().bonusesView);
    ASSERT_EQ(city.size(), 10u);  // the ten city groups
    EXPECT_EQ(city[0], food + ": 6% shaded");  // 3 + 2 of the skills, 1 worn
    EXPECT_EQ(city[1], details[3].Name + ": 0%");
    ASSERT_GE(army.size(), 3u);
    EXPECT_EQ(army[0], attack + ": 7% shaded");  // 4 of the skill, 2.5 + 0.5 worn
    // After the groups: the worn bonuses no army skill took, never the city's.
    EXPECT_EQ(army[army.size() - 2], Bonuses::Names()[28] + ": 1.5%" + (army.size() % 2 ? "" : " shaded"));
    EXPECT_EQ(army.back(), "99: 0.5%" + std::string(army.size() % 2 ? " shaded" : ""));
    // The 22 army groups, then 28 and 99: neither the food bonus (the city's) nor troop attack
    // (taken by its group) again.
    EXPECT_EQ(army.size(), 24u);

    // A preset's levels, the hero's again once the overlay was hidden.
    game.HeroPresets->AddSkillsPreset(
        PresetDefinition().Init(2, ParseJson(R"({"name": "P", "preset": {"2": 2}})")));
    Overlay().ShowPresetHeroBoosts(2);
    EXPECT_EQ(Rows(Overlay().bonusesView)[0], attack + ": 11% shaded");
    EXPECT_EQ(Rows(Overlay().detailsView)[0], food + ": 1% shaded");
    UIWindow::CloseAll();
    Step();
    EXPECT_FALSE(Overlay().isPreset);
    Overlay().ShowHeroBoosts();
    EXPECT_EQ(Rows(Overlay().bonusesView)[0], attack + ": 7% shaded");
}

}  // namespace
}  // namespace zolt::test
