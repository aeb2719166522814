// The main screen's quests menu without a server: each entry's tick and arrow by the quests ready
// to collect and the player's VIP benefits, the alliance and VIP entries of a player without an
// alliance or running VIP, the refresh countdowns across window refreshes, and the daily tasks'
// reset on the server-corrected clock.
#include "core/HubHooks.h"
#include "core/SocialHooks.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "quests/UIRecommendedQuest.h"
#include "quests/UIRecommendedQuests.h"
#include "quests/support/QuestFixture.h"
#include "support/StepUntil.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowButton.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

constexpr const char* kVipConfig = R"({"vipLevels": {
    "1": {"benefits": {}},
    "5": {"benefits": {"autoCompleteDailyQuests": true, "autoCompleteVipQuests": true}}}})";

class RecommendedQuests : public QuestTest {
protected:
    RecommendedQuests() {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T10:00:00.000Z"));
        GameManager::LoadDataFromConfig(SharedJson(kVipConfig));
        Game::Instance().VipState = std::make_shared<VIPState>();
        Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7, "allianceId": 31})"));
    }
    ~RecommendedQuests() override {
        Game::VIPLevels.clear();
        Game::Instance().VipState = nullptr;
        Game::Instance().SetTimeOffset(TimeSpan::zero());
    }

    UIRecommendedQuests& Menu() { return *hub->uiScripts->uiRecommendedQuests; }
    void Open() {
        UIWindow::Show(hub->uiWindows->recommendedQuests.get(), true);
        Step(2);
    }
    static void Vip(std::uint32_t level, bool active) {
        Game::Instance().VipState->Level = level;
        Game::Instance().VipState->IsActive = active;
    }
    // An entry's marks: "tick", "arrow", or both or neither.
    static std::string Marks(const engine::Ref<w::Sprite>& tick,
                             const engine::Ref<w::Sprite>& arrow) {
        std::string out = tick->gameObject().activeSelf() ? "tick" : "-";
        return out + (arrow->gameObject().activeSelf() ? " arrow" : " -");
    }
    std::string Daily() { return Marks(Menu().checkIconDailyQuests, Menu().arrowDailyQuests); }
    std::string Alliance() {
        return Marks(Menu().checkIconAllianceQuests, Menu().arrowAllianceQuests);
    }
};

