// The boosts button's cycle and its expiry of ended boosts, the boosts menu's rows (left-out
// temporary boosts, the kingdom pass, the supply slots and their research, the countdown colours)
// and the buffs window's values.
#include "city/Research.h"
#include "core/support/PushFixture.h"
#include "data/ResearchRequirements.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Toggle.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesIconTable.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "items/Booster.h"
#include "items/ItemTexts.h"
#include "items/ItemsHooks.h"
#include "items/UIBoostMenu.h"
#include "items/UIBoostsButton.h"
#include "items/UIBuffsWindow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;

// The fixture controls the three things the boost windows read here: the running boosts, the
// hero's supplies and the research levels. It starts with no boosts, empty supplies and research
// 47 done, which opens the first supply slot.
class BoostsTest : public PushTest {
protected:
    BoostsTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        Game::Instance().ActiveBoosts.clear();
        Game::Instance().HeroCurrentSupplies = std::make_shared<HeroSuppliesState>();
        Unlock({47});
    }
    ~BoostsTest() override {
        Game::Instance().ActiveBoosts.clear();
        // Puts the real research lookup back, since the replacement is shared by the whole
        // process.
        ResearchRequirements::SetResearchLevel(&Research::LevelOf);
    }

    // Replaces the whole lookup, so each call must name every research that is to count as done;
    // the others read as level 0. The list is captured by value because the lookup outlives this
    // call.
    static void Unlock(std::vector<std::int32_t> done) {
        ResearchRequirements::SetResearchLevel([done](std::int32_t research) -> std::uint8_t {
            return std::find(done.begin(), done.end(), research) != done.end() ? 1 : 0;
        });
    }
    static void Run(std::string name, std::uint32_t seconds, std::uint32_t bonus = 0) {
        Game::Instance().AddActiveBoost(std::make_shared<Booster>(seconds, bonus, std::move(name)));
    }
    UIBoostsButton& Button() { return *UIHooks::Hub()->uiScripts->boostsButton; }
    // The button as it starts when the main screen shows again.
    void Restart() {
        // Switching off and on again makes the button take up the current boosts and begin its
        // cycle at the first one.
        Button().gameObject().SetActive(false);
        Button().gameObject().SetActive(true);
    }
    // Opens the boosts window with the button and returns its menu.
    UIBoostMenu& OpenMenu() {
        // Goes through the real click so the window opens as it does for a player, then steps to
        // let the menu build its rows. Boosts the menu should show must be running before this
        // call.
        Button().gameObject().GetComponent<engine::widgets::Button>()->Click();
        Step(3);
        return *UIHooks::Hub()
                    ->uiWindows->boostsWindow->gameObject()
                    .GetComponentInChildren<UIBoostMenu>();
    }
    // The menu's rows: a header's text, or a boost row's type name (a supply row's slot).
    static std::vector<std::string> Rows(UIBoostMenu& menu) {
        // Walks the table's direct children in order, so a comparison checks the sequence as well
        // as the content. Children that are neither a header nor a boost row are skipped.
        std::vector<std::string> rows;
        GameObject& table = menu.table->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i) {
            GameObject* row = table.GetChild(i);
            if (auto* header = row->GetComponent<UIBoostCategory>())
                rows.push_back("# " + header->categoryLabel->text());
            else if (auto* item = row->GetComponent<UIBoostMenuItem>())
                rows.push_back(item->slotId ? "slot " + std::to_string(item->slotId)
                                            : item->typeName);
        }
        return rows;
    }
    // Finds a row by type name or, for supplies, by a name such as "slot 1", including inactive
    // rows. Returns null when there is none, so callers that dereference the result rely on the
    // row being there.
    static UIBoostMenuItem* Row(UIBoostMenu& menu, std::string_view name) {
        for (UIBoostMenuItem* row :
             menu.table->gameObject().GetComponentsInChildren<UIBoostMenuItem>(
                 engine::Inactive::Include))
            if (row->typeName == name ||
                (row->slotId && name == "slot " + std::to_string(row->slotId)))
                return row;
        return nullptr;
    }
};

TEST_F(BoostsTest, WithNoBoostTheButtonShowsItsEmptyStateAndWithOneItNeverSwitches) {
    Restart();
    RunFor(2);
    EXPECT_TRUE(Button().noBoostsContainer->activeSelf());
    EXPECT_FALSE(Button().activeBoostsContainer->activeSelf());

    Run("peaceShield", 3600);
    // No restart here: the button, already enabled and empty, has to notice the new boost by
    // itself.
    RunFor(1.5);
    EXPECT_TRUE(Button().activeBoostsContainer->activeSelf());
    EXPECT_FALSE(Button().noBoostsContainer->activeSelf());
    EXPECT_EQ(Button().currentSprite->spriteName(), "peaceShield");
    // Ten seconds would be enough for two switches if there were several boosts, so staying at
    // index 0 with an idle animator shows that a single one never cycles.
    RunFor(10);
    EXPECT_EQ(Button().shownBoost, 0);
    EXPECT_EQ(Button().thisAnimator->currentState(), "Idle");
    EXPECT_EQ(Button().timerLabel->text(),
              Utils::FormatTime(Game::Instance().ActiveBoosts[0]->TimeLeft()));
}

