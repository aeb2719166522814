// Hero presets and the equipment upgrade overlay against the real Pomelo test server
// (tests/server): a preset saved from its row (the body as sent, a slot above the research
// refused), equipped with its item from a slot button and reset with a bought reset item; an
// equipment upgrade started from the overlay showing its bar in the city's queue.
#include "core/support/GameServerFixture.h"
#include "engine/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroPresets.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroPresetItem.h"
#include "heroes/UIHeroPresetsWindow.h"
#include "heroes/UIPresetsHolder.h"
#include "heroes/UIUpgradeEquipmentOverlay.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModals.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

constexpr std::string_view kPresetIndex = "PresetIndex";

class HeroPresetsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        app->clock().SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::system_clock::now()));
        engine::Preferences::DeleteKey(kPresetIndex);
    }
    void TearDown() override {
        engine::Preferences::DeleteKey(kPresetIndex);
        GameManager::isEquipmentUpgradeInProgress = false;
        GameManager::isSupplyUpgradeInProgress = false;
        if (auto& presets = game.HeroPresets) {
            presets->LocalEquipmentPresets.clear();
            presets->LocalEquipmentPresetsNames.clear();
        }
        GameServerTest::TearDown();
    }
    static UIGeneralModalWithConfirmation& Confirmation() {
        return *UIHooks::Hub()->uiModals->generalModalWithConfirmation;
    }
    // The row of a slot in the presets window, shown afresh.
    UIHeroPresetItem* Row(int slot) {
        UIHeroPresetsWindow& window = *UIHeroPresetsWindow::Instance();
        if (window.gameObject().activeInHierarchy()) UIWindow::GoBack();
        Step([] { return true; });
        window.ShowPanel(0);
        Step([&] { return window.gameObject().activeInHierarchy(); });
        for (auto* row : window.presetsTable->gameObject().GetComponentsInChildren<UIHeroPresetItem>())
            if (row->slotIndex == slot) return row;
        return nullptr;
    }
    // Confirms the shared dialog once it shows.
    void ConfirmDialog() {
        ASSERT_TRUE(Step([] { return Confirmation().gameObject().activeSelf(); }));
        Confirmation().okButton->Click();
    }
};