TEST_F(RecommendedQuests, TicksFollowReadyQuestsAndVipBenefits) {
    struct Case {
        const char* what;
        std::uint32_t level;
        bool active;
        const char* status;  // both daily quests
        const char* expected;
    };
    const Case cases[] = {
        {"auto-complete of a running level", 5, true, "available", "tick -"},
        {"the same level not running", 5, false, "available", "- arrow"},
        {"a level without the benefit", 1, true, "available", "- arrow"},
        {"a level the table lacks", 9, true, "available", "- arrow"},
        {"a completed quest", 1, false, "completed", "tick -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vip(c.level, c.active);
        const std::string quest = std::string(R"({"id": 4, "status": ")") + c.status + "\"}";
        hub->dailyQuests = {QuestOf<DailyQuest>(quest), QuestOf<DailyQuest>(quest)};
        Open();
        EXPECT_EQ(Daily(), c.expected);
        UIWindow::ShowClean(nullptr, true);
        Step();
    }
    // The VIP list has its own benefit; no quest at all is never ready.
    Vip(5, true);
    hub->dailyQuests.clear();
    hub->vipQuests = {QuestOf<AllianceQuest>(R"({"id": 9, "status": "available"})")};
    Open();
    EXPECT_EQ(Daily(), "- arrow");
    EXPECT_EQ(Marks(Menu().checkIconVIPQuests, Menu().arrowVipQuests), "tick -");
    // City quests and daily tasks: a completed one, else the arrow (none at all included).
    EXPECT_EQ(Marks(Menu().checkIconEmpireQuests, Menu().arrowCityQuests), "- arrow");
    EXPECT_EQ(Marks(Menu().checkIconDailyTasks, Menu().arrowDailyTasks), "- arrow");
    hub->cityQuests = {std::make_shared<CityQuest>(ParseJson(R"({"id": 1})"),
                                                   CityQuest::Category::Completed)};
    hub->dailyTasks = {std::make_shared<DailyTask>(ParseJson(R"({"id": 2, "status": "started"})")),
                       std::make_shared<DailyTask>(
                           ParseJson(R"({"id": 3, "status": "completed"})"))};
    // The quest windows' refresh redraws the open menu.
    hub->StartRoutine(hub->IUpdateQuestsWindows());
    Step(2);
    EXPECT_EQ(Marks(Menu().checkIconEmpireQuests, Menu().arrowCityQuests), "tick -");
    EXPECT_EQ(Marks(Menu().checkIconDailyTasks, Menu().arrowDailyTasks), "tick -");
}

TEST_F(RecommendedQuests, WithoutAllianceOrVipTheEntriesLeadElsewhere) {
    GameObject& vipModal =
        engine::GameObject::Create("ActivateVIP", hub->uiComponents->uiModalHolder.get());
    vipModal.SetActive(false);
    hub->uiModals->activateVIPModal = vipModal.AddComponent<w::Panel>();
    GameObject& join =
        engine::GameObject::Create("JoinAlliance", &hub->uiWindows->windowHolder->gameObject());
    join.SetActive(false);
    hub->uiWindows->joinAlliance = join.AddComponent<w::Panel>();
    Vip(1, true);
    hub->allianceQuests = {QuestOf<AllianceQuest>(R"({"id": 5, "status": "completed"})")};
    Open();
    EXPECT_EQ(Alliance(), "tick -");
    EXPECT_TRUE(Menu().allianceQuestsWindowButton->enabled());
    EXPECT_EQ(Menu().vipQuestsWindowButton->window.get(), hub->uiWindows->empireQuests.get());

    // Out of the alliance, with nothing ready: the marks stay, the tap goes to the alliances.
    Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7})"));
    hub->allianceQuests.clear();
    Vip(1, false);
    for (int refresh = 0; refresh < 2; ++refresh) Menu().Refresh();
    EXPECT_EQ(Alliance(), "tick -");
    EXPECT_FALSE(Menu().allianceQuestsWindowButton->enabled());
    EXPECT_EQ(Menu().vipQuestsWindowButton->window.get(), nullptr);
    Menu().allianceQuestsButton->Click();
    Step(3);
    EXPECT_EQ(UIWindow::current(), hub->uiWindows->joinAlliance.get());
    Menu().vipQuestsButton->Click();
    Step();
    RunFor(0.5);
    EXPECT_TRUE(vipModal.activeSelf());

    // Back in an alliance with running VIP: the entries open the quests again, and the
    // alliance marks follow its quests.
    UIModal::HideAll();
    Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7, "allianceId": 31})"));
    Vip(1, true);
    Open();
    EXPECT_EQ(Alliance(), "- arrow");
    EXPECT_TRUE(Menu().allianceQuestsWindowButton->enabled());
    const std::size_t alliance = Menu().allianceQuestsButton->onClick.size();
    const std::size_t vip = Menu().vipQuestsButton->onClick.size();
    Menu().Refresh();
    EXPECT_EQ(Menu().allianceQuestsButton->onClick.size(), alliance);
    EXPECT_EQ(Menu().vipQuestsButton->onClick.size(), vip);
}

TEST_F(RecommendedQuests, CountdownsFallOncePerSecondAcrossRefreshes) {
    const DateTime now = Utils::UtcNow();
    GameManager::dateForDailyQuestsRefresh = now + std::chrono::seconds(90);
    GameManager::dateForAllianceQuestsRefresh = now + std::chrono::seconds(3);
    GameManager::dateForVipQuestsRefresh = now - std::chrono::seconds(5);  // passed
    Open();
    const std::string term = ScriptLocalization::DailyQuestRefreshQuestsTimer();
    EXPECT_EQ(Menu().dailyQuestsTimeLeftLabel->text(), term + " 01:30");
    EXPECT_EQ(Menu().allianceQuestsTimeLeftLabel->text(), term + " 00:03");
    EXPECT_EQ(Menu().vipQuestsTimeLeftLabel->text(), "");
    // Three window refreshes while it stays open: still one tick a second.
    for (int refresh = 0; refresh < 3; ++refresh) {
        hub->StartRoutine(hub->IUpdateQuestsWindows());
        Step();
    }
    RunFor(10);
    EXPECT_EQ(Menu().dailyQuestsTimeLeftLabel->text(), term + " 01:20");
    EXPECT_EQ(Menu().allianceQuestsTimeLeftLabel->text(), "");
    EXPECT_EQ(Menu().vipQuestsTimeLeftLabel->text(), "");
    // Closed, the countdown stops; reopened, it is taken again from the clock.
    UIWindow::ShowClean(nullptr, true);
    Step();
    EXPECT_FALSE(Menu().IsInvoking(UIRecommendedQuests::kTimersInvoke));
    RunFor(20);
    Open();
    EXPECT_EQ(Menu().dailyQuestsTimeLeftLabel->text(), term + " 00:59");
}

