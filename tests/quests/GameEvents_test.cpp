#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UserGameEvent.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zolt {
namespace {

using test::ParseJson;

class GameEventsTest : public test::ModelTest {
protected:
    ~GameEventsTest() override { Game::Instance().GameEvents.clear(); }
};

TEST_F(GameEventsTest, ThePlayersEventWithItsScoringPart) {
    const UserGameEvent event(ParseJson(R"({
        "startAt": "2024-01-01T00:00:00.000Z", "finishAt": "2024-01-08 00:00", "type": "train",
        "difficulty": "Easy", "specialEvent": 1, "points": 1234567890123,
        "howToEarnPoints": {"tier1": 2, "tier4": 20},
        "prizesTop100": {"1": [{"id": "5", "amount": 1}], "2-10": [], "bad": {}},
        "prizes": {"a": {"pointsNeeded": 100, "items": [{"id": "1"}], "gifts": []},
                   "b": {"pointsNeeded": 500, "gifts": [{"type": 2}]}, "c": {}}})"));
    EXPECT_EQ(event.GameEventType, GameEvent::EventType::UserEvent);
    EXPECT_EQ(event.StartDate, *Utils::GetDateValue("2024-01-01T00:00:00.000Z"));
    EXPECT_EQ(event.FinishDate, kZeroDateTime);
    EXPECT_EQ(event.Title, ScriptLocalization::EventNameTrain());
    EXPECT_EQ(event.DifficultyTitle, "");
    EXPECT_EQ(event.SpecialEventType, SpecialEventType::Halloween);
    EXPECT_EQ(event.Requirements,
              (std::vector<std::pair<std::string, std::int32_t>>{{"tier1", 2}, {"tier4", 20}}));
    EXPECT_EQ(event.Details.Points, 1234567890123);
    ASSERT_EQ(event.Details.TopPrizes.size(), 2u);
    EXPECT_EQ(event.Details.TopPrizes[1].first, "2-10");
    ASSERT_EQ(event.Details.Rewards.size(), 3u);
    EXPECT_EQ(event.Details.Rewards[0].PrizeType, GameEventPrize::EventPrizeType::Item);
    EXPECT_EQ(event.Details.Rewards[0].Items->Size(), 1u);
    EXPECT_EQ(event.Details.Rewards[1].PrizeType, GameEventPrize::EventPrizeType::Gift);
    EXPECT_EQ(event.Details.Rewards[1].PointsNeeded, 500);
    EXPECT_EQ(event.Details.Rewards[2].Items, nullptr);
}

TEST_F(GameEventsTest, Titles) {
    EXPECT_EQ(GameEvent::GetEventTitle("superWonder"), "SUPER WONDER @#$");
    EXPECT_EQ(GameEvent::GetEventTitle("flag"), ScriptLocalization::EventNameChallenge());
    EXPECT_EQ(GameEvent::GetEventDifficulty("easy"),
              ScriptLocalization::Replace(ScriptLocalization::EventsDifficulty(), "{DIFFICULTY}",
                                          ScriptLocalization::EventsDifficultyEasy()));
    EXPECT_TRUE(UserGameEvent(ParseJson(R"({"type": "killTroops"})")).IsKillEvent());
    EXPECT_FALSE(UserGameEvent(ParseJson(R"({"type": "KillTroops"})")).IsKillEvent());
}

TEST_F(GameEventsTest, TheAllianceEventRanksTheFirstTen) {
    AllianceGameEvent event(ParseJson(R"({"points": 40, "prizesTop10": {"1": []},
                                          "prizesTop100": {"1": [], "2": []}})"));
    EXPECT_EQ(event.GameEventType, GameEvent::EventType::AllianceEvent);
    EXPECT_EQ(event.Details.TopPrizes.size(), 1u);
    event.ResetPoints();
    EXPECT_EQ(event.Details.Points, 0);
}

TEST_F(GameEventsTest, KingdomEventParts) {
    KvKGameEvent none(ParseJson(R"({"kingdoms": [1, 2]})"));
    EXPECT_FALSE(none.SoloParticipation());
    EXPECT_FALSE(none.AllianceParticipation());
    none.ResetPoints();

    KvKGameEvent both(ParseJson(R"({"kingdoms": [1, 2],
        "solo": {"points": 7, "prizesTop100": {"1": []}, "prizes": {"a": {"pointsNeeded": 1}}},
        "alliance": {"points": 9, "prizesTop10": {"1": [], "2": []}}, "points": 99})"));
    ASSERT_TRUE(both.SoloParticipation());
    ASSERT_TRUE(both.AllianceParticipation());
    EXPECT_EQ(both.SoloDetails->Points, 7);
    EXPECT_EQ(both.SoloDetails->Rewards.size(), 1u);
    EXPECT_EQ(both.AllianceDetails->TopPrizes.size(), 2u);
    both.ResetPoints();
    EXPECT_EQ(both.SoloDetails->Points, 0);
    EXPECT_EQ(both.AllianceDetails->Points, 0);
}

TEST_F(GameEventsTest, KingdomSidesWithoutAKingdomEvent) {
    Game::Instance().GameEvents.push_back(
        std::make_shared<UserGameEvent>(ParseJson(R"({"kingdoms": [1, 2]})")));
    EXPECT_FALSE(KvKGameEvent::IsOutlander(2));
    EXPECT_FALSE(KvKGameEvent::IsInvolvedInKvK(1));
    Game::Instance().GameEvents.push_back(
        std::make_shared<KvKGameEvent>(ParseJson(R"({"kingdoms": [1, 2]})")));
    EXPECT_TRUE(KvKGameEvent::IsInvolvedInKvK(1));
    EXPECT_TRUE(KvKGameEvent::IsInvolvedInKvK(2));
    EXPECT_FALSE(KvKGameEvent::IsInvolvedInKvK(3));
}

}  // namespace
}  // namespace zolt
