// The marches against the real Pomelo test server (tests/server): a start answered 200 lists
// nothing by itself, the pushes that follow list the march with one timer and draw it moving; a
// refused start shows its toast, keeps the peace shield the server still holds and unblocks a
// frame later; a gathering called home ends by push and its march home arrives; a recalled march
// turns back by push without holding the interface.
#include "core/support/GameServerFixture.h"
#include "items/Booster.h"
#include "items/ItemMarchRecall.h"
#include "items/ItemsHandler.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchManager.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace zolt::test {
namespace {

using engine::Vector2;
using Type = March::Type;

// Sends march requests through the hub and waits, by stepping frames until a condition holds, for
// the server's replies and pushes to change the client's state. Ask calls the server's test
// handlers, to script a reply, arrange a refusal or push an event, and has to come before the step
// it prepares. The helpers read the hub's own marches and the game's timers and boosts anew at
// each call, since a push can change them between two frames. Checks placed right after a request,
// before any frame runs, show what the client does by itself ahead of the answer.
class MarchesPomeloServer : public GameServerTest {
protected:
    void TearDown() override {
        game.ActiveBoosts.clear();
        GameServerTest::TearDown();
    }
    // The pointer is borrowed from the hub's record, so look the march up again after stepping
    // instead of keeping it.
    const PlayerMarchCacheResource* Own(std::uint64_t id) const {
        for (const auto& m : hub->PlayerMarchesInfo())
            if (m->MarchID() == id) return m.get();
        return nullptr;
    }
    // The id of the own march to that target, 0 when none is listed.
    std::uint64_t OwnTo(Vector2 target) const {
        // The first match wins, so the tests that start marches give each awaited one a target of
        // its own.
        for (const auto& m : hub->PlayerMarchesInfo())
            if (m->CoordFinish() == target) return m->MarchID();
        return 0;
    }
    // Counts instead of searching, so that a second timer for the same march shows up.
    std::size_t TimersOf(std::uint64_t id) const {
        return static_cast<std::size_t>(std::count_if(
            game.MarchTimers.begin(), game.MarchTimers.end(),
            [id](const auto& t) { return t->MarchID() == id; }));
    }
    // Without an argument any peace shield will do. With one it must be the very same object,
    // which tells a shield given back from another of the same kind.
    bool HasShield(const std::shared_ptr<Booster>& which = nullptr) const {
        return std::any_of(game.ActiveBoosts.begin(), game.ActiveBoosts.end(), [&](const auto& b) {
            return b->IsPeaceShield() && (!which || b == which);
        });
    }
    void Start(Vector2 target, Type type, bool hero = false) {
        hub->StartMarch(target, type, 30, ParseJson(R"({"1": {"1": 100}})"), false, hero, false);
    }
};

TEST_F(MarchesPomeloServer, AStartedMarchArrivesByPushWithOneTimerAndMoves) {
    Connect();
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    game.ActiveBoosts.push_back(shield);
    // Compared as a difference, so marches already listed after connecting do not matter.
    const std::size_t before = hub->PlayerMarchesInfo().size();

    // The reply alone lists nothing.
    Ask("city.testHandler.scriptReply",
        R"({"route": "city.cityHandler.startMarch", "reply": {"code": 200, "msg": {}}})");
    Start({720, 400}, Type::Attack, true);
    // The interface is released once the reply has been handled, so the list is checked after the
    // reply and not merely before it.
    ASSERT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
    EXPECT_EQ(hub->PlayerMarchesInfo().size(), before);
    EXPECT_FALSE(HasShield());
    EXPECT_EQ(LastBody("city.cityHandler.startMarch"),
              R"({"troops":{"1":{"1":100}},"finishCoordinateX":720,"finishCoordinateY":400,)"
              R"("marchTime":30,"type":1,"usedAutoSelect":"False","useHero":1})");

    // The server's own answer: the march pushed to the player and to the map.
    Start({721, 401}, Type::Attack);
    // The player's list and the map are filled by separate pushes, so the wait covers both before
    // either is used.
    ASSERT_TRUE(Step([&] {
        const std::uint64_t id = OwnTo({721, 401});
        return id != 0 && MarchManager::Instance()->FindMarch(id) != nullptr;
    }));
    const std::uint64_t id = OwnTo({721, 401});
    EXPECT_EQ(TimersOf(id), 1u);
    EXPECT_TRUE(toasts.empty());
    March& drawn = *MarchManager::Instance()->FindMarch(id);
    EXPECT_TRUE(drawn.IsActive());
    const float passed = drawn.TimePassed();
    ASSERT_TRUE(Step([&] { return drawn.TimePassed() > passed; }));
    EXPECT_EQ(drawn.cacheResource->CoordFinish(), (Vector2{721, 401}));
    EXPECT_TRUE(drawn.IsActive());
}

TEST_F(MarchesPomeloServer, ARefusedStartShowsItsToastKeepsTheShieldAndUnblocksAFrameLater) {
    Connect();
    Ask("city.testHandler.refuseMarchTo",
        R"({"x": 730, "y": 410, "msg": "Cannot modify active marches amount"})");
    const auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    game.ActiveBoosts.push_back(shield);
    Start({730, 410}, Type::Attack);
    // No frame has run since the start, so the client drops the shield on sending, without waiting
    // for the answer.
    EXPECT_FALSE(HasShield());
    ASSERT_TRUE(Step([&] { return !toasts.empty(); }));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].title, ScriptLocalization::ActionNotCompleted());
    // The player sees the general text, not the message that the server was told to refuse with.
    EXPECT_EQ(toasts[0].text, ScriptLocalization::PleaseTryAgainLater());
    EXPECT_EQ(toasts[0].icon, "error_icon");
    EXPECT_TRUE(HasShield(shield));
    // Still blocked in the frame that shows the toast. Exactly one step follows, because waiting
    // for a condition would hide a release that came later.
    EXPECT_TRUE(GameManager::isUIBlocked);
    app->Step();
    EXPECT_FALSE(GameManager::isUIBlocked);
    EXPECT_EQ(OwnTo({730, 410}), 0u);

    // A shield that arrives while the start is on its way stays the only one.
    Start({730, 410}, Type::RallyJoin);
    // Added before any frame can handle the refusal. The old shield was dropped by this second
    // start and is given back only when no other has taken its place, so afterwards the newer one
    // is there and the older is not.
    const auto newer = std::make_shared<Booster>(7200, 0, "peaceShield");
    game.ActiveBoosts.push_back(newer);
    ASSERT_TRUE(Step([&] { return toasts.size() == 3; }));
    EXPECT_TRUE(HasShield(newer));
    EXPECT_FALSE(HasShield(shield));
}

