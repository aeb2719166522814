// The VIP window, its level bullets and benefit rows, the VIP status button and the main
// screen's VIP badge, without a server: the labels by state and level table, the next login's
// points, the level list and the benefits of a centred level, the time left following the
// clock, the buy buttons, and the badge redrawn by the VIP push and opening the window.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "items/UIShowItems.h"
#include "items/UIShowItemsHandler.h"
#include "store/UIBenefitListing.h"
#include "store/UIVIPLevelBullet.h"
#include "store/UIVIPStatusButton.h"
#include "store/UIVIPView.h"
#include "store/UIVipScreenIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
using BulletState = UIVIPLevelBullet::VipLevelState;
namespace w = engine::widgets;
using L = ScriptLocalization;

// Four levels: the second names a bonus the list does not show (type 1); the third has every
// benefit and a bonus text that carries markup; the fourth needs no points.
constexpr const char* kLevels = R"({"vipLevels": {
    "1": {"pointsNeeded": 0, "benefits": {"freeSpeedUp": 0}},
    "2": {"pointsNeeded": 1000, "benefits": {"freeSpeedUp": 10, "bonuses": {"1": "5", "13": "1"}}},
    "3": {"pointsNeeded": 3000, "benefits": {"freeSpeedUp": 15, "dailyQuestsBonus": 1,
        "allianceQuestsBonus": 2, "vipQuestsBonus": 3, "autoCompleteDailyQuests": true,
        "autoCompleteAllianceQuests": true, "autoCompleteVipQuests": true, "collectAll": true,
        "collectAllAllianceGifts": true, "bonuses": {"4": "3", "15": "[FF0000]2", "9": "4"}}},
    "4": {"pointsNeeded": 0, "benefits": {"freeSpeedUp": 20}}}})";

class VipWindow : public PushTest {
protected:
    VipWindow() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
        GameManager::LoadDataFromConfig(SharedJson(kLevels));
    }
    ~VipWindow() override {
        Game::VIPLevels.clear();
        Game::Instance().VipState = nullptr;
    }

    static void SetVip(std::string_view json) {
        Game::Instance().VipState = std::make_shared<VIPState>(ParseJson(json));
    }
    UIVIPView& View() {
        return *hub->uiModals->activateVIPModal->gameObject().GetComponent<UIVIPView>();
    }
    // Opened the way the quest windows and the badge open it.
    void Open() {
        hub->LaunchActivateVIPWindow();
        Step(3);
        ASSERT_TRUE(View().gameObject().activeInHierarchy());
    }
    void Close() {
        View().gameObject().SetActive(false);
        Step();
    }
    // "name|amount" of each benefit row, in grid order.
    std::vector<std::string> Benefits() {
        std::vector<std::string> out;
        GameObject& grid = View().benefitsGrid->gameObject();
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (auto* row = grid.GetChild(i)->GetComponent<UIBenefitListing>())
                out.push_back(row->nameLabel->text() + "|" + row->amountLabel->text());
        return out;
    }
    // "level state focused" of each bullet.
    std::vector<std::string> Bullets() {
        std::vector<std::string> out;
        for (const auto& [level, bullet] : View().levelButtonsDict)
            out.push_back(fmt::format("{} {} {}", level, static_cast<int>(bullet->state),
                                      !bullet->notFocusedOverlay->activeSelf()));
        return out;
    }
    void Centre(std::uint8_t level) {
        View().levelsCenter->CenterOn(View().levelButtonsDict.at(level)->gameObject());
        RunFor(0.7);
    }
};

