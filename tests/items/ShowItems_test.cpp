// The show-items window: the special requirement's count line and its colours as owned items
// arrive, the rows that match the required kind, the quest-refresh list, the VIP points and time
// modes with the progress bar (full at the highest level), the grid cleared when a mode finds
// nothing, and the boost list re-opened once after a store pack.
#include "city/CityHooks.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemsHooks.h"
#include "items/UIItem.h"
#include "items/UIShowItems.h"
#include "items/UIShowItemsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

// Upgrade scrolls of 1 and 5, a golden scroll, a book of war, a daily refresh item, VIP points
// items, and a troop attack boost.
constexpr std::string_view kCatalogue = R"({
    "50": {"category": "upgradeScroll", "quantity": 1},
    "51": {"category": "upgradeScroll", "quantity": 5},
    "52": {"category": "goldenScroll", "quantity": 1},
    "53": {"category": "bookOfWar", "quantity": 1},
    "60": {"category": "refreshMissions", "type": "daily", "amount": 1},
    "70": {"category": "vipPoints", "amount": 100},
    "71": {"category": "vipPoints", "amount": 10},
    "80": {"category": "troopAttackBooster", "seconds": 3600, "bonusValue": 20}})";

class ShowItemsTest : public PushTest {
protected:
    ShowItemsTest() {
        Game& game = Game::Instance();
        game.Items->ItemDetails(SharedJson(kCatalogue));
        game.Items->StoreItems(SharedJson(
            R"({"50": 10, "51": 40, "52": 30, "53": 20, "60": 5, "70": 50, "71": 8, "80": 90})"));
        game.Items->PlayerItems = ParseJson(R"({"50": 3, "70": 1})");
    }
    ~ShowItemsTest() override {
        Game::Instance().VipState = nullptr;
        Game::VIPLevels.clear();
    }

    UIShowItems& Window() { return *UIHooks::Hub()->uiScripts->uiShowItems; }
    std::vector<std::string> Rows() {
        std::vector<std::string> ids;
        GameObject& grid = Window().grid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (auto* row = grid.GetChild(i)->GetComponent<UIItem>(); row && row->Item)
                ids.push_back(row->Item->Id + (row->Item->ItemKind == ItemKind::MyItem ? "*" : ""));
        return ids;
    }
    static std::shared_ptr<Item> Catalogue(std::string_view id) {
        return Game::Instance().Items->GetItem(id);
    }
};

TEST_F(ShowItemsTest, ASpecialRequirementCountsOwnedAgainstRequiredAndTurnsValidOnceMet) {
    // The requirements window's offer reaches the window through its slot.
    CityHooks::ShowSpecialItems(5, Catalogue("50"));
    Step(3);
    UIShowItems& window = Window();
    EXPECT_TRUE(window.gameObject().activeInHierarchy());
    EXPECT_EQ(window.windowTitle->text(), Catalogue("50")->GetTitle());
    // The store's upgrade scrolls only, fewest units first.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"50", "51"}));
    const std::string term = ScriptLocalization::UpgradeScrollsRequired();
    EXPECT_EQ(window.totalItems->text(), term + " 3/5");
    EXPECT_EQ(window.totalItems->color(), UIShowItemsHandlerSpecial::kErrorColor);

    // A gold change shows the new count at once; the 0.1 s check without one.
    Game::Instance().Items->RefreshOwnedItem("50", 4);
    GameManager::UpdateGoldAmount.Raise(100);
    EXPECT_EQ(window.totalItems->text(), term + " 4/5");
    Game::Instance().Items->RefreshOwnedItem("50", 5);
    RunFor(0.15);
    EXPECT_EQ(window.totalItems->text(), term + " 5/5");
    EXPECT_EQ(window.totalItems->color(), UIShowItemsHandlerSpecial::kValidColor);

    // Refreshed again, it still follows the gold once; closed, not at all.
    ItemsHooks::RefreshShowItems();
    Step(2);
    EXPECT_EQ(GameManager::UpdateGoldAmount.SubscriberCount(), 1u);
    UIWindow::GoBack();
    Step(2);
    EXPECT_EQ(GameManager::UpdateGoldAmount.SubscriberCount(), 0u);
}

