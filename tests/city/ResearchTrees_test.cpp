// The research trees window on the game scene, over a small research table: the items and
// branches made for a category, their names with the column, each item's state (locked,
// available, open, maxed) as lock, indicator, level text and bar, a running research, the
// university's entries, the title, and an item's tap into the requirements window.
#include "city/BuildingFactory.h"
#include "city/Research.h"
#include "city/UIBuildingDetails.h"
#include "city/UIBuildingRequirements.h"
#include "city/UICityView.h"
#include "city/UIResearchItem.h"
#include "city/UIResearchTreeBranch.h"
#include "city/UIResearchTrees.h"
#include "city/support/CityFixture.h"
#include "core/Resource.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Events.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;
using Category = ResearchTypes::Category;

// Economy: 1 needs a university at 1 and 100 wood; 2 needs 1 at level 1; 3 needs 2 (so it stands
// in column 2); 5 needs the military research 10, which draws no branch in this tree.
constexpr std::string_view kConfig = R"({"buildings": {},
 "researches": {
  "1": {"1": {"timeToComplete": 60, "requirements": {"buildings": {"11": 1},
                                                     "resources": {"2": 100}}}},
  "2": {"1": {"timeToComplete": 60, "requirements": {"researches": {"1": 1}}}},
  "3": {"1": {"timeToComplete": 60, "requirements": {"researches": {"2": 1}}}},
  "5": {"1": {"timeToComplete": 60, "requirements": {"researches": {"10": 1}}}}}})";

// Puts a small research table, a level 1 university and 100 wood into the shared game state, then
// opens the trees afresh for each check. An item's state is read from its widgets after an
// opening, so a test changes the game first and calls Show afterwards.
class ResearchTreesTest : public CityTest {
protected:
    ResearchTreesTest() {
        RunFor(0.3);  // the scene's blocker fades out
        UIHooks::Hub()->uiScripts->uiCityView->PublishTiles();
        // The expected columns, branches and states in these tests all follow from this table. A
        // research or level it does not list has no requirements, which several cases below rely
        // on.
        game.Requirements = Requirements::FromConfiguration(SharedJson(kConfig));
        // Ids start at 1 because slot 0 stands for no research. The maximum of 10 is where the
        // "0/10" level texts come from.
        for (std::size_t id = 1; id < ResearchTypes::Count; ++id)
            game.Researches()[id]->SetMaxLevel(10);
        // Tile 14 is the one the window tests later select through activeTileId, so the university
        // has to stand in buildingTiles as well as in the game's buildings.
        auto university = BuildingFactory::make(BuildingsTypes::UNIVERSITY, 14);
        university->SetLevel(1);
        GameManager::buildingTiles[14] = university;
        game.AddBuilding(university);
        // Exactly what research 1 asks for, so it starts out available and one wood less would
        // change its state.
        GiveWood(100);
        UIWindow::CloseAll();
        Step();
    }
    // The game and its managers outlive a test, so the table, the resources and the running flag
    // are reset here; otherwise the next test would start with them.
    ~ResearchTreesTest() override {
        UIWindow::CloseAll();
        game.Requirements = nullptr;
        game.m_Resources = {};
        GameManager::isResearchInProgress = false;
    }

    static UIResearchTrees& Trees() { return *UIHooks::Hub()->uiScripts->uiResearchTrees; }
    // Sets the amount of resource 2 and does not add to it: going from 100 to 99 must leave
    // research 1 short.
    static void GiveWood(std::uint64_t amount) { GiveResource(2, amount); }
    // The trees window shown afresh on a category.
    void Show(Category category) {
        // Closing first makes every call a real reopening, even when the trees are already the
        // current window.
        UIWindow::CloseAll();
        Step();
        // This call also brings the trees window up; no separate UIWindow::Show is needed.
        Trees().SetResearchCategory(category);
        Step(2);
    }
    // Finds an item among the direct children of its category's root. Branches are children of the
    // same root, hence the null check on the component. A missing item throws, since a reference
    // cannot report it and the test should stop there.
    static UIResearchItem& Item(ResearchTypes::Type type) {
        GameObject& root = *Trees().RootOf(ResearchTypes::GetCategory(type));
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (auto* item = root.GetChild(i)->GetComponent<UIResearchItem>();
                item && item->researchType == type)
                return *item;
        throw std::runtime_error("no item");
    }
    static UIResearchItem& Item(int type) { return Item(static_cast<ResearchTypes::Type>(type)); }
    // Puts the two state widgets into one text: "lock" for a locked item, "- indicator" for an
    // available one and a bare "-" when neither shows, as for an open or maxed item.
    static std::string State(UIResearchItem& item) {
        return fmt::format("{}{}", item.lockSprite->activeSelf() ? "lock" : "-",
                           item.availableIndicator->activeSelf() ? " indicator" : "");
    }

    Game& game = Game::Instance();
};

