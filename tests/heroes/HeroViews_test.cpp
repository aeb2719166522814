// The hero's views on the game scene: the level-up modal that a hero push opens, the portrait's
// refresh and animation, and the knights: the selection overlay with its blocker and hire, the
// troop selection's knight panel and the building indicator.
#include "heroes/HeroesScene.h"
#include "heroes/Knight.h"
#include "heroes/UIHeroDisplay.h"
#include "heroes/UIHeroLevelUpModal.h"
#include "heroes/UIKnightBuilding.h"
#include "heroes/UIKnightSelectorTroopsMenu.h"
#include "heroes/UIKnightsSelectionOverlay.h"

#include "core/CityViewHooks.h"
#include "core/support/PushFixture.h"
#include "data/TestAutomationControl.h"
#include "data/Utils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "heroes/HeroStamina.h"
#include "marches/MarchHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

using engine::widgets::Widget;

// Checks what the player would see: a test changes the shared hero, stamina or knights in
// Game::Instance(), or sends a server push, lets time run and then reads the labels, bars and
// buttons. Several views refresh about once a second, which is why many waits are slightly longer
// than that. The helpers build the records, and Hire marks a knight as hired locally, without any
// push. The level table and the user are set up before each test, since the level-up modal takes
// its rewards and the player's name from them.
class HeroViews : public PushTest {
protected:
    HeroViews() {
        // Ten levels; reaching level L rewards L * 50 power and L % 3 skill points.
        std::string levels = "{";
        // Level 6 gives "6": {"requiredXp": 600, "rewards": {"sp": 0, "power": 300},
        // "totalSkillPoints": 12}. The separator is left out before level 1, and the closing brace
        // is added after the loop.
        for (int level = 1; level <= 10; ++level)
            levels += fmt::format(
                R"({}"{}": {{"requiredXp": {}, "rewards": {{"sp": {}, "power": {}}},
                "totalSkillPoints": {}}})",
                level > 1 ? ", " : "", level, level * 100, level % 3, level * 50, level * 2);
        Game::Instance().HeroHandler->SetHeroLevelsDetails(ParseJson(levels + "}"));
        // The name contains colour markup on purpose, so that a label that fails to escape it is
        // noticed.
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 1, "name": "[ff0000]Me"})"));
    }
    // The flag is static and would otherwise keep the modal hidden in later tests. The destructor
    // also runs when an ASSERT ends a test early.
    ~HeroViews() override { TestAutomationControl::IsTestVersion = false; }

    static UIHeroLevelUpModal& Modal() { return *UIHooks::Hub()->uiModals->heroLevelUpModal; }
    static void SetHero(std::string_view object) {
        Game::Instance().HeroHandler->SetHero(std::make_shared<Hero>(ParseJson(object)));
    }
    static void SetStamina(std::string_view object) {
        Game::Instance().HeroHandler->Stamina = std::make_shared<HeroStamina>(ParseJson(object));
    }
    // With a production of 0 the amount cannot grow while time runs, so the bar's expected value
    // stays exact.
    static std::string StaminaNow(int amount, int capacity) {
        return fmt::format(
            R"({{"amount": {}, "production": 0, "capacity": {}, "updatedAt": "{}"}})", amount,
            capacity, "2024-01-01T00:00:00.000Z");
    }
    // The member names are the knight ids and must be numbers, because std::stoul throws on
    // anything else. The table is emptied first, so it holds just the knights given.
    static void GiveKnights(std::string_view config) {
        auto& knights = Game::Instance().Knights;
        knights.clear();
        const engine::Json parsed = ParseJson(config);
        for (const auto& member : parsed.Members()) {
            const auto id = static_cast<std::uint32_t>(std::stoul(member.key));
            knights[id] = std::make_shared<Knight>(id, member.value);
        }
    }
    // The knight must already be in the table, as at() throws for an unknown id. The end is
    // counted from the server's time.
    static void Hire(std::uint32_t id, int secondsLeft) {
        auto& knight = *Game::Instance().Knights.at(id);
        knight.IsHired = true;
        knight.ExpireTime = Utils::ServerNow() + std::chrono::seconds(secondsLeft);
    }
    static constexpr std::string_view kThreeKnights = R"({
        "1": {"name": "Sir Aldric", "bonusType": 13, "bonusValue": 10, "duration": 1440, "cost": 500},
        "2": {"name": "[b]Dame Elowen", "bonusType": 15, "bonusValue": 12.5, "duration": 90,
              "cost": 650},
        "3": {"name": "Sir Brannoc", "bonusType": 9, "bonusValue": 15, "duration": 720, "cost": 800}})";

    UIKnightsSelectionOverlay& OpenOverlay() {
        UIKnightsSelectionOverlay* overlay = HeroesScene::KnightsSelection();
        EXPECT_NE(overlay, nullptr);
        // A test that changes the knights afterwards has to switch the overlay off first, so that
        // this call opens it anew and fills its panels again.
        overlay->gameObject().SetActive(true);
        RunFor(0.2);
        return *overlay;
    }
    static float Alpha(const KnightUIComponents& panel) {
        return panel.hireButton->gameObject().GetComponent<Widget>()->alpha();
    }
};

