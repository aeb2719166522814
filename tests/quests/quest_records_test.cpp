// The quest records read from the server's quest objects: statuses by exact text, the reward
// slots of daily and alliance quests, the daily task's title term and collect state, and the
// point chests.
#include "engine/Json.h"
#include "engine/LocalizationManager.h"
#include "quests/AllianceQuest.h"
#include "quests/DailyQuest.h"
#include "quests/DailyTask.h"
#include "quests/DailyTaskThreshold.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

using engine::Json;

// The check is non-fatal: a text that does not parse is reported together with its content, and
// the test goes on with the value the parser left.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

TEST(QuestRecordsTest, TimedQuestsReadStatusRarityAndRewards) {
    // A fragment, not a whole object: each quest below puts its own fields in front and closes the
    // brace, so both records read identical rewards.
    const std::string rewards = R"("rewards": {"power": 10, "xp": 20, "alliancePoints": 30,
        "resources": {"food": 1, "stone": 2, "iron": 3, "wood": 4, "silver": 5}})";
    const DailyQuest daily(Parse(
        R"({"id": 12, "timeNeeded": 600, "typeId": 3, "status": "started", )" + rewards + "}"));
    EXPECT_EQ(daily.Id, 12);
    EXPECT_EQ(daily.TimeNeeded, 600);
    // typeId alone decides three things: 3 is Uncommon, gives the sprite "bullet_3" and picks the
    // title.
    EXPECT_EQ(daily.GetCategory(), DailyQuest::Category::Uncommon);
    EXPECT_EQ(daily.spriteName, "bullet_3");
    EXPECT_EQ(daily.GetTitle(), ScriptLocalization::UncommonDailyQuest());
    EXPECT_EQ(daily.QuestStatus, DailyQuest::Status::Started);
    EXPECT_EQ(daily.GetRewardValue(DailyQuest::Reward::Power), 10);
    EXPECT_EQ(daily.GetRewardValue(DailyQuest::Reward::Experience), 20);
    EXPECT_EQ(daily.GetRewardValue(DailyQuest::Reward::Loyalty), 0);
    EXPECT_EQ(daily.GetRewardValue(DailyQuest::Reward::Food), 1);
    EXPECT_EQ(daily.GetRewardValue(DailyQuest::Reward::Silver), 5);

    // The same object gives an alliance quest its alliance points; a daily quest keeps none.
    const AllianceQuest alliance(Parse(R"({"status": "completed", )" + rewards + "}"));
    EXPECT_EQ(alliance.GetRewardValue(AllianceQuest::Reward::AlliancePoints), 30);
    EXPECT_EQ(alliance.GetRewardValue(AllianceQuest::Reward::Wood), 4);
    EXPECT_EQ(alliance.QuestStatus, AllianceQuest::Status::Completed);

    struct Case {
        const char* object;
        DailyQuest::Status status;
        const char* sprite;
        int power, food;
    };
    // Missing fields read as None, "" or 0. "Started" with a capital is not a known status. typeId
    // 7 still makes a sprite name, since the number is simply appended, and rewards without
    // "resources" give power 5 but no food.
    const Case cases[] = {
        {R"({"status": "Started"})", DailyQuest::Status::None, "", 0, 0},
        {R"({"status": "available", "typeId": 7})", DailyQuest::Status::Available, "bullet_7", 0,
         0},
        {R"({"rewards": {"power": 5, "xp": 1}})", DailyQuest::Status::None, "", 5, 0},
        {"{}", DailyQuest::Status::None, "", 0, 0},
    };
    for (const Case& c : cases) {
        const DailyQuest quest(Parse(c.object));
        EXPECT_EQ(quest.QuestStatus, c.status) << c.object;
        EXPECT_EQ(quest.spriteName, c.sprite) << c.object;
        EXPECT_EQ(quest.GetRewardValue(DailyQuest::Reward::Power), c.power) << c.object;
        EXPECT_EQ(quest.GetRewardValue(DailyQuest::Reward::Food), c.food) << c.object;
    }
    // A rarity beyond Legendary has no title.
    EXPECT_EQ(DailyQuest(Parse(R"({"typeId": 7})")).GetTitle(), "");
}

