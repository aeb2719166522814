#include "items/ItemsHandler.h"

#include "core/Game.h"
#include "core/ServerConfiguration.h"
#include "core/support/ModelFixture.h"
#include "items/Item.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt {
namespace {

using test::ParseJson;
using test::SharedJson;
using Category = ItemsHandler::ItemCategory;

TEST(ItemsHandlerTest, TheFactoryGivesEachKindItsCategoryOrderAndQuantity) {
    struct Case {
        std::string record;
        Category category;
        std::int32_t order;
        std::uint32_t quantity;
    };
    const Case cases[] = {
        {R"({"category": "teleport", "type": "beginner"})", Category::Special, 0, 1},
        {R"({"category": "gold", "amount": 500})", Category::Resource, 0, 500},
        {R"({"category": "resources", "resourceType": 4, "quantity": 1000})", Category::Resource,
         61, 1000},
        {R"({"category": "resources", "resourceType": 2})", Category::Resource, 65, 0},
        {R"({"category": "resources", "resourceType": 9})", Category::Resource, 60, 0},
        {R"({"category": "speedUp", "type": "healTroops", "seconds": 300})", Category::Speedup, 74,
         300},
        {R"({"category": "marchSpeedUp", "multiplier": 0.5})", Category::Speedup, 80, 50},
        {R"({"category": "marchSpeedUp", "multiplier": 0.29})", Category::Speedup, 80, 28},
        {R"({"category": "chest", "type": "speedUpPack2"})", Category::Tresure, 127, 0},
        {R"({"category": "equipmentChest", "type": "equipmentRare"})", Category::Tresure, 119, 0},
        {R"({"category": "suppliesChest", "type": "supplies_small"})", Category::Tresure, 65, 0},
        {R"({"category": "vipPoints"})", Category::Special, 130, 1},
        {R"({"category": "changeSide"})", Category::Special, 170, 1},
        {R"({"category": "kingdomPassBooster", "seconds": 3600})", Category::Special, 180, 3600},
        {R"({"category": "antiscoutBooster"})", Category::War, 188, 1},
        {R"({"category": "suppliesSlot2"})", Category::Special, 205, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const auto item = ItemsHandler::GetInitItem(ParseJson(c.record));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemCategory, c.category);
        EXPECT_EQ(item->OrderIndex, c.order);
        EXPECT_EQ(item->Quantity, c.quantity);
        EXPECT_EQ(item->Id, "");
    }
    // Categories are compared exactly.
    for (const char* record :
         {R"({"category": "antiScoutBooster"})", R"({"category": "Gold"})", R"({})", R"([])"})
        EXPECT_EQ(ItemsHandler::GetInitItem(ParseJson(record)), nullptr) << record;
}

TEST(ItemsHandlerTest, BoosterNames) {
    EXPECT_EQ(ItemsHandler::BoosterNameOf("kingdomPass"), "kingdomPassBooster");
    EXPECT_EQ(ItemsHandler::BoosterNameOf("antiScout"), "antiscoutBooster");
    EXPECT_EQ(ItemsHandler::BoosterNameOf("kingdomPassBooster"), std::nullopt);
}

class ItemsCatalogueTest : public test::ModelTest {
protected:
    ItemsCatalogueTest() {
        items.ItemDetails(SharedJson(R"({
            "5": {"category": "gold", "amount": 10}, "3": {"category": "teleport"},
            "9": {"category": "unknown"}, "4": {"category": "speedUp", "seconds": 60}})"));
        items.StoreItems(SharedJson(R"({"3": 120, "4": "80"})"));
        items.PlayerBlackMarketItems(SharedJson(R"({"4": 70, "3": 90, "9": 5, "7": 5})"));
        items.PlayerItems = ParseJson(R"({"3": 2, "5": "4"})");
    }
    ItemsHandler items;
};

TEST_F(ItemsCatalogueTest, GetItemSetsTheIdAndTheOwnedAmount) {
    const auto teleport = items.GetItem("3");
    ASSERT_NE(teleport, nullptr);
    EXPECT_EQ(teleport->Id, "3");
    EXPECT_EQ(teleport->Amount, 2);
    EXPECT_EQ(teleport->ItemKind, ItemKind::NotSet);
    EXPECT_EQ(items.GetItem("4")->Amount, 0);
    EXPECT_EQ(items.GetItem("9"), nullptr);
    EXPECT_EQ(items.GetItem("1"), nullptr);
    EXPECT_EQ(ItemsHandler().GetItem("3"), nullptr);
    EXPECT_EQ(items.GetItemsNoOwned("5"), 4);
    EXPECT_EQ(items.GetGoldCost("4", MarketType::Normal), 80);
    EXPECT_EQ(items.GetGoldCost("4", MarketType::Black), 70);
    EXPECT_EQ(items.GetGoldCost("4", MarketType::Alliance), 0);
}

TEST_F(ItemsCatalogueTest, BlackMarketOffersFollowTheCatalogueOrder) {
    std::vector<std::string> offers;
    for (const auto& item : items.GetBlackMarketItems())
        offers.push_back(fmt::format("{} {} {} {} {}", item->Id, item->GoldCost,
                                     item->blackMarketPreviousGoldCost,
                                     item->blackMarketIsExclussive, item->Amount));
    EXPECT_EQ(offers, (std::vector<std::string>{"3 90 120 false 0", "4 70 80 false 0"}));
    items.StoreItems(nullptr);
    const auto exclusive = items.GetBlackMarketItem("3");
    ASSERT_NE(exclusive, nullptr);
    EXPECT_TRUE(exclusive->blackMarketIsExclussive);
    EXPECT_EQ(exclusive->ItemKind, ItemKind::StoreItem);
    EXPECT_EQ(items.GetBlackMarketItem("5"), nullptr);  // not offered
    EXPECT_NE(items.GetBlackMarketItem("3"), exclusive);
}

TEST_F(ItemsCatalogueTest, OwnedCounts) {
    items.RefreshOwnedItem("4", 6);
    EXPECT_EQ(items.GetItemsNoOwned("4"), 6);
    items.RefreshOwnedItem("4", 0);
    EXPECT_FALSE(items.PlayerItems.Has("4"));
    items.RefreshOwnedItem("3", -3);
    EXPECT_FALSE(items.PlayerItems.Has("3"));
    items.SubtractOwnedItem("5");
    EXPECT_EQ(items.GetItemsNoOwned("5"), 3);
    items.RefreshOwnedItem("5", 1);
    items.SubtractOwnedItem("5");
    EXPECT_FALSE(items.PlayerItems.Has("5"));
    items.SubtractOwnedItem("8");
    EXPECT_TRUE(items.PlayerItems.Empty());
}

TEST_F(ItemsCatalogueTest, TheConfigurationFillsTheCatalogue) {
    Game& game = Game::Instance();
    game.Items = std::make_shared<ItemsHandler>();
    ServerConfiguration::LoadDataFromConfig(SharedJson(R"({
        "gameItems": {"1": {"category": "gold"}}, "storeItems": {"1": 10},
        "allianceStoreItems": {"1": 20}, "blackMarketStoreItems": {"1": 5}})"));
    EXPECT_EQ(game.Items->GetGoldCost("1", MarketType::Normal), 10);
    EXPECT_EQ(game.Items->GetGoldCost("1", MarketType::Alliance), 20);
    EXPECT_EQ(game.Items->GetBlackMarketItems().size(), 1u);
    // A configuration without the keys leaves the tables.
    ServerConfiguration::LoadDataFromConfig(SharedJson("{}"));
    EXPECT_NE(game.Items->GetItem("1"), nullptr);
    game.Items = std::make_shared<ItemsHandler>();
}

}  // namespace
}  // namespace zolt

