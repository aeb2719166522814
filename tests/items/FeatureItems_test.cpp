// The items that add an amount (VIP points and time, lord experience, stamina, bookmark slots,
// the side change) and the items that stand for one action (presets, skill reset, rename,
// teleports, march recall): their icons and tiers, their rows, and what follows an accepted use.
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/ItemTeleport.h"
#include "items/ItemsHandler.h"
#include "items/UIBuyUseItemOverlay.h"
#include "items/support/ItemRow.h"
#include "map/KingdomGridHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

// The text is logged when a use is asked for and its request cannot go out. No server answers in
// these tests, so the count of this line tells how many uses a click or a call really tried to
// make.
constexpr std::string_view kUseNotSent = "Request to city.cityHandler.useItem not sent";

// A null control counts as not shown, so a row that lacks a control fails an expectation of true
// instead of being dereferenced.
bool Shown(const engine::Component* control) {
    return control && control->gameObject().activeSelf();
}

// The tests share process-wide state: the Game singleton, the hub's modals and the refresh flag of
// the map. The constructor gives it a known start and the destructor puts the values back, so that
// no test depends on the one that ran before it.
class FeatureItemsTest : public PushTest {
protected:
    FeatureItemsTest() : row(MakeItemRow()) {
        // Information dialogs are recorded instead of opened. The confirmation dialog does not
        // come through this hook; the skill reset test reaches it by Confirmation().
        HubHooks::ShowGeneralModal = [this](const std::string& title, const std::string&,
                                            const std::string& description, bool) {
            // Title and description are joined into one string, so that comparing the whole vector
            // checks the texts and the number of dialogs at once.
            dialogs.push_back(title + " / " + description);
        };
        // Far more than the 100 gold that the priced items here cost, so a lack of gold cannot
        // decide what a store row does.
        Game::Instance().GoldAmount = 10000;
    }
    ~FeatureItemsTest() override {
        Game::Instance().GoldAmount = 0;
        Game::Instance().BookmarksCapacity = 0;
        // The flag is static and is set by an accepted random teleport; left on, it would be seen
        // by later tests.
        KingdomGridHandler::refreshOnEnable = false;
    }

    // Builds the item through the real factory, so the record is read as the game reads it. The
    // amount inside the record is what one unit gives; the amount parameter is how many units are
    // owned. A record of 500 stamina made with 2 is two items of 500 each.
    static std::shared_ptr<Item> Make(std::string_view record, int amount = 0, int cost = 0) {
        auto item = ItemsHandler::GetInitItem(ParseJson(record));
        // ASSERT_NE cannot stand here, because it returns without a value and this function must
        // return one. The record is printed to tell which case failed.
        EXPECT_NE(item, nullptr) << record;
        item->Id = "900";
        item->Amount = amount;
        item->GoldCost = cost;
        return item;
    }
    static UIGeneralModalWithConfirmation& Confirmation() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // Clicks may act only in later steps, for example when a dialog opens or a request fails. Four
    // steps let that finish before a test looks at the result or counts log lines.
    void Settle() {
        for (int i = 0; i < 4; ++i) Step();
    }

    // One row serves all cases of a test and is filled again and again, like a recycled list row.
    // What an earlier fill left behind is still there, so a fill has to overwrite or hide it.
    UIItem& row;
    std::vector<std::string> dialogs;
};

