// The daily tasks page without a server: the points bar and label, the five chests (their look
// by points and collected state, their tooltips, their reward rows and the toast of a chest
// collect), the task rows (progress colours, icons, the collect button and its toast), and the
// collect requests that get no answer.
#include "engine/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "items/Item.h"
#include "quests/DailyTaskThresholdReward.h"
#include "quests/UIDailyTaskItem.h"
#include "quests/UIDailyTaskThresholdItem.h"
#include "quests/UIDailyTaskThresholdReward.h"
#include "quests/UIDailyTasks.h"
#include "quests/UIDailyTasksThreshold.h"
#include "quests/UIEmpireQuests.h"
#include "quests/support/QuestFixture.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIScripts.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::GameObject;
namespace w = engine::widgets;

constexpr const char* kCatalogue = R"({
    "1": {"category": "resources", "resourceType": 4, "quantity": 1000},
    "2": {"category": "speedUp", "seconds": 60},
    "5": {"category": "speedUp", "seconds": 60}})";

// Chest 20 collected, the others waiting; 100 has no record at all.
constexpr const char* kChests = R"({
    "20": {"status": "collected", "rewards": [{"id": "1", "amount": 2}, {"id": 2, "amount": 1}]},
    "40": {"status": "available", "rewards": [{"id": "1", "amount": 2500}, {"id": "2", "amount": 3},
                                              {"id": "1", "amount": 1}, {"id": "9", "amount": 4}]},
    "60": {"status": "available", "rewards": [{"id": "5", "amount": 1}]},
    "80": {"status": "available", "rewards": []}})";

class DailyTasks : public QuestTest {
protected:
    DailyTasks() {
        previousCatalogue_ = Game::Instance().Items->ItemDetails();
        Game::Instance().Items->ItemDetails(SharedJson(kCatalogue));
        hub->SetDailyTaskThresholds(ParseJson(kChests), "test", false);
    }
    ~DailyTasks() override { Game::Instance().Items->ItemDetails(previousCatalogue_); }

    UIDailyTasks& Page() {
        return *hub->uiScripts->uiEmpireQuests->dailyTasks->GetComponent<UIDailyTasks>();
    }
    UIDailyTaskThresholdItem& Chest(std::size_t i) {
        return *hub->uiScripts->uiDailyTasksThreshold->thresholdButtons[i]
                    ->gameObject()
                    .GetComponent<UIDailyTaskThresholdItem>();
    }
    void Open() {
        UIWindow::Show(hub->uiWindows->empireQuests.get(), true);
        hub->uiScripts->uiEmpireQuests->PickQuestsTypes(UIEmpireQuests::QuestsType::DailyTasks);
        Step(2);
    }
    static std::shared_ptr<Item> ItemOf(const char* id) {
        return Game::Instance().Items->GetItem(id);
    }
    // A chest's look: "glow" or "-", the icon's alpha and sprite.
    std::string Look(std::size_t i) {
        UIDailyTaskThresholdItem& chest = Chest(i);
        return fmt::format("{} {} {}", chest.glow->activeSelf() ? "glow" : "-",
                           w::DumpNumber(chest.icon->alpha()), chest.icon->spriteName());
    }

private:
    engine::JsonPtr previousCatalogue_;
};

TEST_F(DailyTasks, PointsFillTheBarAndOpenTheChestsTheyReach) {
    engine::LogCapture log;
    Game::Instance().DailyTasksPoints = 45;
    Open();
    EXPECT_FLOAT_EQ(Page().progressBar->value(), 0.45f);
    EXPECT_EQ(Page().points->text(), ScriptLocalization::Points() + ": 45");
    EXPECT_EQ(Look(0), "- 1 dailytask_threshold_20_open");
    EXPECT_EQ(Look(1), "glow 1 dailytask_threshold_40");
    EXPECT_EQ(Look(2), "- 0.7 dailytask_threshold_60");
    EXPECT_EQ(Look(3), "- 0.7 dailytask_threshold_80");
    // No record for 100: locked, and said once per drawing.
    EXPECT_EQ(Look(4), "- 0.7 dailytask_threshold_100");
    EXPECT_TRUE(log.Contains("chest of 100 points: the server sent none"));
    EXPECT_FALSE(Chest(0).buttonIsCollectable);
    EXPECT_TRUE(Chest(0).currentThresholdIsCollected);
    EXPECT_TRUE(Chest(1).buttonIsCollectable);
    EXPECT_TRUE(hub->dailyTaskThresholds[1]->CanBeCollected);
    EXPECT_FALSE(hub->dailyTaskThresholds[2]->CanBeCollected);
    EXPECT_EQ(Chest(2).tooltipDescription->text(),
              ScriptLocalization::Replace(ScriptLocalization::DailyTasksChestThresholds(),
                                          "{AMOUNT}", "60"));
    EXPECT_EQ(Chest(0).tooltipDescription->text(), ScriptLocalization::DailyTasksChestCollected());
    EXPECT_EQ(Chest(0).tooltipDescription->color(), UIDailyTaskThresholdItem::kCollectedColor);
    EXPECT_TRUE(Page().PointsAnimationPlaying());

    // A tap on a chest that cannot be collected shows its tooltip; a locked one too.
    for (const std::size_t i : {2u, 4u}) {
        Chest(i).CollectTaskReward();
        EXPECT_TRUE(Chest(i).tooltip->gameObject().activeSelf()) << i;
    }
    EXPECT_FALSE(Chest(2).tooltip->gameObject().activeSelf());  // one tooltip at a time
    EXPECT_TRUE(RewardToasts().empty());

    // More points than the bar holds: full.
    Game::Instance().DailyTasksPoints = 130;
    GameManager::UpdateDailyTaskPoints.Raise();
    EXPECT_FLOAT_EQ(Page().progressBar->value(), 1.0f);
    EXPECT_EQ(Look(3), "glow 1 dailytask_threshold_80");
    EXPECT_FALSE(Chest(4).tooltip->gameObject().activeSelf());
}