TEST_F(BoostsTest, ThreeBoostsSwitchThreeSecondsAfterTheChangeThenEveryFourWrappingToTheFirst) {
    // All three last 9000 seconds, so no expiry can disturb the timing being measured.
    Run("peaceShield", 9000);
    Run("troopAttackBooster", 9000, 20);
    Run("antiscoutBooster", 9000);
    Restart();
    // The change is seen 0.001 s after enabling; the switch swaps the icons halfway through.
    RunFor(3.1);
    EXPECT_EQ(Button().shownBoost, 0);
    // At 3.5 s the first switch, begun at about 3 s, has passed its halfway point, so both the
    // index and the icon have changed.
    RunFor(0.4);
    EXPECT_EQ(Button().shownBoost, 1);
    EXPECT_EQ(Button().currentSprite->spriteName(), "troopAttackBooster");
    RunFor(3.4);  // 6.9 s
    EXPECT_EQ(Button().shownBoost, 1);
    // The second switch comes four seconds after the first, at about 7 s: index 1 still holds at
    // 6.9 s and index 2 shows at 7.5 s.
    RunFor(0.6);
    EXPECT_EQ(Button().shownBoost, 2);
    // The third switch, at about 11 s, goes past the last of the three boosts and wraps to index
    // 0.
    RunFor(4.0);  // 11.5 s
    EXPECT_EQ(Button().shownBoost, 0);
    EXPECT_EQ(Button().currentSprite->spriteName(), "peaceShield");
}

TEST_F(BoostsTest, ABoostEndingWhileShownIsDroppedWithinASecondAndTheButtonRestartsAtTheFirst) {
    Run("peaceShield", 9000);
    // Five seconds is long enough to be on show after the first switch at about 3 s and short
    // enough to end before the next one at about 7 s.
    Run("troopAttackBooster", 5);
    Run("antiscoutBooster", 9000);
    Restart();
    RunFor(3.5);
    ASSERT_EQ(Button().shownBoost, 1);  // the boost about to end
    // Now at 5.5 s, half a second after the end. No regular switch is due yet, so the return to
    // index 0 can only come from the expiry, which also removes the boost from the game's list.
    RunFor(2.0);
    ASSERT_EQ(Game::Instance().ActiveBoosts.size(), 2u);
    EXPECT_EQ(Button().shownBoost, 0);
    EXPECT_EQ(Button().visibleBoosts.size(), 2u);
    EXPECT_EQ(Button().currentSprite->spriteName(), "peaceShield");
}

TEST_F(BoostsTest, ASupplySlotBoostShowsItsStacksIconOrThePlaceholder) {
    Run("suppliesSlot1", 9000);
    // The slot's boost is running but the supplies hold no stack for it, so there is no icon to
    // take and the placeholder appears.
    Restart();
    RunFor(0.5);
    EXPECT_EQ(Button().currentSprite->spriteName(), "supplies_placeholder");
    auto stack = std::make_shared<SuppliesItemState>();
    stack->Init(3, 2, 1, 1, Utils::GetRemainingTime(0) + 0);
    Game::Instance().HeroCurrentSupplies->CurrentSuppliesItems.push_back(stack);
    // Called directly on the other sprite, which checks the choice of icon without waiting for a
    // switch. The stack added above is now found, and its first value, 3, selects the icon.
    UIBoostsButton::SetBoostIcon(*Button().nextSprite, *Game::Instance().ActiveBoosts[0]);
    EXPECT_EQ(Button().nextSprite->spriteName(), SuppliesIconTable::IconSprite(3));
}

