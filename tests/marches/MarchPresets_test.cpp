// The march presets list and its rows, the name counter, and the save and reset of the troop
// selection's preset editing mode without a server: the slots the research opens, the University
// offered for a locked one, an unsaved slot under its default name, a save undone when it is not
// answered 200, and a reset without a reset item.
#include "city/BuildingFactory.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "data/Requirements.h"
#include "data/ResearchRequirements.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "city/Troop.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "marches/MarchHooks.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UIMarchPresetItem.h"
#include "marches/UIMarchPresetsList.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModal.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

// The fixture builds a small player the preset windows can work with: a castle of level 1, three
// opened slots, one troop kind with 500 at home and a hero. All of it sits in the Game singleton,
// the GameManager statics and two replaceable hooks, so the constructor clears before it fills and
// the destructor puts the shared state back. The tests drive the windows through the hub and call
// Step between actions, because windows and dialogs appear and go over frames.
class MarchPresetsTest : public PushTest {
protected:
    MarchPresetsTest() {
        GiveUser(1, 7, 3);
        Game& game = Game::Instance();
        // A castle of level 1 and the march preset research at the level that opens 3 slots.
        game.Requirements = Requirements::FromConfiguration(SharedJson(
            R"({"buildings": {"1": {"levels": {"1": {"marchCapacity": 1000, "activeMarchesCapacity": 3}}}},
                "researches": {"41": {"1": {"totalBenefits": 3}}}})"));
        // Only research 41 answers level 1. With totalBenefits 3 for that level in the table
        // above, slots 1 to 3 are open and 4 to 10 are locked.
        ResearchRequirements::SetResearchLevel(
            [](std::int32_t research) -> std::uint8_t { return research == 41 ? 1 : 0; });
        auto castle = BuildingFactory::make(1, 0);
        castle->SetLevel(1);
        game.AddBuilding(castle);
        // The list is static and outlives a test, so an entry left behind would stand beside the
        // one troop the tests select through the front row.
        GameManager::troops.clear();
        GameManager::troops.push_back(
            std::make_shared<Troop>(ParseJson(R"({"type": 1, "tier": 1, "load": 10, "realSpeed": 2})")));
        game.UserTroops = SharedJson(R"({"1": {"1": 500}})");
        auto hero = std::make_shared<Hero>();
        hero->Level = 3;
        game.HeroHandler->SetHero(std::move(hero));
        game.MarchPresets.clear();
        // Records the request to open a building instead of opening a view, so a test can check
        // both arguments.
        MarchHooks::OpenBuildingView = [this](std::int32_t type, bool clear) {
            opened = std::make_pair(type, clear);
        };
    }
    ~MarchPresetsTest() override {
        Game& game = Game::Instance();
        game.MarchPresets.clear();
        GameManager::troops.clear();
        ResearchRequirements::SetResearchLevel(nullptr);
        game.Requirements = nullptr;
        // The hook captured this fixture. Left in place, a later call would write into a destroyed
        // object.
        MarchHooks::OpenBuildingView = nullptr;
    }

    UIMarchPresetsList& List() { return *hub->uiScripts->uiMarchPresetsList; }
    void OpenList() {
        UIWindow::Show(hub->uiWindows->marchPresets.get(), true);
        Step(2);
    }
    // Finds a row by its object name, "preset_4" for slot 4, so the order of the grid's children
    // plays no part.
    UIMarchPresetItem& Row(int slot) {
        engine::GameObject* row = List().grid->gameObject().Find("preset_" + std::to_string(slot));
        EXPECT_NE(row, nullptr) << slot;
        return *row->GetComponent<UIMarchPresetItem>();
    }
    UISelectMarchTroops& Window() { return *hub->uiScripts->uiSelectMarchTroops; }
    bool EditorShown() { return UIWindow::current() == hub->uiWindows->marchTroopSelector.get(); }
    UIGeneralModalWithConfirmation& Dialog() { return *hub->uiModals->generalModalWithConfirmation; }
    bool DialogShown() { return Dialog().gameObject().activeInHierarchy(); }

    // Empty until the hook runs, which tells "never called" apart from a call with some value.
    std::optional<std::pair<std::int32_t, bool>> opened;
};

