// Hero presets and the equipment views on the game scene, without a server (every request ends
// with code 0, a refusal): a refused save or equip changing nothing, a preset laid onto the hero,
// the reset of a slot's records, the presets window with its rows, locked row and confirmations,
// the rename modal, the preset buttons' hero mode, the paper doll, the equipment rows and the
// upgrade overlay.
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "city/support/CityFixture.h"
#include "data/Requirements.h"
#include "heroes/EquipmentItemsReceivedModal.h"
#include "heroes/Hero.h"
#include "heroes/HeroesScene.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroEquipmentListing.h"
#include "heroes/UIHeroEquipmentWindow.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroPresetItem.h"
#include "heroes/UIHeroPresetsWindow.h"
#include "heroes/UIModalChangePresetName.h"
#include "heroes/UIPresetsHolder.h"
#include "heroes/UIUpgradeEquipmentOverlay.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "heroes/support/HeroItemsFixture.h"
#include "items/UIResourcesItemsAmount.h"
#include "items/UISpeedUpItems.h"
#include "marches/PresetDefinition.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIDetailRow.h"
#include "ui/UIDisplayAmountItem.h"
#include "ui/UIHooks.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

// Runs the preset and equipment views on the game scene and checks what they show, what they ask
// for and what a refusal leaves behind. A slot's unsaved edits live in the Local maps of
// HeroPresets, apart from its saved records, and the views read from both. The preference under
// this key holds the number of the worn preset, and it outlives a test just as the Game singleton
// does. Tests set research, pieces and presets first, then open a window and step frames before
// they read its rows.
constexpr std::string_view kPresetIndex = "PresetIndex";

// Prepares a hero with skills, an owned equip item and no presets. Its helpers write saved records
// straight into the game, since a save request would be refused here.
class HeroPresetsTest : public HeroItemsTest {
protected:
    // Clears the preference and presets before anything else, so nothing left by an earlier test
    // counts. The hero spends 2 + 1 skill points and has 1 free, which matches the 4 in total for
    // level 1.
    HeroPresetsTest() {
        engine::Preferences::DeleteKey(kPresetIndex);
        Presets() = HeroPresets();
        auto& heroes = *game.HeroHandler;
        heroes.SetHeroLevelsDetails(ParseJson(R"({"1": {"totalSkillPoints": 4}})"));
        heroes.SetHero(std::make_shared<Hero>(
            ParseJson(R"({"level": 1, "sp": 1, "skills": {"1": 2, "2": 1}})")));
        // Equipping a preset uses up an item of the equipHeroPreset category, so the hero gets two
        // of them.
        Owned("1201", 2);
    }
    // Undoes what tests leave in statics and on the game: the pressed timer is a static of
    // UISpeedUpItems and would keep a supplies timer alive into later tests.
    ~HeroPresetsTest() override {
        engine::Preferences::DeleteKey(kPresetIndex);
        Presets() = HeroPresets();
        game.Requirements = nullptr;
        UISpeedUpItems::timerPressed = nullptr;
        game.UpgradeEquipmentTimer = nullptr;
        game.UpgradeSuppliesTimer = nullptr;
    }

