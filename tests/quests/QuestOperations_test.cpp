// The hub's quest operations without a server: the city quests from their push object, the
// counters and the quests button's tick, the rows of the rewards toasts (the hero's experience
// bonus, separators, sums), the daily tasks' icons, and every operation whose request never
// reaches the server (code 0): nothing moves and no rewards are shown.
#include "engine/LocalizationManager.h"
#include "engine/Tweener.h"
#include "quests/QuestRewards.h"
#include "quests/support/QuestFixture.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zolt::test {
namespace {

using Category = CityQuest::Category;

// Calls the hub's quest operations directly and compares the lists, counters, reward rows and
// callbacks they leave behind. CityQuests flattens the hub's list into pairs of id and category,
// so one comparison covers both content and order. Operations that send a request block the
// interface, so a test calls UntilUnblocked after each of them before it starts the next or looks
// at the results. The hub, the log and the frame stepping are shared through the base fixture.
class QuestOperations : public QuestTest {
protected:
    std::vector<std::pair<int, Category>> CityQuests() const {
        std::vector<std::pair<int, Category>> out;
        for (const auto& quest : hub->cityQuests)
            out.emplace_back(quest->GetID(), quest->GetQuestCategory());
        return out;
    }
    // Steps until the interface is unblocked (at most a second of frames).
    void UntilUnblocked() {
        // The bound of 30 steps turns a block that never lifts into a failed expectation instead
        // of an endless loop. An interface that is already free costs no step.
        for (int i = 0; i < 30 && GameManager::isUIBlocked; ++i) Step();
        EXPECT_FALSE(GameManager::isUIBlocked);
    }
};

TEST_F(QuestOperations, CityQuestsComeInTheOrderOfTheirLists) {
    struct Case {
        const char* quests;
        std::vector<std::pair<int, Category>> listed;
        int recommended;  // -1: none
    };
    // The third case names its lists in a mixed order, and they must come out as completed, build,
    // train, research, miscellaneous. The list named "other" is ignored, so id 99 never appears.
    // Quest 5 is both recommended and listed under build, and being recommended does not take it
    // out of its list.
    const Case cases[] = {
        {R"({"recommendedQuest": {"id": 12}})", {}, 12},
        {R"({"questsLists": {"build": [{"id": 1}]}})", {{1, Category::Build}}, -1},
        {R"({"recommendedQuest": {"id": 5}, "questsLists": {"miscellaneous": [{"id": 9}],
             "research": [{"id": 8}], "train": [{"id": 7}], "build": [{"id": 5}, {"id": 6}],
             "completed": [{"id": 4}], "other": [{"id": 99}]}})",
         {{4, Category::Completed},
          {5, Category::Build},
          {6, Category::Build},
          {7, Category::Train},
          {8, Category::Research},
          {9, Category::Miscellaneous}},
         5},
        // A list of another kind, and elements that are no quests, are skipped.
        {R"({"recommendedQuest": [1], "questsLists": {"train": {"id": 1},
             "research": [{"id": 2}, 3, null]}})",
         {{2, Category::Research}},
         -1},
        {R"({"questsLists": []})", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quests);
        // A leftover quest goes in before every call and is in no expected list, so SetCityQuests
        // has to replace the list, not append to it. The recommended quest is replaced too: the
        // second case expects none although the first one set 12.
        hub->cityQuests.push_back(std::make_shared<CityQuest>(ParseJson("{}"), Category::Build));
        hub->SetCityQuests(ParseJson(c.quests));
        EXPECT_EQ(CityQuests(), c.listed);
        EXPECT_EQ(hub->recommendedQuest ? hub->recommendedQuest->GetID() : -1, c.recommended);
        // The recommended quest has no category even when the same id is listed with one. In the
        // third case quest 5 is None here and Build in the list, so these are two separate
        // objects.
        if (hub->recommendedQuest)
            EXPECT_EQ(hub->recommendedQuest->GetQuestCategory(), Category::None);
    }
    // The log gathers messages over the whole loop. Each of these inputs occurs in a single case,
    // hence one message each.
    EXPECT_EQ(log.Count("miscellaneous --->> [{\"id\":9}"), 1u);
    EXPECT_EQ(log.Count("City quests: \"train\" is an object, not an array; skipped"), 1u);
    EXPECT_EQ(log.Count("City quests: \"research\"[1] is a number, not an object; skipped"), 1u);
}