TEST_F(HeroViews, APushedLevelWithPointsToPlaceOpensTheModalASecondLater) {
    // The level rises from 5 to 6, but with no points to place the modal stays closed even after
    // the delay has passed.
    SetHero(R"({"level": 5, "sp": 0})");
    Push("onRefreshHero", R"({"level": 6, "sp": 0})");
    RunFor(1.5);
    EXPECT_FALSE(Modal().gameObject().activeSelf());

    SetHero(R"({"level": 5, "sp": 0})");
    Push("onRefreshHero", R"({"level": 6, "sp": 3})");
    // 0.9 seconds is just short of the delay, and the further 0.3 below make 1.2, just past it.
    RunFor(0.9);
    EXPECT_FALSE(Modal().gameObject().activeSelf());
    RunFor(0.3);
    ASSERT_TRUE(Modal().gameObject().activeSelf());
    EXPECT_EQ(Modal().heroLevel->text(), ScriptLocalization::Level() + " 6");
    EXPECT_EQ(Modal().powerGainLabel->text(), "+300");      // row 6
    EXPECT_EQ(Modal().skillPointsGainLabel->text(), "+0");  // 6 % 3
    // This is the pushed count of unplaced points, not the 12 of the level table, and it differs
    // from the +0 above, which is the reward of level 6 alone.
    EXPECT_EQ(Modal().totalSkillPointsLabel->text(), "3");
    // The player's name is shown as written.
    EXPECT_EQ(Modal().lordOfCityLabel->text(), ScriptLocalization::LordOfPlayerName() + " " +
                                                   engine::widgets::EscapeSymbols("[ff0000]Me"));
    UIModal::HideAll();

    // Several levels at once: one modal with the last level's reward.
    Push("onRefreshHero", R"({"level": 10, "sp": 5})");
    RunFor(1.2);
    EXPECT_EQ(Modal().powerGainLabel->text(), "+500");
    EXPECT_EQ(Modal().skillPointsGainLabel->text(), "+1");
    EXPECT_EQ(Modal().totalSkillPointsLabel->text(), "5");
    UIModal::HideAll();
    // Filled directly, the labels take the numbers passed in rather than the table's: power 250
    // where row 10 has 500.
    Modal().Set(10, 250, 2, 5);
    EXPECT_EQ(Modal().powerGainLabel->text(), "+250");
    EXPECT_EQ(Modal().skillPointsGainLabel->text(), "+2");
    EXPECT_EQ(Modal().totalSkillPointsLabel->text(), "5");
}

TEST_F(HeroViews, UnderTestAutomationTheModalIsFilledButNeverShown) {
    TestAutomationControl::IsTestVersion = true;
    SetHero(R"({"level": 5})");
    Push("onRefreshHero", R"({"level": 7, "sp": 2})");
    RunFor(2);
    EXPECT_FALSE(Modal().gameObject().activeSelf());
    // The filled label shows that the push was handled and that only the display was held back.
    EXPECT_EQ(Modal().totalSkillPointsLabel->text(), "2");
}