    // Returns the object itself, so assigning a new HeroPresets replaces its contents in place and
    // other holders see the reset.
    static HeroPresets& Presets() { return *Game::Instance().HeroPresets; }
    static const UIHolders& Holders() { return *UIHooks::Hub(); }
    static Hero& TheHero() { return *Game::Instance().HeroHandler->Hero; }
    static UIGeneralModalWithConfirmation& Confirmation() {
        return *Holders().uiModals->generalModalWithConfirmation;
    }
    // Research 39 (the second accessory slot) and 40 (hero presets) at a level giving these.
    void Researches(int extraSlot, int heroPresets) {
        // With heroPresets at 3, research 40 gives a benefit of 3 at its level 1. The four closing
        // braces end the level, the research, the list and the whole object.
        game.Requirements = Requirements::FromConfiguration(SharedJson(
            R"({"researches": {"39": {"1": {"totalBenefits": 1}},
                               "40": {"1": {"totalBenefits": )" +
            std::to_string(heroPresets) + "}}}}"));
        // The two arguments work differently: extraSlot is the level of research 39 itself, while
        // heroPresets is a benefit, so research 40 only goes to level 1, or to 0 for none.
        game.Researches()[39]->CurrentLevel = static_cast<std::uint8_t>(extraSlot);
        game.Researches()[40]->CurrentLevel = heroPresets > 0 ? 1 : 0;
    }
    void Owned(std::string_view id, int count) {
        // Gives both items their category before the count is set, as the presets look items up by
        // category and not by id.
        game.Items->ItemDetails(SharedJson(R"({"1201": {"category": "equipHeroPreset"},
                                              "1203": {"category": "resetHeroPreset"}})"));
        game.Items->RefreshOwnedItem(id, count);
    }
    // Records a saved preset without a request. The equipment maps piece to slot and the skills
    // pair a skill with its level; each goes into its own definition under the same slot and name.
    static void Save(int slot, std::string name, std::map<int, int> equipment,
                     std::vector<std::pair<int, int>> skills) {
        PresetDefinition pieces;
        pieces.Init(slot, name, {});
        // The map's pairs have a const key, so they are converted one by one; the skills are
        // already a vector and move over whole.
        for (const auto& pair : equipment) pieces.PresetsValues.emplace_back(pair);
        Presets().AddEquipmentPreset(pieces);
        PresetDefinition levels;
        levels.Init(slot, name, {});
        levels.PresetsValues = std::move(skills);
        Presets().AddSkillsPreset(levels);
    }
    UIHeroPresetsWindow& OpenPresets(int index = 0) {
        UIHeroPresetsWindow& window = *UIHeroPresetsWindow::Instance();
        window.ShowPanel(index);
        Step(2);
        return window;
    }
    static std::vector<UIHeroPresetItem*> Rows(UIHeroPresetsWindow& window) {
        return window.presetsTable->gameObject().GetComponentsInChildren<UIHeroPresetItem>();
    }
    // A locked row carries no UIHeroPresetItem and is missing from Rows, so it is counted by its
    // object's name.
    static std::size_t LockedRows(UIHeroPresetsWindow& window) {
        std::size_t locked = 0;
        engine::GameObject& table = window.presetsTable->gameObject();
        for (std::size_t i = 0; i < table.childCount(); ++i)
            if (table.GetChild(i)->name() == "Locked Preset") ++locked;
        return locked;
    }
};

// ===== The hub's routines and the records

TEST_F(HeroPresetsTest, ARefusedSaveLeavesTheSlotUnsavedWithItsEditsAndNoToast) {
    Researches(0, 3);
    // Edits only, nothing saved: helmet 11 for slot 1, a typed name and two skill levels, all
    // under preset 3.
    Presets().LocalEquipmentPresets[3] = {{11, 1}};
    Presets().LocalEquipmentPresetsNames[3] = "Farm";
    Presets().SkillsPresetDefinition->LocalSkillsPresets[3] = {{4, 2}, {9, 1}};
    UIHeroPresetsWindow& window = OpenPresets();
    // Rows count from 0 and slots from 1, so the third row is slot 3; the next line makes sure of
    // it.
    UIHeroPresetItem* row = Rows(window).at(2);
    ASSERT_EQ(row->slotIndex, 3);
    row->SaveHeroPreset();
    Settle();
    EXPECT_EQ(Sent("city.presetsHandler.save"), 1u);
    EXPECT_EQ(log.Count("ERROR SAVING PRESET"), 1u);
    EXPECT_FALSE(Presets().IsSaved(3));
    // A save that cleared the edits before the reply came would lose them here.
    EXPECT_EQ(Presets().LocalEquipmentPresets.at(3).at(11), 1);
    EXPECT_TRUE(toasts.empty());
    // The request objects hold the row's edits; the window went back.
    EXPECT_EQ(UIHeroPresetItem::equipmentJSONClass.Write(), R"({"11":"1"})");
    EXPECT_EQ(UIHeroPresetItem::skillsJSONClass.Write(), R"({"4":"2", "9":"1"})");
    EXPECT_FALSE(window.gameObject().activeInHierarchy());
}

TEST_F(HeroPresetsTest, ARefusedEquipLeavesTheHeroAndThePreferenceAndToastsTheFailure) {
    Own(11, 2, 0, false);
    // The preset would put on helmet 11 and raise skill 1 to 4, so laying it before the reply
    // would show in both checks below.
    Save(2, "Attack", {{11, 1}}, {{1, 4}});
    hub->EquipHeroPreset(game.Items->GetEquipHeroPresetItem(), 2);
    Settle();
    EXPECT_EQ(Sent("city.cityHandler.useItem"), 1u);
    // Still level 2, as the constructor set it.
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 2);
    EXPECT_FALSE(equipment().FindItem(11)->IsEquipped);
    EXPECT_FALSE(engine::Preferences::HasKey(kPresetIndex));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, ScriptLocalization::NotificationHeroPresetEquipFail());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