TEST_F(HeroPresetsPomeloServer, APresetIsSavedEquippedFromItsButtonAndReset) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    // Research 40 at level 3: three hero preset slots.
    Ask("city.researchHandler.instantResearch",
        R"({"researchType": 40, "level": 3, "goldCost": 0, "realTime": 0})");
    ASSERT_TRUE(Step([&] { return game.Researches()[40]->CurrentLevel == 3; }));
    HeroPresets& presets = *game.HeroPresets;

    // Slot 3 named "Farm" with helmet 12 and skills {4: 2, 9: 1}.
    presets.LocalEquipmentPresets[3] = {{12, 1}};
    presets.LocalEquipmentPresetsNames[3] = "Farm";
    presets.SkillsPresetDefinition->LocalSkillsPresets[3] = {{4, 2}, {9, 1}};
    UIHeroPresetItem* row = Row(3);
    ASSERT_NE(row, nullptr);
    row->SaveHeroPreset();
    ASSERT_TRUE(Step([&] { return presets.IsSaved(3); }));
    EXPECT_EQ(LastBody("city.presetsHandler.save"),
              R"({"type":"hero","name":"Farm","slot":3,"preset":{"equipment":{"12":"1"},)"
              R"("skills":{"4":"2","9":"1"}}})");
    EXPECT_TRUE(presets.LocalEquipmentPresets.empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().title, ScriptLocalization::HeroPreset());

    // A slot above the research is refused: it stays unsaved with its edits.
    presets.LocalEquipmentPresets[4] = {{13, 1}};
    engine::Json equipment = engine::Json::Object();
    equipment.Set("13", engine::Json::String("1"));
    hub->SaveHeroPreset("hero", "Over", 4, engine::Json::Object(), std::move(equipment));
    ASSERT_TRUE(Step([&] { return log.Count("ERROR SAVING PRESET") > 0; }));
    EXPECT_FALSE(presets.IsSaved(4));
    EXPECT_EQ(presets.LocalEquipmentPresets.at(4).at(13), 1);

    // Slot 3's button in the hero window's holder equips it with an owned item.
    engine::GameObject* heroWindow = UIHooks::Hub()->uiScripts->uiHeroItems->gameObject().parent();
    ASSERT_NE(heroWindow, nullptr);
    UIWindow::Show(heroWindow->GetComponent<engine::widgets::Panel>(), true);
    UIPresetsHolder* holder = heroWindow->GetComponentInChildren<UIPresetsHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(Step([&] { return holder->presets.size() == 10u; }));
    UIPresetButton& button = *holder->presets[2];
    EXPECT_TRUE(button.isPresetConfigured);
    EXPECT_TRUE(holder->presets[3]->isLocked);
    const auto helmet = game.HeroCurrentEquipment->FindItem(12);
    ASSERT_NE(helmet, nullptr);
    EXPECT_FALSE(helmet->IsEquipped);
    button.OnClick();
    ConfirmDialog();
    ASSERT_TRUE(Step([&] { return engine::Preferences::HasKey(kPresetIndex); }));
    EXPECT_EQ(engine::Preferences::GetInt(kPresetIndex), 3);
    EXPECT_EQ(LastBody("city.cityHandler.useItem"), R"({"id":"1201","slot":3})");
    EXPECT_TRUE(helmet->IsEquipped);
    EXPECT_FALSE(game.HeroCurrentEquipment->FindItem(31)->IsEquipped);
    const Hero& hero = *game.HeroHandler->Hero;
    EXPECT_EQ(hero.GetSkillCurrentLevel(4), 2);
    EXPECT_EQ(hero.GetSkillCurrentLevel(9), 1);
    EXPECT_EQ(hero.GetSkillCurrentLevel(1), 0);

    // Reset with a bought reset item: the slot is free again and the preference gone.
    ASSERT_EQ(GetField<int>(Ask("city.storeItemsHandler.purchaseItem", R"({"id": "1203", "amount": 1})"),
                            "code"),
              200);
    ASSERT_TRUE(Step([&] { return game.Items->GetResetHeroPresetItem() != nullptr; }));
    row = Row(3);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isPresetSaved);
    row->OnResetClick();
    ConfirmDialog();
    ASSERT_TRUE(Step([&] { return !presets.IsSaved(3); }));
    EXPECT_FALSE(engine::Preferences::HasKey(kPresetIndex));
    EXPECT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
}

TEST_F(HeroPresetsPomeloServer, AnUpgradeStartedFromTheOverlayShowsItsBar) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    // The login's equipment upgrade ends first: one hero upgrade runs at a time. The server runs
    // only that one, so the login's supplies timer is the client's alone and is dropped here.
    Ask("city.testHandler.heroTimer", "{}");
    ASSERT_TRUE(Step([] { return !GameManager::isEquipmentUpgradeInProgress; }));
    GameManager::isSupplyUpgradeInProgress = false;
    game.UpgradeSuppliesTimer = nullptr;
    std::shared_ptr<EquipmentItemState> piece;
    for (const auto& owned : game.HeroCurrentEquipment->CurrentEquipmentItems)
        if (owned->IsUpgradeAvailable()) {
            piece = owned;
            break;
        }
    ASSERT_NE(piece, nullptr);
    UIUpgradeEquipmentOverlay& overlay = *UIUpgradeEquipmentOverlay::Instance();
    overlay.ShowUpgradeOverlay(piece);
    Step([] { return true; });
    overlay.OnUpgradeClick();
    ASSERT_TRUE(Step([&] { return game.UpgradeEquipmentTimer != nullptr; }));
    EXPECT_EQ(game.UpgradeEquipmentTimer->EquipmentId, piece->EquipmentId);
    UIQueue& queue = *UIHooks::Hub()->uiScripts->uiQueue;
    const auto barShown = [&] {
        for (auto* bar : queue.queueDisplayTransform->GetComponentsInChildren<UIQueueTimer>())
            if (bar->QueueTimer() == game.UpgradeEquipmentTimer) return true;
        return false;
    };
    EXPECT_TRUE(Step(barShown));
    EXPECT_FALSE(overlay.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zolt::test
