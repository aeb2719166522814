// The quests against the real Pomelo test server (tests/server): the city quests the server
// pushes after the login data; a daily quest started, its timer push with one bar, the list
// push, then collected with its toast; the city quest collect that the server refuses but that
// still leaves and toasts, the dismiss, and a collect-all with a refused quest in the middle;
// each request body read back from the server.
#include "core/SocialHooks.h"
#include "core/support/GameServerFixture.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "quests/QuestRewards.h"
#include "quests/support/QuestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;

class QuestsPomeloServer : public GameServerTest {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        if (HasFatalFailure()) return;
        SocialHooks::DisplayTimer = [this](const std::shared_ptr<QueueTimer>&) { ++bars; };
        QuestHooks::RemoveQuestRow = [this](engine::Ref<QuestDisplay>) { ++removedRows; };
    }
    void ClearFeature() override { ClearQuestState(hub, /*slots=*/true); }

    void Refuse(int questId) {
        const Json reply =
            Ask("city.testHandler.refuseQuest", fmt::format(R"({{"questId": {}}})", questId));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
    void QuestPush(std::string_view route, std::string_view message) {
        const Json reply = Ask("city.testHandler.questPush",
                               fmt::format(R"({{"route": "{}", "message": {}}})", route, message));
        ASSERT_EQ(GetField<int>(reply, "code"), 200);
    }
    // Until a rewards toast with these rows is queued (each stays a few seconds of frames).
    bool UntilRewards(const Rewards& rows) {
        return Step([&rows] {
            for (const Rewards& toast : RewardToasts())
                if (toast == rows) return true;
            return false;
        });
    }
    std::shared_ptr<CityQuest> CityQuestOf(int id) const {
        for (const auto& quest : hub->cityQuests)
            if (quest->GetID() == id) return quest;
        return nullptr;
    }
    template <typename Quest>
    static std::shared_ptr<Quest> Find(const std::vector<std::shared_ptr<Quest>>& list, int id) {
        for (const auto& quest : list)
            if (quest->Id == id) return quest;
        return nullptr;
    }
    static std::string Xp(std::int32_t xp) {
        return Utils::FormatNumber(quests::WithHeroExperience(xp));
    }

    int bars = 0;
    int removedRows = 0;
};

TEST_F(QuestsPomeloServer, TheRoadOfTheQuests) {
    Connect();
    ASSERT_TRUE(Step([&] { return hub->cityQuests.size() == 6; }));
    ASSERT_NE(hub->recommendedQuest, nullptr);
    EXPECT_EQ(hub->recommendedQuest->GetID(), 12);
    EXPECT_EQ(hub->cityQuests[0]->GetQuestCategory(), CityQuest::Category::Completed);
    EXPECT_EQ(hub->cityQuests.back()->GetQuestCategory(), CityQuest::Category::Miscellaneous);
    ASSERT_TRUE(GameManager::isDailyQuestInProgress);  // the login data's running quest

    // The running daily quest ends; another one starts: its timer with one bar, then the list.
    QuestPush("onDailyQuestCompleted", "{}");
    ASSERT_TRUE(Step([] { return !GameManager::isDailyQuestInProgress; }));
    bars = 0;
    std::vector<bool> started;
    hub->StartDailyQuest(Find(hub->dailyQuests, 5002), [&](bool ok) { started.push_back(ok); });
    ASSERT_TRUE(Step([&] { return GameManager::isDailyQuestInProgress && !started.empty(); }));
    EXPECT_EQ(LastBody("city.cityHandler.startDailyQuest"), R"({"questId":"5002"})");
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(Game::Instance().DailyQuestTimer->RealTime(), 7200);
    ASSERT_TRUE(Step([&] {
        const auto quest = Find(hub->dailyQuests, 5002);
        return quest && quest->QuestStatus == DailyQuest::Status::Started;
    }));

    // Collected: called back, the toast with group separators, then the list without it.
    std::vector<std::string> collected;
    const auto daily = [&](bool ok, const std::shared_ptr<DailyQuest>& quest) {
        collected.push_back(fmt::format("{} {}", quest->Id, ok));
    };
    hub->CollectDailyQuest(Find(hub->dailyQuests, 5002), daily);
    EXPECT_TRUE(UntilRewards(
        {{"power_s", "400"}, {"xp_s", Xp(600)}, {"food_s", "40,000"}, {"stone_s", "80,000"}}));
    EXPECT_EQ(collected, std::vector<std::string>{"5002 true"});
    ASSERT_TRUE(Step([&] { return Find(hub->dailyQuests, 5002) == nullptr; }));

    // A collect-all whose second quest the server refuses: every callback, one toast of all
    // three quests' sums in plain digits.
    Refuse(5003);
    collected.clear();
    hub->CollectDailyQuests(
        {Find(hub->dailyQuests, 5001), Find(hub->dailyQuests, 5003), Find(hub->dailyQuests, 5004)},
        daily);
    EXPECT_TRUE(UntilRewards({{"power_s", "600"},
                              {"xp_s", "900"},
                              {"food_s", "140000"},
                              {"stone_s", "150000"},
                              {"wood_s", "25000"}}));
    EXPECT_EQ(collected, (std::vector<std::string>{"5001 true", "5003 false", "5004 true"}));

    // A start the server refuses: false, and a long id travels as its digits.
    started.clear();
    hub->StartVipQuest(std::make_shared<AllianceQuest>(ParseJson(R"({"id": 12345678})")),
                       [&](bool ok) { started.push_back(ok); });
    ASSERT_TRUE(Step([&] { return !started.empty() && !GameManager::isUIBlocked; }));
    EXPECT_EQ(started, std::vector<bool>{false});
    EXPECT_EQ(LastBody("city.cityHandler.startVipQuest"), R"({"questId":"12345678"})");
}

