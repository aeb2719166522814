/*
 * Builds game events and finished history entries from small pieces of JSON and checks the fields
 * they yield, then checks the titles, terms and sprite names chosen for a season. An event is
 * complete once constructed, but the questions about kingdom sides search the Game singleton's
 * event list, so an event has to be added there first. The season names depend on two inputs: the
 * season passed in with the call and the one running globally, which is set through
 * SpecialEventHooks. Both the list and the running season outlive a test, so the fixture empties
 * the first and each test that sets the second resets it at its end.
 */
#include "core/Game.h"
#include "core/support/ModelFixture.h"
#include "data/Utils.h"
#include "data/SpecialEventHooks.h"
#include "engine/Log.h"
#include "quests/AllianceGameEvent.h"
#include "quests/GameEventHistory.h"
#include "quests/KvKGameEvent.h"
#include "quests/SpecialEventHandler.h"
#include "quests/UserGameEvent.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {
namespace {

using test::ParseJson;
using test::SharedJson;

class GameEventsTest : public test::ModelTest {
protected:
    // The list belongs to the singleton, so events pushed by one test would still answer the
    // kingdom questions of the next.
    ~GameEventsTest() override { Game::Instance().GameEvents.clear(); }
};

// One element mixes good and bad parts, to show that a bad part costs only its own field and not
// the whole event.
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
    // The end in the JSON has a space and no seconds, unlike the start. It is not read as a date
    // and leaves the zero date, without touching the start.
    EXPECT_EQ(event.FinishDate, kZeroDateTime);
    EXPECT_EQ(event.Title, ScriptLocalization::EventNameTrain());
    // Difficulties are matched by exact case: "Easy" gives no title, while "easy" does in the test
    // of titles below.
    EXPECT_EQ(event.DifficultyTitle, "");
    EXPECT_EQ(event.SpecialEventType, SpecialEventType::Halloween);
    // The pairs keep the order of the JSON members.
    EXPECT_EQ(event.Requirements,
              (std::vector<std::pair<std::string, std::int32_t>>{{"tier1", 2}, {"tier4", 20}}));
    // The number does not fit in 32 bits, so the points need a 64-bit field all the way from the
    // parser.
    EXPECT_EQ(event.Details.Points, 1234567890123);
    // "2-10" counts although its list is empty, but "bad" is dropped because its value is an
    // object and not a list.
    ASSERT_EQ(event.Details.TopPrizes.size(), 2u);
    EXPECT_EQ(event.Details.TopPrizes[1].first, "2-10");
    // The empty prize "c" still makes a reward, so Items can be null and has to be checked before
    // use.
    ASSERT_EQ(event.Details.Rewards.size(), 3u);
    // Prize "a" has items and an empty gift list and becomes an item prize; "b" has only gifts and
    // becomes a gift prize.
    EXPECT_EQ(event.Details.Rewards[0].PrizeType, GameEventPrize::EventPrizeType::Item);
    EXPECT_EQ(event.Details.Rewards[0].Items->Size(), 1u);
    EXPECT_EQ(event.Details.Rewards[1].PrizeType, GameEventPrize::EventPrizeType::Gift);
    EXPECT_EQ(event.Details.Rewards[1].PointsNeeded, 500);
    EXPECT_EQ(event.Details.Rewards[2].Items, nullptr);
}

TEST_F(GameEventsTest, Titles) {
    EXPECT_EQ(GameEvent::GetEventTitle("superWonder"), "SUPER WONDER @#$");
    EXPECT_EQ(GameEvent::GetEventTitle("flag"), ScriptLocalization::EventNameChallenge());
    // The difficulty's word is put into a translated sentence in place of {DIFFICULTY}, so the
    // result is the whole sentence and not the word alone.
    EXPECT_EQ(GameEvent::GetEventDifficulty("easy"),
              ScriptLocalization::Replace(ScriptLocalization::EventsDifficulty(), "{DIFFICULTY}",
                                          ScriptLocalization::EventsDifficultyEasy()));
    // The type is compared by exact case, so "KillTroops" is not a kill event.
    EXPECT_TRUE(UserGameEvent(ParseJson(R"({"type": "killTroops"})")).IsKillEvent());
    EXPECT_FALSE(UserGameEvent(ParseJson(R"({"type": "KillTroops"})")).IsKillEvent());
}

