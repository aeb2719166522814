// The plain item kinds in their rows: the requirement items (bought into the inventory in every
// store list, an info row when owned), the book-of-war pack (bought and used, titled by its
// count), gold items (no purchase in the items window's store) and quest-refresh items (by the
// action their list asks for, one unit used or bought at a time).
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "items/Item.h"
#include "items/ItemRefreshQuests.h"
#include "items/ItemsHandler.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/support/ItemRow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

constexpr std::string_view kUseNotSent = "Request to city.cityHandler.useItem not sent";
constexpr std::string_view kBuyNotSent = "Request to city.storeItemsHandler.purchaseItem not sent";

bool Shown(const engine::Component* control) {
    return control && control->gameObject().activeSelf();
}

class ItemPlainKindsTest : public PushTest {
protected:
    ItemPlainKindsTest() : row(MakeItemRow()) {
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            dialogs.push_back(title + " / " + description);
        };
        Game::Instance().GoldAmount = 10000;
    }
    ~ItemPlainKindsTest() override { Game::Instance().GoldAmount = 0; }

    static std::shared_ptr<Item> Make(std::string_view record, int amount = 0, int cost = 0) {
        auto item = ItemsHandler::GetInitItem(ParseJson(record));
        item->Id = "900";
        item->Amount = amount;
        item->GoldCost = cost;
        return item;
    }
    UIBuyUseItemOverlay& Overlay() { return *UIHooks::Hub()->uiScripts->uiBuyUserItemOverlay; }
    void Settle() {
        for (int i = 0; i < 4; ++i) Step();
    }
    // The chooser's action button, once it is open.
    void Choose() {
        ASSERT_TRUE(Overlay().gameObject().activeSelf());
        Overlay().moreItemsSlider->getItemButton->Click();
        EXPECT_FALSE(Overlay().gameObject().activeSelf());
        Settle();
    }

    UIItem& row;
    std::vector<std::string> dialogs;
};

TEST_F(ItemPlainKindsTest, ABookOfWarPackIsTitledByItsCountAndBoughtAndUsedFromEveryStoreRow) {
    const auto pack = Make(R"({"category": "bookOfWarPack", "amount": 5})", 0, 300);
    EXPECT_EQ(pack->GetTitle(), Utils::FormatNumber(5) + " " + ScriptLocalization::BookOfWar());
    EXPECT_EQ(pack->GetIconSpriteName(), "war_scrolls");
    for (const bool buyRow : {false, true}) {
        SCOPED_TRACE(buyRow ? "buy row" : "buy-and-use row");
        row.purchaseButton->gameObject().SetActive(false);
        buyRow ? pack->SetItemForBuy(row) : pack->SetItemForBuyAndUse(row);
        EXPECT_TRUE(Shown(row.purchaseButton.get()));
        EXPECT_FALSE(Shown(row.useButton.get()));
        const std::size_t uses = log.Count(kUseNotSent);
        row.purchaseButton->Click();
        Choose();
        EXPECT_EQ(log.Count(kUseNotSent), uses + 1);
        EXPECT_EQ(log.Count(kBuyNotSent), 0u);
    }
}