TEST_F(QuestOperations, TheTickShowsWhileAnyQuestIsCompleted) {
    engine::GameObject& tick = engine::GameObject::Create("Tick");
    auto* spin = tick.AddComponent<engine::TweenRotation>();
    hub->uiComponents->questsButtonTick = &tick;
    std::vector<int> counts;
    GameManager::UpdateCompletedQuests.Add(
        Delegate<int>::From([&counts](int n) { counts.push_back(n); }));

    hub->UpdateAllCompletedQuests();
    EXPECT_FALSE(tick.activeSelf());
    // One completed VIP quest is enough to show the tick, with no city quest present.
    hub->vipQuests.push_back(QuestOf<AllianceQuest>(R"({"status": "completed"})"));
    hub->UpdateAllCompletedQuests();
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_TRUE(spin->enabled());
    // The next count is 4: two completed city quests, one daily quest and the VIP quest from
    // before. City quest 3 under build and the started alliance quest add nothing.
    hub->SetCityQuests(ParseJson(R"({"questsLists": {"completed": [{"id": 1}, {"id": 2}],
        "build": [{"id": 3}]}})"));
    hub->dailyQuests.push_back(QuestOf<DailyQuest>(R"({"status": "completed"})"));
    hub->allianceQuests.push_back(QuestOf<AllianceQuest>(R"({"status": "started"})"));
    // The previous update left the spin enabled, so the update in Arabic has to switch it off, not
    // merely leave it alone. English is restored at once so that the rest of the test runs in it.
    engine::LocalizationManager::Instance().SetLanguageAndCode("Arabic", {}, true, false);
    hub->UpdateAllCompletedQuests();
    engine::LocalizationManager::Instance().SetLanguageAndCode("English", {}, true, false);
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_FALSE(spin->enabled());  // no spinning in a right-to-left language
    // The alliance list is deliberately kept: its quest is started, not completed, and the count
    // must still fall to 0.
    hub->vipQuests.clear();
    hub->dailyQuests.clear();
    hub->cityQuests.clear();
    hub->UpdateAllCompletedQuests();
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 4, 0}));
}

TEST_F(QuestOperations, RewardRowsRaiseTheExperienceAndSumPlainly) {
    Game& game = Game::Instance();
    const auto city = std::make_shared<CityQuest>(
        ParseJson(R"({"id": 3, "rewards": {"xp": 1000, "power": 12000, "gold": 7,
                      "resources": {"food": 5, "wood": 6}}})"),
        Category::Completed);
    struct Case {
        const char* bonus;
        float equipment;
        const char* experience;
    };
    // Both sources are percentages on 1000 points: 15 gives 1,150 and 12.5 gives 1,125. The last
    // case has neither and keeps the plain amount.
    const Case cases[] = {
        {R"({"42": 15})", 0, "1,150"},
        {"{}", 12.5f, "1,125"},
        {"{}", 0, "1,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        // Bonuses and equipment are reset for every case, so the raise comes from one source at a
        // time. The equipment uses the same number 42 as the bonus key.
        game.Bonuses = Bonuses(SharedJson(c.bonus));
        game.AvailableEquipmentItems.clear();
        game.HeroCurrentEquipment = nullptr;
        if (c.equipment != 0) {
            GiveHero({}, Hero::HeroStatus::Resting);
            GiveEquipment(42, c.equipment);
        }
        // The rows follow a fixed order, not that of the message: power comes before experience
        // here although the JSON names experience first, and gold comes after the resources.
        EXPECT_EQ(quests::CollectedRewards(*city), (Rewards{{"power_s", "12,000"},
                                                            {"xp_s", c.experience},
                                                            {"food_s", "5"},
                                                            {"wood_s", "6"},
                                                            {"gold_s", "7"}}));
    }
    // The alliance quest below expects its 200 experience unraised, so no bonus may remain.
    game.Bonuses = Bonuses();

    // Gold only: one row; an alliance quest adds its points; loyalty is never read.
    EXPECT_EQ(quests::CollectedRewards(CityQuest(
                  ParseJson(R"({"rewards": {"gold": 50, "loyalty": 3}})"), Category::None)),
              (Rewards{{"gold_s", "50"}}));
    const auto alliance = QuestOf<AllianceQuest>(
        R"({"rewards": {"xp": 200, "alliancePoints": 12000, "resources": {"iron": 12000}}})");
    EXPECT_EQ(quests::CollectedRewards(*alliance),
              (Rewards{{"xp_s", "200"}, {"iron_s", "12,000"}, {"alliance_points", "12,000"}}));

    // Sums: plain digits, in the order the names first had an amount.
    quests::RewardSums sums;
    // The daily quest names iron first with 12000. The alliance quest then adds experience,
    // another 12000 iron and its points, so iron keeps the first place with 24000. The sums have
    // no thousands separator, unlike the rows above.
    quests::ForEachReward(
        *QuestOf<DailyQuest>(R"({"rewards": {"resources": {"iron": 12000}}})"),
        [&sums](std::string_view sprite, std::int64_t n) { sums.Add(sprite, n); });
    quests::ForEachReward(
        *alliance, [&sums](std::string_view sprite, std::int64_t n) { sums.Add(sprite, n); });
    EXPECT_EQ(sums.Plain(),
              (Rewards{{"iron_s", "24000"}, {"xp_s", "200"}, {"alliance_points", "12000"}}));
}