TEST_F(ShowItemsTest, ARequirementOfAnotherKindListsNothingAndClearsTheEarlierRows) {
    Window().ShowBoostItems("troopAttackBooster");
    Step(3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"80"}));
    EXPECT_EQ(Window().windowTitle->text(), ScriptLocalization::BoostersMenuTitle());
    EXPECT_EQ(Window().totalItems->text(),
              ScriptLocalization::Translate("troopAttackBoosterTitle"));

    Window().ShowSpecialItems(2, Catalogue("70"));
    Step(3);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Window().totalItems->text(), "");
    // A caller without an item opens nothing.
    UIWindow::GoBack();
    Step(2);
    Window().ShowSpecialItems(2, nullptr);
    Window().ShowRefreshQuestsItems(0, nullptr);
    Step(2);
    EXPECT_FALSE(Window().gameObject().activeInHierarchy());
}

TEST_F(ShowItemsTest, AQuestRefreshListWithNoOwnedRefreshItemShowsOnlyTheStoreRow) {
    const auto store = Game::Instance().Items->GetRefreshQuestsStoreItem(RefreshQuestsType::Daily);
    ASSERT_TRUE(store);
    Window().ShowRefreshQuestsItems(0, store);
    Step(3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"60"}));
    EXPECT_EQ(Window().totalItems->text(), store->GetTitle());
    EXPECT_EQ(Window().windowTitle->text(), ScriptLocalization::Items());

    Game::Instance().Items->RefreshOwnedItem("60", 2);
    ItemsHooks::RefreshShowItems();
    Step(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"60*", "60"}));
}

TEST_F(ShowItemsTest, VipPointsShowTheBarFullAtTheHighestLevelVipTimeTheLargeDescription) {
    Game::Instance().VipState = std::make_shared<VIPState>();
    Game::Instance().VipState->Level = 2;
    Game::Instance().VipState->Points = 1500;
    Game::VIPLevels[3].PointsNedeed = 6000;

    // After a boost list: its status line under the title is not left showing over the points.
    Window().ShowBoostItems("troopAttackBooster");
    Step(2);
    Window().ShowVipItems("vipPoints");
    RunFor(0.2);
    UIShowItems& window = Window();
    EXPECT_TRUE(window.progressBarParent->activeSelf());
    EXPECT_TRUE(window.smallDescriptionLabel->gameObject().activeSelf());
    EXPECT_FALSE(window.largeDescriptionParent->activeSelf());
    EXPECT_FALSE(window.totalItems->gameObject().activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"71", "70*"}));  // by units
    EXPECT_FLOAT_EQ(window.progressBar->value(), 0.25f);
    EXPECT_EQ(window.rightLabel->text(), "1,500 / 6,000");

    // At the highest level: the points alone and a full bar, a second later.
    Game::Instance().VipState->Level = 3;
    RunFor(1.0);
    EXPECT_EQ(window.rightLabel->text(), "1,500");
    EXPECT_FLOAT_EQ(window.progressBar->value(), 1.0f);

    window.ShowVipItems("vipTime");
    Step(2);
    EXPECT_FALSE(window.progressBarParent->activeSelf());
    EXPECT_TRUE(window.largeDescriptionParent->activeSelf());
    EXPECT_TRUE(window.totalItems->gameObject().activeSelf());
    EXPECT_EQ(window.windowTitle->text(), ScriptLocalization::Translate("vipTimeDialogTitle"));
}

TEST_F(ShowItemsTest, TheBoostListLeftForAStorePackComesBackOnceOnly) {
    Window().ShowBoostItems("troopAttackBooster");
    Step(3);
    ItemsHooks::UpdateShowItemsBoostersLists();
    UIWindow::GoBack();
    Step(2);

    Window().ShowVipItems("vipTime");
    Step(3);
    EXPECT_TRUE(dynamic_cast<UIShowItemsHandlerBoosters*>(Window().showItemsHandler.get()));
    EXPECT_FALSE(Window().shouldUpdateBoostersLists);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"80"}));

    UIWindow::GoBack();
    Step(2);
    Window().ShowVipItems("vipTime");
    Step(3);
    EXPECT_TRUE(dynamic_cast<UIShowItemsHandlerVipItems*>(Window().showItemsHandler.get()));
}

}  // namespace
}  // namespace zolt::test
