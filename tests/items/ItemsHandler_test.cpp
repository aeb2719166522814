/*
 * Checks how items are built from JSON records and gathered into lists. A test fills a handler
 * with tables keyed by item id: the item details, the prices of the stores and the player's
 * counts. The factory turns one details record into an item, and the lookups add the id, owned
 * count, price or kind to it, so an id without usable details yields nothing whatever the other
 * tables say. Two pieces of state outlive a handler, the Items of the Game singleton and the
 * static map of boosts in active packs, and the tests that change them reset them.
 */
#include "items/ItemsHandler.h"

#include "core/Game.h"
#include "core/ServerConfiguration.h"
#include "core/support/ModelFixture.h"
#include "items/Item.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemTeleport.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zolt {
namespace {

using test::ParseJson;
using test::SharedJson;
using Category = ItemsHandler::ItemCategory;

// The category decides which field becomes Quantity: amount for gold, quantity for resources,
// seconds for timed speed-ups, 100 x multiplier for march speed-ups. Resources without a quantity
// get 0, while a teleport counts as 1. Among resources OrderIndex also depends on the type: the
// unknown type 9 stays at 60, type 4 gets 61 and type 2 gets 65.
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
        // The factory sees just the record, which holds no id; GetItem fills it in from the table
        // key.
        EXPECT_EQ(item->Id, "");
    }
    // Categories are compared exactly.
    for (const char* record :
         {R"({"category": "antiScoutBooster"})", R"({"category": "Gold"})", R"({})", R"([])"})
        EXPECT_EQ(ItemsHandler::GetInitItem(ParseJson(record)), nullptr) << record;
}

// Maps a booster's short name to the category the factory knows. The second pair is more than an
// added suffix: the capital S is lost, and since the factory matches exactly, antiScoutBooster
// would build nothing. A name that already carries the suffix gives no result.
TEST(ItemsHandlerTest, BoosterNames) {
    EXPECT_EQ(ItemsHandler::BoosterNameOf("kingdomPass"), "kingdomPassBooster");
    EXPECT_EQ(ItemsHandler::BoosterNameOf("antiScout"), "antiscoutBooster");
    EXPECT_EQ(ItemsHandler::BoosterNameOf("kingdomPassBooster"), std::nullopt);
}

class ItemsCatalogueTest : public test::ModelTest {
protected:
    // The tables hold awkward entries on purpose: id 9 has a category the factory refuses, id 7 is
    // offered but has no details, and some numbers are text.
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
    // A lookup by id does not say where the item comes from, so the kind stays unset.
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
    // A row reads id, price, previous price, exclusive, owned. For item 3 the black-market price
    // 90 is the cost and the store's 120 is kept as the previous one. Amount stays 0 although two
    // are owned. Ids 9 and 7 cannot be built and drop out, and 3 comes before 4 as in the details,
    // not as in the offers.
    for (const auto& item : items.GetBlackMarketItems())
        offers.push_back(fmt::format("{} {} {} {} {}", item->Id, item->GoldCost,
                                     item->blackMarketPreviousGoldCost,
                                     item->blackMarketIsExclussive, item->Amount));
    EXPECT_EQ(offers, (std::vector<std::string>{"3 90 120 false 0", "4 70 80 false 0"}));
    // Dropping the store prices leaves nothing to compare with, which is what makes an offer
    // exclusive.
    items.StoreItems(nullptr);
    const auto exclusive = items.GetBlackMarketItem("3");
    ASSERT_NE(exclusive, nullptr);
    EXPECT_TRUE(exclusive->blackMarketIsExclussive);
    EXPECT_EQ(exclusive->ItemKind, ItemKind::StoreItem);
    EXPECT_EQ(items.GetBlackMarketItem("5"), nullptr);  // not offered
    // Each call builds a new item. The first one is still held here, so its address cannot be
    // reused by the second.
    EXPECT_NE(items.GetBlackMarketItem("3"), exclusive);
}

// RefreshOwnedItem sets the count rather than adding to it, and 0 or less erases the key, so
// PlayerItems loses the entry instead of keeping a zero. SubtractOwnedItem takes one away under
// the same rule.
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
    // Taking from an id that is not owned must not create an entry of -1.
    items.SubtractOwnedItem("8");
    EXPECT_TRUE(items.PlayerItems.Empty());
}

// The loader takes no handler: it fills the Items of the Game singleton. A fresh handler goes in
// first, so the prices seen here can come only from this configuration, and another at the end, so
// later tests do not inherit them.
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
    // GetItem needs the details table, so a result here shows that the empty configuration did not
    // wipe it.
    EXPECT_NE(game.Items->GetItem("1"), nullptr);
    game.Items = std::make_shared<ItemsHandler>();
}

}  // namespace
}  // namespace zolt

