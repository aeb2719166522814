// The quest windows against the real Pomelo test server (tests/server): a daily, an alliance and
// a VIP quest started and collected from their windows, which the server's pushes redraw (the
// VIP push redraws the main screen's VIP badge and what the VIP window offers); a daily task
// and a chest collected from the daily tasks page, the rows, points and chest redrawn by the
// pushes that follow; a refused task collect with the server's message, escaped; the reset of
// the day's tasks and its three pushes. Each request body read back from the server.
#include "core/VIPState.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "quests/UIAllianceQuests.h"
#include "quests/UIDailyQuests.h"
#include "quests/UIDailyTaskItem.h"
#include "quests/UIDailyTaskThresholdItem.h"
#include "quests/UIDailyTasks.h"
#include "quests/UIDailyTasksThreshold.h"
#include "quests/UIEmpireQuests.h"
#include "quests/UIVipQuests.h"
#include "quests/support/QuestFixture.h"
#include "store/UIVipScreenIndicator.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using Type = UIEmpireQuests::QuestsType;
namespace w = engine::widgets;

class QuestWindowsPomeloServer : public GameServerTest {
protected:
    void ClearFeature() override { ClearQuestState(hub, /*slots=*/true); }

    // Logged in, the login's tasks run, VIP time not running (its level completes daily quests).
    void Login() {
        Connect();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Step(
            [&] { return hub->cityQuests.size() == 6 && GameManager::TaskQueue().Count() == 0; }));
        ASSERT_NE(game.VipState, nullptr);
        game.VipState->IsActive = false;
    }
    void Open(Type type) {
        UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
        hub->uiScripts->uiEmpireQuests->PickQuestsTypes(type);
        app->Step(2);
    }
    void QuestPush(std::string_view route, std::string_view message = "{}") {
        const Json reply =
            Ask("city.testHandler.questPush",
                fmt::format(R"({{"route": "{}", "message": {}}})", route, message));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
    void Script(std::string_view route, std::string_view reply) {
        const Json answer = Ask("city.testHandler.scriptReply",
                                fmt::format(R"({{"route": "{}", "reply": {}}})", route, reply));
        ASSERT_EQ(GetField<int>(answer, "code"), 200) << answer.Write();
    }
    // The row of a quest id on a window, or null.
    template <typename Window>
    static auto* RowOf(Window& window, int id) {
        typename decltype(window.Rows())::value_type found = nullptr;
        for (auto* row : window.Rows())
            if (row->quest()->Id == id) found = row;
        return found;
    }
    template <typename Row>
    static std::string Buttons(const Row* row) {
        if (!row) return "gone";
        std::string start = "-";
        if (row->startQuestButton->gameObject().activeSelf())
            start = row->startQuestButton->isEnabled() ? "start" : "start disabled";
        return start + " " + (row->collectQuestButton->gameObject().activeSelf() ? "collect" : "-");
    }
    // Starts the quest from its row, lets it finish by the server's push and collects it. The
    // started quest's timer takes the player back to the city; the window is opened again.
    template <typename Window, typename Quest>
    void StartAndCollect(Window& window, const std::vector<std::shared_ptr<Quest>>& list, int id,
                         Type page, std::string_view route, std::string_view finished) {
        ASSERT_EQ(Buttons(RowOf(window, id)), "start -");
        const std::shared_ptr<Quest> shown = RowOf(window, id)->quest();
        RowOf(window, id)->startQuestButton->Click();
        ASSERT_TRUE(Step([&] {
            for (const auto& quest : list)
                if (quest->Id == id && quest != shown)
                    return quest->QuestStatus == Quest::Status::Started &&
                           UIWindow::current() == hub->uiWindows->cityView.get();
            return false;
        }));
        EXPECT_EQ(LastBody(fmt::format("city.cityHandler.start{}", route)),
                  fmt::format(R"({{"questId":"{}"}})", id));
        Open(page);
        EXPECT_EQ(Buttons(RowOf(window, id)), "- -");
        EXPECT_TRUE(window.progressBarHolderWidget->gameObject().activeSelf());
        QuestPush(finished);
        ASSERT_TRUE(Step([&] { return Buttons(RowOf(window, id)) == "- collect"; }))
            << Buttons(RowOf(window, id));
        RowOf(window, id)->collectQuestButton->Click();
        // The list push may come before the reply that queues the toast: wait for both.
        ASSERT_TRUE(Step([&] {
            return RowOf(window, id) == nullptr && !GameManager::isUIBlocked &&
                   !RewardToasts().empty();
        }));
        EXPECT_EQ(LastBody(fmt::format("city.cityHandler.collect{}", route)),
                  fmt::format(R"({{"questId":"{}"}})", id));
    }

    UIDailyTasks& Tasks() {
        return *hub->uiScripts->uiEmpireQuests->dailyTasks->GetComponent<UIDailyTasks>();
    }
    UIDailyTaskThresholdItem& Chest(std::size_t i) {
        return *hub->uiScripts->uiDailyTasksThreshold->thresholdButtons[i]
                    ->gameObject()
                    .GetComponent<UIDailyTaskThresholdItem>();
    }
    UIDailyTaskItem* TaskRow(int id) {
        for (UIDailyTaskItem* row : Tasks().Rows())
            if (row->task()->Id == id) return row;
        return nullptr;
    }
    std::string Points(std::uint32_t points) {
        return ScriptLocalization::Points() + ": " + Utils::FormatNumberKilo(points);
    }
};