TEST_F(HeroViews, ThePortraitRefreshesUntilNothingCanChangeAndAHeroRecordRestartsIt) {
    auto* portrait = engine::Component::FindObjectOfType<UIHeroDisplay>();
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(UIHooks::Hub()->uiComponents->heroLevelLabel.get(), nullptr);

    // No stamina yet: the bar stays as it is and the refresh goes on.
    portrait->staminaProgressBar->SetValue(0.25f);
    RunFor(1.5);
    EXPECT_FLOAT_EQ(portrait->staminaProgressBar->value(), 0.25f);
    EXPECT_TRUE(portrait->IsInvoking("UpdateInfo"));

    // Full stamina and nothing to place: one refresh, then none.
    SetStamina(StaminaNow(100, 100));
    RunFor(1.2);
    EXPECT_FLOAT_EQ(portrait->staminaProgressBar->value(), 1.0f);
    EXPECT_FALSE(portrait->IsInvoking("UpdateInfo"));

    // A record with points to place: the refresh again, and the pulse of 4 s a pass.
    SetHero(R"({"level": 3, "sp": 2})");
    EXPECT_TRUE(portrait->IsInvoking("UpdateInfo"));
    ASSERT_TRUE(portrait->heroPortraitSkills.IsActive());
    EXPECT_FLOAT_EQ(portrait->heroPortraitSkills.Duration(false), 4.0f);
    RunFor(0.3);
    EXPECT_NEAR(portrait->gameObject().transform().localScale().x, 1.1f, 0.02f);
    // Ten seconds cover more than two passes of 4 seconds, so an animation played only once would
    // have ended.
    RunFor(10);
    EXPECT_TRUE(portrait->heroPortraitSkills.IsPlaying());  // loops on

    // The points placed: the next refresh ends the pulse, and the refresh stops.
    Game::Instance().HeroHandler->Hero->AvailableSkillPoints = 0;
    RunFor(1.1);
    EXPECT_FALSE(portrait->heroPortraitSkills.IsPlaying());
    EXPECT_FALSE(portrait->IsInvoking("UpdateInfo"));

    // A capacity of 0 gives an empty bar.
    SetStamina(StaminaNow(0, 0));
    // The refresh had stopped above; the new record starts it again so that the changed stamina is
    // read.
    SetHero(R"({"level": 3})");
    RunFor(0.1);
    EXPECT_FLOAT_EQ(portrait->staminaProgressBar->value(), 0.0f);
}

TEST_F(HeroViews, TheOverlayOffersEachKnightWithItsHoursPriceAndEscapedName) {
    GiveKnights(kThreeKnights);
    UIKnightsSelectionOverlay& overlay = OpenOverlay();
    // Durations are given in minutes and shown in whole hours: 1440 / 60 = 24, and 90 / 60 is cut
    // down to 1.
    EXPECT_EQ(overlay.knight1.duration->text(), "24 " + ScriptLocalization::Hour());
    EXPECT_EQ(overlay.knight2.duration->text(), "1 " + ScriptLocalization::Hour());
    EXPECT_EQ(overlay.knight2.name->text(), engine::widgets::EscapeSymbols("[b]Dame Elowen"));
    EXPECT_EQ(overlay.knight2.bonus->text(), "+12.5% " + Bonuses::GetBonusLocalizedName(15));
    EXPECT_EQ(overlay.knight3.cost->text(),
              Utils::FormatNumber(800) + " " + ScriptLocalization::Gold());
    for (const KnightUIComponents* panel : overlay.knightsUIComponents)
        EXPECT_TRUE(panel->hireButton->isEnabled());
    EXPECT_FALSE(overlay.blocker->activeSelf());

    // A knight the table lacks: its panel hidden, its button hires nothing.
    overlay.gameObject().SetActive(false);
    GiveKnights(R"({"1": {"name": "A", "cost": 1}, "2": {"name": "B", "cost": 1}})");
    OpenOverlay();
    EXPECT_FALSE(overlay.knight3.panel->activeSelf());
    EXPECT_TRUE(overlay.knight2.panel->activeSelf());
    // 100 gold is far more than the cost of 1, so a lack of gold cannot be why nothing is hired.
    Game::Instance().GoldAmount = 100;
    // The handler is called directly because the button's panel is hidden.
    overlay.HireKnight(*overlay.knight3.hireButton);
    Step();
    EXPECT_TRUE(overlay.knight1.hireButton->isEnabled());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HeroViews, AHiredKnightBlocksTheOverlayUntilTheServerEndsTheHire) {
    GiveKnights(kThreeKnights);
    Hire(2, 3600);
    UIKnightsSelectionOverlay& overlay = OpenOverlay();
    // One hire turns off all the buttons, the hired knight's own included. Only the other two
    // panels are dimmed, which keeps the hired one standing out.
    for (const KnightUIComponents* panel : overlay.knightsUIComponents)
        EXPECT_FALSE(panel->hireButton->isEnabled());
    EXPECT_FLOAT_EQ(Alpha(overlay.knight1), 0.4f);
    EXPECT_FLOAT_EQ(Alpha(overlay.knight2), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(overlay.knight3), 0.4f);
    ASSERT_TRUE(overlay.blocker->activeSelf());
    const std::string blocker = overlay.blockerLabel->text();
    EXPECT_NE(blocker.find(engine::widgets::EscapeSymbols("[b]Dame Elowen")), std::string::npos);
    EXPECT_NE(blocker.find("[CDEB8B]01:00:00[-]"), std::string::npos) << blocker;

    // The end passes: the blocker goes, the buttons stay off.
    RunFor(3601);
    EXPECT_FALSE(overlay.blocker->activeSelf());
    EXPECT_FALSE(overlay.knight1.hireButton->isEnabled());

    // The server ends it, also while time is left: everything back.
    Hire(2, 3600);
    Push("onRefreshKnight", R"({"knight": {"id": 2}})");
    RunFor(1.2);
    EXPECT_TRUE(overlay.blocker->activeSelf());
    Push("onRemoveKnight", R"({"knight": {"id": 2}})");
    RunFor(1.2);
    EXPECT_FALSE(overlay.blocker->activeSelf());
    for (const KnightUIComponents* panel : overlay.knightsUIComponents) {
        EXPECT_TRUE(panel->hireButton->isEnabled());
        EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    }
}