// Both prize lists are given with different lengths, so the single entry shows that "prizesTop10"
// was read and the two of "prizesTop100" were not.
TEST_F(GameEventsTest, TheAllianceEventRanksTheFirstTen) {
    AllianceGameEvent event(ParseJson(R"({"points": 40, "prizesTop10": {"1": []},
                                          "prizesTop100": {"1": [], "2": []}})"));
    EXPECT_EQ(event.GameEventType, GameEvent::EventType::AllianceEvent);
    EXPECT_EQ(event.Details.TopPrizes.size(), 1u);
    event.ResetPoints();
    EXPECT_EQ(event.Details.Points, 0);
}

// A kingdom event has two optional parts, each with its own points and prizes. Participation means
// that the part is there.
TEST_F(GameEventsTest, KingdomEventParts) {
    KvKGameEvent none(ParseJson(R"({"kingdoms": [1, 2]})"));
    EXPECT_FALSE(none.SoloParticipation());
    EXPECT_FALSE(none.AllianceParticipation());
    // Neither part exists here, so the reset has to cope with both being absent.
    none.ResetPoints();

    // The solo part takes its ranks from "prizesTop100" and the alliance part from "prizesTop10".
    // The outer 99 reaches neither part: they keep 7 and 9.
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

// The player event lists the same kingdoms but does not count, since only a kingdom event defines
// sides. Once one is held, kingdoms 1 and 2 are involved and 3 is not.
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

TEST_F(GameEventsTest, RunningAndFinishedEventsTitleTheirTypesApart) {
    // The history titles for monsters name the running season's monster, so the season has to be
    // set before the expected values are built.
    SpecialEventHooks::SetRunning(SpecialEventType::Halloween);
    const auto monsters = [](const char* base) {
        return SpecialEventHandler::GetTermTranslation(base, SpecialEventType::Halloween);
    };
    // running is the title from GameEvent and finished the one from GameEventHistory. The two
    // functions keep separate tables, so a new type has to be considered in both.
    struct Case {
        const char* type;
        std::string running, finished;
    };
    // An unknown type such as "Train" falls back to the challenge title while running but gives an
    // empty title in the history. "research" and "build" are known to the first function only, and
    // "flag" has a different title in each.
    const Case cases[] = {
        {"superWonder", "SUPER WONDER @#$", ""},
        {"flag", ScriptLocalization::EventNameChallenge(),
         ScriptLocalization::FlagsWorldDomination()},
        {"challenge", ScriptLocalization::EventNameChallenge(),
         ScriptLocalization::EventNameChallenge()},
        {"research", ScriptLocalization::EventNameResearch(), ""},
        {"build", ScriptLocalization::EventNameBuild(), ""},
        {"train", ScriptLocalization::EventNameTrain(), ScriptLocalization::EventNameTrain()},
        {"Train", ScriptLocalization::EventNameChallenge(), ""},
        {"defeatMonsters", GameEvent::GetEventTitle("defeatMonsters"),
         ScriptLocalization::Replace(ScriptLocalization::EventNameKillMonstersDynamic(),
                                     "{MONSTER}", monsters("Monster"))},
        {"rallyMonsters", GameEvent::GetEventTitle("rallyMonsters"),
         ScriptLocalization::Replace(ScriptLocalization::EventNameRallyMonsterDynamic(),
                                     "{MONSTER_FORT}", monsters("MonsterFort"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GameEvent::GetEventTitle(c.type), c.running);
        EXPECT_EQ(GameEventHistory::GetEventTitle(c.type), c.finished);
    }
    // The season's monster is named in the history title.
    EXPECT_NE(GameEventHistory::GetEventTitle("defeatMonsters").find("Halloween Monster"),
              std::string::npos);
    // The running season is global and would change the names seen by later tests.
    SpecialEventHooks::Reset();
}

TEST_F(GameEventsTest, SeasonalTermsTakeTheSeasonsName) {
    struct Case {
        const char* base;
        SpecialEventType season;
        const char* term;
    };
    // The term is the base followed by the season's name with its own spelling: "Monster" gives
    // "Monsterhalloween" in lower case but "MonsterChristmas" with a capital. Without a season the
    // base stands alone.
    const Case cases[] = {
        {"Monster", SpecialEventType::Halloween, "Monsterhalloween"},
        {"Monster", SpecialEventType::None, "Monster"},
        {"Monster", SpecialEventType::Christmas, "MonsterChristmas"},
        {"MonsterFort", SpecialEventType::Christmas, "MonsterFortChristmas"},
        {"NoSuchBase", SpecialEventType::easter, "NoSuchBaseeaster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_EQ(SpecialEventHandler::GetTermTranslation(c.base, c.season),
                  ScriptLocalization::Translate(c.term));
    }
    // A term that has no translation gives an empty text, not the term itself.
    EXPECT_EQ(SpecialEventHandler::GetTermTranslation("NoSuchBase", SpecialEventType::easter), "");
    EXPECT_EQ(SpecialEventHandler::GetTermTranslation("Monster", SpecialEventType::Christmas, ""),
              ScriptLocalization::Translate("Monster"));
}

TEST_F(GameEventsTest, TheMonsterFortIsNamedForTheSeasonItKeeps) {
    struct Case {
        SpecialEventType running, event;
        bool superKingdom;
        const char* name;
    };
    // The same Halloween event gives "Monster Fort" when nothing runs and "Haunted Fort" while
    // Christmas runs, so the running season decides whether the event's own is used. stPatrick
    // gives "Clover Fort" even with nothing running, and the super kingdom has a name of its own.
    const Case cases[] = {
        {SpecialEventType::None, SpecialEventType::stPatrick, false, "Clover Fort"},
        {SpecialEventType::None, SpecialEventType::Halloween, false, "Monster Fort"},
        {SpecialEventType::Christmas, SpecialEventType::Halloween, false, "Haunted Fort"},
        {SpecialEventType::Christmas, SpecialEventType::None, false, "Monster Fort"},
        {SpecialEventType::None, SpecialEventType::None, true, "Ancient Fort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialEventHooks::SetRunning(c.running);
        EXPECT_EQ(SpecialEventHandler::GetMonsterFortName(c.event, c.superKingdom), c.name);
    }
    SpecialEventHooks::Reset();
}

TEST_F(GameEventsTest, MonsterTermsTakeTheSeasonOnlyAtChristmas) {
    struct Case {
        SpecialEventType running, event;
        const char* base;
        bool superKingdom;
        const char* term;
    };
    // While Christmas runs, the term takes the season of the event passed in, not Christmas
    // itself. The spelling depends on the base: "Wraith" becomes "WraithHalloween" but "Monster"
    // becomes "Monsterhalloween". A super kingdom overrides the season altogether.
    const Case cases[] = {
        {SpecialEventType::Christmas, SpecialEventType::Halloween, "Wraith", false,
         "WraithHalloween"},
        {SpecialEventType::Christmas, SpecialEventType::stPatrick, "Ogre", false, "OgreStPatrick"},
        {SpecialEventType::Christmas, SpecialEventType::Halloween, "Monster", false,
         "Monsterhalloween"},
        {SpecialEventType::Halloween, SpecialEventType::Halloween, "Wraith", false, "Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::None, "Wraith", false, "Wraith"},
        {SpecialEventType::Christmas, SpecialEventType::Christmas, "Monster", true,
         "SuperWonderMonster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        // Set anew for each row, since the outcome depends on it: Halloween passed in while
        // Halloween runs leaves plain "Wraith".
        SpecialEventHooks::SetRunning(c.running);
        EXPECT_EQ(SpecialEventHandler::GetMonsterTermTranslation(c.base, c.event, c.superKingdom),
                  ScriptLocalization::Translate(c.term));
    }
    SpecialEventHooks::SetRunning(SpecialEventType::Christmas);
    EXPECT_EQ(SpecialEventHandler::GetMonsterName(SpecialEventType::Christmas, true),
              ScriptLocalization::Translate("SuperWonderMonster"));
    SpecialEventHooks::Reset();
}

// GetReportSpriteName has two overloads: one puts a prefix before a given sprite name, the other
// first turns the monster type into a name such as "ogre_monster".
TEST_F(GameEventsTest, ReportSpritesTakeTheSeasonsPrefix) {
    struct Case {
        SpecialEventType running, event;
        const char* sprite;
        MonsterType monster;
        const char* name;
        const char* monsterName;
    };
    // easter needs Christmas to be running before it adds its prefix. stPatrick adds one to the
    // fort without that, but not to the dragon in the same row. MonsterType::Fort has no monster
    // sprite, so its name is empty.
    const Case cases[] = {
        {SpecialEventType::None, SpecialEventType::easter, "fort_icon", MonsterType::Ogre,
         "fort_icon", "ogre_monster"},
        {SpecialEventType::Christmas, SpecialEventType::easter, "fort_icon", MonsterType::Wraith,
         "easter_fort_icon", "easter_wraith_monster"},
        {SpecialEventType::None, SpecialEventType::stPatrick, "fort_icon", MonsterType::Dragon,
         "stpatrick_fort_icon", "dragon_monster"},
        {SpecialEventType::Christmas, SpecialEventType::None, "fort_icon", MonsterType::Fort,
         "fort_icon", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialEventHooks::SetRunning(c.running);
        EXPECT_EQ(SpecialEventHandler::GetReportSpriteName(c.event, c.sprite), c.name);
        EXPECT_EQ(SpecialEventHandler::GetReportSpriteName(c.event, c.monster), c.monsterName);
    }
    SpecialEventHooks::Reset();
}

TEST_F(GameEventsTest, AFinishedEventFromItsHistoryElement) {
    // Has to exist before the entries are built, because the messages counted after the loop are
    // written while they are parsed.
    engine::LogCapture log;
    struct Case {
        // An absent list and an empty one are different results, so npos stands for absent and 0
        // for a list that is there but holds nothing.
        const char* element;
        std::size_t winners;  // npos: none
        std::size_t alliances;
        bool kvk;
        std::optional<std::array<ParticipantKingdom, 2>> kingdoms;
    };
    constexpr auto none = std::string::npos;
    // "winners" comes first; when it is missing or null, "players" takes its place. With "winners"
    // present, "alliances" is ignored and the entry is not a kingdom event. Otherwise the mere
    // presence of "alliances" makes it one, even as an empty object. A list of the wrong type
    // counts as empty, so "players": 3 gives 0 winners.
    const Case cases[] = {
        {R"({"winners": [{}, {}], "alliances": [{}], "players": [{}]})", 2, none, false, {}},
        {R"({"players": [{}, {}, {}]})", 3, none, false, {}},
        {R"({"alliances": [{}]})", none, 1, true, {}},
        {R"({"players": [], "alliances": [{}, {}],
             "kingdoms": [{"k": 12, "points": 90000000000}, {"k": 40, "points": 7}]})",
         0, 2, true, std::array{ParticipantKingdom{12, 90000000000}, ParticipantKingdom{40, 7}}},
        // Shorter lists read the missing sides as kingdom 0 with 0 points.
        {R"({"kingdoms": [{"k": 3}]})", none, none, false,
         std::array{ParticipantKingdom{3, 0}, ParticipantKingdom{}}},
        {R"({"kingdoms": "5"})", none, none, false,
         std::array{ParticipantKingdom{}, ParticipantKingdom{}}},
        {R"({"kingdoms": [7, {"k": 4, "points": 1}, {"k": 9}]})", none, none, false,
         std::array{ParticipantKingdom{}, ParticipantKingdom{4, 1}}},
        {R"({"winners": {"1": {}}})", 0, none, false, {}},
        {R"({"winners": null, "players": [{}]})", 1, none, false, {}},
        {R"({"players": 3, "alliances": {}})", 0, 0, true, {}},
        {R"([])", none, none, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const GameEventHistory entry(SharedJson(c.element));
        EXPECT_EQ(entry.Winners ? entry.Winners->Size() : none, c.winners);
        EXPECT_EQ(entry.AdditionalAllianceWinners ? entry.AdditionalAllianceWinners->Size() : none,
                  c.alliances);
        EXPECT_EQ(entry.isKvKEvent(), c.kvk);
        // There are always two sides once "kingdoms" is present. A bad element keeps its place as
        // an empty side, and a third is left out: 7, kingdom 4, kingdom 9 gives an empty side and
        // kingdom 4.
        EXPECT_EQ(entry.Kingdoms, c.kingdoms);
    }
    // One row has a single kingdom and one row starts with a number, so each message must appear
    // exactly once over the whole table.
    EXPECT_EQ(log.Count("event history: \"kingdoms\" holds 1 of the two sides"), 1u);
    EXPECT_EQ(log.Count("event history: kingdom 0 is not an object"), 1u);

    const GameEventHistory full(SharedJson(R"({"id": 31, "type": "killTroops",
        "startAt": "2024-03-05T10:20:00.000Z", "finishAt": "not a date"})"));
    EXPECT_EQ(full.Id, 31);
    EXPECT_EQ(full.Type, "killTroops");
    EXPECT_EQ(full.Title, ScriptLocalization::EventNameKill());
    // The dates of a history entry are kept as formatted local text, unlike the date values of a
    // running event.
    EXPECT_EQ(full.StartDate, Utils::FormatTimeToLocalFromString("2024-03-05T10:20:00.000Z"));
    EXPECT_FALSE(full.FinishDate.empty());  // the local now
}

}  // namespace
}  // namespace zolt