// Adds its own terms before choosing the language, then checks titles, rewards and the step from
// open to collectable.
TEST(QuestRecordsTest, DailyTasksCollectOnlyWhenCompletedAndNameTheirTerm) {
    auto& package = engine::LocalizationManager::Instance();
    ASSERT_TRUE(
        package.AddTerms("Term\tEnglish [en]\n"
                         "DailyTasksDestroyMonster\tDestroy {AMOUNT} monsters\n"
                         "DailyTasksDestroyMonsterSingle\tDestroy a monster\n",
                         "quests-test.tsv"));
    package.SetLanguageAndCode("English", {}, true, false);

    // The title's term joins "DailyTasks" with type and what, first letters raised: "destroy" and
    // "monster" give DailyTasksDestroyMonster. With howMany 2, {AMOUNT} becomes 2; with howMany 1
    // the term ending in "Single" is used.
    const DailyTask task(Parse(R"({"id": 4, "status": "open", "points": 5, "progress": 1,
        "rewards": {"resources": {"food": 100, "silver": 7}},
        "requirement": {"type": "destroy", "what": "monster", "howMany": 2}})"));
    EXPECT_FALSE(task.IsAvailableForCollect());
    // Points stand beside "rewards" in the object, not inside it, yet are read through the same
    // reward slots.
    EXPECT_EQ(task.GetRewardValue(DailyTask::Reward::Points), 5);
    EXPECT_EQ(task.GetRewardValue(DailyTask::Reward::Food), 100);
    EXPECT_EQ(task.GetRewardValue(DailyTask::Reward::Silver), 7);
    EXPECT_EQ(task.GetTitle(), "Destroy 2 monsters");
    EXPECT_EQ(DailyTask(Parse(R"({"requirement": {"type": "destroy", "what": "monster",
        "howMany": 1}})"))
                  .GetTitle(),
              "Destroy a monster");

    // A copy, so the updates leave the task parsed above as it was.
    DailyTask later = task;
    later.UpdateProgress(2);
    // UpdateStatus takes no argument. After it the copy, whose progress of 2 now equals howMany,
    // can be collected.
    later.UpdateStatus();
    EXPECT_EQ(later.Progress, 2);
    EXPECT_TRUE(later.IsAvailableForCollect());

    // Points reach the reward slot only with "rewards".
    EXPECT_EQ(DailyTask(Parse(R"({"points": 5})")).GetRewardValue(DailyTask::Reward::Points), 0);
    // The capital C matters: "Completed" is not the status that allows collecting.
    EXPECT_FALSE(DailyTask(Parse(R"({"status": "Completed"})")).IsAvailableForCollect());
    // Without a requirement the term is "DailyTasks" alone, which has no text.
    EXPECT_EQ(DailyTask(Parse("{}")).GetTitle(), "");
}

TEST(QuestRecordsTest, AChestIsCollectedOnlyByTheExactStatus) {
    EXPECT_TRUE(DailyTaskThreshold(Parse(R"({"status": "collected"})"), 40).IsCollected);
    EXPECT_FALSE(DailyTaskThreshold(Parse(R"({"status": "Collected"})"), 40).IsCollected);
    DailyTaskThreshold chest(Parse("{}"), 40);
    // The key is the constructor's second argument. The server's object, empty here, has no part
    // in it.
    EXPECT_EQ(chest.Key, 40);
    EXPECT_FALSE(chest.CanBeCollected);
    // For a chest, UpdateStatus marks it as collected, even though this one could not be collected
    // before the call.
    chest.UpdateStatus();
    EXPECT_TRUE(chest.IsCollected);
    // The thresholds are indexed from 0, so the fifth one is 100 points.
    EXPECT_EQ(DailyTaskThreshold::DailyTasksThresholdValues[4], 100);
}

}  // namespace
}  // namespace zolt
