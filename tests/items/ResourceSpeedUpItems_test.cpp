// Resource items, chests and packs, timer speed-ups and march speed-ups in their rows: the tiers
// by what one unit gives, the icons, the corner labels, the content sub-rows of a chest, which
// row offers a use, and what follows a use (a hero chest's pieces, a march speed-up leaving its
// window).
#include "core/support/PushFixture.h"
#include "data/ResourcesTypes.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "heroes/HeroHooks.h"
#include "items/ItemMarchSpeedUp.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemsHandler.h"
#include "items/support/ItemRow.h"
#include "session/Response.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using Tier = Item::ItemTier;

// Builds items directly from JSON records and checks the tier, icon and texts they report, or lets
// them fill a row and reads its widgets back. Make creates the item, the fixture supplies a row
// that a test may fill several times, and Shown reads a control's own active flag, taking a null
// control as hidden. What follows a use is tested by calling AfterUseItem with a reply made in the
// test, so no server takes part.
bool Shown(const engine::Component* control) {
    return control && control->gameObject().activeSelf();
}

// The cast gives null when the record yields another kind or no item at all, so a test can assert
// on the result. An amount of 0 stands for an item the player does not own.
template <typename Kind>
std::shared_ptr<Kind> Make(const std::string& record, int amount = 0) {
    auto item = std::dynamic_pointer_cast<Kind>(ItemsHandler::GetInitItem(ParseJson(record)));
    if (item) {
        // These three are set by hand, since the records passed in describe only the kind of item
        // and carry no id, owned count or price.
        item->Id = "900";
        item->Amount = amount;
        item->GoldCost = 100;
    }
    return item;
}

class ResourceSpeedUpItemsTest : public PushTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a freshly made row,
    // while fills within one test land on the same row.
    ResourceSpeedUpItemsTest() : row(MakeItemRow()) {}
    UIItem& row;
};

TEST_F(ResourceSpeedUpItemsTest, AResourceItemsTierAndTextsFollowWhatOneUnitGives) {
    // The values sit on both sides of the tier limits, which are not all inclusive the same way:
    // 50000 is still Normal and 50001 is Rare, but 500000 itself is already Epic, and 1500000
    // stays Epic until 1500001 turns Legendary.
    const std::pair<int, Tier> cases[] = {{50000, Tier::Normal},   {50001, Tier::Rare},
                                          {499999, Tier::Rare},    {500000, Tier::Epic},
                                          {1500000, Tier::Epic},   {1500001, Tier::Legendary}};
    for (const auto& [quantity, tier] : cases) {
        SCOPED_TRACE(quantity);
        // Doubled braces are fmt's escape for a literal brace; only the single pair takes the
        // quantity.
        const auto item = Make<ItemResource>(
            fmt::format(R"({{"category": "resources", "resourceType": 4, "quantity": {}}})", quantity));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemTier(), tier);
    }
    const auto food = Make<ItemResource>(R"({"category": "resources", "resourceType": 4, "quantity": 5000})");
    EXPECT_EQ(food->GetIconSpriteName(), "food_l");
    EXPECT_EQ(food->GetTitle(), Utils::FormatNumber(5000) + " " + ResourcesTypes::names()[4]);
    EXPECT_NE(food->GetDescription().find(Utils::FormatNumber(5000)), std::string::npos);
    // No such resource: no icon, an empty name.
    const auto odd = Make<ItemResource>(R"({"category": "resources", "resourceType": 9, "quantity": 7})");
    EXPECT_EQ(odd->GetIconSpriteName(), "");
    // The title is the number, a space and the resource's name, so with an empty name the space
    // stays at the end.
    EXPECT_EQ(odd->GetTitle(), "7 ");
}

