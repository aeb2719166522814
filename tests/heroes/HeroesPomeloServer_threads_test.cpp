// The hero and the knights against the real Pomelo test server (tests/server): the login's hired
// knight blocking the overlay, a hire refused while it runs, the hire ended by the server and a
// new one accepted, ending in the blocker with its countdown; a pushed level-up showing its modal
// a second later, and none under test automation; an equipment upgrade refused while the login's
// runs, then one from its reply to its finish push; a supply taken off slot 1, another put on
// and taken off, the slot's boost following.
#include "core/support/GameServerFixture.h"
#include "data/TestAutomationControl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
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
#include "heroes/UIHeroLevelUpModal.h"
#include "heroes/UIKnightsSelectionOverlay.h"
#include "heroes/UpgradeHeroEquipmentTimer.h"
#include "heroes/UpgradeHeroSuppliesTimer.h"
#include "items/Booster.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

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

}  // namespace
}  // namespace zolt::test