TEST_F(ResearchTreesTest, ACategoryGetsOneItemPerResearchNamedWithItsColumn) {
    Show(Category::Economy);
    UIResearchTrees& trees = Trees();
    EXPECT_EQ(trees.windowTitleLabel->text(), ScriptLocalization::Economy());
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->researchTrees.get());
    EXPECT_TRUE(trees.researchCategories.Economy->activeSelf());
    EXPECT_FALSE(trees.researchCategories.Military->activeSelf());
    EXPECT_TRUE(trees.windowTip->gameObject().parent()->activeSelf());

    std::vector<std::string> items, branches;
    GameObject& root = *trees.researchCategories.Economy;
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        GameObject& child = *root.GetChild(i);
        if (child.GetComponent<UIResearchItem>()) items.push_back(child.name());
        if (child.GetComponent<UIResearchTreeBranch>()) branches.push_back(child.name());
    }
    // The number before the dot is the column, the depth of prerequisites inside this tree: 1
    // needs no research and gets 0, 2 needs 1 and gets 1, 3 needs 2 and gets 2. Research 5 stays
    // in column 0 because its prerequisite belongs to the military tree.
    EXPECT_EQ(items, (std::vector<std::string>{
                         "0.Economy_Construction", "1.Economy_StoneProduction",
                         "2.Economy_FoodProduction", "0.Economy_IronProduction",
                         "0.Economy_TroopLoad", "0.Economy_WoodProduction",
                         "0.Economy_MarchSpeed", "0.Economy_Gathering", "0.Economy_GoldGathering"}));
    // A branch is named after the prerequisite and the research it leads to. The link from 10 to 5
    // crosses trees and adds none.
    EXPECT_EQ(branches, (std::vector<std::string>{"Branch 1-2", "Branch 2-3"}));
    EXPECT_EQ(Item(2).researchNameLabel->text(),
              ResearchTypes::Name(ResearchTypes::Type::Economy_StoneProduction));
    EXPECT_EQ(Item(2).icon->spriteName(),
              ResearchTypes::StringId(ResearchTypes::Type::Economy_StoneProduction));

    // The other titles; a value that is no category keeps the title.
    const std::pair<Category, std::string> titles[] = {
        {Category::Military, ScriptLocalization::Military()},
        {Category::Combat, ScriptLocalization::Combat()},
        {Category::Supply, ScriptLocalization::Supplies()},
        {static_cast<Category>(9), ScriptLocalization::Supplies()},
    };
    // The order matters: the value 9 comes right after Supply, so the title it must keep is
    // Supplies.
    for (const auto& [category, title] : titles) {
        Show(category);
        EXPECT_EQ(trees.windowTitleLabel->text(), title);
    }
    // The unknown category shows no tree at all.
    for (std::size_t i = 0; i < trees.content->childCount(); ++i)
        EXPECT_FALSE(trees.content->GetChild(i)->activeSelf());
}

TEST_F(ResearchTreesTest, EachItemShowsItsState) {
    // Levels and maximums are set before the window opens, because the items take their state at
    // that moment.
    game.Researches()[4]->CurrentLevel = 10;  // maxed
    // With 0 of 0 the bar must read 0, not the result of a division by zero, and the item shows
    // neither lock nor indicator.
    game.Researches()[6]->SetMaxLevel(0);     // no maximum configured
    Show(Category::Economy);
    struct Case {
        int type;
        std::string level;
        float bar;
        std::string state;
    };
    const std::string level = ScriptLocalization::Level();
    // Research 7 is not in the table, so nothing holds it back and it is available. Research 4
    // stands at 10 of 10, which gives a bar of 1.0 and no indicator.
    const Case cases[] = {
        {1, level + " 0/10", 0.0f, "- indicator"},  // available
        {2, level + " 0/10", 0.0f, "lock"},         // research 1 not yet at level 1
        {4, level + " 10/10", 1.0f, "-"},           // maxed
        {5, level + " 0/10", 0.0f, "lock"},         // another tree's prerequisite
        {6, level + " 0/0", 0.0f, "-"},             // a maximum of 0: an empty bar
        {7, level + " 0/10", 0.0f, "- indicator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UIResearchItem& item = Item(c.type);
        EXPECT_EQ(item.levelLabel->text(), c.level);
        EXPECT_FLOAT_EQ(item.levelProgressBar->value(), c.bar);
        EXPECT_EQ(State(item), c.state);
    }
    // The maxed item no longer answers taps.
    EXPECT_FALSE(Item(4).gameObject().GetComponent<w::BoxCollider>()->enabled());
    EXPECT_TRUE(Item(1).gameObject().GetComponent<w::BoxCollider>()->enabled());

    // The branch into 2 is drawn disabled until research 1 stands at level 1.
    GameObject& root = *Trees().researchCategories.Economy;
    // The pointer is read again after the next Show, so the tree has to keep its branch objects
    // between openings.
    auto* branch = root.Find("Branch 1-2")->GetComponent<UIResearchTreeBranch>();
    EXPECT_FALSE(branch->enabledBranch->activeSelf());
    EXPECT_TRUE(branch->disabledBranch->activeSelf());

    // Research 1 reaches level 1 (its push): 2 opens; 1's next level costs nothing in the table.
    Push("onRefreshResearches", R"({"1": 1})");
    // 10 wood would not pay for level 1 of research 1, which costs 100. The indicator expected on
    // it below therefore proves that its level 2, absent from the table, asks for nothing.
    GiveWood(10);
    Show(Category::Economy);
    EXPECT_EQ(Item(1).levelLabel->text(), level + " 1/10");
    EXPECT_EQ(State(Item(2)), "- indicator");
    EXPECT_EQ(State(Item(1)), "- indicator");
    EXPECT_TRUE(branch->enabledBranch->activeSelf());
    EXPECT_FALSE(branch->disabledBranch->activeSelf());

    // While a research runs no item shows the indicator.
    GameManager::isResearchInProgress = true;
    // Without the flag, 1, 2 and 7 would show the indicator here, so the loop really tests it.
    // Researches 4 and 6 are left out, as they show none in any case.
    Show(Category::Economy);
    for (const int type : {1, 2, 3, 5, 7, 8, 9}) EXPECT_EQ(State(Item(type)).find("indicator"),
                                                        std::string::npos) << type;
}

// The lock is for a missing prerequisite research. A shortage of wood or a missing university
// takes away the indicator but leaves the item unlocked.
TEST_F(ResearchTreesTest, AResourceOrBuildingShortLeavesTheItemOpen) {
    struct Case {
        std::uint64_t wood;
        int university;  // its level; 0 for none
        std::string state;
    };
    const Case cases[] = {
        {100, 1, "- indicator"},
        {99, 1, "-"},
        {100, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.wood, c.university));
        GiveWood(c.wood);
        // The building requirement is read from this map of highest levels, so emptying it stands
        // for having no university although the one on tile 14 remains. It is cleared for each
        // case so that no level carries over.
        game.m_BuildingsMaxLevel.clear();
        if (c.university > 0) game.m_BuildingsMaxLevel[BuildingsTypes::UNIVERSITY] = c.university;
        Show(Category::Economy);
        EXPECT_EQ(State(Item(1)), c.state);
    }
}