TEST_F(ResourceSpeedUpItemsTest, SpeedUpsShowMinutesHoursOrDaysInTheCornerAndTheirTier) {
    struct Case {
        std::uint32_t seconds;
        std::string label;
        Tier tier;
        std::string icon;
    };
    // The label is a whole number with the fraction cut off, and its unit changes only past a
    // limit: 3600 seconds still reads 60 minutes, 5400 reads 1 hour, 86400 reads 24 hours and
    // 86401 reads 1 day. 700000 / 86400 is about 8.1, shown as 8. The tier moves earlier, on the
    // limit itself: 3600 is already Rare and 86400 already Epic.
    const Case cases[] = {
        {3599, "59", Tier::Normal, "speedup_l"},  {3600, "60", Tier::Rare, "speedup_s"},
        {5400, "1", Tier::Rare, "speedup_s"},     {86400, "24", Tier::Epic, "speedup_special"},
        {86401, "1", Tier::Epic, "speedup_special"}, {604801, "7", Tier::Legendary, "speedup_l"},
        {700000, "8", Tier::Legendary, "speedup_l"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const auto item =
            Make<ItemSpeedUp>(fmt::format(R"({{"category": "speedUp", "seconds": {}}})", c.seconds), 1);
        // The same row is filled on every pass, so each fill has to replace the label left by the
        // one before.
        item->SetItemForDisplay(row, true);
        EXPECT_EQ(row.specialLabel->text(), c.label);
        EXPECT_TRUE(Shown(row.specialLabel.get()));
        EXPECT_EQ(item->GetItemTier(), c.tier);
        EXPECT_EQ(item->GetIconSpriteName(), c.icon);
    }
    // A speed-up with a type takes its icon and title from that type; the length only appears in
    // front of the title.
    const auto research =
        Make<ItemSpeedUp>(R"({"category": "speedUp", "type": "research", "seconds": 300})");
    EXPECT_EQ(research->GetIconSpriteName(), "speedup_research");
    auto& localization = engine::LocalizationManager::Instance();
    EXPECT_EQ(research->GetTitle(), Utils::FormatTimeFriendly(300) + " " +
                                        localization.GetTranslation("ResearchSpeedUpTitle", false));
}

TEST_F(ResourceSpeedUpItemsTest, TheStoreRowsOfferAUseOnlyWhereTheKindAllowsIt) {
    // With none owned, a speed-up's store row both hides and disables the use button. Owning two
    // enables it again on the next fill.
    const auto speedUp = Make<ItemSpeedUp>(R"({"category": "speedUp", "seconds": 60})", 0);
    speedUp->SetItemForBuy(row);
    EXPECT_FALSE(Shown(row.useButton.get()));
    EXPECT_FALSE(row.useButton->isEnabled());
    speedUp->Amount = 2;
    speedUp->SetItemForBuy(row);
    EXPECT_TRUE(row.useButton->isEnabled());

    const auto resource =
        Make<ItemResource>(R"({"category": "resources", "resourceType": 1, "quantity": 1000})", 0);
    // A resource differs from a speed-up here: with none owned its use button stays visible and is
    // only disabled.
    resource->SetItemForBuy(row);
    EXPECT_TRUE(Shown(row.useButton.get()));
    EXPECT_FALSE(row.useButton->isEnabled());
    // Buying and using are one action in this mode, so the separate use button goes away.
    resource->SetItemForBuyAndUse(row);
    EXPECT_FALSE(Shown(row.useButton.get()));

    // A template whose purchase button is also its use button keeps it shown.
    UIItem& shared = MakeItemRow();
    // Both fields now point to one button. Hiding it as the use button would take away the
    // purchase button too, leaving nothing to click.
    shared.useButton = shared.purchaseButton;
    resource->SetItemForBuyAndUse(shared);
    EXPECT_TRUE(Shown(shared.purchaseButton.get()));
}

TEST_F(ResourceSpeedUpItemsTest, AMarchSpeedUpShowsItsPercentAndLeavesTheWindowAfterAUse) {
    const auto fast = Make<ItemMarchSpeedUp>(R"({"category": "marchSpeedUp", "multiplier": 0.7})");
    // The multiplier is turned into a whole percentage: 0.7 becomes 70.
    EXPECT_EQ(fast->Quantity, 70u);
    EXPECT_EQ(fast->GetIconSpriteName(), "march_boots_special");
    const auto odd = Make<ItemMarchSpeedUp>(R"({"category": "marchSpeedUp", "multiplier": 0.29})");
    // The percentage is cut, not rounded: in double arithmetic 0.29 * 100 comes out just below 29,
    // so 28 is kept. The corner label below shows the same 28.
    EXPECT_EQ(odd->Quantity, 28u);
    EXPECT_EQ(odd->GetIconSpriteName(), "march_boots");
    odd->SetItemForDisplay(row, true);
    EXPECT_EQ(row.specialLabel->text(), "28");
    EXPECT_EQ(row.iconBackground->spriteName(), "icon_background_orange");

    UIWindow::Show(UIHooks::Hub()->uiWindows->speedUpItems.get(), true);
    Step(2);
    // The window has to be the current one first, or the check after the use would pass without
    // anything having closed.
    ASSERT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->speedUpItems.get());
    // The reply is empty, so leaving the window must not depend on what the server sent.
    odd->AfterUseItem(*odd, 1, Response());
    Step(2);
    EXPECT_NE(UIWindow::current(), UIHooks::Hub()->uiWindows->speedUpItems.get());
}

