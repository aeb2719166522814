// The pushes about troops away from their barracks: the embassy and the reinforcements received
// and sent, rallies and their members (with the wait for a rally not yet known), and the hired
// knights; each model change before any frame, the window work in the task, and what a full
// queue keeps.
#include "city/EmbassyBuildingDetails.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "heroes/Knight.h"
#include "marches/ActiveReinforcement.h"
#include "marches/Rally.h"
#include "marches/RallyMember.h"
#include "marches/StartRallyTimer.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

namespace zolt::test {
namespace {

using engine::Json;

// A rally message of owner `owner` in alliance `alliance`, waiting `minutes`.
std::string RallyMessage(int owner, int alliance, int minutes = 15, const char* extra = "") {
    return fmt::format(R"({{"owner": {{"id": {}, "allianceId": {}, "name": "Own"}},
        "minutes": {}, "troopsRallied": 10, "troopsCapacity": 500{}}})",
                       owner, alliance, minutes, extra);
}

constexpr const char* kPlayerTarget =
    R"(, "target": {"item": {"type": "Player", "id": 80, "name": "Bob", "allianceAcronym": "ABC"}})";

std::string MemberMessage(int rally, int member, const char* extra = "") {
    return fmt::format(R"({{"rallyId": {}, "member": {{"player": {{"id": {}, "name": "M{}"}},
        "troops": {{"1": {{"1": 5}}}}}}{}}})",
                       rally, member, member, extra);
}

class TroopPushes : public PushTest {
protected:
    TroopPushes() {
        marker = &TileMarker(20, BuildingsTypes::EMBASSY);
        PushHooks::UpdateMarchMenuView = [this] { ++marchMenuViews; };
        SocialHooks::ShowRallyIndicator = [this](bool show) { rallySign.push_back(show); };
        GameManager::UpdateReinforcements.Add(Delegate<>::From([this] { ++reinforcements; }));
        GameManager::UpdateMarchMenu.Add(Delegate<>::From([this] { ++marchMenus; }));
        GameManager::UpdateRally.Add(Delegate<>::From([this] { ++rallies; }));
        GameManager::UpdateRallyMember.Add(
            Delegate<std::uint32_t>::From([this](std::uint32_t id) { members.push_back(id); }));
        GameManager::UpdateKnight.Add(Delegate<>::From([this] { ++knights; }));
    }

    void ClearCounts() {
        marker->SetSpriteName("");
        marchMenuViews = reinforcements = marchMenus = rallies = knights = 0;
        rallySign.clear();
        members.clear();
        toasts.clear();
    }

    // Whether the embassy's marker was drawn since the counts were cleared.
    bool Indicated() const { return marker->spriteName() == "reinforcements_on_notification"; }

    engine::widgets::Sprite* marker = nullptr;
    int marchMenuViews = 0, reinforcements = 0, marchMenus = 0, rallies = 0, knights = 0;
    std::vector<bool> rallySign;
    std::vector<std::uint32_t> members;
};

TEST_F(TroopPushes, EmbassyPushesReplaceTheEmbassyRecord) {
    struct Case {
        const char* route;
        std::string title, text;  // empty: no toast
        bool indicated;
    };
    const Case cases[] = {
        {"onReinforcementsReceived", ScriptLocalization::ReinforcementReceivedMessageTitle(),
         ScriptLocalization::ReinforcementReceivedMessage(), true},
        {"onReinforcementsReleased", ScriptLocalization::ReinforcementsSentHomeTitle(),
         ScriptLocalization::ReinforcementsSentHomeMessage(), true},
        {"onRefreshEmbassy", "", "", false},
    };
    Game& game = Game::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        ClearCounts();
        auto before = std::make_shared<EmbassyBuildingDetails>();
        game.EmbassyDetails = before;
        Push(c.route, R"({"level": 3, "troopCapacity": 900,
            "totalReinforcements": {"received": 50, "sent": 20}})");
        ASSERT_NE(game.EmbassyDetails, before);  // before any frame
        EXPECT_EQ(game.EmbassyDetails->Level, 3);
        EXPECT_EQ(game.EmbassyDetails->TroopCapacity, 900u);
        EXPECT_TRUE(game.EmbassyDetails->AreReinforcementsPresent());
        Step();
        if (c.title.empty()) {
            EXPECT_TRUE(toasts.empty());
        } else {
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].title, c.title);
            EXPECT_EQ(toasts[0].text, c.text);
            EXPECT_EQ(toasts[0].icon, "reinforce_icon");
        }
        EXPECT_EQ(Indicated(), c.indicated);
        EXPECT_EQ(reinforcements, 1);

        log.Clear();
        Push(c.route, "[]");
        EXPECT_EQ(game.EmbassyDetails->Level, 3);
        EXPECT_EQ(log.Count("its message is an array"), 1u);
    }
}