TEST_F(DailyTasks, AChestsRowsAndToastNameItsItems) {
    Game::Instance().DailyTasksPoints = 45;
    Open();
    // The tooltip rows of the collected chest are green; their amount is a plain integer.
    std::vector<std::string> rows;
    for (GameObject* o : Chest(0).grid->GetChildList()) {
        auto* row = o->GetComponent<UIDailyTaskThresholdReward>();
        rows.push_back(fmt::format(
            "{}|{}|{}|{}", row->tIcon->spriteName(), row->tName->text(), row->tAmount->text(),
            row->tName->color() == UIDailyTaskThresholdItem::kCollectedColor));
    }
    const auto food = ItemOf("1");
    const auto speed = ItemOf("2");
    ASSERT_NE(food, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(rows,
              (std::vector<std::string>{
                  fmt::format("{}|{}|2|true", food->GetIconSpriteName(), food->GetTitle()),
                  fmt::format("{}|{}|1|true", speed->GetIconSpriteName(), speed->GetTitle())}));

    // The toast before the request: one item is its title alone; a resource item's amount with
    // " x " and the first word of its title; another item's amount, "x" and its whole title;
    // rewards under one icon share a line; an item the catalogue lacks shows its amount only.
    Chest(1).CollectTaskReward();
    const std::string foodTitle = food->GetTitle();
    const std::vector<Rewards> toasts = RewardToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0],
              (Rewards{{food->GetIconSpriteName(),
                        "2,500 x " + foodTitle.substr(0, foodTitle.find(' ')) + ", " + foodTitle},
                       {speed->GetIconSpriteName(), "3x" + speed->GetTitle()},
                       {"", "4x"}}));
    // The request got no answer here: the chest's button is usable again.
    EXPECT_TRUE(Chest(1).activeButton->isEnabled());
}

TEST_F(DailyTasks, TaskRowsShowProgressIconsAndTheCollectButton) {
    hub->dailyTasks = {
        std::make_shared<DailyTask>(ParseJson(R"({"id": 1, "status": "completed", "points": 10,
            "progress": 5, "requirement": {"type": "destroy", "what": "monster", "howMany": 5},
            "rewards": {"resources": {"food": 5000, "wood": 2500}}})")),
        std::make_shared<DailyTask>(ParseJson(R"({"id": 2, "status": "inProgress", "points": 5,
            "progress": 4, "requirement": {"type": "gather", "what": "food", "howMany": 5}})")),
    };
    Open();
    const auto rows = Page().Rows();
    ASSERT_EQ(rows.size(), 2u);
    struct Case {
        UIDailyTaskItem* row;
        const char* progress;
        engine::Color color;
        bool collectable;
    };
    for (const Case& c : {Case{rows[0], "5/5", UIDailyTaskItem::kReachedColor, true},
                          Case{rows[1], "4/5", UIDailyTaskItem::kProgressColor, false}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(c.row->progressLabel->text(), c.progress);
        EXPECT_EQ(c.row->progressLabel->color(), c.color);
        EXPECT_EQ(c.row->collectTaskButton->isEnabled(), c.collectable);
        EXPECT_EQ(c.row->taskIconGlow->activeSelf(), c.collectable);
        EXPECT_EQ(c.row->taskName->text(), c.row->task()->GetTitle());
    }
    EXPECT_EQ(rows[0]->taskIcon->spriteName(), "ogre_monster");
    EXPECT_EQ(rows[0]->foodAmount->text(), "5,000");
    EXPECT_EQ(rows[0]->pointsAmount->text(), "10");
    EXPECT_EQ(rows[1]->collectTaskButton->state(), w::ButtonState::Disabled);

    // A collect: the toast and the disabled button first; a request without an answer gives the
    // button back.
    rows[0]->collectTaskButton->Click();
    EXPECT_EQ(rows[0]->collectTaskButtonLabel->text(),
              ScriptLocalization::MessageRewardCollectedButton());
    const std::vector<Rewards> toasts = RewardToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(
        toasts[0],
        (Rewards{{"wood_s", "2,500"}, {"food_s", "5,000"}, {"dailytasks-activity-points", "10"}}));
    Step(2);
    EXPECT_TRUE(rows[0]->collectTaskButton->isEnabled());
    EXPECT_EQ(rows[0]->collectTaskButton->state(), w::ButtonState::Normal);

    // No tasks left: the empty note.
    hub->dailyTasks.clear();
    GameManager::UpdateDailyTasks.Raise();
    Step();
    EXPECT_TRUE(Page().Rows().empty());
    EXPECT_TRUE(Page().noTasksLeftContainer->activeSelf());
    EXPECT_FALSE(GameManager::isUIBlocked);
}

}  // namespace
}  // namespace zolt::test