TEST_F(HeroPresetsTest, LayingAPresetTakesTheUnsavedSkillsOverTheSavedOnesAndWearsOwnedPieces) {
    auto worn = Own(21, 1, 0, true);
    auto accessory = Own(16, 1, 0, true, 2);
    auto helmet = Own(11, 3, 0, false);
    // Piece 26 of the preset is not owned.
    Save(4, "Gather", {{11, 1}, {26, 2}}, {{1, 3}, {2, 3}});
    Presets().SkillsPresetDefinition->LocalSkillsPresets[4] = {{2, 5}};
    UIHeroPresetItem::EquipPresetItems(4);
    // A fresh tree of 4 points, then the unsaved list alone: 5 points on skill 2.
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 0);
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(2), 5);
    // 4 points less 5 spent: the laying doesn't check the sum, and the count of free points goes
    // below zero.
    EXPECT_EQ(TheHero().AvailableSkillPoints, -1);
    EXPECT_TRUE(helmet->IsEquipped);
    EXPECT_FALSE(worn->IsEquipped);
    // The preset wants piece 26 in this slot. As it isn't owned, the slot ends up empty and the
    // old accessory does not stay on.
    EXPECT_FALSE(accessory->IsEquipped);
    Settle();
    // Laying a preset changes the pieces in the game only and sends no equip for them.
    EXPECT_EQ(Sent("city.heroHandler.equip"), 0u);

    // Without an unsaved list the saved levels are laid.
    Presets().SkillsPresetDefinition->LocalSkillsPresets.clear();
    UIHeroPresetItem::EquipPresetItems(4);
    // Both skills are at 3: the tree was emptied again, so the 5 points laid before don't add to
    // the saved ones.
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(1), 3);
    EXPECT_EQ(TheHero().GetSkillCurrentLevel(2), 3);
}

TEST_F(HeroPresetsTest, AResetDropsTheSavedSkillsOrElseTheUnsavedOnesAndNamesFallBack) {
    // Slot 1 has saved and unsaved skills, slot 2 unsaved ones only, which separates the two
    // branches of the reset.
    Save(1, "One", {{11, 1}}, {{1, 1}});
    Presets().SkillsPresetDefinition->LocalSkillsPresets[1] = {{2, 1}};
    Presets().SkillsPresetDefinition->LocalSkillsPresets[2] = {{2, 1}};
    Presets().LocalEquipmentPresetsNames[2] = "Typed";
    // The name is looked for in the saved record, then among the typed names, and last made up
    // from the general title and the slot number.
    EXPECT_EQ(Presets().PresetName(1), "One");
    EXPECT_EQ(Presets().PresetName(2), "Typed");
    EXPECT_EQ(Presets().PresetName(3), ScriptLocalization::HeroPreset() + " 3");
    Presets().ResetSlot(1);
    EXPECT_FALSE(Presets().IsSaved(1));
    EXPECT_EQ(Presets().SavedSkillsPreset(1), nullptr);
    // One reset removes one layer: slot 1 lost its saved skills, so its unsaved ones stay.
    EXPECT_TRUE(Presets().SkillsPresetDefinition->LocalSkillsPresets.contains(1));
    Presets().ResetSlot(2);
    EXPECT_FALSE(Presets().SkillsPresetDefinition->LocalSkillsPresets.contains(2));
}

