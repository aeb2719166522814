// The hero and the knights against the real Pomelo test server (tests/server): the login's hired
// knight blocking the overlay, a hire refused while it runs, the hire ended by the server and a
// new one accepted, ending in the blocker with its countdown; a pushed level-up showing its modal
// a second later, and none under test automation.
#include "core/support/GameServerFixture.h"
#include "data/TestAutomationControl.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "heroes/HeroesScene.h"
#include "heroes/Knight.h"
#include "heroes/UIHeroLevelUpModal.h"
#include "heroes/UIKnightsSelectionOverlay.h"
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
        GameServerTest::TearDown();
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
    EXPECT_TRUE(Contains(overlay->blockerLabel->text(), "[CDEB8B]11:59:"))
        << overlay->blockerLabel->text();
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

}  // namespace
}  // namespace zolt::test
