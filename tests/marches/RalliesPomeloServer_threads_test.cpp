// The rallies against the real Pomelo test server (tests/server): a started rally arrives by its
// two pushes (the rally, then the player's own entry with its start timer and queue bar) and a
// cancel takes it away with its timer; a refused start gives back the peace shield the client
// dropped, while a fort rally never drops it; member pushes that arrive before their rally wait
// for it.
#include "core/support/GameServerFixture.h"
#include "items/Booster.h"
#include "marches/Rally.h"
#include "marches/RallyMember.h"
#include "marches/StartRallyTimer.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIQueue.h"
#include "ui/UIQueueTimer.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

// Starts and cancels rallies through the client and pushes rally events from the server's test
// handler, then waits for the game's tables to follow. Rallies are keyed by their owner's id, so
// the player's own rally is found under this number, and the same number finds the player among
// its members. One rally shows in several places, namely the table, the start timer, the queue bar
// and the toast. They need not change in the same frame, so the tests wait for them separately
// where their order is open.
constexpr std::uint32_t kPlayer = 1048213;

class RalliesPomeloServer : public GameServerTest {
protected:
    // The shields the tests add sit in the game's own list, so they are taken out before the base
    // class shuts down.
    void TearDown() override {
        game.ActiveBoosts.clear();
        GameServerTest::TearDown();
    }
    bool HasShield(const std::shared_ptr<Booster>& which = nullptr) const {
        return std::any_of(game.ActiveBoosts.begin(), game.ActiveBoosts.end(), [&](const auto& b) {
            return b->IsPeaceShield() && (!which || b == which);
        });
    }
    // A timer may have no rally, so that is checked before its id is read.
    std::shared_ptr<StartRallyTimer> TimerOf(std::uint32_t id) const {
        for (const auto& timer : game.StartRallyTimers)
            if (timer->ActiveRally && timer->ActiveRally->ID == id) return timer;
        return nullptr;
    }
    // The bar is matched by the timer object itself and not by an id, so it can still be looked
    // for after the rally has gone. A missing interface counts as no bar.
    bool HasBar(const std::shared_ptr<StartRallyTimer>& timer) const {
        UIQueue* queue = hub->uiScripts ? hub->uiScripts->uiQueue.get() : nullptr;
        if (!queue) return false;
        for (engine::GameObject* child : queue->Children())
            if (auto* bar = child->GetComponent<UIQueueTimer>(); bar && bar->QueueTimer() == timer)
                return true;
        return false;
    }
    // The hero is always sent along, which the request shows as "useHero":1. With keepShield set
    // the client leaves an active peace shield alone.
    void Start(int minutes, bool keepShield, engine::Vector2 target = {720, 400}) {
        hub->StartRally(minutes, target, ParseJson(R"({"1": {"1": 100}, "2": {"3": 20}})"), false,
                        true, keepShield, std::nullopt);
    }
};