// ===== The presets window and the preset buttons

TEST_F(HeroPresetsTest, ThreeUnlockedPresetsShowThreeRowsALockedRowAndThreeUsableButtons) {
    // The research gives three presets, so the window has rows for slots 1 to 3 and a single
    // locked row for the rest.
    Researches(0, 3);
    // The name looks like colour markup on purpose. A label that read it as such would show "Red"
    // alone.
    Save(2, "[FF0000]Red", {{11, 1}}, {});
    engine::Preferences::SetInt(kPresetIndex, 2);
    UIHeroPresetsWindow& window = OpenPresets();
    const auto rows = Rows(window);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(LockedRows(window), 1u);
    // Slot 1: unsaved; slot 2: saved and worn, its equip disabled; a name is shown as written.
    EXPECT_TRUE(rows[0]->saveButton->gameObject().activeSelf());
    EXPECT_FALSE(rows[0]->equipButton->gameObject().activeSelf());
    EXPECT_FALSE(rows[0]->resetButton->isEnabled());
    EXPECT_FALSE(rows[1]->saveButton->gameObject().activeSelf());
    EXPECT_TRUE(rows[1]->equipButton->gameObject().activeSelf());
    // The button shows because the slot is saved, but it is disabled because the preference
    // already names slot 2.
    EXPECT_FALSE(rows[1]->equipButton->isEnabled());
    EXPECT_TRUE(rows[1]->resetButton->isEnabled());
    EXPECT_EQ(rows[1]->nameLabel->processedText(), "[FF0000]Red");

    // The hero holder: buttons 1 to 3 usable, 4 to 10 locked; the worn slot selected.
    engine::GameObject& parent = engine::GameObject::Create("Holder Parent");
    // The holder is built under an inactive parent and switched on once complete, then stepped
    // before its buttons are read.
    parent.SetActive(false);
    UIPresetsHolder& holder = UIPresetsHolder::Build(parent, UIPresetsHolder::PresetType::Hero);
    parent.SetActive(true);
    Step();
    ASSERT_EQ(holder.presets.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        // Button i stands for slot i + 1, so index 3 is slot 4, the first locked one.
        EXPECT_EQ(holder.presets[i]->isLocked, i >= 3);
        // A usable slot shows its number; a locked one its lock alone.
        const engine::widgets::Label& number = *holder.presets[i]->slotLabel;
        EXPECT_EQ(number.gameObject().activeInHierarchy(), i < 3);
        if (i < 3) EXPECT_EQ(number.text(), std::to_string(i + 1));
    }
    EXPECT_TRUE(holder.presets[1]->isPresetConfigured);
    EXPECT_TRUE(holder.presets[1]->selectedButton->activeSelf());
    // Selecting another button refreshes the whole row, and the lock on slot 4 has to survive
    // that.
    holder.UpdatePresets(holder.presets[0].get());
    EXPECT_TRUE(holder.presets[3]->lockedButton->activeSelf());

    // Ten unlocked: ten rows, no locked row.
    UIWindow::GoBack();
    Step();
    Researches(0, 10);
    UIHeroPresetsWindow& all = OpenPresets();
    EXPECT_EQ(Rows(all).size(), 10u);
    EXPECT_EQ(LockedRows(all), 0u);
    // The test made this parent itself, so it also removes it.
    engine::Object::Destroy(&parent);
}

