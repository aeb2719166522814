// The four pushes of the player's own marches and gatherings, as the map's push table hands them
// over: the march list and its one timer per march, the gathering's end, the attack's outcome
// for each side and the city's red flash; a full task queue loses no march.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "map/MapHooks.h"
#include "marches/GatheringTimer.h"
#include "marches/MarchPushes.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zolt::test {
namespace {

using Outcome = MarchPushes::AttackOutcome;
using Result = MetricsManagerHandler::AttackResult;

// The fixture calls the handlers in the MapHooks slots directly with parsed messages, as a push
// would. The handlers change the hub's march and gathering lists and the timers in Game before
// they return, while redrawing the views and flashing the city wait for a later frame. The tests
// therefore check lists at once and views only after Drain or Step. Lists and timers are shared
// between tests and cleared first, or left-over entries would upset the counts.
class MarchPushesTest : public PushTest {
protected:
    MarchPushesTest() {
        UseMovingClock();  // timers on a clock that moves between two reads
        GiveUser(1);
        Game::Instance().MarchTimers.clear();
        Game::Instance().GatheringTimers.clear();
        hub->m_PlayerMarchesInfo.clear();
        hub->m_PlayerGatheringsInfo.clear();
    }
    ~MarchPushesTest() override {
        Game::Instance().MarchTimers.clear();
        Game::Instance().GatheringTimers.clear();
        // A test's delegate holds a reference to a local counter. Kept beyond the test, the next
        // redraw would write to a variable that is gone.
        GameManager::UpdateActiveMarchesViews.RemoveAll();
    }
    // An unset slot fails the assertion instead of throwing from an empty function. The assertion
    // leaves only this helper, and the calling test goes on.
    static void Send(std::function<void(const engine::Json&)>& slot, std::string_view message) {
        ASSERT_TRUE(slot);
        slot(ParseJson(message));
    }
    // Counts rather than finds, so a march listed twice fails just as a missing one does.
    std::size_t Listed(std::uint64_t id) const {
        return static_cast<std::size_t>(
            std::count_if(hub->PlayerMarchesInfo().begin(), hub->PlayerMarchesInfo().end(),
                          [id](const auto& m) { return m->MarchID() == id; }));
    }
};

TEST_F(MarchPushesTest, ARefreshListsAMarchWithTimeLeftAndEndsOneWithout) {
    Send(MapHooks::OnRefreshMarch,
         R"({"id": 5, "type": 1, "xFinish": 100, "yFinish": 200, "time_left": 30, "real_time": 60})");
    ASSERT_EQ(Listed(5), 1u);
    ASSERT_EQ(Game::Instance().MarchTimers.size(), 1u);
    // Kept so that the second push can be shown to reuse this very timer and not put an equal one
    // in its place.
    const auto timer = Game::Instance().MarchTimers.front();
    // Taken while the march is of type 1 and bound for 100, 200. The next push changes both, and
    // the text must still be the same.
    const std::optional<std::string> text = timer->Description();

    // Listed again with 12 s: the record is replaced, the one timer takes the time, keeps its text.
    Send(MapHooks::OnRefreshMarch,
         R"({"id": 5, "type": 6, "xFinish": 1, "yFinish": 2, "time_left": 12, "real_time": 20})");
    EXPECT_EQ(Listed(5), 1u);
    EXPECT_EQ(hub->PlayerMarchesInfo().front()->MarchType(), March::Type::ReturningAttack);
    ASSERT_EQ(Game::Instance().MarchTimers.size(), 1u);
    EXPECT_EQ(Game::Instance().MarchTimers.front(), timer);
    EXPECT_EQ(timer->TimeLeft(), 12);
    EXPECT_EQ(timer->Description(), text);

    struct Case {
        const char* message;
        const char* what;
    };
    // Zero, absent, negative and null all mean that the march is over.
    const Case endings[] = {
        {R"({"id": 5, "time_left": 0, "real_time": 20})", "time left 0"},
        {R"({"id": 5, "real_time": 20})", "no time left"},
        {R"({"id": 5, "time_left": -4})", "a negative time left"},
        {R"({"id": 5, "time_left": null})", "a null time left"},
    };
    for (const Case& c : endings) {
        // Lists march 5 again with 12 s, since the case before removed it. Without this the later
        // cases would pass on a list that is already empty.
        Send(MapHooks::OnRefreshMarch,
             R"({"id": 5, "type": 1, "time_left": 12, "real_time": 20})");
        Send(MapHooks::OnRefreshMarch, c.message);
        EXPECT_EQ(Listed(5), 0u) << c.what;
        // Taking the record off the list is not enough: the timer must drop to 0 as well, or it
        // would go on counting from 12.
        EXPECT_EQ(timer->TimeLeft(), 0) << c.what;
    }
    // An id that is not listed removes nothing.
    Send(MapHooks::OnRefreshMarch, R"({"id": 6, "type": 1, "time_left": 9, "real_time": 9})");
    Send(MapHooks::OnRefreshMarch, R"({"id": 77, "time_left": 0})");
    EXPECT_EQ(Listed(6), 1u);
    // Not an object: dropped.
    Send(MapHooks::OnRefreshMarch, "[1, 2]");
    // March 6 from the step before is the one left, so the array neither added nor removed
    // anything.
    EXPECT_EQ(hub->PlayerMarchesInfo().size(), 1u);
}

TEST_F(MarchPushesTest, AGatheringStartsAndEndsAndItsViewsRedrawOnALaterFrame) {
    Send(MapHooks::OnStartGathering, R"({"id": 7, "x": 10, "y": 20, "time_left": 90, "real_time": 100})");
    ASSERT_EQ(hub->PlayerGatheringsInfo().size(), 1u);
    ASSERT_EQ(Game::Instance().GatheringTimers.size(), 1u);
    int redraws = 0;
    GameManager::UpdateActiveMarchesViews.Add(Delegate<>::From([&] { ++redraws; }));
    // The end names its gathering by "gatheringId", where the start used "id".
    Send(MapHooks::OnFinishGathering, R"({"gatheringId": 7})");
    EXPECT_TRUE(hub->PlayerGatheringsInfo().empty());
    // The finished timer stays in the list with no time left; it is not taken out.
    EXPECT_EQ(Game::Instance().GatheringTimers.front()->TimeLeft(), 0);
    // The redraw is only queued at this point. Drain then runs it, once.
    EXPECT_EQ(redraws, 0);
    Drain();
    EXPECT_EQ(redraws, 1);
}

// With the queue full, work put off to a later frame may find no room. The lists must be right
// without a Drain, which shows that they are changed in the push itself.
TEST_F(MarchPushesTest, AFullTaskQueueLosesNoMarch) {
    FillQueue();
    Send(MapHooks::OnRefreshMarch, R"({"id": 5, "type": 1, "time_left": 30, "real_time": 60})");
    Send(MapHooks::OnStartGathering, R"({"id": 7, "time_left": 90, "real_time": 100})");
    EXPECT_EQ(Listed(5), 1u);
    EXPECT_EQ(hub->PlayerGatheringsInfo().size(), 1u);
    Send(MapHooks::OnFinishGathering, R"({"gatheringId": 7})");
    EXPECT_TRUE(hub->PlayerGatheringsInfo().empty());
}

TEST_F(MarchPushesTest, TheAttacksOutcomeForEachSide) {
    struct Case {
        const char* message;
        std::optional<Outcome> outcome;
    };
    // Losses default to 0, which is also what a side without loss fields must read as.
    const auto attacker = [](Result r, int troops = 0, int power = 0) {
        return Outcome{Outcome::Side::Attacker, r, troops, power};
    };
    const auto defender = [](Result r, int troops = 0, int power = 0) {
        return Outcome{Outcome::Side::Defender, r, troops, power};
    };
    // The player is id 1 throughout. A defender wins only when the winner is "defender", and a
    // missing winner counts as lost. An attacker wins on "attacker", loses on "defender" and draws
    // on "nobody". If neither side has id 1 there is no outcome.
    const Case cases[] = {
        {R"({"winner": "attacker", "attacker": {"id": 9}, "defender": {"id": 1, "troopsLostAmount": 40, "powerLost": 7}})",
         defender(Result::Lost, 40, 7)},
        {R"({"winner": "defender", "attacker": {"id": 9}, "defender": {"id": 1}})",
         defender(Result::Win)},
        {R"({"attacker": {"id": 9}, "defender": {"id": 1}})", defender(Result::Lost)},
        {R"({"winner": "attacker", "attacker": {"id": 1, "troopsLostAmount": 3}, "defender": {"id": 9}})",
         attacker(Result::Win, 3)},
        {R"({"winner": "defender", "attacker": {"id": 1}})", attacker(Result::Lost)},
        {R"({"winner": "nobody", "attacker": {"id": 1}})", attacker(Result::Draw)},
        {R"({"winner": "attacker", "attacker": {"id": 9}, "defender": {"id": 8}})", std::nullopt},
        // Sides that are no objects with members read as absent.
        {R"({"winner": "attacker", "attacker": [1], "defender": "1"})", std::nullopt},
        {R"({"winner": "attacker", "attacker": {}, "defender": 1})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarchPushes::OutcomeFor(ParseJson(c.message), 1), c.outcome) << c.message;
}

TEST_F(MarchPushesTest, ALostDefenceFlashesTheCityBackgroundOnALaterFrame) {
    // The test adds the background itself, with a sprite whose colour can be followed.
    engine::GameObject& background =
        hub->uiComponents->cityScrollView->AddChild("City View Background");
    auto* sprite = background.AddComponent<engine::SpriteRenderer>();
    Send(MapHooks::OnFinishAttack,
         R"({"winner": "attacker", "attacker": {"id": 9}, "defender": {"id": 1}})");
    // Nothing moves inside the push; the tween starts with the next frame.
    EXPECT_FALSE(engine::Tweens::IsTweening(*sprite));
    Step();
    EXPECT_TRUE(engine::Tweens::IsTweening(*sprite));
    engine::App::Current().RunFor(0.3);
    // After 0.3 s green has fallen from 1 to below 0.2, so the white sprite is close to red.
    EXPECT_LT(sprite->color().g, 0.2f);
    engine::App::Current().RunFor(1.8);
    EXPECT_FALSE(engine::Tweens::IsTweening(*sprite));
    // About 2.1 s in, the tween is over and the colour must be exactly white, or the city would
    // keep a tint after each lost defence.
    EXPECT_EQ(sprite->color(), engine::Color::White());

    // The attacker's own result flashes nothing.
    Send(MapHooks::OnFinishAttack,
         R"({"winner": "attacker", "attacker": {"id": 1}, "defender": {"id": 9}})");
    // Runs whatever was queued first; without it the check would pass merely because a flash had
    // not started yet.
    Drain();
    EXPECT_FALSE(engine::Tweens::IsTweening(*sprite));
}

}  // namespace
}  // namespace zolt::test