TEST_F(TroopPushes, ReinforcementsSentAreKeptOnePerPlayer) {
    auto& sent = Game::Instance().ActiveReinforcements;
    const auto push = [&](const char* route, int player, int troops) {
        Push(route, fmt::format(R"({{"playerId": {}, "player": "P{}", "allianceAcronym": "AB",
            "troopCount": {}, "x": 10, "y": 20}})",
                                player, player, troops));
    };

    push("onReinforcementsSent", 9, 100);
    ASSERT_EQ(sent.count(9), 1u);
    const auto first = sent.at(9);
    EXPECT_EQ(first->PlayerName, "<AB>P9");
    Step();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ReinforcementSentMessageTitle());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::ReinforcementSentMessage());
    EXPECT_EQ(toasts[0].icon, "reinforce_icon");
    EXPECT_EQ(marchMenus, 1);

    // A second one for that player replaces the first.
    push("onReinforcementsSent", 9, 250);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.at(9), first);
    EXPECT_EQ(sent.at(9)->Troops, 250u);

    // The refresh stores one with troops and removes one without; another player's stays.
    push("onRefreshReinforcementsSent", 10, 5);
    EXPECT_EQ(sent.size(), 2u);
    push("onRefreshReinforcementsSent", 9, 0);
    EXPECT_EQ(sent.count(9), 0u);
    EXPECT_EQ(sent.count(10), 1u);
    push("onRefreshReinforcementsSent", 11, 0);  // none held: nothing to remove
    EXPECT_EQ(sent.size(), 1u);
    Drain();
    EXPECT_EQ(marchMenus, 5);
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(TroopPushes, KnightPushesFollowTheHireOfConfiguredKnights) {
    struct Case {
        const char* route;
        const char* message;
        bool hired;          // after; hired before a removal, not hired before a refresh
        const char* expire;  // after; "2030-01-01T00:00:00.000Z" before
        bool raised;
        const char* line;  // a dropped push's line, or ""
    };
    const Case cases[] = {
        {"onRefreshKnight", R"({"knight": {"id": 2, "finishAt": "2030-02-01T10:00:00.000Z"}})",
         true, "2030-02-01T10:00:00.000Z", true, ""},
        {"onRefreshKnight", R"({"knight": {"id": "2", "finishAt": "tomorrow"}})", true,
         "2030-01-01T00:00:00.000Z", true, ""},
        {"onRefreshKnight", R"({"knight": {"id": 2, "finishAt": "2030-02-01T10:00:00Z"}})", true,
         "2030-01-01T00:00:00.000Z", true, ""},
        {"onRefreshKnight", R"({"knight": {"id": 9, "finishAt": "2030-02-01T10:00:00.000Z"}})",
         false, "2030-01-01T00:00:00.000Z", true, ""},  // not configured: only the event
        {"onRefreshKnight", R"({"id": 2})", false, "2030-01-01T00:00:00.000Z", false, ""},
        {"onRefreshKnight", R"({"knight": 2})", false, "2030-01-01T00:00:00.000Z", false,
         R"(Push onRefreshKnight dropped: "knight" is a number)"},
        {"onRefreshKnight", R"({"knight": {"id": {}}})", false, "2030-01-01T00:00:00.000Z", false,
         R"(Push onRefreshKnight dropped: "id" is an object)"},
        {"onRemoveKnight", R"({"knight": {"id": 2}})", false, "2030-01-01T00:00:00.000Z", true, ""},
        {"onRemoveKnight", R"({"knight": {"id": 9}})", true, "2030-01-01T00:00:00.000Z", true, ""},
        {"onRemoveKnight", R"({})", true, "2030-01-01T00:00:00.000Z", false, ""},
    };
    auto& configured = Game::Instance().Knights;
    configured[2] = std::make_shared<Knight>(2, ParseJson(R"({"name": "Sir Two", "cost": 50})"));
    const auto start = *Utils::GetDateValue("2030-01-01T00:00:00.000Z");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.message);
        Knight& knight = *configured.at(2);
        knight.IsHired = std::string_view(c.route) == "onRemoveKnight";
        knight.ExpireTime = start;
        ClearCounts();
        log.Clear();
        Push(c.route, c.message);
        EXPECT_EQ(knight.IsHired, c.hired);
        EXPECT_EQ(knight.ExpireTime, *Utils::GetDateValue(c.expire));
        EXPECT_EQ(configured.size(), 1u);
        Drain();
        EXPECT_EQ(knights, c.raised ? 1 : 0);
        if (*c.line) EXPECT_EQ(log.Count(c.line), 1u);
    }
}