TEST_F(RalliesPomeloServer, AStartedRallyArrivesByPushAndItsCancelTakesItAway) {
    Connect();
    // Drops what connecting may have shown, so that the first toast is the rally's.
    toasts.clear();
    Start(15, false);
    ASSERT_TRUE(Step([&] { return game.Rallies.contains(kPlayer) && TimerOf(kPlayer); }));
    EXPECT_EQ(LastBody("city.cityHandler.startRally"),
              R"({"minutes":15,"troops":{"1":{"1":100},"2":{"3":20}},"x":720,"y":400,)"
              R"("usedAutoSelect":"False","useHero":1})");
    const std::shared_ptr<Rally> rally = game.Rallies.at(kPlayer);
    EXPECT_TRUE(rally->CountsAsMarch);
    EXPECT_TRUE(rally->HasHero);
    EXPECT_EQ(rally->Minutes, 15u);
    ASSERT_TRUE(rally->Members->contains(kPlayer));
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    EXPECT_EQ(toasts[0].title, ScriptLocalization::RallyStartedAgainstEnemyMessageTitle());
    EXPECT_EQ(toasts[0].text,
              ScriptLocalization::Replace(ScriptLocalization::RallyStartedAgainstEnemyMessage(),
                                          "{ENEMY_NAME}", "Target 720,400"));
    // Holding the timer keeps it alive after the game has let go of it, so its time and its bar
    // can still be checked after the cancel. The 15 minutes give 15 * 60 = 900 s, and the bound of
    // 890 allows for the time the push takes.
    const std::shared_ptr<StartRallyTimer> timer = TimerOf(kPlayer);
    EXPECT_EQ(timer->RealTime(), 900);
    EXPECT_GT(timer->TimeLeft(), 890);
    ASSERT_TRUE(Step([&] { return HasBar(timer); }));

    // The routine fills this object while frames run, so it has to live until the reply is in. A
    // code other than 0 marks that moment.
    Response response;
    hub->StartRoutine(RequestManager::Instance().CancelStartRally(response));
    // The reply and the push travel apart.
    ASSERT_TRUE(Step([&] { return !game.Rallies.contains(kPlayer) && response.Code != 0; }));
    EXPECT_EQ(response.Code, Response::OK);
    EXPECT_EQ(LastBody("city.cityHandler.cancelRally"), "{}");
    EXPECT_FALSE(TimerOf(kPlayer));
    EXPECT_LE(timer->TimeLeft(), 0);
    // The bar may go some frames after the timer has left the game's list, so it gets a wait of
    // its own.
    ASSERT_TRUE(Step([&] { return !HasBar(timer); }));
}

TEST_F(RalliesPomeloServer, ARefusedStartGivesTheShieldBackAndAFortRallyKeepsIt) {
    Connect();
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    game.ActiveBoosts.push_back(shield);
    toasts.clear();
    Start(7, false);  // no such waiting time
    // Dropped on sending, before a frame has run. The check after the toast then shows that the
    // same object came back.
    EXPECT_FALSE(HasShield());
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::Notice());
    EXPECT_EQ(toasts[0].text, ScriptLocalization::Replace(
                                  ScriptLocalization::OneRallyPerPlayerPerAllianceMessageMonsterFort(),
                                  "{MONSTER_FORT}", ""));
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(HasShield(shield));
    ASSERT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
    EXPECT_FALSE(game.Rallies.contains(kPlayer));

    // Checked at once and again after the rally has arrived, as the shield could be lost on
    // sending or when the answer is handled.
    Start(30, true, {760, 440});
    EXPECT_TRUE(HasShield(shield));
    ASSERT_TRUE(Step([&] { return game.Rallies.contains(kPlayer); }));
    EXPECT_TRUE(HasShield(shield));
}

TEST_F(RalliesPomeloServer, AMemberPushedBeforeItsRallyWaitsForIt) {
    Connect();
    // No rally 3000999 exists yet, so there is no member table to put this player in. The entry
    // has to be kept until the next push brings the rally with that owner.
    Ask("map.testHandler.push",
        R"({"route": "onRefreshRallyMember", "body": {"rallyId": 3000999, "member":
            {"player": {"id": 2000548, "name": "Ysolde"}, "troops": {"1": {"1": 10}}}}})");
    Ask("map.testHandler.push",
        R"({"route": "onRefreshRally", "body": {"owner": {"id": 3000999, "allianceId": 3107},
            "minutes": 5, "troopsCapacity": 1000}})");
    ASSERT_TRUE(Step([&] {
        return game.Rallies.contains(3000999) &&
               game.Rallies.at(3000999)->Members->contains(2000548);
    }));
    Ask("map.testHandler.push",
        R"({"route": "onRefreshRallyMember", "body": {"rallyId": 3000999, "isRemoved": true,
            "member": {"player": {"id": 2000548}}}})");
    // The removal names the player by id alone. The rally itself must outlive its last member:
    // at() would throw if it had gone from the table.
    ASSERT_TRUE(Step([&] { return game.Rallies.at(3000999)->Members->empty(); }));
}

}  // namespace
}  // namespace zolt::test