TEST_F(HeroViews, AHireThatIsNotAcceptedEnablesTheButtonsAgainWithAToast) {
    GiveKnights(kThreeKnights);
    UIKnightsSelectionOverlay& overlay = OpenOverlay();
    // Short of gold: the gold check's prompt, no request.
    Game::Instance().GoldAmount = 499;
    overlay.knight1.hireButton->Click();
    Step();
    EXPECT_TRUE(overlay.knight1.hireButton->isEnabled());
    EXPECT_TRUE(toasts.empty());

    // No connection: the request ends with code 0, which is no success.
    Game::Instance().GoldAmount = 500;
    overlay.knight1.hireButton->Click();
    RunFor(0.2);
    EXPECT_TRUE(overlay.knight1.hireButton->isEnabled());
    // Exactly one toast, since the attempt without enough gold had added none.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
}

TEST_F(HeroViews, TheTroopSelectionPanelCountsTheHireDownAndTheIndicatorFollowsIt) {
    // Both hooks have to be set before they are called below, so the test stops here if one is
    // missing.
    ASSERT_TRUE(MarchHooks::BuildKnightPanel);
    ASSERT_TRUE(CityViewHooks::AddKnightIndicator);
    GiveKnights(kThreeKnights);
    // Plain objects are enough: the hooks add the panel and the indicator, which are then found
    // among the children.
    engine::GameObject& window = MakeObject("TroopSelection");
    engine::GameObject& tile = MakeObject("Castle Tile");
    MarchHooks::BuildKnightPanel(window);
    CityViewHooks::AddKnightIndicator(tile);
    auto* menu = window.GetComponentInChildren<UIKnightSelectorTroopsMenu>();
    auto* building = tile.GetComponentInChildren<UIKnightBuilding>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(building, nullptr);
    Step();
    EXPECT_TRUE(menu->noHiredKnight->activeSelf());
    EXPECT_FALSE(menu->hiredKnight->activeSelf());
    EXPECT_FALSE(building->knightIndicator->activeSelf());

    // A hire of two seconds, short enough to watch both the countdown and its end.
    Hire(3, 2);
    Push("onRefreshKnight", R"({"knight": {"id": 3}})");
    RunFor(0.2);
    EXPECT_TRUE(menu->hiredKnight->activeSelf());
    EXPECT_EQ(menu->knightName->text(), "Sir Brannoc");
    EXPECT_EQ(menu->knightBonus->text(), "+15% " + Bonuses::GetBonusLocalizedName(9));
    EXPECT_EQ(menu->knightAvatar->spriteName(), Game::Instance().Knights.at(3)->Avatar);
    // While time is left the text has a prefix and leaves out the hours; once the end has passed
    // it is the bare "00:00:00".
    EXPECT_EQ(menu->knightTime->text(), "Duration: 00:02");
    // The indicator is checked only after this further second, while the panel had already
    // followed the push after 0.2.
    RunFor(1);
    EXPECT_TRUE(building->knightIndicator->activeSelf());
    EXPECT_EQ(building->knightAvatar->spriteName(), Game::Instance().Knights.at(3)->Avatar);

    // The end passes: "00:00:00" and no more counting, still hired.
    RunFor(3);
    EXPECT_EQ(menu->knightTime->text(), "00:00:00");
    EXPECT_FALSE(menu->IsInvoking("UpdateKnightTimer"));
    EXPECT_TRUE(menu->hiredKnight->activeSelf());

    Push("onRemoveKnight", R"({"knight": {"id": 3}})");
    RunFor(1.2);
    EXPECT_TRUE(menu->noHiredKnight->activeSelf());
    EXPECT_FALSE(building->knightIndicator->activeSelf());
}

}  // namespace
}  // namespace zolt::test