TEST_F(TroopPushes, ARallyIsAddedToItsSideAndMergedByLaterPushes) {
    GiveUser(1, 3);
    Game& game = Game::Instance();

    Push("onRefreshRally", RallyMessage(40, 3, 15, kPlayerTarget));
    ASSERT_EQ(game.Rallies.count(40), 1u);  // before any frame
    const auto first = game.Rallies.at(40);
    EXPECT_TRUE(first->IsOffensive);
    EXPECT_EQ(first->TroopsRallied, 10u);
    EXPECT_TRUE(toasts.empty());
    Step();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::RallyStartedAgainstEnemyMessageTitle());
    EXPECT_EQ(toasts[0].text, "Your alliance has started a rally against <ABC>Bob. Join it!");
    EXPECT_EQ(toasts[0].icon, "rally_icon");
    EXPECT_EQ(rallies, 1);
    EXPECT_EQ(marchMenus, 1);
    EXPECT_EQ(rallySign, std::vector<bool>{true});
    EXPECT_EQ(marchMenuViews, 0);

    // The next push for that owner merges into the held rally, without a toast.
    ClearCounts();
    Push("onRefreshRally", R"({"owner": {"id": 40}, "troopsRallied": 60})");
    const auto merged = game.Rallies.at(40);
    EXPECT_NE(merged, first);
    EXPECT_EQ(merged->TroopsRallied, 60u);
    EXPECT_EQ(merged->Minutes, 15u);
    ASSERT_TRUE(merged->Target);
    EXPECT_EQ(merged->Target->Name, "Bob");
    EXPECT_TRUE(merged->IsOffensive);
    EXPECT_TRUE(game.DefensiveRallies.empty());  // its owner's alliance was left out
    Step();
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(rallies, 1);

    // Another alliance's rally is defensive; a rally of an hour does not light the sign.
    ClearCounts();
    Push("onRefreshRally", RallyMessage(60, 8, 60));
    EXPECT_EQ(game.DefensiveRallies.count(60), 1u);
    EXPECT_EQ(game.Rallies.size(), 1u);
    Step();
    EXPECT_TRUE(toasts.empty());                    // no target: no toast
    EXPECT_EQ(rallySign, std::vector<bool>{true});  // rally 40 still waits 15 minutes

    // Without an owner the rally would have no id: dropped.
    ClearCounts();
    log.Clear();
    Push("onRefreshRally", R"({"minutes": 5})");
    Push("onRefreshRally", R"({"owner": 5, "minutes": 5})");
    EXPECT_EQ(log.Count(R"(Push onRefreshRally dropped: the rally has no "owner")"), 1u);
    EXPECT_EQ(log.Count(R"(Push onRefreshRally dropped: "owner" is a number)"), 1u);
    EXPECT_EQ(game.Rallies.size() + game.DefensiveRallies.size(), 2u);
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
}