namespace zolt {
namespace {

// The type is compared exactly, so id 4 with "Beginner" is not a beginner teleport. Ids 2 and 5
// both qualify, and owning either is enough.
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
    // Removal drops the whole entry, not one unit: three of id 2 go at once, and so do two billion
    // of id 5. An entry of 0 does not make a teleport available, and the removal leaves it in
    // place.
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
    // Id 2 is a beginner teleport in the details above, but this handler has none loaded, so it
    // cannot tell and keeps the entry.
    bare.PlayerItems = test::ParseJson(R"({"2": 1})");
    EXPECT_FALSE(bare.AreBeginnerTeleportsAvailable());
    bare.RemoveBeginnerTeleports();
    EXPECT_EQ(bare.PlayerItems.Write(), R"({"2":1})");
}

}  // namespace
}  // namespace zolt

namespace zolt::test {
namespace {

using Category = ItemsHandler::ItemCategory;

// A catalogue of every list's cases: owned, sold, both, neither, count 0, packs, march speed-ups.
class ItemListsTest : public ModelTest {
protected:
    // Some records are there to be refused: 12 differs from lordXp in case, 13 has no category,
    // and 99 is owned without any details. Ids 10 and 30 are owned 0 times, which the lists treat
    // differently from having no entry in PlayerItems.
    ItemListsTest() {
        items.ItemDetails(SharedJson(R"({
            "1": {"category": "teleport", "type": "advanced"},
            "2": {"category": "teleport", "type": "random"},
            "3": {"category": "teleport", "type": "beginner"},
            "10": {"category": "lordXp", "amount": 100},
            "11": {"category": "lordXp", "amount": 1000},
            "12": {"category": "LordXp", "amount": 5},
            "13": {"amount": 5},
            "20": {"category": "bookOfWarPack", "amount": 5},
            "21": {"category": "bookOfWar", "amount": 1},
            "30": {"category": "speedUp", "type": "research", "seconds": 60},
            "31": {"category": "speedUp", "seconds": 60},
            "32": {"category": "marchSpeedUp", "multiplier": 0.5},
            "40": {"category": "resources", "resourceType": 1, "quantity": 10},
            "41": {"category": "resources", "resourceType": 4, "quantity": 10},
            "42": {"category": "resources", "resourceType": 5, "quantity": 10},
            "43": {"category": "resources", "resourceType": 2, "quantity": 10},
            "44": {"category": "resources", "resourceType": 3, "quantity": 10},
            "50": {"category": "troopLoadBooster", "seconds": 60},
            "51": {"category": "marchSpeedBooster", "seconds": 60},
            "52": {"category": "peaceShield", "seconds": 60},
            "60": {"category": "marchRecall"},
            "61": {"category": "refreshMissions", "type": "daily"},
            "62": {"category": "refreshMissions", "type": "vip"}})"));
        items.StoreItems(SharedJson(R"({"1": 300, "2": 100, "10": 50, "11": "80", "12": 1,
            "13": 1, "20": 250, "21": 70, "30": 5, "31": 6, "32": 7, "60": 90, "61": 10,
            "62": 11, "43": 1})"));
        // Ids 21 and 60 have a price in both stores, so a list reading the wrong table would show
        // 400 for 70 or 900 for 90.
        items.AllianceStoreItems(SharedJson(R"({"21": 400, "60": 900})"));
        items.PlayerItems = ParseJson(R"({"3": 1, "2": 1, "10": 0, "11": 4, "12": 2, "20": 3,
            "21": 2, "30": 0, "31": 2, "32": 1, "40": 1, "41": 1, "42": 1, "43": 1, "44": 1,
            "50": 1, "51": 1, "61": 1, "99": 7})");
    }
    // The map is static and would carry its boosts into the tests that follow.
    ~ItemListsTest() override { ItemsHandler::BoostsInActiveStorePacks.clear(); }

    // "id:kind:amount:cost" per item.
    static std::vector<std::string> Rows(const ItemsHandler::ItemList& list) {
        std::vector<std::string> rows;
        for (const auto& item : list)
            rows.push_back(fmt::format("{}:{}:{}:{}", item->Id, static_cast<int>(item->ItemKind),
                                       item->Amount, item->GoldCost));
        return rows;
    }
    using Rows_ = std::vector<std::string>;