TEST_F(QuestWindowsPomeloServer, DailyAndAllianceQuestsStartAndCollectFromTheirWindows) {
    Login();
    Open(Type::DailyQuests);
    auto& daily = *hub->uiWindows->dailyQuests->gameObject().GetComponent<UIDailyQuests>();
    // The login's running quest keeps the others waiting; its end lets them start.
    EXPECT_EQ(Buttons(RowOf(daily, 5002)), "start disabled -");
    EXPECT_EQ(Buttons(RowOf(daily, 5004)), "- collect");
    QuestPush("onDailyQuestCompleted");
    ASSERT_TRUE(Step([&] { return !GameManager::isDailyQuestInProgress; }));
    ASSERT_TRUE(Step([&] { return Buttons(RowOf(daily, 5002)) == "start -"; }));
    StartAndCollect(daily, hub->dailyQuests, 5002, Type::DailyQuests, "DailyQuest",
                    "onDailyQuestCompleted");

    hub->uiScripts->uiEmpireQuests->PickQuestsTypes(Type::AllianceQuests);
    app->Step(2);
    auto& alliance = *hub->uiWindows->allianceQuests->gameObject().GetComponent<UIAllianceQuests>();
    QuestPush("onAllianceQuestCompleted");
    ASSERT_TRUE(Step([&] { return Buttons(RowOf(alliance, 6001)) == "start -"; }))
        << Buttons(RowOf(alliance, 6001));
    StartAndCollect(alliance, hub->allianceQuests, 6001, Type::AllianceQuests, "AllianceQuest",
                    "onAllianceQuestCompleted");
}

TEST_F(QuestWindowsPomeloServer, AVipQuestStartsAndIsCollectedAndTheVipPushRedrawsTheBadge) {
    Login();
    Open(Type::VipQuests);
    auto& vip = *hub->uiWindows->vipQuests->gameObject().GetComponent<UIVipQuests>();
    EXPECT_EQ(Buttons(RowOf(vip, 7001)), "- collect");
    EXPECT_FALSE(vip.progressBarHolderWidget->gameObject().activeSelf());
    StartAndCollect(vip, hub->vipQuests, 7003, Type::VipQuests, "VipQuest", "onVipQuestCompleted");
    EXPECT_EQ(vip.progressBar->QueueTimer(), game.VipQuestTimer);

    // A VIP level that completes VIP quests, VIP time running: the badge follows, and the
    // window offers to collect the available quests and all of them at once.
    UIVipScreenIndicator& badge = *hub->uiScripts->uiVipIndicator;
    EXPECT_EQ(badge.levelLabel->text(), "7");
    QuestPush("onRefreshVip",
              R"({"level": 10, "points": 100000, "daysInARow": 3,
                  "expireAt": "2099-01-01T00:00:00.000Z"})");
    ASSERT_TRUE(Step([&] { return badge.levelLabel->text() == "10"; }));
    EXPECT_TRUE(badge.activeLook->activeSelf());
    hub->uiScripts->uiEmpireQuests->PickQuestsTypes(Type::CityQuests);
    app->Step(1);
    Open(Type::VipQuests);
    EXPECT_TRUE(vip.collectAll->gameObject().activeSelf());
    EXPECT_EQ(Buttons(RowOf(vip, 7002)), "- collect");
    vip.collectAll->Click();
    ASSERT_TRUE(Step([&] { return vip.Rows().empty() && !GameManager::isUIBlocked; }));
    EXPECT_TRUE(vip.noQuestsLeftContainer->activeSelf());
    EXPECT_EQ(LastBody("city.cityHandler.collectVipQuest"), R"({"questId":"7004"})");
}