TEST_F(TroopPushes, ANewRallysToastNamesItsTarget) {
    struct Case {
        const char* name;
        int alliance;  // the owner's; the player is in 3, or in none when `inAlliance` is false
        bool inAlliance;
        const char* target;
        std::string text;
    };
    const Case cases[] = {
        {"a fort", 3, true, R"(, "target": {"item": {"type": "Fort", "id": 5, "level": 4}})",
         "Your alliance has started a rally against Clover Fort Level 4. Join it!"},
        {"a player without an alliance", 3, true,
         R"(, "target": {"item": {"type": "Player", "name": "[b]Bob"}})",
         "Your alliance has started a rally against [[]b]Bob. Join it!"},
        {"an ally", 8, true,
         R"(, "target": {"item": {"type": "Player", "name": "Cy", "allianceAcronym": "ME"}})",
         "A rally has been started against your ally <ME>Cy!"},
        {"the player", 8, false, R"(, "target": {"item": {"type": "Player", "name": "Me"}})",
         ScriptLocalization::RallyStartedAgainstYouMessage()},
    };
    // The fort is named for the running season.
    SpecialEventHooks::SetRunning(SpecialEventType::stPatrick);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveUser(1, c.inAlliance ? 3 : 0);
        Game::Instance().Rallies.clear();
        Game::Instance().DefensiveRallies.clear();
        ClearCounts();
        Push("onRefreshRally", RallyMessage(40, c.alliance, 15, c.target));
        Step();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].title,
                  c.alliance == 3 ? ScriptLocalization::RallyStartedAgainstEnemyMessageTitle()
                                  : ScriptLocalization::RallyStartedAgainstAnAllyMessageTitle());
        EXPECT_EQ(toasts[0].text, c.text);
    }
    SpecialEventHooks::Reset();
}

TEST_F(TroopPushes, ACancelledRallyLeavesItsTableWithItsTimer) {
    GiveUser(1, 3);
    Game& game = Game::Instance();
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
    Push("onRefreshRally", RallyMessage(40, 3, 15, R"(, "startAt": "2030-01-01T00:10:00.000Z")"));
    // Both still waiting: an ended start timer leaves its list with its bar.
    Push("onRefreshRally", RallyMessage(60, 8, 15, R"(, "startAt": "2030-01-01T00:15:00.000Z")"));
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    Push("onRefreshRallyMember", MemberMessage(60, 1));
    ASSERT_EQ(game.StartRallyTimers.size(), 2u);
    const auto timer = game.StartRallyTimers[0];
    EXPECT_EQ(timer->TimeLeft(), 600);
    Drain();
    ClearCounts();

    Push("onRefreshRally", R"({"cancelled": true, "owner": {"id": 40}})");
    EXPECT_EQ(game.Rallies.count(40), 0u);
    ASSERT_EQ(game.StartRallyTimers.size(), 1u);
    EXPECT_EQ(game.StartRallyTimers[0]->ActiveRally->ID, 60u);
    EXPECT_EQ(timer->TimeLeft(), 0);  // its bar finishes at the next tick
    Step();
    EXPECT_EQ(rallies, 1);
    EXPECT_EQ(marchMenuViews, 1);
    EXPECT_EQ(marchMenus, 1);
    EXPECT_EQ(rallySign, std::vector<bool>{true});

    // A defensive one leaves its own table; one without an owner only refreshes the menu.
    ClearCounts();
    Push("onRefreshRally", R"({"cancelled": null, "owner": {"id": 60}})");
    EXPECT_TRUE(game.DefensiveRallies.empty());
    EXPECT_TRUE(game.StartRallyTimers.empty());
    Push("onRefreshRally", R"({"cancelled": 1})");
    Drain();
    EXPECT_EQ(rallies, 1);
    EXPECT_EQ(marchMenuViews, 2);
    EXPECT_EQ(marchMenus, 2);
    EXPECT_EQ(rallySign, (std::vector<bool>{false, false}));
}