TEST_F(ResourceSpeedUpItemsTest, ChestsByTypeAndHeroChestsBySize) {
    struct Case {
        std::string category, type;
        std::string icon;
        Tier tier;
    };
    // Icon and tier are chosen separately, so each is listed: suppliesChestHuge is Legendary yet
    // has the icon of the small equipment chest. A chest type that is not recognised falls back to
    // the resource pack icon and Normal. All three categories must produce an ItemResourcePack, or
    // the cast in Make returns null.
    const Case cases[] = {
        {"chest", "holidayPack", "resource_pack_special", Tier::Normal},
        {"chest", "easterChest", "chest_easter", Tier::Normal},
        {"chest", "resourcesPack2", "resource_pack_l", Tier::Rare},
        {"chest", "speedUpPack3", "speedup_l", Tier::Epic},
        {"chest", "somethingElse", "resource_pack_l", Tier::Normal},
        {"equipmentChest", "equipmentChestSmall", "equipmentChest1", Tier::Normal},
        {"equipmentChest", "equipmentChestMedium", "equipmentChest2", Tier::Rare},
        {"equipmentChest", "equipmentChestLarge", "equipmentChest3", Tier::Epic},
        {"equipmentChest", "equipmentChestConstruction", "item_construction_chest", Tier::Legendary},
        {"equipmentChest", "equipmentsuppliesChest", "equipmentChest3", Tier::Epic},
        {"suppliesChest", "suppliesChestMedium", "supplies_medium_chest", Tier::Rare},
        {"suppliesChest", "suppliesChestHuge", "equipmentChest1", Tier::Legendary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto chest = Make<ItemResourcePack>(fmt::format(
            R"({{"category": "{}", "type": "{}", "amount": 3}})", c.category, c.type));
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->GetIconSpriteName(), c.icon);
        EXPECT_EQ(chest->GetItemTier(), c.tier);
    }
    auto& localization = engine::LocalizationManager::Instance();
    const auto construction = Make<ItemResourcePack>(
        R"({"category": "equipmentChest", "type": "equipmentChestConstruction", "amount": 1})");
    // The construction chest has texts of its own, used exactly as translated, with no amount
    // filled in.
    EXPECT_EQ(construction->GetDescription(),
              localization.GetTranslation("equipmentChestConstructionDescription"));
    EXPECT_EQ(construction->GetTitle(),
              localization.GetTranslation("equipmentChestConstructionTitle"));
    const auto mixed = Make<ItemResourcePack>(
        R"({"category": "equipmentChest", "type": "equipmentsuppliesChest", "amount": 4})");
    // This type name mentions both equipment and supplies, and it has to be classed as hero
    // equipment. Its description is searched only for the amount, which leaves the wording free to
    // change.
    EXPECT_EQ(mixed->ChestType(), ItemResourcePack::Type::HeroEquipment);
    EXPECT_NE(mixed->GetDescription().find("4"), std::string::npos);
}

