// The hero and the knights against the real Pomelo test server (tests/server): the login's hired
// knight blocking the overlay, a hire refused while it runs, the hire ended by the server and a
// new one accepted, ending in the blocker with its countdown; a pushed level-up showing its modal
// a second later, and none under test automation; an equipment upgrade refused while the login's
// runs, then one from its reply to its finish push; a supply taken off slot 1, another put on
// and taken off, the slot's boost following; the same through the supplies windows: a supply
// chosen in the slot's choice window and confirmed, shown on its slot view, taken off again, and
// an upgrade from the overlay shown first in the kind's window.
#include "city/Research.h"
#include "core/support/GameServerFixture.h"
#include "data/ResearchRequirements.h"
#include "data/TestAutomationControl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/HeroesScene.h"
#include "heroes/Knight.h"
#include "heroes/SuppliesItemState.h"
#include "heroes/UIEquipSuppliesConfirmationWindow.h"
#include "heroes/UIHeroCategorySuppliesWindow.h"
#include "heroes/UIHeroItems.h"
#include "heroes/UIHeroLevelUpModal.h"
#include "heroes/UIHeroSupplies.h"
#include "heroes/UIHeroSuppliesListing.h"
#include "heroes/UIHeroSuppliesWindow.h"
#include "heroes/UIUpgradeSuppliesOverlay.h"
#include "heroes/UIKnightsSelectionOverlay.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Booster.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

namespace w = engine::widgets;

class HeroesPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        // The server's dates are on the real clock.
        app->clock().SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::system_clock::now()));
    }
    void TearDown() override {
        TestAutomationControl::IsTestVersion = false;
        GameManager::isEquipmentUpgradeInProgress = false;
        GameManager::isSupplyUpgradeInProgress = false;
        GameServerTest::TearDown();
    }
    const Booster* SlotBoost(std::string_view name) {
        for (const auto& boost : game.ActiveBoosts)
            if (boost && boost->BoosterName == name) return boost.get();
        return nullptr;
    }
    void GamePush(std::string_view route) {
        const engine::Json reply = Ask("connector.testHandler.gamePushes",
                                       fmt::format(R"({{"count": 1, "routes": ["{}"]}})", route));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
    static bool Contains(const std::string& text, std::string_view part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(HeroesPomeloServer, AKnightIsHiredOnceTheServerEndedTheRunningHire) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UIKnightsSelectionOverlay* overlay = HeroesScene::KnightsSelection();
    ASSERT_NE(overlay, nullptr);
    overlay->gameObject().SetActive(true);
    // The login's knight 2 runs: the blocker counts it down.
    ASSERT_TRUE(Step([&] { return overlay->blocker->activeSelf(); }));
    EXPECT_TRUE(Contains(overlay->blockerLabel->text(), "Dame Elowen"));
    EXPECT_FALSE(overlay->knight1.hireButton->isEnabled());

    // A hire while it runs is refused.
    overlay->HireKnight(*overlay->knight1.hireButton);
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(LastBody("city.cityHandler.hireKnight"), R"({"knightId":1})");

    // The server ends it: the offer is back (the refusal already enabled the buttons).
    Ask("city.testHandler.dismissKnight", "{}");
    ASSERT_TRUE(Step([&] { return !game.Knights.at(2)->IsHired; }));
    ASSERT_TRUE(Step([&] { return !overlay->blocker->activeSelf(); }));
    EXPECT_TRUE(overlay->knight3.hireButton->isEnabled());

    // Knight 3 for 720 minutes and 800 gold.
    const std::uint32_t gold = game.GoldAmount;
    overlay->knight3.hireButton->Click();
    ASSERT_TRUE(Step([&] { return overlay->blocker->activeSelf(); }));
    EXPECT_TRUE(game.Knights.at(3)->IsHired);
    EXPECT_TRUE(Contains(overlay->blockerLabel->text(), "Sir Brannoc"));
    // The server dates the end on the real clock and the frames move the manual one, so on a
    // slow machine the countdown may still read the whole 12 hours.
    const std::string& countdown = overlay->blockerLabel->text();
    EXPECT_TRUE(Contains(countdown, "[CDEB8B]11:59:") || Contains(countdown, "[CDEB8B]12:00:0"))
        << countdown;
    EXPECT_FALSE(overlay->knight3.hireButton->isEnabled());
    ASSERT_TRUE(Step([&] { return game.GoldAmount == gold - 800; }));
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(HeroesPomeloServer, APushedLevelUpShowsItsModalASecondLaterButNotUnderTestAutomation) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    UIHeroLevelUpModal* modal = hub->uiModals->heroLevelUpModal.get();
    ASSERT_NE(modal, nullptr);
    ASSERT_EQ(game.HeroHandler->Hero->Level, 32);

    GamePush("onRefreshHero");
    ASSERT_TRUE(Step([&] { return game.HeroHandler->Hero->Level == 33; }));
    EXPECT_EQ(modal->totalSkillPointsLabel->text(), "4");
    EXPECT_FALSE(modal->gameObject().activeSelf());
    app->RunFor(1.1);
    EXPECT_TRUE(modal->gameObject().activeSelf());
    UIModal::HideAll();
    Step([] { return true; });

    TestAutomationControl::IsTestVersion = true;
    game.HeroHandler->SetHero(std::make_shared<Hero>(ParseJson(R"({"level": 32})")));
    GamePush("onRefreshHero");
    ASSERT_TRUE(Step([&] { return game.HeroHandler->Hero->Level == 33; }));
    app->RunFor(1.5);
    EXPECT_FALSE(modal->gameObject().activeSelf());

    // The stamina and the peace shield's end arrive the same way.
    GamePush("onRefreshStamina");
    ASSERT_TRUE(Step([&] {
        return game.HeroHandler->Stamina && game.HeroHandler->Stamina->Capacity() == 20000;
    }));
}

TEST_F(HeroesPomeloServer, AnEquipmentUpgradeRunsFromItsReplyToItsFinishPush) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    HeroEquipmentState& equipment = *game.HeroCurrentEquipment;
    std::shared_ptr<EquipmentItemState> piece;
    for (const auto& owned : equipment.CurrentEquipmentItems)
        if (owned->IsUpgradeAvailable()) {
            piece = owned;
            break;
        }
    ASSERT_NE(piece, nullptr);
    const std::int32_t level = piece->CurrentLevel;
    const std::int32_t copies = piece->ItemsOwned;
    const std::int32_t required = piece->GetItemDefinition()->GetRequiredQuantity(level);

    // The login's upgrade of piece 45 runs: refused, the copies come back.
    ASSERT_TRUE(GameManager::isEquipmentUpgradeInProgress);
    piece->SendUpgradeStart();
    hub->UpgradeEquipment(piece->EquipmentId);
    ASSERT_TRUE(Step([&] { return piece->ItemsOwned == copies && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.heroHandler.upgradeEquipment"),
              fmt::format(R"({{"equipmentId":{}}})", piece->EquipmentId));

    // The server ends it: the flag clears and piece 45 reaches level 5.
    const auto running = equipment.FindItem(45);
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->CurrentLevel, 4);
    Ask("city.testHandler.heroTimer", "{}");
    ASSERT_TRUE(Step([&] { return !GameManager::isEquipmentUpgradeInProgress; }));
    EXPECT_EQ(game.UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(running->CurrentLevel, 5);

    // Now accepted: flagged, the timer held, the copies taken.
    piece->SendUpgradeStart();
    hub->UpgradeEquipment(piece->EquipmentId);
    ASSERT_TRUE(Step([&] { return game.UpgradeEquipmentTimer != nullptr; }));
    EXPECT_TRUE(GameManager::isEquipmentUpgradeInProgress);
    EXPECT_EQ(game.UpgradeEquipmentTimer->EquipmentId, piece->EquipmentId);
    EXPECT_EQ(game.UpgradeEquipmentTimer->Level, level + 1);
    EXPECT_GT(game.UpgradeEquipmentTimer->TimeLeft(), 100);
    EXPECT_EQ(piece->ItemsOwned, copies - required);

    // Moved by its refresh push, then finished.
    Ask("city.testHandler.heroTimer", R"({"time_left": 100})");
    ASSERT_TRUE(Step([&] { return game.UpgradeEquipmentTimer->TimeLeft() <= 100; }));
    const std::size_t toastsBefore = toasts.size();
    Ask("city.testHandler.heroTimer", "{}");
    ASSERT_TRUE(Step([&] { return !GameManager::isEquipmentUpgradeInProgress; }));
    EXPECT_EQ(game.UpgradeEquipmentTimer, nullptr);
    EXPECT_EQ(piece->CurrentLevel, level + 1);
    EXPECT_EQ(piece->ItemsOwned, copies - required);
    ASSERT_TRUE(Step([&] { return toasts.size() > toastsBefore; }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::EquipmentUpgradedNotificationTitle());
}

TEST_F(HeroesPomeloServer, ASupplyGoesOnSlotOneAndOffAgainWithItsBoost) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    HeroSuppliesState& supplies = *game.HeroCurrentSupplies;
    auto onSlot = [&](int slot) -> std::shared_ptr<SuppliesItemState> {
        for (const auto& stack : supplies.CurrentSuppliesItems)
            if (stack->SlotId == slot) return stack;
        return nullptr;
    };
    // The login's supplies upgrade takes its refresh.
    ASSERT_TRUE(GameManager::isSupplyUpgradeInProgress);
    GamePush("onRefreshSupplyTimer");
    ASSERT_TRUE(Step([&] {
        return game.UpgradeSuppliesTimer && game.UpgradeSuppliesTimer->TimeLeft() <= 2699;
    }));

    const auto first = onSlot(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(SlotBoost("suppliesSlot1"), nullptr);
    hub->UnequipSupply(first, 1, true);
    ASSERT_TRUE(Step([&] { return first->SlotId == 0; }));
    EXPECT_EQ(SlotBoost("suppliesSlot1"), nullptr);
    EXPECT_EQ(LastBody("city.heroHandler.unequipSupply"), R"({"slot":1})");

    const auto fresh = supplies.FindFreshStack(2, 2);
    ASSERT_NE(fresh, nullptr);
    const std::int32_t pieces = fresh->ItemsOwned;
    const float bonus = supplies.GetEquippedBonus(15);
    hub->EquipSupply(nullptr, fresh, 1);
    ASSERT_TRUE(Step([&] { return onSlot(1) != nullptr; }));
    const auto active = onSlot(1);
    EXPECT_EQ(active->SuppliesId, 2);
    EXPECT_EQ(active->CurrentLevel, 2);
    EXPECT_GT(active->FinishAt, 0);
    EXPECT_EQ(fresh->ItemsOwned, pieces - 1);
    const Booster* boost = SlotBoost("suppliesSlot1");
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(LastBody("city.heroHandler.equipSupply"), R"({"id":2,"level":2,"slot":1})");
    EXPECT_GT(supplies.GetEquippedBonus(15), bonus);

    hub->UnequipSupply(active, 1, false);
    ASSERT_TRUE(Step([&] { return active->SlotId == 0; }));
    EXPECT_EQ(SlotBoost("suppliesSlot1"), nullptr);
    EXPECT_FLOAT_EQ(supplies.GetEquippedBonus(15), bonus);
}

TEST_F(HeroesPomeloServer, ASupplyChosenInItsWindowsRunsOnItsSlotAndAnUpgradeShowsFirst) {
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    ResearchRequirements::SetResearchLevel(
        [](std::int32_t research) -> std::uint8_t { return research == 47 ? 1 : 0; });
    HeroSuppliesState& supplies = *game.HeroCurrentSupplies;
    const auto onSlot = [&](int slot) -> std::shared_ptr<SuppliesItemState> {
        for (const auto& stack : supplies.CurrentSuppliesItems)
            if (stack->SlotId == slot) return stack;
        return nullptr;
    };
    const auto rowsOf = [](w::Grid& grid) {
        return grid.gameObject().GetComponentsInChildren<UIHeroSuppliesListing>();
    };
    // The login's upgrades end first: one at a time. The server runs only the equipment's; the
    // supplies' ends by its finish push, handed in as the inbox would.
    Ask("city.testHandler.heroTimer", "{}");
    ASSERT_TRUE(Step([] { return !GameManager::isEquipmentUpgradeInProgress; }));
    hub->OnFinishSupplyTimer(engine::Json::Object());
    ASSERT_FALSE(GameManager::isSupplyUpgradeInProgress);

    // Slot 1's supply taken off in its choice window: a started stack.
    UIHeroCategorySuppliesWindow& choice = *UIHeroCategorySuppliesWindow::Instance();
    UIHeroCategorySuppliesWindow::ShowForSlot(1);
    ASSERT_TRUE(Step([] { return UIHeroCategorySuppliesWindow::IsActive(); }));
    auto rows = rowsOf(*choice.grid);
    ASSERT_FALSE(rows.empty());
    const auto worn = rows[0]->currentItemState;
    ASSERT_EQ(worn, onSlot(1));
    rows[0]->removeInChoiceButton->Click();
    ASSERT_TRUE(Step([&] { return worn->SlotId == 0; }));
    EXPECT_GT(worn->FinishAt, 0);
    EXPECT_EQ(SlotBoost("suppliesSlot1"), nullptr);

    // Kind 7 chosen and confirmed: on the slot with its boost.
    ASSERT_TRUE(Step([&] { return !rowsOf(*choice.grid).empty(); }));
    rows = rowsOf(*choice.grid);
    UIHeroSuppliesListing* seven = nullptr;
    for (UIHeroSuppliesListing* row : rows)
        if (row->currentItemState->SuppliesId == 7) seven = row;
    ASSERT_NE(seven, nullptr);
    seven->quickEquipButton->Click();
    UIEquipSuppliesConfirmationWindow& confirmation = *UIEquipSuppliesConfirmationWindow::Instance();
    ASSERT_TRUE(Step([&] { return confirmation.gameObject().activeInHierarchy(); }));
    confirmation.OnContinuePressed();
    ASSERT_TRUE(Step([&] { return onSlot(1) && onSlot(1)->SuppliesId == 7; }));
    EXPECT_GT(onSlot(1)->FinishAt, 0);
    EXPECT_NE(SlotBoost("suppliesSlot1"), nullptr);
    EXPECT_EQ(LastBody("city.heroHandler.equipSupply"), R"({"id":7,"level":1,"slot":1})");

    // The hero window's first slot shows it with its countdown.
    w::Panel* heroWindow =
        hub->uiScripts->uiHeroItems->gameObject().parent()->GetComponent<w::Panel>();
    UIWindow::Show(heroWindow, true);
    ASSERT_TRUE(Step([&] { return heroWindow->gameObject().activeInHierarchy(); }));
    const auto views =
        heroWindow->gameObject().GetComponentsInChildren<UIHeroSupply>(engine::Inactive::Include);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->icon->spriteName(), "supplies_gun_grease");
    EXPECT_GT(views[0]->remainingTime, 0);
    EXPECT_TRUE(views[1]->isAvailableForUnlock);

    // An upgrade of kind 1 from the overlay: its piece first in the kind's window.
    const auto below = supplies.FindFreshStack(1, 2);
    ASSERT_NE(below, nullptr);
    UIUpgradeSuppliesOverlay& overlay = *UIUpgradeSuppliesOverlay::Instance();
    overlay.ShowUpgradeOverlay(below);
    overlay.OnUpgradeClick();
    ASSERT_TRUE(Step([&] { return game.UpgradeSuppliesTimer && supplies.UpgradingItem; }));
    EXPECT_EQ(LastBody("city.heroHandler.upgradeSupply"), R"({"id":1,"level":3})");
    UIHeroSuppliesWindow& kind = *UIHeroSuppliesWindow::Instance();
    kind.ShowAvailableSupplies(below, 1, true, true);
    ASSERT_TRUE(Step([] { return UIHeroSuppliesWindow::IsActive(); }));
    rows = rowsOf(*kind.grid);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->currentItemState, supplies.UpgradingItem);
    const bool askHelp = game.User && game.User->IsInAlliance() &&
                         !game.UpgradeSuppliesTimer->isHelpRequested();
    EXPECT_EQ(rows[0]->speedUpButton->gameObject().activeSelf(), !askHelp);
    EXPECT_EQ(rows[0]->helpButton->gameObject().activeSelf(), askHelp);
    EXPECT_FALSE(rows[0]->upgradeButton->gameObject().activeSelf());
    ResearchRequirements::SetResearchLevel(&Research::LevelOf);
}

}  // namespace
}  // namespace zolt::test
