// The march presets against the real Pomelo test server (tests/server): a save sends
// "city.presetsHandler.save" with its keys in order and keeps the slot, read-only, when accepted;
// refused, the slot reads unsaved again and can be saved anew. A reset spends the reset item on
// the slot and empties it when accepted; refused, the slot stays.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/GameServerFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Slider.h"
#include "items/ItemsHandler.h"
#include "marches/UILordSelectorTroopsMenu.h"
#include "marches/UISelectMarchTroops.h"
#include "marches/UISelectMarchTroopsItem.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt::test {
namespace {

using engine::Json;

class MarchPresetsPomeloServer : public GameServerTest {
protected:
    UISelectMarchTroops& Window() { return *hub->uiScripts->uiSelectMarchTroops; }
    bool Shown() { return UIWindow::current() == hub->uiWindows->marchTroopSelector.get(); }
    // Gone, its fade-out over: the next opening builds its rows anew.
    bool Gone() { return !Shown() && !hub->uiWindows->marchTroopSelector->gameObject().activeSelf(); }
    UIGeneralModalWithConfirmation& Dialog() { return *hub->uiModals->generalModalWithConfirmation; }

    // Opens the slot for editing and selects every troop of the first row under `name`.
    void OpenAndFill(std::int32_t slot, const std::string& name, bool hero) {
        ASSERT_TRUE(Step([&] { return Gone(); }));
        Window().OnEnablePresets(slot);
        ASSERT_TRUE(Step([&] { return Shown(); }));
        UISelectMarchTroops& window = Window();
        ASSERT_FALSE(window.listOfItems.empty()) << "troops at home";
        window.listOfItems.front()->slider->SetValue(1);
        window.display.presetNameInput->SetValue(name);
        if (window.lordSelector->TakeLordInBattle != hero) window.lordSelector->OnLordSelectorClick();
        ASSERT_TRUE(window.display.saveButton->isEnabled());
    }
    void ConfirmDialog() {
        ASSERT_TRUE(Step([&] {
            return Dialog().gameObject().activeInHierarchy() && Dialog().okButton &&
                   !Dialog().okButton->onClick.empty();
        }));
        Dialog().okButton->Click();
    }
};

TEST_F(MarchPresetsPomeloServer, ASaveAcceptedStaysAndARefusedOneLeavesTheSlotUnsaved) {
    Connect();
    game.UserTroops = SharedJson(R"({"1": {"1": 500, "2": 300}})");
    ASSERT_EQ(game.MarchPresets.size(), 3u) << "the canned player's presets";

    OpenAndFill(4, "Raid", true);
    const Json troops = Window().GetSelectedTroops();
    Window().display.saveButton->Click();
    // At once, before the reply: the slot holds the preset and the window went back.
    ASSERT_TRUE(game.MarchPresets.contains(4));
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(Step([&] { return log.Contains("March Preset SAVED"); }));
    EXPECT_EQ(LastBody("city.presetsHandler.save"),
              R"({"type":"march","name":"Raid","slot":4,"preset":{"troops":)" + troops.Write() +
                  R"(,"hero":1}})");
    ASSERT_TRUE(game.MarchPresets.contains(4));
    EXPECT_EQ(game.MarchPresets.at(4)->Write(),
              ParseJson(LastBody("city.presetsHandler.save")).Write());
    // Saved: opened again it is only looked at.
    ASSERT_TRUE(Step([&] { return Gone(); }));
    Window().OnEnablePresets(4);
    ASSERT_TRUE(Step([&] { return Shown(); }));
    EXPECT_FALSE(Window().display.saveButton->isEnabled());
    EXPECT_TRUE(Window().display.resetButton->isEnabled());
    UIWindow::GoBack();

    // The name the test data marks is refused: the slot reads unsaved again.
    OpenAndFill(5, "Refused", false);
    Window().display.saveButton->Click();
    ASSERT_TRUE(game.MarchPresets.contains(5));
    ASSERT_TRUE(Step([&] { return log.Contains("ERROR SAVING PRESET: "); }));
    EXPECT_FALSE(game.MarchPresets.contains(5));
    EXPECT_TRUE(game.MarchPresets.contains(4));
    OpenAndFill(5, "Second try", false);
    EXPECT_TRUE(Window().display.saveButton->isEnabled());
    EXPECT_FALSE(Window().display.resetButton->isEnabled());
}

TEST_F(MarchPresetsPomeloServer, AResetSpendsTheItemAndEmptiesTheSlotUnlessRefused) {
    Connect();
    game.Items->PlayerItems.Set("1202", Json::Number(1));  // one reset item
    ASSERT_TRUE(game.MarchPresets.contains(2));

    Window().OnEnablePresets(2);
    ASSERT_TRUE(Step([&] { return Shown(); }));
    Window().display.resetButton->Click();
    ConfirmDialog();
    ASSERT_TRUE(Step([&] { return log.Contains("Reset OK "); }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1202","slot":2})");
    EXPECT_FALSE(game.MarchPresets.contains(2));
    // Emptied, the slot takes a new save.
    game.UserTroops = SharedJson(R"({"1": {"1": 500}})");
    OpenAndFill(2, "Again", false);
    EXPECT_FALSE(Window().display.resetButton->isEnabled());
    UIWindow::GoBack();
    ASSERT_TRUE(Step([&] { return Gone(); }));

    // The slot the test data marks is refused: it stays saved.
    game.MarchPresets[9] = SharedJson(R"({"type": "march", "name": "Kept", "slot": 9,
        "preset": {"troops": {"1": {"1": 5}}}})");
    game.Items->PlayerItems.Set("1202", Json::Number(1));
    ASSERT_TRUE(Step([&] { return Gone(); }));
    Window().OnEnablePresets(9);
    ASSERT_TRUE(Step([&] { return Shown(); }));
    Window().display.resetButton->Click();
    ConfirmDialog();
    ASSERT_TRUE(Step([&] { return log.Contains("Reset not OK "); }));
    EXPECT_TRUE(game.MarchPresets.contains(9));
    EXPECT_TRUE(Step([&] { return Gone(); }));  // back either way
}

}  // namespace
}  // namespace zolt::test