TEST_F(QuestOperations, ATaskShowsTheIconOfWhatItAsksFor) {
    // The match is case-sensitive: "food" has an icon and "Food" has none.
    const std::pair<const char*, const char*> cases[] = {
        {"monster", "rankings monsters killed"},
        {"food", "food_l"},
        {"secretGift", "chest_closed"},
        {"allianceGift", "alliance_gift"},
        {"vipQuest", "vip_quests"},
        {"Food", ""},
        {"", ""},
    };
    for (const auto& [what, sprite] : cases)
        EXPECT_EQ(DailyTask(ParseJson(fmt::format(R"({{"requirement": {{"what": "{}"}}}})", what)))
                      .GetSpriteName(),
                  sprite)
            << what;
    // No requirement: neither a title (the bare term would be the page's) nor an icon.
    const DailyTask bare(ParseJson(R"({"id": 3, "points": 5})"));
    EXPECT_EQ(bare.GetTitle(), "");
    EXPECT_EQ(bare.GetSpriteName(), "");
    EXPECT_FALSE(DailyTask(ParseJson(R"({"requirement": {"type": "gather", "what": "food",
        "howMany": 5}})")).GetTitle().empty());
}

TEST_F(QuestOperations, WithoutAnAnswerNothingMovesAndNoRewardsShow) {
    // There is no connection: every request ends at once with code 0.
    int removedRows = 0, refreshes = 0;
    QuestHooks::RemoveQuestRow = [&](engine::Ref<QuestDisplay>) { ++removedRows; };
    QuestHooks::RefreshCityQuests = [&] { ++refreshes; };
    // Completed quests are listed first, so index 0 is quest 3, the one to collect, and index 1 is
    // quest 4, the one to dismiss.
    hub->SetCityQuests(ParseJson(R"({"questsLists": {"completed": [{"id": 3,
        "rewards": {"gold": 5}}], "build": [{"id": 4, "isSkippable": true}]}})"));
    const auto collected = hub->cityQuests[0];
    hub->CollectCityQuest(collected, nullptr);
    UntilUnblocked();
    hub->DismissCityQuest(hub->cityQuests[1], nullptr);
    UntilUnblocked();
    // A few more frames let any late callback run before the counters are compared.
    Step(3);
    EXPECT_EQ(hub->cityQuests.size(), 2u);
    EXPECT_EQ(removedRows, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(log.Count("City quest 3 not collected: the request got no answer"), 1u);
    EXPECT_EQ(log.Count("City quest 4 not dismissed: the request got no answer"), 1u);

    // Timed quests: a start calls nothing back, a collect calls back false and shows nothing.
    const auto daily = QuestOf<DailyQuest>(R"({"id": 5, "rewards": {"xp": 10}})");
    const auto vip = QuestOf<AllianceQuest>(R"({"id": 7, "rewards": {"xp": 10}})");
    std::vector<std::string> calls;
    // Either outcome would add an entry, so an empty list afterwards proves that the callback was
    // not called at all.
    const auto started = [&calls](bool ok) { calls.push_back(ok ? "started" : "refused"); };
    hub->StartDailyQuest(daily, started);
    UntilUnblocked();
    hub->StartAllianceQuest(vip, started);
    UntilUnblocked();
    hub->StartVipQuest(vip, started);
    UntilUnblocked();
    EXPECT_TRUE(calls.empty());
    hub->CollectDailyQuest(daily, [&](bool ok, const std::shared_ptr<DailyQuest>& quest) {
        calls.push_back(fmt::format("{} {}", quest->Id, ok));
    });
    UntilUnblocked();
    const auto both = [&](bool ok, const std::shared_ptr<AllianceQuest>& quest) {
        calls.push_back(fmt::format("{} {}", quest->Id, ok));
    };
    hub->CollectVipQuest(vip, both);
    UntilUnblocked();
    // The same quest is passed twice and is called back once per entry. Together with the single
    // VIP collect that makes three times "7 false".
    hub->CollectAllianceQuests({vip, vip}, both);
    UntilUnblocked();
    EXPECT_EQ(calls, (std::vector<std::string>{"5 false", "7 false", "7 false", "7 false"}));
    EXPECT_TRUE(RewardToasts().empty());

    // An empty list still shows its (empty) toast.
    hub->CollectVipQuests({}, both);
    UntilUnblocked();
    // This expects one toast without rows, which differs from the check above, where there is no
    // toast at all.
    EXPECT_EQ(RewardToasts(), std::vector<Rewards>{Rewards{}});

    // No quest: nothing sent.
    hub->CollectCityQuest(nullptr, nullptr);
    // A null quest returns before the interface is blocked, so there is nothing to wait for here.
    hub->StartDailyQuest(nullptr, started);
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(log.Count("GameManager.StartDailyQuest: no quest; nothing sent"), 1u);
}

}  // namespace
}  // namespace zolt::test