TEST_F(TroopPushes, RallyMembersJoinReplaceAndLeaveTheirRally) {
    GiveUser(1, 3);
    Game& game = Game::Instance();
    Push("onRefreshRally", RallyMessage(40, 3));
    Push("onRefreshRally", RallyMessage(60, 8));
    Drain();
    ClearCounts();
    const Rally& offensive = *game.Rallies.at(40);
    ASSERT_FALSE(offensive.CountsAsMarch);

    // Another member, then the player: the player's entry starts the timer and takes a slot.
    Push("onRefreshRallyMember", MemberMessage(40, 7));
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    EXPECT_EQ(offensive.Members->size(), 2u);
    EXPECT_TRUE(offensive.CountsAsMarch);
    ASSERT_EQ(game.StartRallyTimers.size(), 1u);
    EXPECT_EQ(game.StartRallyTimers[0]->ActiveRally->ID, 40u);
    // Again: replaced, no second timer.
    const auto held = offensive.Members->at(1);
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    EXPECT_NE(offensive.Members->at(1), held);
    EXPECT_EQ(game.StartRallyTimers.size(), 1u);

    // The player joining a defensive rally gets its timer, not a march slot.
    Push("onRefreshRallyMember", MemberMessage(60, 1));
    EXPECT_EQ(game.StartRallyTimers.size(), 2u);
    EXPECT_FALSE(game.DefensiveRallies.at(60)->CountsAsMarch);
    Drain();
    EXPECT_EQ(members, (std::vector<std::uint32_t>{7, 1, 1, 1}));

    // Leaving: taken out at once, unless the rally window shows, which removes it itself.
    ClearCounts();
    bool windowCurrent = true;
    PushHooks::IsRallyWindowCurrent = [&] { return windowCurrent; };
    Push("onRefreshRallyMember", MemberMessage(40, 7, R"(, "isRemoved": true)"));
    ASSERT_EQ(offensive.Members->count(7), 1u);
    EXPECT_TRUE(offensive.Members->at(7)->IsRemoved);
    windowCurrent = false;
    Push("onRefreshRallyMember", MemberMessage(40, 1, R"(, "isRemoved": true)"));
    EXPECT_EQ(offensive.Members->count(1), 0u);
    // A member the rally does not hold, and a rally not held: nothing changes, still raised.
    Push("onRefreshRallyMember", MemberMessage(40, 99, R"(, "isRemoved": true)"));
    Push("onRefreshRallyMember", MemberMessage(77, 5, R"(, "isRemoved": true)"));
    // Without "member" nothing happens at all.
    Push("onRefreshRallyMember", R"({"rallyId": 40, "isRemoved": true})");
    Push("onRefreshRallyMember", R"({"rallyId": 40})");
    Drain();
    EXPECT_EQ(members, (std::vector<std::uint32_t>{7, 1, 99, 5}));
    EXPECT_EQ(offensive.Members->size(), 1u);

    log.Clear();
    Push("onRefreshRallyMember", R"({"rallyId": 40, "member": [1]})");
    EXPECT_EQ(log.Count(R"(Push onRefreshRallyMember dropped: "member" is an array)"), 1u);
}

TEST_F(TroopPushes, AMemberOfARallyNotYetKnownWaitsForIt) {
    GiveUser(1, 3);
    Game& game = Game::Instance();
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    EXPECT_TRUE(game.StartRallyTimers.empty());
    RunFor(1.0);
    EXPECT_TRUE(members.empty());

    // The rally arrives: the member is applied at the next check, a quarter second at most.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
    Push("onRefreshRally", RallyMessage(40, 3, 15, R"(, "startAt": "2030-01-01T00:15:00.000Z")"));
    RunFor(0.3);
    ASSERT_EQ(game.Rallies.at(40)->Members->count(1), 1u);
    EXPECT_TRUE(game.Rallies.at(40)->CountsAsMarch);
    EXPECT_EQ(game.StartRallyTimers.size(), 1u);
    Drain();
    EXPECT_EQ(members, std::vector<std::uint32_t>{1});

    // A rally that never comes keeps its member waiting, past the hand-over of the checks...
    ClearCounts();
    Push("onRefreshRallyMember", MemberMessage(50, 7));
    RunFor(6.0);
    EXPECT_TRUE(members.empty());
    // ...until the reset before the next login, whose tables it does not belong to.
    hub->ResetData();
    GiveUser(1, 3);
    Push("onRefreshRally", RallyMessage(50, 3));
    RunFor(3.0);
    EXPECT_TRUE(game.Rallies.at(50)->Members->empty());
    EXPECT_TRUE(members.empty());
}