TEST_F(HeroPresetsTest, ASaveAsksWhenPiecesOrPointsAreMissingAndGoesAtOnceWhenComplete) {
    // With the second accessory slot open, a complete set is seven pieces instead of six.
    Researches(1, 2);
    // One accessory for slot 1 and none for slot 2: six of the seven pieces.
    Presets().LocalEquipmentPresets[1] = {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}};
    // No points left to spend, so the missing piece is the only reason to ask.
    Presets().SkillsPresetDefinition->RemainingSkillPoints[1] = 0;
    UIHeroPresetsWindow& window = OpenPresets();
    UIHeroPresetItem* row = Rows(window).at(0);
    row->OnSaveClick();
    Step(2);
    EXPECT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().statementLabel->text(),
              ScriptLocalization::EquipmentOrSkillsMissingNotification());
    EXPECT_EQ(Sent("city.presetsHandler.save"), 0u);
    // Cancelling sends nothing and leaves the row and its edits usable for the second click.
    Confirmation().cancelButton->Click();
    Step(2);

    // Piece 26 in slot 2 completes the set, and the same button now saves without asking.
    Presets().LocalEquipmentPresets[1][26] = 2;
    row->OnSaveClick();
    Settle();
    EXPECT_EQ(Sent("city.presetsHandler.save"), 1u);
}

TEST_F(HeroPresetsTest, ARenamedPresetLosesItsMarkupAndTheCounterCountsTheShownText) {
    Researches(0, 1);
    UIHeroPresetsWindow& window = OpenPresets();
    UIHeroPresetItem* row = Rows(window).at(0);
    row->OnChangeNameClick();
    Step(2);
    UIModalChangePresetName& modal = *Holders().uiModals->modalChangePresetName;
    ASSERT_TRUE(modal.gameObject().activeSelf());
    // The slot has no name yet, so the input opens with the made-up one.
    EXPECT_EQ(modal.nameInput->value(), ScriptLocalization::HeroPreset() + " 1");
    modal.nameInput->SetValue("[00FF00]Farm[-]");
    // The whole input counts, markup included: 8 for the colour, 4 for the name and 3 for the
    // closing mark make 15.
    EXPECT_EQ(modal.charsLeftLabel->text(), "15/15");
    modal.SubmitPresetName();
    // The markup is taken out on submit, so what is kept is shorter than what was typed.
    EXPECT_EQ(Presets().LocalEquipmentPresetsNames.at(1), "Farm");
    EXPECT_EQ(row->GetHeroPresetName(), "Farm");
    // The input holds no more than 15 characters.
    modal.nameInput->SetValue("abcdefghijklmnopqrst");
    // Twenty letters go in and the first fifteen stay, a to o.
    EXPECT_EQ(modal.nameInput->value(), "abcdefghijklmno");
    // The modal closes over time after the submit, so let the clock run before checking that it is
    // gone.
    RunFor(0.6);
    EXPECT_FALSE(modal.gameObject().activeSelf());
}

// ===== The paper doll, the equipment rows and the upgrade overlay

TEST_F(HeroPresetsTest, ThePaperDollLocksTheSecondAccessoryBeforeItsResearchAndShowsPlaceholders) {
    // Research 39 stays at level 0, which keeps the second accessory slot locked.
    Researches(0, 1);
    // An owned helmet that isn't worn: the slot keeps its placeholder and shows the icon for an
    // available piece.
    Own(21, 1, 0, false);
    UIHeroItems& doll = *Holders().uiScripts->uiHeroItems;
    doll.Refresh();
    // Takes in inactive children too, so a hidden button can't drop out of the search.
    const auto buttons = doll.iconParent->GetComponentsInChildren<UIHeroItem>(engine::Inactive::Include);
    UIHeroItem* helmet = nullptr;
    UIHeroItem* second = nullptr;
    for (UIHeroItem* b : buttons) {
        if (b->gameObject().name() == "hi_helmet") helmet = b;
        if (b->gameObject().name() == "hi_accessory2") second = b;
    }
    ASSERT_NE(helmet, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(helmet->itemIcon->spriteName(), "item_placeholders_helm");
    EXPECT_TRUE(helmet->availableIcon->activeSelf());
    EXPECT_TRUE(second->isAvailableForUnlock);
    EXPECT_EQ(second->lockedIcon->color(), UIHeroItems::lockYellow);
    // On a locked slot the click asks about the research, and the equipment window must not open
    // behind the question.
    second->OnOpenEquipClick();
    Step(2);
    EXPECT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().statementLabel->text(),
              ScriptLocalization::ResearchEquipmentSlotNotification());
    EXPECT_FALSE(Holders().uiScripts->uiHeroEquipmentWindow->gameObject().activeInHierarchy());
}