    ItemsHandler items;
};

// MyItem 1, StoreItem 2, PromoPackItem 3.
TEST_F(ItemListsTest, EachListTakesItsIdsCategoryAndFields) {
    // Id 52 is neither owned nor sold, so only the pack can bring it in, as kind 3. Id 51 is owned
    // as well, and owning it wins: its row has kind 1.
    ItemsHandler::BoostsInActiveStorePacks["52"] = "peaceShield";
    ItemsHandler::BoostsInActiveStorePacks["51"] = "marchSpeedBooster";
    struct Case {
        std::string name;
        std::function<ItemsHandler::ItemList(const ItemsHandler&)> list;
        Rows_ rows;
    };
    // In the merged list owned goes before sold: item 2 has kind 1 and still carries its store
    // price 100, while item 1 has kind 2 and count 0. Item 20 is sold but owned as a pack, so it
    // drops out there, though the plain store list shows it. Item 10, owned 0 times, stays in the
    // owned list by name and leaves the one by category. Research speed-ups come out empty because
    // the one such item, 30, is owned 0 times; item 31 names no type and serves any timer.
    const Case cases[] = {
        {"store by category",
         [](auto& i) { return i.GetStoreItems(Category::Special); },
         {"1:2:0:300", "2:2:1:100", "10:2:0:50", "11:2:4:80", "20:2:3:250", "21:2:2:70",
          "61:2:1:10", "62:2:0:11"}},
        // By name, ignoring case: the record "LordXp" is taken, but no kind is built from it.
        {"store by name",
         [](auto& i) { return i.GetStoreItems("LORDXP"); },
         {"10:2:0:50", "11:2:4:80"}},
        {"store by a name no record has", [](auto& i) { return i.GetStoreItems(""); }, {}},
        // Counts above 0 only; no book-of-war packs; an owned id the catalogue lacks is left out.
        {"owned by category",
         [](auto& i) { return i.GetMyItems(Category::Special); },
         {"2:1:1:0", "3:1:1:0", "11:1:4:0", "21:1:2:0", "50:1:1:0", "61:1:1:0"}},
        {"owned by name", [](auto& i) { return i.GetMyItems("lordxp"); }, {"10:1:0:0", "11:1:4:0"}},
        {"owned packs by name", [](auto& i) { return i.GetMyItems("bookOfWarPack"); }, {}},
        // Each id once; an owned count of 0 drops the id though the store sells it.
        {"owned and store by category",
         [](auto& i) { return i.GetMyAndStoreItems(Category::Special); },
         {"1:2:0:300", "2:1:1:100", "3:1:1:0", "11:1:4:80", "21:1:2:70", "50:1:1:0", "61:1:1:10",
          "62:2:0:11"}},
        // March speed-ups are left out by category.
        {"speed-ups by category",
         [](auto& i) { return i.GetMyAndStoreItems(Category::Speedup); },
         {"31:1:2:6"}},
        // By name, an id only an active pack offers is a promotional item.
        {"boosts by name",
         [](auto& i) { return i.GetMyAndStoreItems("peaceShield"); },
         {"52:3:0:0"}},
        {"owned boost by name",
         [](auto& i) { return i.GetMyAndStoreItems("marchSpeedBooster"); },
         {"51:1:1:0"}},
        {"research speed-ups",
         [](auto& i) { return i.GetMyAndStoreItemsSpeedUp(SpeedUpItemType::Research); },
         {}},
        {"speed-ups for any timer",
         [](auto& i) { return i.GetMyAndStoreItemsSpeedUp(SpeedUpItemType::Normal); },
         {"31:1:2:6"}},
        {"march speed-ups",
         [](auto& i) { return i.GetMyAndStoreItemsMarchSpeedUp(); },
         {"32:1:1:7"}},
        {"alliance store",
         [](auto& i) { return i.GetAllianceStoreItems(); },
         {"21:0:0:400", "60:0:0:900"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rows(c.list(items)), c.rows);
    }
    // Before the configuration every list is empty.
    EXPECT_TRUE(ItemsHandler().GetMyAndStoreItems(Category::Special).empty());
}

TEST_F(ItemListsTest, ResourceItemsSortFoodIronSilverStoneWood) {
    // Sorted here by OrderIndex, because that field is what is under test. The expected ids stand
    // for resource types 4, 3, 5, 1 and 2, in that order.
    auto resources = items.GetMyItems(Category::Resource);
    std::stable_sort(resources.begin(), resources.end(),
                     [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
    std::vector<std::string> ids;
    for (const auto& item : resources) ids.push_back(item->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"41", "44", "42", "40", "43"}));
}

TEST_F(ItemListsTest, TheFirstItemOfOneKind) {
    // The owned beginner teleport comes first whatever the catalogue order; a random one never.
    ASSERT_NE(items.GetTeleportItem(), nullptr);
    // Item 1 comes before 3 in the details and is sold, but it is not owned yet, so the owned
    // beginner teleport is the one found.
    EXPECT_EQ(items.GetTeleportItem()->Id, "3");
    EXPECT_EQ(items.GetTeleportItem()->ItemKind, ItemKind::MyItem);
    items.RefreshOwnedItem("3", 0);
    // With id 3 gone the player still owns a random teleport, id 2, and gets null rather than
    // that.
    EXPECT_EQ(items.GetTeleportItem(), nullptr);
    items.RefreshOwnedItem("1", 2);
    ASSERT_NE(items.GetTeleportItem(), nullptr);
    EXPECT_EQ(items.GetTeleportItem()->Id, "1");
    // The definition describes the advanced teleport as the store sells it: kind and price are the
    // store's even though two are owned by now.
    const auto advanced = items.GetTeleportItemDefinition();
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->Id, "1");
    EXPECT_EQ(advanced->GoldCost, 300);
    EXPECT_EQ(advanced->ItemKind, ItemKind::StoreItem);

    // The plain getter looks at owned items and the Store one at items for sale: march recall, id
    // 60, is sold but not owned. Its price is the normal store's 90, not the alliance's 900.
    EXPECT_EQ(items.GetMarchRecallItem(), nullptr);
    ASSERT_NE(items.GetMarchRecallStoreItem(), nullptr);
    EXPECT_EQ(items.GetMarchRecallStoreItem()->GoldCost, 90);
    EXPECT_EQ(items.GetRefreshQuestsItem(RefreshQuestsType::Daily)->Id, "61");
    EXPECT_EQ(items.GetRefreshQuestsItem(RefreshQuestsType::Vip), nullptr);
    EXPECT_EQ(items.GetRefreshQuestsStoreItem(RefreshQuestsType::Vip)->Id, "62");
    // The details hold no record for a name change or a hero skill reset, so both lookups find
    // nothing.
    EXPECT_EQ(items.GetChangeNameStoreItem(), nullptr);
    EXPECT_EQ(items.GetResetHeroSkillsItem(), nullptr);

    // The march speed boost is looked for among the War items, the load boost among the Special
    // ones; the shield is neither's.
    EXPECT_TRUE(items.HasTemporaryBooster("marchSpeedBooster"));
    EXPECT_TRUE(items.HasTemporaryBooster("troopLoadBooster"));
    // Owning the shield makes no difference, because its category is in neither of the two lists
    // searched.
    items.RefreshOwnedItem("52", 1);
    EXPECT_FALSE(items.HasTemporaryBooster("peaceShield"));
    EXPECT_FALSE(items.HasTemporaryBooster("troopHealthBooster"));
}

// The catalogue's rules, one case each.
TEST(ItemsCatalogueRulesTest, OneCasePerRule) {
    struct Case {
        std::string rule;
        // A failed ASSERT returns just from the lambda it stands in, so the remaining rules are
        // still checked.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"categories are compared exactly",
         [] {
             EXPECT_NE(ItemsHandler::GetInitItem(ParseJson(R"({"category": "antiscoutBooster"})")),
                       nullptr);
             EXPECT_EQ(ItemsHandler::GetInitItem(ParseJson(R"({"category": "antiScoutBooster"})")),
                       nullptr);
             // The lookups by name ignore case, the factory does not.
             ItemsHandler items;
             items.ItemDetails(SharedJson(R"({"1": {"category": "antiScoutBooster"},
                                              "2": {"category": "antiscoutBooster"}})"));
             items.PlayerItems = ParseJson(R"({"1": 1, "2": 1})");
             // Both records match once case is ignored, but the factory cannot build id 1, which
             // leaves id 2.
             ASSERT_EQ(items.GetMyItems("ANTISCOUTBOOSTER").size(), 1u);
             EXPECT_EQ(items.GetMyItems("ANTISCOUTBOOSTER")[0]->Id, "2");
         }},
        {"march speed-up multipliers 0.5 and 0.29",
         [] {
             // The product with 100 is cut, not rounded. In double precision 0.29 x 100 is
             // 28.999999999999996 and gives 28, while 0.7 x 100 comes out as exactly 70. Rounding
             // would turn the 28 into 29.
             for (const auto& [multiplier, quantity] :
                  {std::pair{"0.5", 50u}, std::pair{"0.29", 28u}, std::pair{"0.7", 70u}}) {
                 const auto item = ItemsHandler::GetInitItem(ParseJson(fmt::format(
                     R"({{"category": "marchSpeedUp", "multiplier": {}}})", multiplier)));
                 EXPECT_EQ(item->Quantity, quantity) << multiplier;
             }
         }},
        {"an owned count of 0",
         [] {
             ItemsHandler items;
             items.ItemDetails(SharedJson(R"({"7": {"category": "lordXp"}})"));
             items.StoreItems(SharedJson(R"({"7": 50})"));
             items.PlayerItems = ParseJson(R"({"7": 0})");
             // The list by category wants a count above 0, while the list by name keeps an entry
             // of 0. The merged lists drop the item both ways, even though the store sells it for
             // 50.
             EXPECT_TRUE(items.GetMyItems(Category::Special).empty());
             ASSERT_EQ(items.GetMyItems("lordXp").size(), 1u);
             EXPECT_EQ(items.GetMyItems("lordXp")[0]->Amount, 0);
             EXPECT_TRUE(items.GetMyAndStoreItems(Category::Special).empty());
             EXPECT_TRUE(items.GetMyAndStoreItems("lordXp").empty());
         }},
        {"black-market prices 120 and 90",
         [] {
             ItemsHandler items;
             items.ItemDetails(SharedJson(R"({"7": {"category": "lordXp"},
                                              "8": {"category": "lordXp"}})"));
             // Id 8 gets no store price, which makes its offer exclusive with a previous cost of
             // 0; id 7 keeps 120 beside the 90 asked.
             items.StoreItems(SharedJson(R"({"7": 120})"));
             items.PlayerBlackMarketItems(SharedJson(R"({"7": 90, "8": 40})"));
             const auto offers = items.GetBlackMarketItems();
             ASSERT_EQ(offers.size(), 2u);
             EXPECT_FALSE(offers[0]->blackMarketIsExclussive);
             EXPECT_EQ(offers[0]->GoldCost, 90);
             EXPECT_EQ(offers[0]->blackMarketPreviousGoldCost, 120);
             EXPECT_TRUE(offers[1]->blackMarketIsExclussive);
             EXPECT_EQ(offers[1]->blackMarketPreviousGoldCost, 0);
         }},
        {"25,000 for 250 gold",
         [] {
             ItemsHandler items;
             items.ItemDetails(SharedJson(R"({
                 "1": {"category": "resources", "resourceType": 4, "quantity": 1000},
                 "2": {"category": "resources", "resourceType": 4, "quantity": 10000},
                 "3": {"category": "resources", "resourceType": 2, "quantity": 99999},
                 "4": {"category": "lordXp", "amount": 7},
                 "5": {"category": "resources", "resourceType": 4, "quantity": 5}})"));
             // Items 1 and 2 both come to 100 per gold, so 250 gold buys 25,000 from either. Item
             // 3 would give far more but is another resource type, and item 5 has a negative price
             // and must not count.
             items.StoreItems(SharedJson(R"({"1": 10, "2": 100, "3": 1, "4": 2, "5": -1})"));
             EXPECT_EQ(items.GetResourceItemsForGold(4, 250), 25000);
             // Nine gold is below the lowest usable price, 10, and no part of an item is sold.
             EXPECT_EQ(items.GetResourceItemsForGold(4, 9), 0);
             // The name is matched without regard to case. Five gold buys two items at 2 each, so
             // 2 x 7 = 14, and the last gold is left over.
             EXPECT_EQ(items.GetResourceItemsForGold("LORDXP", 5), 14);
         }},
        {"the gold total saturates",
         [] {
             ItemsHandler items;
             std::string details = "{", prices = "{";
             // Four equal items at 1 gold each, with the largest uint32 as quantity. The comma
             // goes before each entry but the first, since JSON allows none at the end.
             for (int id = 1; id <= 4; ++id) {
                 details += fmt::format(
                     R"({}"{}": {{"category": "resources", "resourceType": 1,
                                  "quantity": 4294967295}})",
                     id > 1 ? "," : "", id);
                 prices += fmt::format(R"({}"{}": 1)", id > 1 ? "," : "", id);
             }
             items.ItemDetails(SharedJson(details + "}"));
             items.StoreItems(SharedJson(prices + "}"));
             // Every unit of gold buys 2^32 - 1 of the first item: beyond 2^63 in all.
             EXPECT_EQ(items.GetResourceItemsForGold(1, 4294967295u),
                       std::numeric_limits<std::int64_t>::max());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        c.check();
    }
}

}  // namespace
}  // namespace zolt::test