TEST_F(FeatureItemsTest, VipItemsAreTieredByTheirPointsOrTheirTime) {
    struct Case {
        std::string_view record;
        std::string icon, background;
    };
    // The tier limits are inclusive. 1000 points still belong to the first tier and 1001 to the
    // second; 50000 stay in the second and 50001 reach the third. For time the first limit is one
    // day, 86400 seconds, and 604801 is one second more than seven days.
    const Case cases[] = {
        {R"({"category": "vipPoints", "amount": 1000})", "vipPoints1", "icon_background_orange"},
        {R"({"category": "vipPoints", "amount": 1001})", "vipPoints2", "icon_background_blue"},
        {R"({"category": "vipPoints", "amount": 50000})", "vipPoints2", "icon_background_blue"},
        {R"({"category": "vipPoints", "amount": 50001})", "vipPoints3", "icon_background_purple"},
        {R"({"category": "vipTime", "seconds": 86400})", "vipTime1", "icon_background_orange"},
        {R"({"category": "vipTime", "seconds": 86401})", "vipTime2", "icon_background_blue"},
        {R"({"category": "vipTime", "seconds": 604801})", "vipTime3", "icon_background_purple"},
        // Without its amount a points item gives one point.
        {R"({"category": "vipPoints"})", "vipPoints1", "icon_background_orange"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto item = Make(c.record, 1);
        EXPECT_EQ(item->GetIconSpriteName(), c.icon);
        item->SetItemForDisplay(row, true);
        EXPECT_EQ(row.iconBackground->spriteName(), c.background);
        EXPECT_TRUE(Shown(row.specialLabelBig.get()));
    }
    // The big label: points in thousands units, time as a short time.
    Make(R"({"category": "vipPoints", "amount": 25000})", 1)->SetItemForDisplay(row, true);
    // The expected text comes from the same formatter the item should use. This checks that the
    // right value goes through the right formatter, not how the formatter writes it.
    EXPECT_EQ(row.specialLabelBig->text(), Utils::FormatNumberKilo(25000));
    Make(R"({"category": "vipTime", "seconds": 86400})", 1)->SetItemForDisplay(row, true);
    EXPECT_EQ(row.specialLabelBig->text(), Utils::FormatTimeShortFriendly(86400));
    // The points and the time are written into the titles.
    const auto points = Make(R"({"category": "vipPoints", "amount": 1001})");
    // Only the number is searched for, so the wording of the title may change.
    EXPECT_NE(points->GetTitle().find(Utils::FormatNumber(1001)), std::string::npos);
    // The placeholder must be replaced, not merely followed by the number.
    EXPECT_EQ(points->GetTitle().find("{POINTS}"), std::string::npos);
    const auto time = Make(R"({"category": "vipTime", "seconds": 3600})");
    EXPECT_NE(time->GetTitle().find(Utils::FormatTimeFriendly(3600)), std::string::npos);
}

TEST_F(FeatureItemsTest, AnAcceptedUseOfAnAmountItemShowsOneUnitsAmount) {
    // A default-made Response counts as accepted. Handing it straight to AfterUseItem tests the
    // follow-up of a use without a server.
    const Response accepted;
    const auto vip = Make(R"({"category": "vipPoints", "amount": 2000})");
    // Three units are used, yet the notice is expected to name the 2000 points of one unit.
    vip->AfterUseItem(*vip, 3, accepted);
    const auto xp = Make(R"({"category": "lordXp", "amount": 2000})");
    xp->AfterUseItem(*xp, 3, accepted);
    const auto time = Make(R"({"category": "vipTime", "seconds": 86400})");
    time->AfterUseItem(*time, 1, accepted);
    // This stops the test before the indexes below could run past the end of the list.
    ASSERT_EQ(toasts.size(), 3u);
    for (const auto& toast : toasts) EXPECT_EQ(toast.title, ScriptLocalization::ConfirmationGetItemTitle());
    EXPECT_EQ(toasts[0].icon, "vip_quests");
    EXPECT_NE(toasts[0].text.find(Utils::FormatNumber(2000)), std::string::npos);
    EXPECT_EQ(toasts[1].icon, "lordXpItem");
    EXPECT_NE(toasts[1].text.find(Utils::FormatNumber(2000)), std::string::npos);
    // 3 times 2000 would be 6000; that total must not appear in the notice.
    EXPECT_EQ(toasts[1].text.find(Utils::FormatNumber(6000)), std::string::npos);
    EXPECT_NE(toasts[2].text.find(Utils::FormatTimeFriendly(86400)), std::string::npos);
    // Lord experience: epic, "lordXpItem".
    EXPECT_EQ(xp->GetItemTier(), Item::ItemTier::Epic);
    EXPECT_EQ(xp->GetIconSpriteName(), "lordXpItem");
}

TEST_F(FeatureItemsTest, ABookmarkItemRaisesTheCapacityOnlyWhenItsUseIsAccepted) {
    Game::Instance().BookmarksCapacity = 10;
    const auto bookmark = Make(R"({"category": "bookmarkSlots", "amount": 5})", 1);
    // Refused (the request never reached a server): nothing.
    hub->UseItem(bookmark, 1, nullptr, std::nullopt);
    Settle();
    EXPECT_EQ(log.Count(kUseNotSent), 1u);
    EXPECT_EQ(Game::Instance().BookmarksCapacity, 10u);
    EXPECT_TRUE(toasts.empty());
    // Accepted: five more at once, and the notice.
    bookmark->AfterUseItem(*bookmark, 1, Response());
    // 10 plus the 5 of the record.
    EXPECT_EQ(Game::Instance().BookmarksCapacity, 15u);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, ScriptLocalization::BookmarkSlotsAddedNotification());
    EXPECT_EQ(toasts[0].icon, "bookmarkItem");
    // A capacity near the top stays at the top.
    Game::Instance().BookmarksCapacity = 0xFFFFFFFEu;
    bookmark->AfterUseItem(*bookmark, 1, Response());
    EXPECT_EQ(Game::Instance().BookmarksCapacity, 0xFFFFFFFFu);

    // Its owned row uses it; the items window's store row buys it or uses an owned one.
    bookmark->SetItemForDisplay(row, true);
    EXPECT_TRUE(Shown(row.useButton.get()));
    EXPECT_FALSE(Shown(row.infoButton.get()));
    row.useButton->Click();
    Settle();
    // The first line came from the direct call above, the second from this click. With one unit
    // owned, the click sends the use without a further question.
    EXPECT_EQ(log.Count(kUseNotSent), 2u);
    bookmark->SetItemForBuy(row);
    EXPECT_TRUE(Shown(row.useButton.get()));
    EXPECT_TRUE(row.useButton->isEnabled());
}