TEST_F(HeroPresetsTest, TheOverlaysListShowsTheIncreaseAndARowsListNever) {
    auto definition = std::make_shared<EquipmentItemDefinition>();
    // Between the levels bonus 2 rises, bonus 3 stays the same and bonus 8 is missing from level
    // 2, one case for each way of writing a row.
    definition->Init(ParseJson(R"({"id": 31, "type": "Boots", "group": "set3", "maxLevel": 2,
        "levels": {"1": {"bonuses": {"2": 5, "3": 4, "8": 1}},
                   "2": {"time": 60, "silver": 100, "requirements": 1,
                         "bonuses": {"2": 7.5, "3": 4}}}})"));
    game.AvailableEquipmentItems.push_back(definition);
    auto boots = Own(31, 1, 1, false);
    // Copies the first right-hand text of each row into strings, which stay valid when the window
    // is closed.
    const auto texts = [](w::Grid& grid) {
        std::vector<std::string> out;
        for (UIDetailRow* row : grid.gameObject().GetComponentsInChildren<UIDetailRow>())
            out.push_back(row->rightValues[0]->text());
        return out;
    };
    UIUpgradeEquipmentOverlay& overlay = *UIUpgradeEquipmentOverlay::Instance();
    overlay.ShowUpgradeOverlay(boots);
    Step();
    // Bonus 2 goes from 5 to 7.5 and shows +2.5%. Bonus 3 has no difference and bonus 8 no next
    // value, so both show the current level alone.
    EXPECT_EQ(texts(*overlay.detailsGrid),
              (std::vector<std::string>{"[FFDE58]+5% [-][B5E121]+2.5%", "[FFDE58]+4%",
                                        "[FFDE58]+1%"}));
    UIWindow::GoBack();
    Step();

    UIHeroEquipmentWindow& window = *UIHeroEquipmentWindow::Instance();
    // The last two arguments say whether a preset is being edited and which slot; here the rows
    // act on the hero.
    window.ShowAvailableEquipment("boots", 1, true, true, false, 0);
    Step();
    auto rows = window.grid->gameObject().GetComponentsInChildren<UIHeroEquipmentListing>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(texts(*rows[0]->detailsGrid),
              (std::vector<std::string>{"[FFDE58]+5%", "[FFDE58]+4%", "[FFDE58]+1%"}));
}

TEST_F(HeroPresetsTest, AListingOfFiveBonusesScrollsDownItsLengthAndBackOnTheEngineClock) {
    auto definition = std::make_shared<EquipmentItemDefinition>();
    // Six bonuses make a list taller than its window, which is what starts the scrolling.
    definition->Init(ParseJson(R"({"id": 32, "type": "Boots", "group": "set3", "maxLevel": 1,
        "levels": {"1": {"bonuses": {"2": 1, "3": 1, "8": 1, "13": 1, "14": 1, "15": 1}}}})"));
    game.AvailableEquipmentItems.push_back(definition);
    Own(32, 1, 1, false);
    UIHeroEquipmentWindow& window = *UIHeroEquipmentWindow::Instance();
    window.ShowAvailableEquipment("boots", 1, true, true, false, 0);
    Step();
    auto rows = window.grid->gameObject().GetComponentsInChildren<UIHeroEquipmentListing>();
    ASSERT_EQ(rows.size(), 1u);
    UIHeroEquipmentListing& row = *rows[0];
    ASSERT_EQ(row.itemsNumber, 6);
    w::Panel& panel = *row.detailsPanel;
    const auto clip = [&] { return panel.clipOffset().y; };
    // From the list's top, down: the clip offset falls by a quarter unit a second.
    EXPECT_NEAR(clip(), 0, 0.05);
    RunFor(8);
    // 8 seconds at a quarter unit a second make 2 units, and downwards is negative.
    EXPECT_NEAR(clip(), -2, 0.1);
    EXPECT_FALSE(row.reverseScroll);
    // Six rows of 30 in a window of 110 turn 10 before the end, then back at the top.
    const float bottom = -(row.autoscrollOffset - panel.viewSize().y - 10);
    float lowest = 0;
    // 60 units at a quarter a second take about 240 seconds. The limit of 400 leaves room and ends
    // the loop if the list never turns.
    for (int second = 0; second < 400 && !row.reverseScroll; ++second) {
        RunFor(1);
        lowest = std::min(lowest, clip());
    }
    ASSERT_TRUE(row.reverseScroll) << clip();
    // Each pass moves the list by 0.25, so the lowest value read can miss the turning point by a
    // step.
    EXPECT_NEAR(lowest, bottom, 0.5);
    for (int second = 0; second < 400 && row.reverseScroll; ++second) RunFor(1);
    EXPECT_FALSE(row.reverseScroll);
    EXPECT_NEAR(clip(), 0, 0.5);
}