TEST_F(ItemPlainKindsTest, RequirementItemsAreOnlyBoughtIntoTheInventoryAndOwnedOnesInform) {
    struct Case {
        std::string_view record;
        std::string icon, title, info;
    };
    const Case cases[] = {
        {R"({"category": "goldenScroll", "amount": 1})", "golden_scrolls",
         ScriptLocalization::GoldenScroll(), ScriptLocalization::GoldenScrollInformation()},
        {R"({"category": "bookOfWar", "amount": 1})", "war_scrolls",
         ScriptLocalization::BookOfWar(), ScriptLocalization::WarScrollsInformation()},
        {R"({"category": "upgradeScroll", "amount": 1})", "upgrade_scrolls",
         ScriptLocalization::UpgradeScroll(), ScriptLocalization::UpgradeScrollInformation()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const auto item = Make(c.record, 3, 200);
        EXPECT_EQ(item->GetIconSpriteName(), c.icon);
        EXPECT_EQ(item->GetTitle(), c.title);
        // Owned: no use button even when asked for; the info, once however often filled.
        item->SetItemForDisplay(row, true);
        item->SetItemForDisplay(row, true);
        EXPECT_FALSE(Shown(row.useButton.get()));
        ASSERT_TRUE(Shown(row.infoButton.get()));
        dialogs.clear();
        row.infoButton->Click();
        EXPECT_EQ(dialogs, (std::vector<std::string>{c.title + " / " + c.info}));
        // The items window's store and the other lists both buy into the inventory.
        for (const bool buyRow : {true, false}) {
            buyRow ? item->SetItemForBuy(row) : item->SetItemForBuyAndUse(row);
            const std::size_t buys = log.Count(kBuyNotSent);
            row.purchaseButton->Click();
            Choose();
            EXPECT_EQ(log.Count(kBuyNotSent), buys + 1);
        }
    }
    EXPECT_EQ(log.Count(kUseNotSent), 0u);
}

TEST_F(ItemPlainKindsTest, AGoldItemCannotBeBoughtInTheItemsWindowsStore) {
    const auto gold = Make(R"({"category": "gold", "amount": 1500})", 2, 100);
    EXPECT_EQ(gold->GetTitle(), Utils::FormatNumber(1500) + " " + ScriptLocalization::Gold());
    EXPECT_EQ(gold->GetDescription(), "");
    gold->SetItemForBuy(row);
    EXPECT_TRUE(row.purchaseButton->onClick.empty());
    // Elsewhere it is bought and used; owned, it is used (two owned: the chooser).
    gold->SetItemForBuyAndUse(row);
    EXPECT_FALSE(row.purchaseButton->onClick.empty());
    gold->SetItemForDisplay(row, true);
    EXPECT_TRUE(Shown(row.useButton.get()));
    row.useButton->Click();
    Choose();
    EXPECT_EQ(log.Count(kUseNotSent), 1u);
}

TEST_F(ItemPlainKindsTest, ARefreshItemFollowsTheActionItsListAsksFor) {
    const auto vip = std::dynamic_pointer_cast<ItemRefreshQuests>(
        Make(R"({"category": "refreshMissions", "type": "vip", "amount": 1})", 2, 50));
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->GetIconSpriteName(), "refresh_Vip");
    EXPECT_EQ(vip->GetTitle(), ScriptLocalization::Translate("RefreshVipMissionsItemTitle"));
    EXPECT_EQ(Make(R"({"category": "refreshMissions"})")->GetIconSpriteName(), "refresh_None");

    // The items window: only the info.
    vip->SetItemForDisplay(row, true);
    EXPECT_FALSE(Shown(row.useButton.get()));
    EXPECT_TRUE(Shown(row.infoButton.get()));
    row.infoButton->Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{vip->GetTitle() + " / " + vip->GetDescription()}));

    // The quest-refresh mode: one unit of two, with no chooser.
    vip->ActionType = ItemRefreshQuests::ActionButton::Use;
    row.infoButton->gameObject().SetActive(false);
    vip->SetItemForDisplay(row, false);
    ASSERT_TRUE(Shown(row.useButton.get()));
    row.useButton->Click();
    Settle();
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    EXPECT_EQ(log.Count(kUseNotSent), 1u);

    // Bought from that mode with too little gold: nothing is sent.
    Game::Instance().GoldAmount = 49;
    vip->SetItemForBuyAndUse(row);
    row.purchaseButton->Click();
    Settle();
    EXPECT_EQ(log.Count(kUseNotSent), 1u);
    Game::Instance().GoldAmount = 50;
    row.purchaseButton->Click();
    Settle();
    EXPECT_FALSE(Overlay().gameObject().activeSelf());
    EXPECT_EQ(log.Count(kUseNotSent), 2u);
}

}  // namespace
}  // namespace zolt::test