TEST(VipNextLogin, PointsFollowTheStreakTheNineDayBonusAndRunningVip) {
    struct Case {
        std::uint32_t days;
        bool nineDays;
        std::uint32_t inactive, active;
    };
    const Case cases[] = {
        {5, false, 700, 800},
        {73, false, 7500, 9000},
        {0, true, 1000, 1300},
        {4000000000u, true, 7500, 9000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        VIPState state;
        state.DaysInARow = c.days;
        state.NineDaysBonus = c.nineDays;
        EXPECT_EQ(UIVIPView::NextLoginPoints(state), c.inactive);
        state.IsActive = true;
        EXPECT_EQ(UIVIPView::NextLoginPoints(state), c.active);
    }
}

TEST_F(VipWindow, LabelsFollowTheStateAndTheNextLevel) {
    struct Case {
        const char* vip;
        std::string points;
        float bar;
        bool active;
    };
    const Case cases[] = {
        {R"({"level": 2, "points": 1500, "daysInARow": 5})", "1,500 / 3,000", 0.5f, false},
        // The next level needs no points: the bar is full, not divided by zero.
        {R"({"level": 3, "points": 4000, "daysInARow": 5, "expireAt": "2030-01-03T00:00:00.000Z"})",
         "4,000 / 0", 1.0f, true},
        // The top level: the points alone and a full bar.
        {R"({"level": 4, "points": 9000, "daysInARow": 5})", "9,000", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        SetVip(c.vip);
        Open();
        UIVIPView& view = View();
        const std::uint32_t level = Game::Instance().VipState->Level;
        EXPECT_EQ(view.vipLevel->text(),
                  L::Replace(L::VipDialogProgressBar(), "{LEVEL}", std::to_string(level)));
        EXPECT_EQ(view.vipPoints->text(), c.points);
        EXPECT_FLOAT_EQ(view.progressBar->value(), c.bar);
        EXPECT_EQ(view.nextLoginStatusLabel->text(),
                  L::Replace(L::VipNextLogin(), "{POINTS}", c.active ? "800" : "700"));
        EXPECT_EQ(view.activateVIPButtonLabel->text(),
                  c.active ? L::VIPActiveButton() : L::VipActivateButton());
        EXPECT_EQ(view.activateVIPStatusLabel->text(),
                  c.active ? L::TimeLeft() + " : " + Utils::FormatTimeFriendly(2 * 86400)
                           : L::VipInactivePopupTitle());
        EXPECT_EQ(view.currentLoginStreakLabel->text(), L::VipLoginStreak() + " : 5");
        Close();
    }
}

TEST_F(VipWindow, TheTimeLeftFollowsTheClockWhileOpen) {
    SetVip(R"({"level": 1, "expireAt": "2030-01-03T00:00:00.000Z"})");
    Open();
    const auto status = [&] { return View().activateVIPStatusLabel->text(); };
    EXPECT_EQ(status(), L::TimeLeft() + " : " + Utils::FormatTimeFriendly(48 * 3600));
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-02T22:00:00.000Z"));
    RunFor(1.1);
    EXPECT_EQ(status(), L::TimeLeft() + " : " + Utils::FormatTimeFriendly(2 * 3600));
}

TEST_F(VipWindow, TheLevelListCentresOnThePlayerAndListsTheCentredLevelsBenefits) {
    SetVip(R"({"level": 1, "points": 500, "expireAt": "2030-01-03T00:00:00.000Z"})");
    Open();
    const auto state = [](BulletState s) { return static_cast<int>(s); };
    EXPECT_EQ(Bullets(), (std::vector<std::string>{
                             fmt::format("1 {} true", state(BulletState::Active)),
                             fmt::format("2 {} false", state(BulletState::Locked)),
                             fmt::format("3 {} false", state(BulletState::Locked)),
                             fmt::format("4 {} false", state(BulletState::Locked))}));
    EXPECT_EQ(View().levelsCenter->centeredObject(), &View().levelButtonsDict.at(1)->gameObject());
    // The player's own level is listed when the window opens; a free speed-up of 0 still shows.
    EXPECT_EQ(Benefits(),
              (std::vector<std::string>{L::FreeSpeedUp() + "|" + Utils::FormatTimeFriendly(0)}));

    // Two levels up: the points both need, less the player's; then every benefit in its order,
    // the bonus texts escaped and a bonus the list does not name left out.
    Centre(3);
    EXPECT_EQ(Bullets(), (std::vector<std::string>{
                             fmt::format("1 {} false", state(BulletState::Active)),
                             fmt::format("2 {} false", state(BulletState::Locked)),
                             fmt::format("3 {} true", state(BulletState::Locked)),
                             fmt::format("4 {} false", state(BulletState::Locked))}));
    EXPECT_EQ(Benefits(),
              (std::vector<std::string>{
                  "[CDEB8B]" + L::VipBenefitsNotEnoughPoints() + "|[CDEB8B]3,500",
                  L::FreeSpeedUp() + "|" + Utils::FormatTimeFriendly(900),
                  L::BuffAutocompleteAllianceQuests() + "|",
                  L::BuffAutocompleteDailyQuests() + "|", L::BuffAutocompleteVipQuests() + "|",
                  L::BuffAllianceQuestsBonus() + "|+ 2", L::BuffDailyQuestsBonus() + "|+ 1",
                  L::BuffCollectAllGifts() + "|", L::BuffVipQuestssBonus() + "|+ 3",
                  L::HeroSkillTroopDefense() + "|" + w::EscapeSymbols("[FF0000]2") + " %",
                  L::ResearchMarchSpeed() + "|4 %", L::FoodProduction() + "|3 %"}));
    EXPECT_FLOAT_EQ(View().autoscrollOffset, 12 * View().benefitsGrid->cellHeight());

    // Centring the same level again rebuilds nothing.
    GameObject* first = View().benefitsGrid->gameObject().GetChild(0);
    Centre(3);
    EXPECT_EQ(View().benefitsGrid->gameObject().GetChild(0), first);
    Centre(2);
    EXPECT_EQ(Benefits(), (std::vector<std::string>{
                              "[CDEB8B]" + L::VipBenefitsNotEnoughPoints() + "|[CDEB8B]500",
                              L::FreeSpeedUp() + "|" + Utils::FormatTimeFriendly(600),
                              L::HeroSkillTroopAttack() + "|1 %"}));

    // More points than the levels up to the centred one need: none missing, not a negative
    // amount.
    Close();
    SetVip(R"({"level": 1, "points": 5000})");
    Open();
    Centre(2);
    ASSERT_FALSE(Benefits().empty());
    EXPECT_EQ(Benefits()[0], "[CDEB8B]" + L::VipBenefitsNotEnoughPoints() + "|[CDEB8B]0");
}

TEST_F(VipWindow, TheBenefitListScrollsDownToItsEndAndBackUp) {
    SetVip(R"({"level": 1, "points": 500})");
    Open();
    Centre(3);
    UIVIPView& view = View();
    w::Panel& panel = *view.benefitsScrollView->panel();
    const auto clip = [&] { return panel.clipOffset().y; };
    // The list starts at its top; the short list before turned the scrolling round.
    const float top = clip();
    EXPECT_NEAR(top, 0, 1);
    view.reverseScroll = false;
    RunFor(1.0);
    EXPECT_NEAR(clip(), top - UIVIPView::kAutoscrollSpeed, 0.05);
    EXPECT_FALSE(view.reverseScroll);
    // A list half a unit longer than the view turns just past that; back at the top it turns
    // down again.
    const float full = view.autoscrollOffset;
    view.autoscrollOffset = panel.viewSize().y + 0.5f - top;
    RunFor(1.0);
    EXPECT_TRUE(view.reverseScroll);
    view.autoscrollOffset = full;
    RunFor(6.0);
    EXPECT_FALSE(view.reverseScroll);
    EXPECT_GT(clip(), -UIVIPView::kAutoscrollSpeed * 6);
}

TEST_F(VipWindow, TheBuyButtonsOfferVipPointsAndVipTime) {
    SetVip(R"({"level": 2, "points": 1500})");
    for (const char* category : {"vipPoints", "vipTime"}) {
        SCOPED_TRACE(category);
        Open();
        const char* button = std::string(category) == "vipPoints" ? "Get VIP Points" : "Get VIP Time";
        View().gameObject().Find(button)->GetComponent<w::Button>()->Click();
        Step(2);
        UIShowItems& items = *hub->uiScripts->uiShowItems;
        EXPECT_TRUE(items.gameObject().activeInHierarchy());
        EXPECT_EQ(items.showItemsHandler->WindowData.CurrentTag, category);
    }
}

TEST_F(VipWindow, TheBadgeFollowsTheVipPushAndOpensTheWindow) {
    UIVipScreenIndicator& badge = *hub->uiScripts->uiVipIndicator;
    struct Case {
        const char* vip;
        std::string level;
        bool active;
    };
    const Case cases[] = {
        {R"({"level": 3, "points": 4000, "expireAt": "2030-01-03T00:00:00.000Z"})", "3", true},
        {R"({"level": 4, "points": 9000})", "4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        Push("onRefreshVip", c.vip);
        Step(2);
        EXPECT_EQ(Game::Instance().VipState->Level, std::stoul(c.level));
        EXPECT_EQ(badge.levelLabel->text(), c.level);
        EXPECT_EQ(badge.activeLevelLabel->text(), c.level);
        EXPECT_EQ(badge.activeLook->activeSelf(), c.active);
        EXPECT_EQ(badge.defaultLook->activeSelf(), !c.active);
    }
    badge.GetComponent<w::Button>()->Click();
    Step(3);
    EXPECT_TRUE(View().gameObject().activeInHierarchy());
    EXPECT_EQ(View().vipPoints->text(), "9,000");
}

TEST_F(VipWindow, TheStatusButtonTellsWhetherVipTimeRuns) {
    GameObject& o = GameObject::Create("Status Button", &hub->gameObject());
    auto* button = o.AddComponent<UIVIPStatusButton>();
    const auto label = [&](const char* name) {
        return GameObject::Create(name, &o).AddComponent<w::Label>();
    };
    button->buttonLabel = label("Label");
    button->activeStatusLabel = label("Active");
    button->inactiveStatusLabel = label("Inactive");
    button->buttonLabelActiveKey = "VIPActiveButton";
    button->buttonLabelInactiveKey = "VipActivateButton";
    for (const bool active : {true, false}) {
        button->Set(active, "3 days");
        EXPECT_EQ(button->buttonLabel->text(),
                  active ? L::VIPActiveButton() : L::VipActivateButton());
        EXPECT_EQ(button->activeStatusLabel->gameObject().activeSelf(), active);
        EXPECT_EQ(button->inactiveStatusLabel->gameObject().activeSelf(), !active);
        EXPECT_EQ(button->activeStatusLabel->text(), "3 days");
    }
}

}  // namespace
}  // namespace zolt::test