TEST_F(HeroPresetsTest, AnOpenedChestListsItsPiecesInTheSceneModal) {
    // Connects the hero hooks to the modals of the scene; the chest reaches its modal through such
    // a hook.
    HeroesScene::InstallSlots();
    GameManager::EquipmentChestOpened(
        ParseJson(R"([{"id": 11, "amount": 2}, {"id": 99, "amount": 1}, {"id": 11, "amount": 1200}])"));
    Step(2);
    EquipmentItemsReceivedModal& modal = *Holders().uiModals->equipmentItemsReceivedModal;
    ASSERT_TRUE(modal.gameObject().activeSelf());
    const auto rows = modal.grid->gameObject().GetComponentsInChildren<UIDisplayAmountItem>();
    // The unknown piece 99 has no row, and the two elements for piece 11 keep a row each, although
    // the owned copies add up to 1202.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->amount->text(), "1,200");
    EXPECT_EQ(rows[0]->icon->spriteName(), "icon_helm1");
    EXPECT_EQ(equipment().FindItem(11)->ItemsOwned, 1202);
}

TEST_F(HeroPresetsTest, SilverEqualToTheCostIsShortAndTheShortcutAsksForNone) {
    // Leaves the definition below as the only one, so its cost of 1,000 silver is certain to be
    // the one used.
    game.AvailableEquipmentItems.clear();
    auto definition = std::make_shared<EquipmentItemDefinition>();
    definition->Init(ParseJson(R"({"id": 31, "type": "Boots", "group": "set3", "maxLevel": 2,
        "levels": {"1": {"bonuses": {"2": 5}},
                   "2": {"time": 60, "silver": 1000, "requirements": 1, "bonuses": {"2": 7}}}})"));
    game.AvailableEquipmentItems.push_back(definition);
    auto boots = Own(31, 1, 1, false);
    // Exactly the cost. The comparison is strict, so this still counts as too little and the
    // amount is written in red.
    GiveResource(5, 1000);
    UIUpgradeEquipmentOverlay& overlay = *UIUpgradeEquipmentOverlay::Instance();
    overlay.ShowUpgradeOverlay(boots);
    Step();
    EXPECT_EQ(overlay.silverRequirement->text(), "[DF3232FF]1,000");
    // Copies are compared differently: the one owned meets the one required and is not marked as
    // short.
    EXPECT_EQ(overlay.copiesRequirement->text(), "[FFFAE2FF]1");
    EXPECT_FALSE(overlay.upgradeButton->isEnabled());
    ASSERT_TRUE(overlay.silverRequirementButton);
    overlay.silverRequirementButton->Click();
    Step();
    ASSERT_TRUE(UIResourcesItemsAmount::instance);
    EXPECT_EQ(UIResourcesItemsAmount::instance->selectedResource, 5);
    // The shortcut asks for the difference, 1000 - 1000 = 0, even though the overlay calls the
    // silver short.
    EXPECT_EQ(UIResourcesItemsAmount::instance->selectedQuantity, 0u);

    // One more silver: enough, and the exact copies allow the upgrade.
    GiveResource(5, 1001);
    // Has the open overlay read the resources again before its button is checked.
    overlay.CheckEquipmentState();
    EXPECT_TRUE(overlay.upgradeButton->isEnabled());
}