namespace zolt {
namespace {

TEST(ItemsHandlerTest, BeginnerTeleportsAreFoundAndTakenAway) {
    ItemsHandler items;
    items.ItemDetails(test::SharedJson(R"({
        "1": {"category": "teleport", "type": "advanced"},
        "2": {"category": "teleport", "type": "beginner"},
        "3": {"category": "teleport", "type": "random"},
        "4": {"category": "teleport", "type": "Beginner"},
        "5": {"category": "teleport", "type": "beginner"}})"));
    struct Case {
        std::string_view owned;
        bool available;
        std::string_view left;  // after the removal
    };
    const Case cases[] = {
        {R"({"1": 2, "3": 1, "4": 6})", false, R"({"1":2, "3":1, "4":6})"},
        {R"({"2": 3, "1": 1})", true, R"({"1":1})"},
        {R"({"5": 0, "3": 1})", false, R"({"5":0, "3":1})"},  // 0 is not owned
        {R"({"5": 2000000000})", true, R"({})"},
        {R"({})", false, R"({})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        items.PlayerItems = test::ParseJson(c.owned);
        EXPECT_EQ(items.AreBeginnerTeleportsAvailable(), c.available);
        items.RemoveBeginnerTeleports();
        EXPECT_EQ(items.PlayerItems.Write(), c.left);
        EXPECT_FALSE(items.AreBeginnerTeleportsAvailable());
    }
    // Without item details nothing is known and nothing goes.
    ItemsHandler bare;
    bare.PlayerItems = test::ParseJson(R"({"2": 1})");
    EXPECT_FALSE(bare.AreBeginnerTeleportsAvailable());
    bare.RemoveBeginnerTeleports();
    EXPECT_EQ(bare.PlayerItems.Write(), R"({"2":1})");
}

}  // namespace
}  // namespace zolt
