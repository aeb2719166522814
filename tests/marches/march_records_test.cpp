// The march records read from the server's march, gathering, incoming-march and reinforcement
// objects: defaults of missing keys, the timers' bar texts and the incoming march's countdown.
#include "core/Game.h"
#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/KingdomsHandler.h"
#include "map/MapCacheResource.h"
#include "marches/ActiveReinforcement.h"
#include "marches/GatheringTimer.h"
#include "marches/IncomingMarch.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"
#include "support/EngineFixture.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace zolt {
namespace {

using engine::Json;
using engine::Vector2;

// A syntax error is reported together with its text, but the test goes on with whatever value the
// parser left.
Json Parse(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return std::move(parsed.value);
}

using MarchRecordsTest = test::EngineTest;

// Checks how the bar's text is put together: a prefix chosen by the kind, then the target in the
// numbers of its own kingdom.
TEST_F(MarchRecordsTest, AMarchTimerNamesItsKindAndTheTargetInItsKingdom) {
    const MarchTimer reinforce(Parse(
        R"({"id": 7, "type": 11, "xFinish": 100, "yFinish": 200, "time_left": 30, "real_time": 60})"));
    EXPECT_EQ(reinforce.MarchID(), 7u);
    EXPECT_EQ(reinforce.Description(), ScriptLocalization::Reinforcing() + " [X:100  Y:200]");
    EXPECT_EQ(reinforce.TimeLeft(), 30);
    EXPECT_EQ(reinforce.RealTime(), 60);

    struct Case {
        int type;
        std::string prefix;
    };
    // Numbers 2 and 12 are both ways home and share one prefix; 0 stands for a kind without
    // wording of its own and gets the general one.
    const Case cases[] = {
        {2, ScriptLocalization::ReturningTo()},       {12, ScriptLocalization::ReturningTo()},
        {7, ScriptLocalization::SendingResourceTo()}, {13, ScriptLocalization::MarchingTo()},
        {0, ScriptLocalization::MarchingTo()},
    };
    for (const Case& c : cases) {
        // Kingdom-local numbers: 600 is 88 in the second kingdom.
        const MarchTimer timer(
            Parse(fmt::format(R"({{"type": {}, "xFinish": 600, "yFinish": 1030}})", c.type)));
        // Kingdoms are 512 wide on both axes, so 600 - 512 = 88 and 1030 - 2 x 512 = 6.
        EXPECT_EQ(timer.Description(), c.prefix + " [X:88  Y:6]") << c.type;
    }
    // An advancing rally has a fixed text without coordinates, so the missing yFinish does not
    // matter.
    EXPECT_EQ(MarchTimer(Parse(R"({"type": 14, "xFinish": 5})")).Description(), "Rally advancing");
}

// The defaults differ by record: a march without coordinates is at (-1, -1), while the gathering
// timer falls back to (0, 0).
TEST_F(MarchRecordsTest, OwnMarchesAndGatheringsKeepTheirDefaults) {
    const PlayerMarchCacheResource march(
        Parse(R"({"id": 9, "hero": 0, "troops": {"2": {"1": 120}}})"));
    EXPECT_EQ(march.CoordInitMarch(), (Vector2{-1, -1}));
    EXPECT_EQ(march.CoordFinish(), (Vector2{-1, -1}));
    EXPECT_EQ(march.MarchType(), March::Type::None);
    EXPECT_TRUE(march.HasHero);  // present, whatever the value
    ASSERT_TRUE(march.Troops());
    EXPECT_EQ(march.Troops()->Write(), R"({"2":{"1":120}})");
    EXPECT_FALSE(PlayerMarchCacheResource(Parse("{}")).HasHero);

    const PlayerGatheringCacheResource gathering(Parse(R"({"id": 4, "x": 17, "y": 33,
        "resource_type": 7, "speed": 1.5, "current_amount": 20, "total_amount": 900})"));
    EXPECT_EQ(gathering.Level(), -1);
    // Resource number 7 is not one the map knows and becomes Empty instead of being cast as it is;
    // 4 is known and becomes Food.
    EXPECT_EQ(gathering.MapResourceType(), MapCacheResource::ResourceType::Empty);
    EXPECT_EQ(gathering.Cell(), (Vector2{2, 2}));
    EXPECT_EQ(gathering.TotalAmount(), 900);
    EXPECT_EQ(PlayerGatheringCacheResource(Parse(R"({"resource_type": 4})")).MapResourceType(),
              MapCacheResource::ResourceType::Food);

    const GatheringTimer unknown(Parse(R"({"id": 4, "x": 17, "y": 33, "resource_type": 7})"));
    // The same unknown number gives the general word for resources here, so the bar still has a
    // text.
    EXPECT_EQ(unknown.Description(), ScriptLocalization::Resources() + ": [X:17  Y:33]");
    const GatheringTimer food(Parse(R"({"resource_type": 4})"));
    EXPECT_EQ(food.Description(), ScriptLocalization::FoodResource() + ": [X:0  Y:0]");
}

TEST_F(MarchRecordsTest, OwnMarchesAndGatheringsGoOnFromWhenTheyWereSent) {
    const PlayerMarchCacheResource march(Parse(R"({"id": 9, "time_left": 30, "real_time": 60})"));
    const PlayerGatheringCacheResource gathering(
        Parse(R"({"id": 4, "speed": 1.5, "current_amount": 20, "total_amount": 900})"));
    EXPECT_EQ(march.GetTimeLeftNow(), 30);
    EXPECT_EQ(gathering.GetCurrentAmountNow(), 20);
    clock.Advance(10);
    EXPECT_EQ(march.GetTimeLeftNow(), 20);
    EXPECT_EQ(gathering.GetCurrentAmountNow(), 35);
}

// The checks go in order: the player's own id first, then the alliances are compared, with a
// missing alliance equal to another missing one.
TEST_F(MarchRecordsTest, AMapMarchKnowsWhoseItIs) {
    Game& game = Game::Instance();
    // The owner depends on the player in Game at the time of the call, so the helper builds a
    // fresh record each time.
    const auto owner = [](const char* json) { return MarchCacheResource(Parse(json)).Owner(); };
    using Owner = March::MarchOwner;

    game.User = nullptr;  // no player yet: nothing is the player's own
    EXPECT_EQ(owner(R"({"userId": 0})"), Owner::Alliance);
    EXPECT_EQ(owner(R"({"userId": 0, "userAllianceId": 3})"), Owner::Enemy);

    game.User = std::make_shared<User>(Parse(R"({"id": 5})"));  // without alliance
    // The id decides before the alliance does: the march carries alliance 8, the player has none,
    // and it is still the player's own.
    EXPECT_EQ(owner(R"({"userId": 5, "userAllianceId": 8})"), Owner::User);
    EXPECT_EQ(owner(R"({"userId": 9})"), Owner::Alliance);  // a stranger without alliance
    EXPECT_EQ(owner(R"({"userId": 9, "userAllianceId": 8})"), Owner::Enemy);

    game.User = std::make_shared<User>(Parse(R"({"id": 5, "allianceId": 8})"));
    EXPECT_EQ(owner(R"({"userId": 9, "userAllianceId": 8})"), Owner::Alliance);
    // A march without alliance is an enemy as soon as the player has one; only two missing
    // alliances match.
    EXPECT_EQ(owner(R"({"userId": 9})"), Owner::Enemy);
    game.User = nullptr;
}

TEST_F(MarchRecordsTest, AMapMarchKeepsItsDefaultsAndItsValuesInRange) {
    const MarchCacheResource empty(Parse("{}"));
    EXPECT_EQ(empty.CoordInitMarch(), (Vector2{-1, -1}));
    EXPECT_EQ(empty.DestinationCoord(), (Vector2{-1, -1}));
    EXPECT_EQ(empty.MarchType(), March::Type::None);
    EXPECT_EQ(empty.UserName(), std::nullopt);
    EXPECT_EQ(empty.AllianceAcronym(), std::nullopt);
    EXPECT_EQ(empty.MarchID(), 0u);
    EXPECT_EQ(empty.TimeStamp(), "");

    // Started before the record is read, because the message about the range is logged while
    // reading.
    engine::LogCapture log;
    const MarchCacheResource march(Parse(R"({"id": 18446744073709551615, "type": 14,
        "userName": "Lancelot", "userAllianceAcronym": "RT", "xStart": 10, "yStart": 20,
        "xFinish": 30, "time_left": 5, "speed": 2.5, "updatedAt": "2024-03-01T12:30:00.000Z",
        "real_time": 1000000000000000000000000000000000000000000})"));
    // The largest 64-bit unsigned number has to survive exactly. Read through a double it would be
    // rounded, and the march could not be found by its id.
    EXPECT_EQ(march.MarchID(), 18446744073709551615u);
    EXPECT_EQ(march.MarchType(), March::Type::Rally);
    EXPECT_EQ(march.UserName(), "Lancelot");
    // Each coordinate has its own default: xFinish was sent, yFinish was not and is -1.
    EXPECT_EQ(march.CoordFinish(), (Vector2{30, -1}));
    EXPECT_EQ(march.Speed(), 2.5f);
    EXPECT_EQ(march.TimeStamp(), "2024-03-01T12:30:00.000Z");
    // The number sent is 10 to the power of 42, while a float ends near 3.4 x 10^38, so the value
    // is held at the largest float instead of becoming infinite.
    EXPECT_EQ(march.RealTime(), std::numeric_limits<float>::max());
    // One message and not two: the huge id fits its type and is not reported.
    EXPECT_EQ(log.Count("out of range"), 1u);
    // Text that is not a whole number gives id 0, the same as a missing id.
    EXPECT_EQ(MarchCacheResource(Parse(R"({"id": "12.5"})")).MarchID(), 0u);
}

TEST(MarchTypeTest, GroupsOfKinds) {
    using T = March::Type;
    // In this table the marches that cannot be recalled are exactly those returning plus the two
    // that take no slot. A new kind should get a row here, with its four answers thought through.
    const struct {
        T type;
        bool returning, noSlot, dropsShield, noRecall;
    } cases[] = {
        {T::RallyFortStart, false, false, false, false},
        {T::RallyStart, false, false, true, false},
        {T::None, false, false, false, false},
        {T::Attack, false, false, true, false},
        {T::Return, true, false, false, true},
        {T::Gather, false, false, false, false},
        {T::Scout, false, false, true, false},
        {T::ScoutReturn, true, false, false, true},
        {T::ReturningAttack, true, false, false, true},
        {T::Trade, false, false, false, false},
        {T::ReturningTrade, true, false, false, true},
        {T::AttackMonster, false, false, false, false},
        {T::ReturningAttackMonster, true, false, false, true},
        {T::Reinforce, false, false, true, false},
        {T::ReturningReinforce, true, false, false, true},
        {T::RallyJoin, false, true, true, true},
        {T::Rally, false, true, true, true},
    };
    for (const auto& c : cases) {
        // Adds the kind's number to a failure message, as the four checks look alike for all the
        // rows.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(March::IsReturning(c.type), c.returning);
        EXPECT_EQ(March::TakesNoMarchSlot(c.type), c.noSlot);
        EXPECT_EQ(March::DropsPeaceShield(c.type), c.dropsShield);
        EXPECT_EQ(March::CannotBeRecalled(c.type), c.noRecall);
    }
}

// The same object is updated for later messages, so what is kept and what is reset matters as much
// as the first reading.
TEST_F(MarchRecordsTest, AnIncomingMarchCountsDownAndIsReadAgainInPlace) {
    IncomingMarch march(Parse(R"({"id": 3, "playerName": "Eve", "allianceAcronym": "EV",
        "type": 1, "time_left": 3, "real_time": 50, "heroLevel": 12, "target": "wonder",
        "targetCoordinates": {"x": 40, "y": 50}, "troops": {"1": 10}})"));
    EXPECT_TRUE(march.HasTimer);
    EXPECT_TRUE(march.IsWonderMarch);
    // The hero counts as taking part because a heroLevel was sent; there is no separate flag in
    // the message.
    EXPECT_TRUE(march.HeroInBattle);
    EXPECT_TRUE(march.HasTargetCoordinates());
    EXPECT_EQ(march.TimeLeft(), 3);
    clock.Advance(1.5);
    // 3 - 1.5 leaves 1.5 seconds, shown as 2.
    EXPECT_EQ(march.TimeLeft(), 2);
    clock.Advance(10);
    EXPECT_EQ(march.TimeLeft(), 0);  // stops at 0

    // A refresh restarts the count; what it leaves out goes back to the defaults, except the
    // acronym, the hero and the troops.
    march.UpdateObject(Parse(R"({"id": 3, "time_left": 20})"));
    EXPECT_EQ(march.TimeLeft(), 20);
    EXPECT_EQ(march.PlayerName, "");
    EXPECT_EQ(march.AllianceAcronym, "EV");
    EXPECT_EQ(march.HeroLevel, 12);
    EXPECT_TRUE(march.IncomingTroops);
    EXPECT_FALSE(march.IsWonderMarch);
    EXPECT_FALSE(march.HasTargetCoordinates());
    EXPECT_EQ(march.MarchType, March::Type::None);

    // Without time_left the march has no timer at all, and the 20 seconds from the message before
    // must not go on counting.
    march.UpdateObject(Parse(R"({"id": 3})"));
    EXPECT_FALSE(march.HasTimer);
    clock.Advance(5);
    EXPECT_EQ(march.TimeLeft(), 0);
}

TEST_F(MarchRecordsTest, AReinforcementOnTheWonderIsKeptUnderTheNegatedId) {
    // The record is not handed this table but finds its kingdom through it, so the table has to
    // exist before the record is read: k 33 is displayed as 12.
    KingdomsHandler table(engine::Share(Parse(R"({"33": {"displayedId": 12}})")));
    const ActiveReinforcement member(Parse(R"({"playerId": 12, "player": "Ann",
        "allianceAcronym": "AB", "k": 33, "x": 10, "y": 20, "troopCount": 300})"));
    EXPECT_EQ(member.PlayerName, "<AB>Ann");
    // At (10, 20) the id keeps its sign. The one at (256, 512) is on the wonder and turns 5 into
    // -5, so the sign tells the two places apart.
    EXPECT_EQ(member.PlayerID, 12);
    EXPECT_EQ(member.DisplayK, 12u);
    EXPECT_EQ(member.Troops, 300u);
    EXPECT_EQ(ActiveReinforcement(Parse(R"({"playerId": 5, "x": 256, "y": 512})")).PlayerID, -5);
    // The brackets are written even when both the acronym and the name are missing.
    EXPECT_EQ(ActiveReinforcement(Parse("{}")).PlayerName, "<>");
    KingdomsHandler none(nullptr);
}

}  // namespace
}  // namespace zolt