TEST_F(HeroPresetsTest, AnUpgradeWhileASuppliesUpgradeRunsOffersThatTimersSpeedUps) {
    // Copies and silver are both plentiful, so only the running supplies upgrade can stop this
    // one.
    auto boots = Own(21, 1, 5, false);
    GiveResource(5, 100000);
    // Flag and timer are set together: the flag holds the upgrade back, and the timer is what the
    // dialog passes on to the speed-ups.
    GameManager::isSupplyUpgradeInProgress = true;
    game.UpgradeSuppliesTimer = std::make_shared<UpgradeHeroSuppliesTimer>(
        ParseJson(R"({"time_left": 300, "details": {"id": 1, "level": 2}})"));
    UIUpgradeEquipmentOverlay& overlay = *UIUpgradeEquipmentOverlay::Instance();
    overlay.ShowUpgradeOverlay(boots);
    Step();
    overlay.OnUpgradeClick();
    Step(2);
    ASSERT_TRUE(Confirmation().gameObject().activeSelf());
    EXPECT_EQ(Confirmation().headerLabel->text(),
              ScriptLocalization::EquipmentUpgradeInProgressPopupTitle());
    EXPECT_EQ(Sent("city.heroHandler.upgradeEquipment"), 0u);
    Confirmation().okButton->Click();
    Step(2);
    // The very timer of the supplies upgrade, not a new one made for the equipment.
    EXPECT_EQ(UISpeedUpItems::timerPressed, game.UpgradeSuppliesTimer);
    EXPECT_TRUE(Holders().uiWindows->speedUpItems->gameObject().activeInHierarchy());
}

TEST_F(HeroPresetsTest, EquipmentRowsEditThePresetOrTheHeroAndForgetTheWornPreset) {
    auto worn = Own(11, 1, 0, true);
    auto other = Own(21, 2, 0, false);
    // Names preset 3 as worn, so the test can see which of the two edits forgets it.
    engine::Preferences::SetInt(kPresetIndex, 3);
    UIHeroEquipmentWindow& window = *UIHeroEquipmentWindow::Instance();
    // Searches the grid afresh on each call, because the window is filled again between the two
    // halves of the test.
    const auto rowOf = [&](int id) -> UIHeroEquipmentListing* {
        for (auto* row : window.grid->gameObject().GetComponentsInChildren<UIHeroEquipmentListing>())
            if (row->currentItemState->EquipmentId == id) return row;
        return nullptr;
    };
    // In a preset: the slot's edit takes the piece, replacing the helmet it held.
    Presets().LocalEquipmentPresets[5] = {{11, 1}, {16, 1}};
    window.ShowAvailableEquipment("helmet", 1, true, true, true, 5);
    Step();
    ASSERT_NE(rowOf(21), nullptr);
    rowOf(21)->OnEquipClick();
    Step();
    // Helmet 11 gives way to 21, but accessory 16 stays although it has slot 1 too: a piece
    // replaces only its own type.
    EXPECT_EQ(Presets().LocalEquipmentPresets.at(5),
              (std::map<std::int32_t, std::int32_t>{{16, 1}, {21, 1}}));
    // Editing the preset touches neither the hero's helmet nor the preference.
    EXPECT_TRUE(worn->IsEquipped);
    EXPECT_TRUE(engine::Preferences::HasKey(kPresetIndex));

    // On the hero: the preference gone, and the window's close sends one equip (refused here,
    // so the worn set is put back).
    window.ShowAvailableEquipment("helmet", 1, true, true, false, 0);
    Step();
    rowOf(21)->OnEquipClick();
    // The preference goes with the click itself, before any request is answered, because the hero
    // no longer wears the preset as saved.
    EXPECT_FALSE(engine::Preferences::HasKey(kPresetIndex));
    Settle();
    // One request for the whole test, so the preset's edit sent none.
    EXPECT_EQ(Sent("city.heroHandler.equip"), 1u);
    EXPECT_EQ(log.Count("equipment equip of 21 in slot 1 refused"), 1u);
    EXPECT_TRUE(worn->IsEquipped);
}

}  // namespace
}  // namespace zolt::test