TEST_F(QuestsPomeloServer, AllianceAndVipStartsThroughTheHub) {
    Connect();
    ASSERT_TRUE(Step([&] { return hub->vipQuests.size() == 4 && !GameManager::isUIBlocked; }));
    ASSERT_FALSE(GameManager::isVipQuestInProgress);

    // Started: called back true, then the kind's timer push installs its timer.
    std::vector<bool> started;
    const auto quest = Find(hub->vipQuests, 7002);
    ASSERT_NE(quest, nullptr);
    hub->StartVipQuest(quest, [&](bool ok) { started.push_back(ok); });
    ASSERT_TRUE(Step([&] {
        return GameManager::isVipQuestInProgress && !started.empty() && !GameManager::isUIBlocked;
    }));
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_EQ(LastBody("city.cityHandler.startVipQuest"), R"({"questId":"7002"})");
    ASSERT_NE(Game::Instance().VipQuestTimer, nullptr);
    EXPECT_EQ(Game::Instance().VipQuestTimer->RealTime(), quest->TimeNeeded);

    // Refused, for a quest a test picks and for an id no list holds: false, the id as its digits.
    Refuse(6003);
    for (const int id : {6003, 1234}) {
        SCOPED_TRACE(id);
        started.clear();
        hub->StartAllianceQuest(std::make_shared<AllianceQuest>(
                                    ParseJson(fmt::format(R"({{"id": {}}})", id))),
                                [&](bool ok) { started.push_back(ok); });
        ASSERT_TRUE(Step([&] { return !started.empty() && !GameManager::isUIBlocked; }));
        EXPECT_EQ(started, std::vector<bool>{false});
        EXPECT_EQ(LastBody("city.cityHandler.startAllianceQuest"),
                  fmt::format(R"({{"questId":"{}"}})", id));
    }
}

TEST_F(QuestsPomeloServer, ACityQuestLeavesWhateverTheServerAnswers) {
    Connect();
    // The login's quest push refreshes the quest views in a hub task of its own, which waits
    // behind the login's other tasks: counted from here on, it would be one refresh too many.
    ASSERT_TRUE(Step([&] {
        return hub->cityQuests.size() == 6 && GameManager::TaskQueue().Count() == 0;
    }));
    app->Step();
    std::vector<std::string> refreshed;
    QuestHooks::RefreshCityQuests = [&] { refreshed.push_back("window"); };

    // Refused: it leaves all the same, with its toast.
    Refuse(3);
    hub->CollectCityQuest(CityQuestOf(3), nullptr);
    EXPECT_TRUE(UntilRewards({{"power_s", "500"},
                              {"xp_s", Xp(12000)},
                              {"food_s", "12,000"},
                              {"stone_s", "8,000"},
                              {"gold_s", "20"}}));
    EXPECT_EQ(LastBody("city.cityHandler.collectQuest"), R"({"questId":"3"})");
    EXPECT_EQ(CityQuestOf(3), nullptr);
    EXPECT_EQ(removedRows, 1);
    ASSERT_TRUE(Step([&] { return refreshed.size() == 1; }));

    // Any other code too; the server's next list then replaces the local one.
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.collectQuest", "reply": {"code": 404}})");
    hub->CollectCityQuest(CityQuestOf(55), nullptr);
    EXPECT_TRUE(UntilRewards({{"power_s", "80"}, {"xp_s", Xp(900)}, {"food_s", "5,000"}}));
    EXPECT_EQ(CityQuestOf(55), nullptr);
    hub->CollectCityQuest(CityQuestOf(12), nullptr);
    ASSERT_TRUE(Step([&] { return CityQuestOf(55) != nullptr; }));  // the server still has it
    EXPECT_EQ(CityQuestOf(12), nullptr);
    EXPECT_EQ(hub->recommendedQuest, nullptr);

    // A dismiss: no toast.
    hub->DismissCityQuest(CityQuestOf(14), nullptr);
    ASSERT_TRUE(Step([&] { return CityQuestOf(14) == nullptr && !GameManager::isUIBlocked; }));
    EXPECT_EQ(LastBody("city.cityHandler.skipQuest"), R"({"questId":"14"})");
    for (const Rewards& toast : RewardToasts()) EXPECT_NE(toast[0].second, "60");
    EXPECT_EQ(removedRows, 4);
}

}  // namespace
}  // namespace zolt::test