// Follows the player's way by taps: university details, the Military entry, the trees, then an
// item and its requirements window.
TEST_F(ResearchTreesTest, TheUniversityOpensTheTreesAndAnItemItsRequirements) {
    // Must be set before the details window opens, since it selects the building whose content is
    // shown.
    GameManager::activeTileId = 14;
    UIWindow::Show(UIHooks::Hub()->uiWindows->buildingDetails.get(), true);
    Step(2);
    UIBuildingDetails& details = *UIHooks::Hub()->uiScripts->uiBuildingDetails;
    ASSERT_TRUE(details.contentType.university->activeSelf());
    ASSERT_EQ(w::Click(*details.contentType.university, "Military"), w::ClickResult::Clicked);
    Step(2);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->researchTrees.get());
    EXPECT_EQ(Trees().researchCategory, Category::Military);
    EXPECT_TRUE(Trees().researchCategories.Military->activeSelf());

    // The requirements window is reached from the economy tree because research 1 belongs there,
    // while the tap above left the military tree open.
    Show(Category::Economy);
    ASSERT_EQ(w::Click(Item(1).gameObject()), w::ClickResult::Clicked);
    Step(2);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->buildingRequirements.get());
    UIBuildingRequirements& requirements = *UIHooks::Hub()->uiScripts->uiBuildingRequirements;
    // The window holds the research as its plain id, so Construction is 1.
    EXPECT_EQ(requirements.selectedType, 1);
    EXPECT_EQ(requirements.windowTitle->text(),
              ResearchTypes::Name(ResearchTypes::Type::Economy_Construction));
}

// The research guides find a research's university entry and tree by its category's word.
TEST_F(ResearchTreesTest, EveryResearchFindsItsUniversityEntryAndTreeByItsCategoryWord) {
    GameManager::activeTileId = 14;
    UIWindow::Show(UIHooks::Hub()->uiWindows->buildingDetails.get(), true);
    Step(2);
    GameObject& university = *UIHooks::Hub()->uiScripts->uiBuildingDetails->contentType.university;
    for (std::size_t id = 1; id < ResearchTypes::Count; ++id) {
        const auto type = static_cast<ResearchTypes::Type>(id);
        const Category category = ResearchTypes::GetCategory(type);
        // A research without a category has neither a university entry nor a tree to find.
        if (category == Category::None) continue;
        // This one word has to match two object names, the entry under the university content and
        // the root of the tree. Renaming either object, or changing the word, breaks the lookup.
        const std::string word = ResearchTypes::GetCategoryString(type);
        SCOPED_TRACE(word);
        GameObject* entry = university.Find(word);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->GetComponent<UIResearchCategory>(), nullptr);
        EXPECT_EQ(entry->GetComponent<UIResearchCategory>()->category, category);
        ASSERT_NE(Trees().RootOf(category), nullptr);
        EXPECT_EQ(Trees().RootOf(category)->name(), word);
    }
}

}  // namespace
}  // namespace zolt::test