TEST_F(ResourceSpeedUpItemsTest, AResourcePackListsItsContentsBelowTheOwnedAndBuyRowsOnly) {
    // The chest is taken from a full catalogue rather than from Make, because its contents refer
    // to other items by id. Id 99 is deliberately not defined.
    Game::Instance().Items->ItemDetails(SharedJson(R"({
        "1": {"category": "resources", "resourceType": 4, "quantity": 1000},
        "2": {"category": "speedUp", "seconds": 60},
        "3": {"category": "resources", "resourceType": 1, "quantity": 500},
        "10": {"category": "chest", "type": "resourcesPack1", "gameItems": [
            {"id": "1", "amount": 3}, {"id": "99", "amount": 1}, {"id": "2", "amount": 5},
            {"id": "3", "amount": 2}]}})"));
    const auto chest = std::dynamic_pointer_cast<ItemResourcePack>(Game::Instance().Items->GetItem("10"));
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->Items().size(), 3u);  // the id the catalogue lacks is left out
    auto* widget = row.gameObject().GetComponent<engine::widgets::Widget>();
    const int initial = row.InitialHeight();
    // Each sub-row becomes one string of amount and icon, such as "3 food_l", so a single
    // comparison covers the number of sub-rows, their order and their content.
    const auto subRows = [this] {
        std::vector<std::string> shown;
        engine::GameObject& container = *row.extraItemsContainer;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            engine::GameObject* child = container.GetChild(i);
            shown.push_back(child->Find("Amount")->GetComponent<engine::widgets::Label>()->text() +
                            " " + child->Find("Icon")->GetComponent<engine::widgets::Sprite>()->spriteName());
        }
        return shown;
    };
    const std::vector<std::string> contents{"3 food_l", "5 speedup_l", "2 stone_l"};
    chest->SetItemForDisplay(row, true);
    // Each sub-row adds 55 and the block adds 30 once, so three of them make the row 3 * 55 + 30 =
    // 195 taller.
    EXPECT_EQ(widget->height(), initial + 3 * 55 + 30);
    EXPECT_EQ(subRows(), contents);
    chest->SetItemForBuy(row);  // filled again: the same three, not six
    EXPECT_EQ(subRows(), contents);
    // The height is worked out from the initial one, not from the current one; otherwise the
    // second fill would add another 195.
    EXPECT_EQ(widget->height(), initial + 3 * 55 + 30);

    // A new row is needed, since the first one already holds sub-rows and could not show that this
    // mode creates none.
    UIItem& buyAndUse = MakeItemRow();
    chest->SetItemForBuyAndUse(buyAndUse);
    EXPECT_EQ(buyAndUse.extraItemsContainer->childCount(), 0u);
    EXPECT_EQ(buyAndUse.gameObject().GetComponent<engine::widgets::Widget>()->height(),
              buyAndUse.InitialHeight());
}

TEST_F(ResourceSpeedUpItemsTest, AHeroChestHandsOnlyItsOwnArrayFromTheReplyToTheHero) {
    std::vector<std::string> received;
    // Each hook only records its name, so the list shows which hooks ran and how often.
    HeroHooks::ShowEquipmentItemsReceived = [&](const HeroHooks::EquipmentReceived&) {
        received.push_back("equipment");
    };
    HeroHooks::ShowSuppliesItemsReceived = [&](const HeroHooks::SuppliesReceived&) {
        received.push_back("supplies");
    };
    const auto equipment = Make<ItemResourcePack>(
        R"({"category": "equipmentChest", "type": "equipmentChestSmall", "amount": 1})");
    const auto supplies = Make<ItemResourcePack>(
        R"({"category": "suppliesChest", "type": "suppliesChestSmall", "amount": 1})");
    const auto resources = Make<ItemResourcePack>(R"({"category": "chest", "type": "resourcesPack1"})");
    // The message is inserted as raw JSON and not as a quoted string, so a case can also pass a
    // message that is not an object, such as [].
    const auto replyWith = [](std::string_view msg) {
        Response response;
        response.Set(ParseJson(fmt::format(R"({{"code": 200, "msg": {}}})", msg)));
        return response;
    };
    struct Case {
        std::shared_ptr<ItemResourcePack> chest;
        std::string msg;
        std::vector<std::string> received;
    };
    // Both arrays are present, so a chest that read the other kind's array, or both, would show up
    // in the list.
    const std::string both = R"({"chestEquipment": [{"id": 11, "amount": 1}], "supplies": [{"id": 1, "amount": 1}]})";
    // A resource chest reports nothing even when both arrays are there. The last three cases have
    // the wrong shape, an object or a number in place of the array and an array as the whole
    // message, and must be passed over without calling a hook.
    const Case cases[] = {
        {equipment, both, {"equipment"}},
        {supplies, both, {"supplies"}},
        {resources, both, {}},
        {equipment, R"({"chestEquipment": {"id": 11}})", {}},
        {supplies, R"({"supplies": 3})", {}},
        {equipment, "[]", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.msg);
        // The hooks append to one shared list, so it is emptied before each case.
        received.clear();
        c.chest->AfterUseItem(*c.chest, 1, replyWith(c.msg));
        EXPECT_EQ(received, c.received);
    }
    received.clear();
    equipment->AfterUseItem(*equipment, 1, Response());  // no reply message at all
    EXPECT_TRUE(received.empty());
    // The hooks hold a reference to the local list, so they are reset before it goes out of scope
    // and a later test cannot call into it.
    HeroHooks::Reset();
}

}  // namespace
}  // namespace zolt::test