TEST_F(MarchesPomeloServer, AGatheringCalledHomeEndsByPushAndItsMarchHeadsHome) {
    Connect();
    Ask("map.testHandler.push",
        R"({"route": "onStartGathering", "body": {"id": 8800, "x": 710, "y": 390, "time_left": 500, "real_time": 600}})");
    const auto listed = [&] {
        return std::any_of(hub->PlayerGatheringsInfo().begin(), hub->PlayerGatheringsInfo().end(),
                           [](const auto& g) { return g->gatheringId() == 8800u; });
    };
    ASSERT_TRUE(Step(listed));
    hub->StartGatheringRecall(8800);
    // Both halves are awaited together: the gathering leaves the list, and a march to the home at
    // (700, 380) appears.
    ASSERT_TRUE(Step([&] { return !listed() && OwnTo({700, 380}) != 0; }));
    EXPECT_EQ(LastBody("city.cityHandler.goHome"), R"({"gatheringId":8800})");
    EXPECT_EQ(Own(OwnTo({700, 380}))->MarchType(), Type::Return);
    ASSERT_TRUE(Step([] { return !GameManager::isUIBlocked; }));
}

TEST_F(MarchesPomeloServer, ARecalledMarchTurnsBackWithoutHoldingTheInterface) {
    Connect();
    Start({740, 420}, Type::Attack);
    // Waiting for the release as well matters here: otherwise the check after the recall could see
    // the block left by the start.
    ASSERT_TRUE(Step([&] { return OwnTo({740, 420}) != 0 && !GameManager::isUIBlocked; }));
    const std::uint64_t id = OwnTo({740, 420});
    auto recall = std::dynamic_pointer_cast<ItemMarchRecall>(game.Items->GetItem("1206"));
    ASSERT_TRUE(recall);
    hub->StartMarchRecall(recall, id, false);
    EXPECT_FALSE(GameManager::isUIBlocked);
    // The march keeps its id and only its type changes, so the same id is asked for again each
    // frame.
    ASSERT_TRUE(Step([&] { return Own(id) && Own(id)->MarchType() == Type::ReturningAttack; }));
    EXPECT_EQ(LastBody("city.cityHandler.useItem"),
              fmt::format(R"({{"id":"1206","marchId":{}}})", id));
    EXPECT_EQ(TimersOf(id), 1u);
    March* drawn = MarchManager::Instance()->FindMarch(id);
    // The map gets its own push, which may come later than the player's. The march is found anew
    // each frame in case the push has replaced the drawn one.
    ASSERT_TRUE(Step([&] {
        drawn = MarchManager::Instance()->FindMarch(id);
        return drawn && drawn->cacheResource->MarchType() == Type::ReturningAttack;
    }));
    EXPECT_EQ(drawn->cacheResource->CoordFinish(), (Vector2{700, 380}));
}

}  // namespace
}  // namespace zolt::test