TEST_F(MarchPresetsTest, TheListOpensTheResearchedSlotsAndOffersTheUniversityForTheOthers) {
    // The brackets look like label markup. The row's label must hold the escaped text, while
    // GetMarchPresetName gives back the name as it was saved.
    Game::Instance().MarchPresets[2] = SharedJson(R"({"name": "Raid [b]", "preset": {"troops": {}}})");
    OpenList();
    ASSERT_EQ(List().grid->GetChildList().size(), 10u);
    struct Case {
        int slot;
        bool locked;
        std::string name;
    };
    const std::string notSet = ScriptLocalization::MarchPresetNotSet();
    // The cases sit on the edges: 3 is the last open slot, 4 the first locked one and 10 the last
    // row. Slot 2 is the only one with a preset.
    for (const Case& c : std::vector<Case>{{1, false, notSet},
                                           {2, false, w::EscapeSymbols("Raid [b]")},
                                           {3, false, notSet},
                                           {4, true, notSet},
                                           {10, true, notSet}}) {
        SCOPED_TRACE(c.slot);
        UIMarchPresetItem& row = Row(c.slot);
        EXPECT_EQ(row.isLocked, c.locked);
        EXPECT_EQ(row.lockedIndicator->gameObject().activeSelf(), c.locked);
        EXPECT_EQ(row.activeIndicator->gameObject().activeSelf(), !c.locked);
        EXPECT_EQ(row.presetName->gameObject().activeSelf(), !c.locked);
        // Checked for locked rows too: their name label is hidden but still carries the "not set"
        // text.
        EXPECT_EQ(row.presetName->text(), c.name);
    }
    EXPECT_EQ(Row(2).GetMarchPresetName(), "Raid [b]");

    // A locked slot asks whether to go to the University; cancel does nothing, confirm goes.
    Row(4).OnOpenPresetClick();
    Step();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::Warning());
    EXPECT_EQ(Dialog().statementLabel->text(), ScriptLocalization::ResearchMarchSlotNotification());
    Dialog().cancelButton->Click();
    Step(3);
    // Cancel is tried before confirm, so a call it made by mistake could not be taken for the one
    // OK makes.
    EXPECT_FALSE(opened.has_value());
    Row(4).OnOpenPresetClick();
    Step();
    Dialog().okButton->Click();
    Step(3);
    EXPECT_FALSE(DialogShown());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, std::make_pair(UIMarchPresetItem::kUniversity, true));

    // An open slot opens in the editing mode, under its default name.
    Row(1).OnOpenPresetClick();
    Step(2);
    ASSERT_TRUE(EditorShown());
    EXPECT_TRUE(Window().isPreset);
    EXPECT_EQ(Window().SlotIndex, 1);
    EXPECT_EQ(Window().display.presetNameInput->value(), ScriptLocalization::MarchPreset() + " 1");
    // The counter goes by code points, not bytes, so a translated default name with multi-byte
    // letters is still counted letter by letter.
    EXPECT_EQ(Window().display.presetNameCounter->text(),
              std::to_string(w::CodePointCount(ScriptLocalization::MarchPreset() + " 1")) + "/15");
    Window().display.presetNameInput->SetValue("Gatherers");
    EXPECT_EQ(Window().display.presetNameCounter->text(), "9/15");

    // Hidden, the list's rows go.
    UIWindow::CloseAll();
    Step(3);
    EXPECT_TRUE(List().grid->GetChildList().empty());
}

// The save button's click runs the whole failed request, reply included. That is why the log and
// the slot are checked straight after it, with no Step, while the window needs a few frames to go.
TEST_F(MarchPresetsTest, ASaveNotAnswered200LeavesTheSlotUnsaved) {
    Window().OnEnablePresets(3);
    Step(2);
    ASSERT_TRUE(EditorShown());
    UISelectMarchTroops& window = Window();
    EXPECT_FALSE(window.display.saveButton->isEnabled());  // no troop selected
    // Half of the 500 troops at home, 250, is enough to enable the save button; a full row is not
    // needed.
    window.listOfItems.front()->slider->SetValue(0.5f);
    EXPECT_TRUE(window.display.saveButton->isEnabled());
    window.lordSelector->OnLordSelectorClick();
    ASSERT_TRUE(window.lordSelector->TakeLordInBattle);
    window.display.presetNameInput->SetValue("Half <i>");
    window.display.saveButton->Click();


    // No connection: the request ends at once with code 0, which is no success, and the copy
    // the slot took is gone again; the window went back.
    Game& game = Game::Instance();
    EXPECT_TRUE(log.Contains("Request to city.presetsHandler.save"));
    EXPECT_TRUE(log.Contains("ERROR SAVING PRESET: "));
    EXPECT_FALSE(game.MarchPresets.contains(3));
    Step(3);
    EXPECT_FALSE(EditorShown());
    // A refused save must leave no mode behind: the preset flag is cleared and the interface is
    // not kept blocked.
    EXPECT_FALSE(window.isPreset);
    EXPECT_FALSE(GameManager::isUIBlocked);

    // The slot opens unsaved again, and saves.
    window.OnEnablePresets(3);
    Step(2);
    window.listOfItems.front()->slider->SetValue(1);
    EXPECT_TRUE(window.display.saveButton->isEnabled());
    // The two buttons show the slot's state: a saved slot offers reset and no save, an unsaved one
    // save and no reset. Reset being off proves the undone copy is not read as a preset.
    EXPECT_FALSE(window.display.resetButton->isEnabled());
}

TEST_F(MarchPresetsTest, AResetWithoutAResetItemSaysSoAndSendsNothing) {
    // Written straight into the game's map, so the slot counts as saved without any request.
    Game::Instance().MarchPresets[2] = SharedJson(
        R"({"name": "Raid", "preset": {"troops": {"1": {"1": 40}}, "hero": 1}})");
    Window().OnEnablePresets(2);
    Step(2);
    ASSERT_TRUE(Window().display.resetButton->isEnabled());
    Window().display.saveButton->Click();  // a saved slot is read-only
    Step();
    // A save that went through would have closed the window, so the editor still being shown means
    // the click did nothing.
    EXPECT_TRUE(EditorShown());
    Window().display.resetButton->Click();
    Step(3);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().headerLabel->text(), ScriptLocalization::March());
    EXPECT_EQ(Dialog().statementLabel->text(),
              ScriptLocalization::ResetMarchPresetConfirmationDescription());
    Dialog().okButton->Click();
    Step(3);
    // A second, plain modal: the dialog before it asked for confirmation, this one only tells that
    // the item is lacking.
    UIGeneralModal& modal = *hub->uiModals->generalModal;
    EXPECT_TRUE(modal.gameObject().activeInHierarchy());
    EXPECT_EQ(modal.titleLabel->text(), ScriptLocalization::ResetMarchPresetItem());
    // A request leaves its route in the log, as the failed save shows, so the missing route means
    // none was sent.
    EXPECT_FALSE(log.Contains("city.cityHandler.useItem"));
    EXPECT_TRUE(Game::Instance().MarchPresets.contains(2));
}

}  // namespace
}  // namespace zolt::test