TEST_F(QuestWindowsPomeloServer, ATaskAndAChestCollectedAndTheDayReset) {
    Login();
    ASSERT_EQ(game.DailyTasksPoints, 45u);
    Open(Type::DailyTasks);
    ASSERT_EQ(Tasks().Rows().size(), 12u);
    EXPECT_EQ(Tasks().points->text(), Points(45));
    EXPECT_FALSE(Chest(2).buttonIsCollectable);

    // Two tasks collected: each row leaves by push and the points follow, which reach chest 60.
    for (const auto& [taskId, total] : {std::pair{8102, 55u}, {8105, 65u}}) {
        const int id = taskId;
        const std::uint32_t points = total;
        SCOPED_TRACE(id);
        ASSERT_NE(TaskRow(id), nullptr);
        ASSERT_TRUE(TaskRow(id)->collectTaskButton->isEnabled());
        TaskRow(id)->collectTaskButton->Click();
        ASSERT_TRUE(Step(
            [&] { return TaskRow(id) == nullptr && Tasks().points->text() == Points(points); }));
        EXPECT_EQ(LastBody("city.cityHandler.collectDailyTask"),
                  fmt::format(R"({{"taskId":{}}})", id));
    }
    EXPECT_EQ(Tasks().Rows().size(), 10u);
    ASSERT_TRUE(Chest(2).buttonIsCollectable);
    Chest(2).activeButton->Click();
    ASSERT_TRUE(Step([&] { return Chest(2).icon->spriteName() == "dailytask_threshold_60_open"; }));
    EXPECT_EQ(LastBody("city.cityHandler.collectThresholdChest"), R"({"threshold":60})");
    EXPECT_TRUE(Chest(2).activeButton->isEnabled());
    EXPECT_FALSE(Chest(2).glow->activeSelf());

    // Refused: the server's message as written, and the button usable again.
    Script("city.cityHandler.collectDailyTask", R"({"code": 500, "msg": "[FF0000]Not yet"})");
    UIDailyTaskItem* ready = TaskRow(8109);
    ASSERT_NE(ready, nullptr);
    ready->collectTaskButton->Click();
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts.back().title, ScriptLocalization::Error());
    EXPECT_EQ(toasts.back().text, w::EscapeSymbols("[FF0000]Not yet"));
    EXPECT_EQ(toasts.back().icon, "error_icon");
    EXPECT_TRUE(ready->collectTaskButton->isEnabled());

    // The day starts over: the tasks, no points, every chest closed again.
    hub->StartRoutine(hub->IResetDailyTasks());
    ASSERT_TRUE(Step([&] {
        const auto rows = Tasks().Rows();
        return rows.size() == 12u && Tasks().points->text() == Points(0) &&
               Chest(0).icon->spriteName() == "dailytask_threshold_20";
    }));
    EXPECT_EQ(LastBody("city.cityHandler.resetDailyTasks"), "{}");
    EXPECT_FLOAT_EQ(Tasks().progressBar->value(), 0);
    for (UIDailyTaskItem* row : Tasks().Rows()) EXPECT_FALSE(row->collectTaskButton->isEnabled());

    // A refused reset: the error toast.
    Script("city.cityHandler.resetDailyTasks", R"({"code": 500, "msg": "busy"})");
    const std::size_t before = toasts.size();
    hub->StartRoutine(hub->IResetDailyTasks());
    ASSERT_TRUE(Step([&] { return toasts.size() > before; }));
    EXPECT_EQ(toasts.back().text, "busy");
}

}  // namespace
}  // namespace zolt::test