TEST_F(FeatureItemsTest, StaminaAndSideChangeRowsOnlyInformAndBuy) {
    const auto stamina = Make(R"({"category": "heroStamina", "amount": 500})", 2, 100);
    EXPECT_EQ(stamina->GetIconSpriteName(), "stamina");
    EXPECT_NE(stamina->GetTitle().find(Utils::FormatNumber(500)), std::string::npos);
    const auto side = Make(R"({"category": "changeSide"})", 1, 100);
    EXPECT_EQ(side->GetIconSpriteName(), "change_player_side");
    struct Case {
        std::shared_ptr<Item> item;
        std::string info;
    };
    // The expected text of the stamina item is taken from the item itself, while the side change
    // has a modal description of its own.
    const Case cases[] = {
        {stamina, stamina->GetTitle() + " / " + stamina->GetDescription()},
        {side, ScriptLocalization::ChangePlayerSideItemName() + " / " +
                   ScriptLocalization::ChangePlayerSideItemModalDescription()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->GetIconSpriteName());
        c.item->SetItemForDisplay(row, true);
        EXPECT_FALSE(Shown(row.useButton.get()));
        ASSERT_TRUE(Shown(row.infoButton.get()));
        // The list collects across cases, so it is emptied before the click that is to be checked.
        dialogs.clear();
        row.infoButton->Click();
        // Exactly one entry is expected. The row was filled for another item before, and a click
        // handler left from that fill would add a second dialog.
        EXPECT_EQ(dialogs, (std::vector<std::string>{c.info}));
        // Both store rows buy into the inventory, the purchase shown.
        for (const bool buyRow : {true, false}) {
            // Hidden beforehand, so that the check below proves this fill shows the button and not
            // an earlier one.
            row.purchaseButton->gameObject().SetActive(false);
            buyRow ? c.item->SetItemForBuy(row) : c.item->SetItemForBuyAndUse(row);
            EXPECT_TRUE(Shown(row.purchaseButton.get()));
            // Units are owned here, 2 and 1, and still neither store row offers to use them.
            EXPECT_FALSE(Shown(row.useButton.get()));
        }
    }
}