TEST_F(TroopPushes, TheEndOfARallyDropsTheMembersWaitingForIt) {
    GiveUser(1, 3);
    Game& game = Game::Instance();
    // The player's own entry and another member wait for rally 40, one for rally 60.
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    Push("onRefreshRallyMember", MemberMessage(40, 7));
    Push("onRefreshRallyMember", MemberMessage(60, 8));
    RunFor(1.0);
    log.Clear();
    Push("onRefreshRally", R"({"cancelled": true, "owner": {"id": 40}})");
    EXPECT_EQ(log.Count("Rally 40 ended: 2 member message(s) waiting for it dropped"), 1u);

    // The owner's next rally starts with none of them: no phantom member, no timer, no slot.
    Push("onRefreshRally", RallyMessage(40, 3));
    Push("onRefreshRally", RallyMessage(60, 3));
    RunFor(3.0);
    ASSERT_EQ(game.Rallies.count(40), 1u);
    EXPECT_TRUE(game.Rallies.at(40)->Members->empty());
    EXPECT_FALSE(game.Rallies.at(40)->CountsAsMarch);
    EXPECT_TRUE(game.StartRallyTimers.empty());
    // The other rally's member still lands.
    EXPECT_EQ(game.Rallies.at(60)->Members->count(8), 1u);
    Drain();
    EXPECT_EQ(members, std::vector<std::uint32_t>{8});
}

TEST_F(TroopPushes, AFullQueueLosesNoModelChangeAndKeepsTheLatestRedraws) {
    GiveUser(1, 3);
    Game& game = Game::Instance();
    game.Knights[2] = std::make_shared<Knight>(2, ParseJson("{}"));
    FillQueue();
    Push("onReinforcementsReceived", R"({"level": 2})");
    Push("onRefreshEmbassy", R"({"level": 4})");
    Push("onReinforcementsSent", R"({"playerId": 9, "troopCount": 10})");
    Push("onRefreshReinforcementsSent", R"({"playerId": 10, "troopCount": 3})");
    Push("onRefreshRally", RallyMessage(40, 3, 15, kPlayerTarget));
    Push("onRefreshRallyMember", MemberMessage(40, 1));
    Push("onRefreshKnight", R"({"knight": {"id": 2, "finishAt": "2030-01-01T00:00:00.000Z"}})");
    EXPECT_EQ(GameManager::TaskQueue().Count(), GameManager::TaskQueue().limit());

    EXPECT_EQ(game.EmbassyDetails->Level, 4);
    EXPECT_EQ(game.ActiveReinforcements.size(), 2u);
    ASSERT_EQ(game.Rallies.count(40), 1u);
    EXPECT_EQ(game.Rallies.at(40)->Members->count(1), 1u);
    EXPECT_EQ(game.StartRallyTimers.size(), 1u);
    EXPECT_TRUE(game.Knights.at(2)->IsHired);

    // The frame step runs each kind's latest redraw; the toasts went with their tasks.
    Step();
    EXPECT_TRUE(Indicated());
    EXPECT_EQ(reinforcements, 1);
    EXPECT_EQ(marchMenus, 2);  // the reinforcements' and the rally's
    EXPECT_EQ(rallies, 1);
    EXPECT_EQ(rallySign, std::vector<bool>{true});
    EXPECT_EQ(members, std::vector<std::uint32_t>{1});
    EXPECT_EQ(knights, 1);
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace zolt::test