TEST_F(RecommendedQuests, TheDailyTasksResetOnTheServerClock) {
    constexpr std::string_view kNotSent =
        "Request to city.cityHandler.resetDailyTasks not sent";
    const DateTime midnight = *Utils::GetDateValue("2030-01-02T00:00:00.000Z");
    clock.SetUtcNow(midnight - std::chrono::seconds(30));
    // The hub's own clock query (on its thread, to a time server that refuses) has answered,
    // and its answer has been handed over; then the server's clock runs 20 s ahead of the
    // device's.
    ASSERT_TRUE(StepUntil(app, [&] { return log.Count("time server") > 0; }, 10));
    Step(2);
    Game::Instance().SetTimeOffset(std::chrono::seconds(20));
    engine::LogCapture requests;
    GameObject& holder = GameObject::Create("Menu", &hub->uiWindows->windowHolder->gameObject());
    auto* menu = holder.AddComponent<UIRecommendedQuests>();
    Step();
    EXPECT_TRUE(menu->IsInvoking(UIRecommendedQuests::kTimersInvoke));
    EXPECT_EQ(menu->startTime, midnight - std::chrono::days(1));
    RunFor(8.5);  // the server's clock at 23:59:58.5
    EXPECT_EQ(requests.Count(kNotSent), 0u);
    RunFor(3);  // past midnight on the server's clock, 20 s before the device's
    EXPECT_EQ(requests.Count(kNotSent), 1u);
    EXPECT_GT(menu->startTime, midnight - std::chrono::seconds(21));
    EXPECT_LT(menu->startTime, midnight - std::chrono::seconds(19));
    // The next reset is due a day after that tick.
    const DateTime next = menu->startTime + std::chrono::days(1);
    clock.SetUtcNow(next - std::chrono::seconds(25));
    RunFor(2);
    EXPECT_EQ(requests.Count(kNotSent), 1u);
    RunFor(5);
    EXPECT_EQ(requests.Count(kNotSent), 2u);
    engine::Object::Destroy(&holder);
    Step();
}

TEST_F(RecommendedQuests, TheAdviserWaitsForThePlayerThenPopsIn) {
    Game::Instance().User = nullptr;
    GameObject& holder = GameObject::Create("Adviser", &hub->uiWindows->windowHolder->gameObject());
    auto* adviser = holder.AddComponent<UIRecommendedQuest>();
    GameObject& portrait = GameObject::Create("Advisor", &holder);
    auto* button = portrait.AddComponent<w::Button>();
    GameObject& bubble = GameObject::Create("Speech Bubble", &holder);
    auto* bubbleLook = bubble.AddComponent<w::Sprite>();
    bubbleLook->SetAlpha(0);
    adviser->advisor = &portrait;
    adviser->speechBubble = &bubble;
    RunFor(5);
    EXPECT_EQ(button->normalSprite(), "");
    EXPECT_FLOAT_EQ(portrait.transform().localScale().x, 1);
    auto user = std::make_shared<User>(ParseJson(R"({"id": 7})"));
    user->SetPlayerSide(PlayerSide::South);
    Game::Instance().User = user;
    Step();
    EXPECT_EQ(button->normalSprite(), "2_advisor_circle");
    RunFor(3.1);  // the pause, then shrunk away
    EXPECT_LT(portrait.transform().localScale().x, 0.05f);
    EXPECT_FLOAT_EQ(bubbleLook->alpha(), 0);
    RunFor(0.7);  // grown back past full size and settled
    EXPECT_FLOAT_EQ(portrait.transform().localScale().x, 1);
    RunFor(0.6);  // the bubble has faded in
    EXPECT_FLOAT_EQ(bubbleLook->alpha(), 1);
    engine::Object::Destroy(&holder);
    Step();

    // The hub's reminder shows the scene adviser's arrow; the guide hides it.
    UIRecommendedQuest& scene = *hub->uiScripts->uiRecommendedQuestAdviser;
    EXPECT_FALSE(scene.arrow->activeSelf());
    HubHooks::ShowRecommendedQuestArrow();
    EXPECT_TRUE(scene.arrow->activeSelf());
    scene.DeactivateArrow();
    EXPECT_FALSE(scene.arrow->activeSelf());
}

TEST_F(RecommendedQuests, ALoginWithoutVipQuestsSwitchesTheirEntryOff) {
    auto* touches = Menu().VIPQuests->GetComponent<w::BoxCollider>();
    ASSERT_NE(touches, nullptr);
    ASSERT_TRUE(touches->enabled());
    ActionExtensions::Fire(SocialHooks::DisableVipQuestsEntry);
    EXPECT_FALSE(touches->enabled());
}

}  // namespace
}  // namespace zolt::test