TEST_F(BoostsTest, TheMenuListsTheBoostsThePlayerRunsOrCanGetThenTheUnlockedSupplySlots) {
    Run("peaceShield", 600);
    Run("troopAttackBooster", 1800, 20);
    Run("antiscoutBooster", 7200);
    Run("marchSpeedBooster", 600);
    // The four lengths are chosen for the colour checks below: 600 seconds falls in red, 1800 in
    // yellow and 7200 in green.
    UIBoostMenu& menu = OpenMenu();
    const std::vector<std::string> rows = Rows(menu);
    // Neither the kingdom pass (not running) nor the temporary boosts not owned nor running nor
    // the second supply slot (its research not done).
    const std::vector<std::string> expected{"# " + ScriptLocalization::BoostersMenuTitle(),
                                            "peaceShield",
                                            "troopAttackBooster",
                                            "troopAttackDebuffBooster",
                                            "troopDefenseBooster",
                                            "troopDefenseDebuffBooster",
                                            "antiscoutBooster",
                                            "marchSizeBooster",
                                            "marchSpeedBooster",
                                            "lordXpBooster",
                                            "upkeepReductionBooster",
                                            "gatheringSpeedBooster",
                                            "stoneProductionBooster",
                                            "woodProductionBooster",
                                            "ironProductionBooster",
                                            "foodProductionBooster",
                                            "silverProductionBooster",
                                            "# " + ScriptLocalization::Supplies(),
                                            "slot 1"};
    // The order is the menu's own and not the order of starting: march speed is running, yet it
    // comes after march size, which is not.
    EXPECT_EQ(rows, expected);

    // Red below 15 minutes, yellow below an hour, green from an hour.
    const UIBoostMenuItem& any = *Row(menu, "peaceShield");
    // Each pair of values sits on either side of a limit: 899 is the last red second and 900 the
    // first yellow, 3599 the last yellow and 3600 the first green.
    EXPECT_EQ(any.CountdownColor(899), any.redColor);
    EXPECT_EQ(any.CountdownColor(900), any.yellowColor);
    EXPECT_EQ(any.CountdownColor(3599), any.yellowColor);
    EXPECT_EQ(any.CountdownColor(3600), any.greenColor);
    EXPECT_EQ(Row(menu, "peaceShield")->timeLeftBackgorund->color(),
              Row(menu, "peaceShield")->redColor);
    EXPECT_EQ(Row(menu, "troopAttackBooster")->timeLeftBackgorund->color(),
              Row(menu, "troopAttackBooster")->yellowColor);
    EXPECT_EQ(Row(menu, "antiscoutBooster")->timeLeftBackgorund->color(),
              Row(menu, "antiscoutBooster")->greenColor);
    UIBoostMenuItem& attack = *Row(menu, "troopAttackBooster");
    EXPECT_EQ(attack.boostBonus->text(), "20%");
    EXPECT_TRUE(attack.activesContainer->activeSelf());
    // A boost that is not running keeps its row, but with the running part hidden and the inactive
    // text in place of a countdown.
    EXPECT_FALSE(Row(menu, "lordXpBooster")->activesContainer->activeSelf());
    EXPECT_EQ(Row(menu, "lordXpBooster")->boostTimeLeftLabel->text(),
              ScriptLocalization::BoostInactive());

    // The empty supply slot.
    UIBoostMenuItem& slot = *Row(menu, "slot 1");
    // With no stack equipped, the title carries the slot's number and the placeholder stands in
    // for the icon.
    EXPECT_EQ(slot.boostTitle->text(), ItemTexts::Format("BoostersSupplySlotNotEquippedTitle",
                                                         {{"{SUPPLY_SLOT_NUMBER}", "1"}}));
    EXPECT_EQ(slot.boostIconDisabled->spriteName(), "supplies_placeholder");
    EXPECT_FALSE(slot.activesContainer->activeSelf());

    // The kingdom pass while it runs, and the second slot once researched; a march change
    // builds the menu again with both headers.
    Run("kingdomPassBooster", 7200);
    // Research 47 is repeated because the new list replaces the old one; without it the first slot
    // would be locked again.
    Unlock({47, 59});
    GameManager::UpdateActiveMarchesViews.Raise();
    Step(3);
    // Rows are read and looked up afresh after the rebuild, not through the references taken
    // before it.
    const std::vector<std::string> again = Rows(menu);
    EXPECT_EQ(again[1], "kingdomPassBooster");
    EXPECT_EQ(again.back(), "slot 2");
    // A rebuild that failed to remove the old rows would show here as a second supplies header.
    EXPECT_EQ(std::count(again.begin(), again.end(), "# " + ScriptLocalization::Supplies()), 1);
    // The kingdom pass appears only as information while it runs, so its row offers no use button.
    EXPECT_FALSE(Row(menu, "kingdomPassBooster")->useButtonGraphics->activeSelf());
}

