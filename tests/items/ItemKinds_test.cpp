// The 23 item kinds as the factory builds them from their records: the fields each kind reads,
// its list category, sort key and quantity, whether several units may be used at once, and a
// chest's contents (including a chest that names itself).
#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "items/Item.h"
#include "items/ItemBookOfWar.h"
#include "items/ItemBookOfWarPack.h"
#include "items/ItemBookmark.h"
#include "items/ItemBoost.h"
#include "items/ItemChangeName.h"
#include "items/ItemChangePlayerSide.h"
#include "items/ItemEquipHeroPreset.h"
#include "items/ItemGold.h"
#include "items/ItemGoldenScroll.h"
#include "items/ItemLordXp.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemMarchSpeedUp.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemResetHeroPreset.h"
#include "items/ItemResetHeroSkills.h"
#include "items/ItemResetMarchPreset.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemStamina.h"
#include "items/ItemTeleport.h"
#include "items/ItemUpgradeScroll.h"
#include "items/ItemVipItem.h"
#include "items/ItemsHandler.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace zolt::test {
namespace {

using Category = ItemsHandler::ItemCategory;

// Gives the kind's own fields to the checks below. A wrong kind throws, which fails the test with
// an exception instead of reading through a null pointer. The reference lives only as long as the
// item it was taken from.
template <typename Kind>
const Kind& As(const std::shared_ptr<Item>& item) {
    const auto* kind = dynamic_cast<const Kind*>(item.get());
    if (!kind) throw std::bad_cast();
    return *kind;
}

TEST(ItemKindsTest, EachCategoryBuildsItsKindWithItsFields) {
    // One row of the table: a record and what the factory must make of it. The last member checks
    // the fields that only this kind has, so the common checks can stay in one loop.
    struct Case {
        std::string record;
        // A reference is enough, because the object typeid refers to lives until the program ends;
        // type_info cannot be copied.
        const std::type_info& kind;
        Category category;
        std::int32_t order;
        std::uint32_t quantity;
        bool multiple;
        std::function<void(const std::shared_ptr<Item>&)> fields;
    };
    // For kinds whose common values say all there is to check. The loop can then call the function
    // without testing for an empty one.
    const auto none = [](const std::shared_ptr<Item>&) {};
    // The sort key may depend on the type within a kind: a normal speed-up has 70 and a research
    // one 72, a peace shield 181 and a troop attack booster 182. Quantity comes from the field
    // that fits the kind. A march multiplier of 0.7 becomes 70, and -2 becomes 0, as the value is
    // unsigned. Points ignore the seconds in their record and time ignores the amount. Without its
    // field a VIP, experience or boost item counts 1, but stamina counts 0.
    const Case cases[] = {
        {R"({"category": "teleport", "type": "random"})", typeid(ItemTeleport), Category::Special,
         0, 1, false,
         [](auto& i) {
             // The lower-case word is the one that matches; the next record writes its type with a
             // capital and ends as None.
             EXPECT_EQ(As<ItemTeleport>(i).TeleportType(), ItemTeleport::Type::Random);
         }},
        {R"({"category": "teleport", "type": "Advanced"})", typeid(ItemTeleport), Category::Special,
         0, 1, false,
         [](auto& i) { EXPECT_EQ(As<ItemTeleport>(i).TeleportType(), ItemTeleport::Type::None); }},
        {R"({"category": "gold", "amount": 1500})", typeid(ItemGold), Category::Resource, 0, 1500,
         true, none},
        {R"({"category": "resetHeroSkills"})", typeid(ItemResetHeroSkills), Category::Special, 10,
         1, false, none},
        {R"({"category": "equipHeroPreset"})", typeid(ItemEquipHeroPreset), Category::Special, 15,
         1, false, none},
        {R"({"category": "resetMarchPreset"})", typeid(ItemResetMarchPreset), Category::Special, 16,
         1, false, none},
        {R"({"category": "resetHeroPreset"})", typeid(ItemResetHeroPreset), Category::Special, 17,
         1, false, none},
        {R"({"category": "bookmarkSlots", "amount": 5})", typeid(ItemBookmark), Category::Special,
         20, 5, false, none},
        {R"({"category": "bookOfWar", "amount": 2})", typeid(ItemBookOfWar), Category::Special, 25,
         2, true, none},
        {R"({"category": "bookOfWarPack", "amount": 5})", typeid(ItemBookOfWarPack),
         Category::Special, 30, 5, true, none},
        {R"({"category": "heroStamina"})", typeid(ItemStamina), Category::Special, 35, 0, true,
         [](auto& i) { EXPECT_EQ(As<ItemStamina>(i).ItemName(), "heroStamina"); }},
        {R"({"category": "changeName"})", typeid(ItemChangeName), Category::Special, 36, 1, false,
         none},
        {R"({"category": "goldenScroll", "amount": 1})", typeid(ItemGoldenScroll),
         Category::Special, 40, 1, true, none},
        {R"({"category": "upgradeScroll", "amount": 3})", typeid(ItemUpgradeScroll),
         Category::Special, 50, 3, true, none},
        {R"({"category": "suppliesChest", "type": "suppliesChestLarge", "amount": 2})",
         typeid(ItemResourcePack), Category::Tresure, 65, 0, true,
         [](auto& i) {
             const auto& chest = As<ItemResourcePack>(i);
             // The kind of chest is found from a word inside the type, so the size at its end does
             // not matter here.
             EXPECT_EQ(chest.ChestType(), ItemResourcePack::Type::HeroSupplies);
             // The amount of the record goes into this count, while the chest's Quantity stays 0
             // and the count for equipment is not touched.
             EXPECT_EQ(chest.heroSuppliesAmmount, 2);
             EXPECT_EQ(chest.heroItemsAmmount, 0);
             EXPECT_EQ(chest.chestType, "suppliesChestLarge");
         }},
        {R"({"category": "resources", "resourceType": 3, "quantity": 50000})", typeid(ItemResource),
         Category::Resource, 62, 50000, true,
         [](auto& i) { EXPECT_EQ(As<ItemResource>(i).Type, 3); }},
        {R"({"category": "speedUp", "type": "research", "seconds": 600})", typeid(ItemSpeedUp),
         Category::Speedup, 72, 600, false,
         [](auto& i) { EXPECT_EQ(As<ItemSpeedUp>(i).SpeedUpType, ItemSpeedUp::Type::Research); }},
        {R"({"category": "speedUp", "seconds": 60})", typeid(ItemSpeedUp), Category::Speedup, 70,
         60, false,
         [](auto& i) { EXPECT_EQ(As<ItemSpeedUp>(i).SpeedUpType, ItemSpeedUp::Type::Normal); }},
        {R"({"category": "marchSpeedUp", "multiplier": 0.7})", typeid(ItemMarchSpeedUp),
         Category::Speedup, 80, 70, false, none},
        {R"({"category": "marchSpeedUp", "multiplier": -2})", typeid(ItemMarchSpeedUp),
         Category::Speedup, 80, 0, false, none},
        {R"({"category": "marchRecall"})", typeid(ItemMarchRecall), Category::War, 90, 1, true,
         none},
        {R"({"category": "equipmentChest", "type": "equipmentChestSmall", "amount": 3})",
         typeid(ItemResourcePack), Category::Tresure, 119, 0, true,
         [](auto& i) {
             EXPECT_EQ(As<ItemResourcePack>(i).ChestType(), ItemResourcePack::Type::HeroEquipment);
             // The counterpart of the supplies chest: the same record field, but stored in the
             // count for hero items.
             EXPECT_EQ(As<ItemResourcePack>(i).heroItemsAmmount, 3);
         }},
        // Both words: an equipment chest, the test that comes first.
        {R"({"category": "chest", "type": "equipment-supplies"})", typeid(ItemResourcePack),
         Category::Tresure, 129, 0, true,
         [](auto& i) {
             EXPECT_EQ(As<ItemResourcePack>(i).ChestType(), ItemResourcePack::Type::HeroEquipment);
         }},
        {R"({"category": "chest", "type": "holidayPack"})", typeid(ItemResourcePack),
         Category::Tresure, 121, 0, true,
         [](auto& i) {
             EXPECT_EQ(As<ItemResourcePack>(i).ChestType(), ItemResourcePack::Type::HolidayChest);
         }},
        {R"({"category": "vipPoints", "amount": 500, "seconds": 9})", typeid(ItemVipItem),
         Category::Special, 130, 500, true,
         [](auto& i) { EXPECT_EQ(As<ItemVipItem>(i).ItemName(), "vipPoints"); }},
        {R"({"category": "vipTime", "amount": 500, "seconds": 3600})", typeid(ItemVipItem),
         Category::Special, 140, 3600, true,
         [](auto& i) { EXPECT_FALSE(As<ItemVipItem>(i).IsPoints()); }},
        {R"({"category": "vipTime"})", typeid(ItemVipItem), Category::Special, 140, 1, true, none},
        {R"({"category": "lordXp"})", typeid(ItemLordXp), Category::Special, 150, 1, true,
         [](auto& i) { EXPECT_EQ(As<ItemLordXp>(i).ItemName(), "lordXp"); }},
        {R"({"category": "refreshMissions", "type": "vip", "amount": 2})",
         typeid(ItemRefreshQuests), Category::Special, 160, 2, true,
         [](auto& i) {
             EXPECT_EQ(As<ItemRefreshQuests>(i).QuestType(), ItemRefreshQuests::Type::Vip);
             // The starting action is to inform. A list that wants to use the item has to set
             // ActionType before it fills its row.
             EXPECT_EQ(As<ItemRefreshQuests>(i).ActionType, ItemRefreshQuests::ActionButton::Info);
         }},
        {R"({"category": "changeSide"})", typeid(ItemChangePlayerSide), Category::Special, 170, 1,
         false, none},
        {R"({"category": "troopAttackBooster", "seconds": 7200, "bonusValue": 20})",
         typeid(ItemBoost), Category::War, 182, 7200, false,
         [](auto& i) {
             const auto& boost = As<ItemBoost>(i);
             EXPECT_EQ(boost.BoostName, "troopAttackBooster");
             EXPECT_EQ(boost.BonusValue, 20u);
             // Both questions are asked of the same boost, to show that a boost answers yes only
             // to its own name.
             EXPECT_TRUE(boost.IsTroopAttackBooster());
             EXPECT_FALSE(boost.IsPeaceShield());
         }},
        {R"({"category": "peaceShield"})", typeid(ItemBoost), Category::War, 181, 1, false,
         [](auto& i) { EXPECT_TRUE(As<ItemBoost>(i).IsPeaceShield()); }},
        {R"({"category": "lordXpBooster", "seconds": 60})", typeid(ItemBoost), Category::Special,
         191, 60, false, none},
    };
    for (const Case& c : cases) {
        // Names the record in each failure, since one test runs through the whole table.
        SCOPED_TRACE(c.record);
        const auto item = ItemsHandler::GetInitItem(ParseJson(c.record));
        // The item is dereferenced right below, so a record the factory does not know must end the
        // test here.
        ASSERT_NE(item, nullptr);
        // typeid gives the real kind only for an expression of a polymorphic class, not for the
        // pointer. The named reference also keeps a function call out of typeid, which some
        // compilers warn about.
        const Item& built = *item;
        // Compares the exact class, where a dynamic_cast would also accept one derived from it.
        // The two sides are compared inside EXPECT_TRUE and the name is added by hand, because
        // type_info has no printable form of its own.
        EXPECT_TRUE(typeid(built) == c.kind) << typeid(built).name();
        EXPECT_EQ(item->ItemCategory, c.category);
        EXPECT_EQ(item->OrderIndex, c.order);
        EXPECT_EQ(item->Quantity, c.quantity);
        EXPECT_EQ(item->CanUseMultiple(), c.multiple);
        // This test is a plain TEST without the UI fixture, and each kind answers with the
        // placeholder. The row tests, which use that fixture, are the place to check real titles.
        EXPECT_EQ(item->GetTitle(), "not SET");
        // Runs last. If the kind was wrong, the failure above is already recorded when As throws.
        c.fields(item);
    }
}

class ChestContentsTest : public ModelTest {
protected:
    // A fresh handler for each test, so the catalogue and the owned items set below are the only
    // ones it knows.
    ItemsHandler items;
};

TEST_F(ChestContentsTest, AChestListsTheCatalogueItemsItNamesWithTheirCountsInside) {
    // The catalogue must be loaded before a chest is asked for, because its entries are looked up
    // by id. In chest 10 the first two entries are good: ids and counts are accepted as text or as
    // numbers, so id 1 with "2" gives two of item 1. Of the rest, 9 is not listed, 3 has an
    // unknown category, one entry has no count, one has no id, and the last three are not objects.
    // Chest 11 has an object where the list belongs, and chest 12 names itself.
    items.ItemDetails(SharedJson(R"({
        "1": {"category": "resources", "resourceType": 4, "quantity": 1000},
        "2": {"category": "speedUp", "seconds": 60},
        "3": {"category": "unknown"},
        "10": {"category": "chest", "type": "resourcesPack2", "gameItems": [
            {"id": "2", "amount": 3}, {"id": 1, "amount": "2"}, {"id": "9", "amount": 1},
            {"id": "3", "amount": 1}, {"id": "1"}, {"amount": 4}, 7, [1], null]},
        "11": {"category": "chest", "type": "speedUpPack1", "gameItems": {"id": "1"}},
        "12": {"category": "chest", "gameItems": [{"id": "12", "amount": 1},
                                                   {"id": "10", "amount": 2}]}})"));
    // 40 of item 1 are owned while the chest holds 2, so a mix-up of the two counts would show in
    // the result.
    items.PlayerItems = ParseJson(R"({"1": 40})");
    // The cast gives null both for a missing item and for one of another kind, so the single check
    // below covers the two.
    const auto chest = std::dynamic_pointer_cast<ItemResourcePack>(items.GetItem("10"));
    ASSERT_NE(chest, nullptr);
    std::vector<std::string> contents;
    // Id and count are written together and compared in sequence. Item 2 comes before item 1,
    // which shows that the order of the record is kept and not the order of the ids.
    for (const auto& item : chest->Items())
        contents.push_back(fmt::format("{}x{}", item->Id, item->Amount));
    // Missing from the catalogue, unknown to the factory, without a count, not an object: left
    // out. The count is the one inside the chest, not the owned one.
    EXPECT_EQ(contents, (std::vector<std::string>{"2x3", "1x2"}));
    // The type is still read as usual, although most entries of the chest were dropped.
    EXPECT_EQ(chest->ChestType(), ItemResourcePack::Type::ResourcesPack2);
    EXPECT_EQ(chest->Quantity, 0u);

    const auto notAnArray = std::dynamic_pointer_cast<ItemResourcePack>(items.GetItem("11"));
    ASSERT_NE(notAnArray, nullptr);
    // A gameItems value that is not an array leaves a usable chest with no contents; it does not
    // make the lookup fail.
    EXPECT_TRUE(notAnArray->Items().empty());

    // A chest naming itself, and a chest inside it: each listed once, without contents of its
    // own, so nothing recurses.
    const auto loop = std::dynamic_pointer_cast<ItemResourcePack>(items.GetItem("12"));
    ASSERT_NE(loop, nullptr);
    // Both entries must be there, the chest itself included. The check also guards the indexes
    // used at the end.
    ASSERT_EQ(loop->Items().size(), 2u);
    for (const auto& inner : loop->Items()) {
        const auto* nested = dynamic_cast<const ItemResourcePack*>(inner.get());
        ASSERT_NE(nested, nullptr);
        // Chest 10 lists two items when it is asked for directly, yet none as an entry of chest
        // 12. Contents are resolved one level deep, so code that needs an inner chest's contents
        // has to fetch that chest by its id.
        EXPECT_TRUE(nested->Items().empty());
    }
    EXPECT_EQ(loop->Items()[0]->Id, "12");
    // The count belongs to the entry in the outer chest: two of chest 10, whatever that chest
    // holds itself.
    EXPECT_EQ(loop->Items()[1]->Amount, 2);
}

}  // namespace
}  // namespace zolt::test