TEST_F(FeatureItemsTest, TeleportRowsFollowTheirType) {
    struct Case {
        std::string_view record;
        std::string icon;
        bool usable;
    };
    // The type is matched with its case: "Random" is as unknown as a missing type. Both give an
    // empty icon and an item that cannot be used from the row.
    const Case cases[] = {
        {R"({"category": "teleport", "type": "random"})", "teleport_random", true},
        {R"({"category": "teleport", "type": "beginner"})", "teleport_beginner", false},
        {R"({"category": "teleport", "type": "advanced"})", "teleport_advanced", false},
        {R"({"category": "teleport", "type": "Random"})", "", false},
        {R"({"category": "teleport"})", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto teleport = Make(c.record, 1);
        teleport->SetItemForDisplay(row, true);
        EXPECT_EQ(row.icon->spriteName(), c.icon);
        EXPECT_EQ(Shown(row.useButton.get()), c.usable);
        // Exactly one of the two buttons shows, so the reused row must also hide the one the
        // previous case needed.
        EXPECT_EQ(Shown(row.infoButton.get()), !c.usable);
        if (c.icon.empty()) {
            // The case before the first unknown type filled the title, so an empty text shows that
            // the row was really cleared.
            EXPECT_EQ(row.title->text(), "");
            EXPECT_EQ(row.description->text(), "");
        } else {
            EXPECT_NE(row.title->text(), "");
        }
        if (!c.usable) {
            dialogs.clear();
            row.infoButton->Click();
            EXPECT_EQ(dialogs, (std::vector<std::string>{ScriptLocalization::TeleportInfo() + " / " +
                                                         ScriptLocalization::TeleportInfoDescription()}));
        }
    }
}

TEST_F(FeatureItemsTest, AnAcceptedRandomTeleportShowsTheKingdomMapReloaded) {
    auto* items = UIHooks::Hub()->uiWindows->buildingDetails.get();
    ASSERT_NE(items, nullptr);
    // A window has to be open first, otherwise its closing after the teleport could not be
    // observed.
    UIWindow::Show(items, true);
    Settle();
    ASSERT_EQ(UIWindow::current(), items);
    // Cleared after the window is shown, so that only the accepted teleport can account for the
    // flag being set below.
    KingdomGridHandler::refreshOnEnable = false;
    const auto random = Make(R"({"category": "teleport", "type": "random"})", 1);
    random->AfterUseItem(*random, 1, Response());
    // The flag is checked before any time passes: it must already be set when the map view comes
    // up and reads it.
    EXPECT_TRUE(KingdomGridHandler::refreshOnEnable);
    RunFor(0.5);
    EXPECT_FALSE(items->gameObject().activeSelf());
    // Nothing is left to go back to; the map replaces the open window instead of lying over it.
    EXPECT_TRUE(UIWindow::history().empty());
    EXPECT_FALSE(GameManager::inCityView);
    EXPECT_EQ(UIWindow::current(), UIHooks::Hub()->uiWindows->kingdomView.get());

    // Any other teleport is followed up by the map: nothing here.
    KingdomGridHandler::refreshOnEnable = false;
    const auto chosen = Make(R"({"category": "teleport", "type": "advanced"})", 1);
    chosen->AfterUseItem(*chosen, 1, Response());
    EXPECT_FALSE(KingdomGridHandler::refreshOnEnable);
}

TEST_F(FeatureItemsTest, ActionItemsInformWhenOwnedAndTheirStoreRowsBuy) {
    struct Case {
        std::string_view record;
        std::string icon, info;
    };
    // An empty info marks the case whose expected text is built from the item in the loop.
    const Case cases[] = {
        {R"({"category": "equipHeroPreset"})", "useHeroPreset",
         ScriptLocalization::EquipHeroPresetItem() + " / " +
             ScriptLocalization::EquipHeroPresetItemDescription()},
        {R"({"category": "resetHeroPreset"})", "resetHeroPreset",
         ScriptLocalization::ResetHeroPresetItem() + " / " +
             ScriptLocalization::ResetHeroPresetItemDescription()},
        {R"({"category": "resetMarchPreset"})", "resetMarchPreset",
         ScriptLocalization::ResetMarchPresetItem() + " / " +
             ScriptLocalization::ResetMarchPresetItemDescription()},
        {R"({"category": "marchRecall"})", "marchRecall",
         ScriptLocalization::MarchRecallInfo() + " / " +
             ScriptLocalization::MarchRecallInfoDescription()},
        // A rename item's info is its own title and description.
        {R"({"category": "changeName"})", "playerRenameItem", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const auto item = Make(c.record, 2, 100);
        EXPECT_EQ(item->GetIconSpriteName(), c.icon);
        item->SetItemForDisplay(row, true);
        EXPECT_FALSE(Shown(row.useButton.get()));
        ASSERT_TRUE(Shown(row.infoButton.get()));
        dialogs.clear();
        row.infoButton->Click();
        const std::string info =
            c.info.empty() ? item->GetTitle() + " / " + item->GetDescription() : c.info;
        EXPECT_EQ(dialogs, (std::vector<std::string>{info}));
        item->SetItemForBuy(row);
        EXPECT_FALSE(Shown(row.useButton.get()));
    }
    // Counted over all cases: neither the info clicks nor filling the store rows may send a use.
    EXPECT_EQ(log.Count(kUseNotSent), 0u);
}

TEST_F(FeatureItemsTest, ASkillResetFromARowAsksFirstAndClearsTheTreeWhenAccepted) {
    auto& heroes = *Game::Instance().HeroHandler;
    // Level 1 grants 4 points in total, and the hero below has 1 free and 3 in skill 5. After a
    // reset all 4 must be free, which tells a full return from the 1 that was free before.
    heroes.SetHeroLevelsDetails(ParseJson(R"({"1": {"totalSkillPoints": 4}})"));
    heroes.SetHero(std::make_shared<Hero>(ParseJson(R"({"level": 1, "sp": 1, "skills": {"5": 3}})")));
    const auto reset = Make(R"({"category": "resetHeroSkills"})", 1, 100);
    EXPECT_EQ(reset->GetIconSpriteName(), "resetHeroSkillTree");

    // The owned row: the use asks; cancelled, nothing is sent.
    reset->SetItemForDisplay(row, true);
    ASSERT_TRUE(Shown(row.useButton.get()));
    // The click only opens the confirmation; the request waits for its OK button.
    row.useButton->Click();
    Settle();
    ASSERT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().headerLabel->text(),
              ScriptLocalization::ResetHeroSkillTreeConfirmationTitle());
    Confirmation().cancelButton->Click();
    Settle();
    EXPECT_FALSE(Confirmation().gameObject().activeSelf());
    // A count of zero after the cancel makes the count of one further down belong to the confirmed
    // click alone.
    EXPECT_EQ(log.Count(kUseNotSent), 0u);
    // Confirmed: one unit is used.
    row.useButton->Click();
    Settle();
    Confirmation().okButton->Click();
    Settle();
    EXPECT_EQ(log.Count(kUseNotSent), 1u);
    // That use never reached a server: the tree is as it was.
    EXPECT_EQ(heroes.Hero->GetSkillCurrentLevel(5), 3);

    // The buy-and-use row asks before the purchase.
    reset->SetItemForBuyAndUse(row);
    EXPECT_FALSE(Shown(row.useButton.get()));
    row.purchaseButton->Click();
    Settle();
    EXPECT_TRUE(Confirmation().gameObject().activeSelf());
    Confirmation().cancelButton->Click();
    Settle();
    // Still the one use from the confirmed click, so cancelling here sent no further use.
    EXPECT_EQ(log.Count(kUseNotSent), 1u);

    // Accepted: the tree cleared, every point of the level back, and the dialog.
    reset->AfterUseItem(*reset, 1, Response());
    EXPECT_TRUE(heroes.Hero->SkillsCurrentLevel.empty());
    EXPECT_EQ(heroes.Hero->AvailableSkillPoints, 4);
    // The list is not cleared in this test, so this also proves that the cancelled and the refused
    // attempts showed no success dialog.
    EXPECT_EQ(dialogs, (std::vector<std::string>{
                           ScriptLocalization::ResetHeroSkillTreeModalTitle() + " / " +
                           ScriptLocalization::ResetHeroSkillTreeModalDescriptionSuccesful()}));
}

}  // namespace
}  // namespace zolt::test