TEST_F(BoostsTest, ARowCountsDownByItselfAndHidesItsRunningPartAtTheEnd) {
    Run("peaceShield", 60);
    UIBoostMenu& menu = OpenMenu();
    UIBoostMenuItem& row = *Row(menu, "peaceShield");
    // Given to the row alone, while the game's own boost of that name still has about 60 seconds.
    // Reaching zero within the test therefore shows that the row counts down what it was given.
    const Booster replaced(2, 0, "peaceShield");
    row.SetValuesBoost("peaceShield", &replaced);
    Step(1);
    EXPECT_EQ(row.boostTimeLeftLabel->text(),
              ScriptLocalization::TimeLeft() + ": " + Utils::FormatTime(2));
    // Runs past the two-second end: the label stops at zero instead of going negative, and the
    // running part is hidden without the menu being rebuilt.
    RunFor(3.2);
    EXPECT_EQ(row.boostTimeLeftLabel->text(),
              ScriptLocalization::TimeLeft() + ": " + Utils::FormatTime(0));
    EXPECT_FALSE(row.activesContainer->activeSelf());
}

TEST_F(BoostsTest, ASupplyRowOpensTheChooserOnceResearchedElseAsksToGoToTheUniversity) {
    UIBoostMenu& menu = OpenMenu();
    // The heroes' chooser, through the slot the game scene fills.
    Row(menu, "slot 1")->getItemsButton->Click();
    Step(3);
    ASSERT_TRUE(UIHeroCategorySuppliesWindow::IsActive());
    // The chooser must know which slot it fills, so the row passes its own number on.
    EXPECT_EQ(UIHeroCategorySuppliesWindow::Instance()->slotId, 1);
    UIWindow::GoBack();
    Step(3);

    std::vector<std::int32_t> opened;
    // Swaps the real chooser for a recorder, so that later clicks can be counted without opening a
    // window.
    ItemsHooks::ShowSuppliesCategories = [&opened](std::int32_t slot) { opened.push_back(slot); };
    Row(menu, "slot 1")->getItemsButton->Click();
    EXPECT_EQ(opened, (std::vector<std::int32_t>{1}));
    // Lost meanwhile: the research prompt instead.
    Unlock({});
    // The row was built while the research was done, so an unchanged count shows that the research
    // is checked at the click and not only when the menu is built.
    Row(menu, "slot 1")->getItemsButton->Click();
    EXPECT_EQ(opened.size(), 1u);
    // The recorder refers to a local vector, so it must not stay installed after this test.
    ItemsHooks::ShowSuppliesCategories = nullptr;
}

TEST_F(BoostsTest, TheBuffsWindowShowsEachBonusTruncatedWithAPercentSign) {
    // The fraction is cut towards zero, not rounded: 12.9 gives 12 and -3.7 gives -3. Thousands
    // are grouped with a comma.
    EXPECT_EQ(UIBuffBonus::ValueText(12.9f), "12%");
    EXPECT_EQ(UIBuffBonus::ValueText(-3.7f), "-3%");
    EXPECT_EQ(UIBuffBonus::ValueText(1234.5f), "1,234%");
    // Bonuses are keyed by id: 3 is worth 12 and 26 is worth 7. The two values differ, so a row
    // that read the wrong id would be noticed.
    Game::Instance().Bonuses = Bonuses(SharedJson(R"({"3": 12, "26": 7})"));
    OpenMenu();
    GameObject& window = UIHooks::Hub()->uiWindows->boostsWindow->gameObject();
    // The buffs are on a tab not yet chosen, so the search has to include inactive objects.
    auto* buffs = window.GetComponentInChildren<UIBuffsWindow>(engine::Inactive::Include);
    GameObject* tab = window.Find("Tabs/Buffs Tab");
    ASSERT_TRUE(buffs && tab);
    // Choosing the tab is what brings the buffs into view; the rows are read only after stepping.
    tab->GetComponent<engine::widgets::Toggle>()->OnClick(engine::widgets::PointerEvent{});
    Step(2);
    ASSERT_FALSE(buffs->buffBonuses.empty());
    UIBuffBonus& first = *buffs->buffBonuses.front();
    EXPECT_EQ(first.bonusId, 3);
    EXPECT_EQ(first.bonusValueLabel->text(), "12%");
    EXPECT_EQ(buffs->buffBonuses[3]->bonusValueLabel->text(), "7%");  // the first economy one
    EXPECT_EQ(first.bonusNameLabel->text(), Bonuses::GetBonusLocalizedName(3));
    EXPECT_NE(buffs->table->gameObject().Find("Category_EconomySpeed"), nullptr);

    // Shown again: the same rows, new values.
    const std::size_t made = buffs->buffBonuses.size();
    Game::Instance().Bonuses = Bonuses(SharedJson(R"({"3": 5})"));
    // Showing the window again is what makes it read the new bonuses. The reference to the first
    // row is used across this, so the check also depends on the rows being updated in place and
    // not created anew.
    buffs->gameObject().SetActive(false);
    buffs->gameObject().SetActive(true);
    EXPECT_EQ(buffs->buffBonuses.size(), made);
    EXPECT_EQ(first.bonusValueLabel->text(), "5%");
}

}  // namespace
}  // namespace zolt::test
