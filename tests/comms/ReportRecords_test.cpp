// The report records as the server's report array carries them: the player's side and result of
// battles and rallies, fort rallies, scout reports that keep only what arrived with their troop
// rows, and the other kinds, with missing, malformed and out-of-range values.
#include "city/TroopTypes.h"
#include "comms/AllianceEventPrizeReport.h"
#include "comms/BattleReport.h"
#include "comms/FortReport.h"
#include "comms/GatherReport.h"
#include "comms/InviteReport.h"
#include "comms/KingdomPassExpiredRaport.h"
#include "comms/MonsterReport.h"
#include "comms/ScoutReport.h"
#include "comms/ShieldExpirationReport.h"
#include "comms/StaminaRefundReport.h"
#include "core/Game.h"
#include "core/User.h"
#include "core/support/ModelFixture.h"
#include "data/ResourcesTypes.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Json;
using L = ScriptLocalization;

// Each test builds a report record straight from JSON and compares its public fields, with no
// server or view involved. The fixture puts player 77 into the shared Game before the test body
// runs, because the records look for that id to tell which side the player was on. Report() then
// wraps a test's details in one fixed envelope, so the cases differ in type and details alone.
// Tables of cases run in a loop with a trace or message that names the failing one.
class ReportRecords : public ModelTest {
protected:
    // The user must be in place before a record is built: the same id 77 appears in the details
    // below as attacker, defender or member.
    ReportRecords() {
        Game::Instance().User =
            std::make_shared<User>(ParseJson(R"({"id": 77, "name": "Me", "k": 1})"));
    }
    // The details are pasted in as raw JSON, so they must be a complete value, while the type is
    // put between quotes here. Doubled braces are literal ones to fmt. "read" is sent as
    // upper-case text on purpose, to test how it is read.
    static Json Report(std::string_view type, std::string_view details) {
        return ParseJson(fmt::format(
            R"({{"id": 5, "read": "TRUE", "timestamp": "2026-12-01T08:00:00.000Z", "type": "{}",
                "details": {}}})",
            type, details));
    }
};

TEST_F(ReportRecords, TheBaseFieldsAndTheirDefaults) {
    const BattleReport full(Report("attack", "{}"));
    EXPECT_EQ(full.Id, 5);
    EXPECT_TRUE(full.IsRead);  // the text true in any case
    EXPECT_EQ(full.Timestamp, "2026-12-01T08:00:00.000Z");
    EXPECT_FALSE(full.IsRallyReport);
    // Here "read" is the number 1, which does not count as the text true, and every other key is
    // missing, the type and details included.
    const BattleReport bare(ParseJson(R"({"read": 1})"));
    EXPECT_EQ(bare.Id, 0);
    EXPECT_FALSE(bare.IsRead);
    EXPECT_EQ(bare.Timestamp, "");
    EXPECT_TRUE(bare.IsRallyReport);  // any type but "attack"
    // Without details the result falls back to a win and the target to a gathering party.
    EXPECT_EQ(bare.IsWinner, BattleResult::Win);
    EXPECT_EQ(bare.TargetType, ReportTargetType::Gathering);
    // Being a rally report is not enough for a rally side: no member list names the player here.
    EXPECT_FALSE(bare.RallySide);
}

TEST_F(ReportRecords, TheBattleResultFollowsThePlayersSide) {
    struct Case {
        const char* name;
        std::string details;
        BattleSide side;
        // Empty means that the player was found in no member list, which differs from PlayerSide:
        // that falls back to the attacker.
        std::optional<std::string> rallySide;
        BattleResult result;
    };
    // The player stands second, behind id 3, so a lookup that stopped at the first member would
    // miss him and give the attacker's side.
    const std::string defenderMember =
        R"("defender": {"members": [{"player": {"id": 3}}, {"player": {"id": 77}}]})";
    const std::string attackerMember = R"("attacker": {"members": [{"player": {"id": 77}}]})";
    // The same winner means opposite results on the two sides: "attacker" is a loss for the
    // defending member and a win for the attacking one. Of the cases without members, "none" alone
    // is a draw; a missing winner and the unknown text "both" read as a win.
    const Case cases[] = {
        {"defending member wins", R"({"winner": "defender", )" + defenderMember + "}",
         BattleSide::Defender, "defender", BattleResult::Win},
        {"defending member loses", R"({"winner": "attacker", )" + defenderMember + "}",
         BattleSide::Defender, "defender", BattleResult::Lose},
        {"attacking member wins", R"({"winner": "attacker", )" + attackerMember + "}",
         BattleSide::Attacker, "attacker", BattleResult::Win},
        {"draw", R"({"winner": "none"})", BattleSide::Attacker, std::nullopt, BattleResult::Draw},
        {"no winner", R"({})", BattleSide::Attacker, std::nullopt, BattleResult::Win},
        {"other text", R"({"winner": "both"})", BattleSide::Attacker, std::nullopt,
         BattleResult::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BattleReport r(Report("rally", c.details));
        EXPECT_EQ(r.PlayerSide, c.side);
        EXPECT_EQ(r.RallySide, c.rallySide);
        EXPECT_EQ(r.IsWinner, c.result);
    }
}

TEST_F(ReportRecords, ABattleReadsBothSides) {
    // The defender has no acronym and no hero, and the attacker's member list repeats id 8 under
    // two names, so one report covers both full and partial sides.
    const BattleReport r(Report("attack", R"({"battleAt": {"x": 700, "y": 380},
        "targetType": "Wonder",
        "attacker": {"id": 77, "name": "Me", "allianceAcronym": "WLF", "powerLost": 12,
            "troopsLostAmount": 9, "hero": {"level": 3, "xpEarned": 40},
            "resourcesGained": {"1": 500},
            "members": [{"player": {"id": 77}}, {"player": {"id": 8, "name": "A"}},
                        {"player": {"id": 8, "name": "B"}}]},
        "defender": {"id": 9, "name": "[b]Foe", "troopsInjuredAmount": 5,
            "troopsKilledAmount": 7, "troopsLostAmount": 100, "resourcesLost": {"2": 1}}})"));
    EXPECT_EQ(r.BattlePosition(), (engine::Vector2{700, 380}));
    // The brackets are added by the record; the server sends the bare WLF.
    EXPECT_EQ(r.AttackerAllianceAcronym, "<WLF>");
    EXPECT_EQ(r.DefenderAllianceAcronym, "");  // absent: not the brackets alone
    // The record keeps markup characters as they were sent.
    EXPECT_EQ(r.DefenderName, "[b]Foe");
    // The losses are injured plus killed, 5 + 7 = 12; the 100 sent as troopsLostAmount is not
    // used.
    EXPECT_EQ(r.DefenderTroopsLostAmount, 12);
    EXPECT_TRUE(r.AttackerHasHero);
    // The hero block carries a level and earned experience but no bonus, so the bonus reads 0.
    EXPECT_EQ(r.AttackerHeroXpBonus, 0);
    // Whether a side has a hero follows from its hero block, which the defender lacks.
    EXPECT_FALSE(r.DefenderHasHero);
    EXPECT_EQ(r.TargetType, ReportTargetType::Wonder);
    ASSERT_EQ(r.AttackerMembers.size(), 2u);  // a repeated id keeps the first
    EXPECT_EQ(r.AttackerMembers.Find(8)->Name, "A");
    // The member entry has no acronym of its own and takes the bracketed one of its side.
    EXPECT_EQ(r.AttackerMembers.Find(8)->AllianceAcronym, "<WLF>");
    ASSERT_TRUE(r.ResourcesResult);
    EXPECT_TRUE(r.ResourcesResult->Has("1"));  // the attacker's gains: the player attacked
}

TEST_F(ReportRecords, TargetTypesOfBattlesAndScouts) {
    // The texts go into the JSON unquoted, so the strings bring their own quotes and 2 arrives as
    // a number. A number is accepted, here as a player target, while names outside the known ones,
    // such as "Fort" and "Castle", become Gathering.
    const std::pair<const char*, ReportTargetType> cases[] = {
        {R"("Player")", ReportTargetType::Player},       {R"("Wonder")", ReportTargetType::Wonder},
        {R"("Gathering")", ReportTargetType::Gathering}, {R"("Fort")", ReportTargetType::Gathering},
        {R"("Castle")", ReportTargetType::Gathering},    {R"(2)", ReportTargetType::Player},
    };
    for (const auto& [text, kind] : cases) {
        SCOPED_TRACE(text);
        const std::string details = fmt::format(R"({{"targetType": {}}})", text);
        // Both record types must read the same target in the same way.
        EXPECT_EQ(BattleReport(Report("attack", details)).TargetType, kind);
        EXPECT_EQ(ScoutReport(Report("scout", details)).TargetType, kind);
    }
}

TEST_F(ReportRecords, OutOfRangeCountsAreClamped) {
    // The injured count is already the largest 32-bit value and the killed count does not fit in
    // 32 bits at all, so a plain 32-bit sum would overflow.
    const BattleReport r(Report("attack", R"({"defender": {"troopsInjuredAmount": 2147483647,
        "troopsKilledAmount": 5000000000}, "attacker": {"powerLost": -3000000000,
        "members": [{"troopsCount": -5, "player": {"id": 1}}]}})"));
    EXPECT_EQ(r.DefenderTroopsLostAmount, INT32_MAX);
    // -3000000000 lies below the 32-bit range and stops at -2147483648 instead of wrapping round
    // to a positive number.
    EXPECT_EQ(r.AttackerPowerLost, INT32_MIN);
    EXPECT_EQ(r.AttackerMembers.Find(1)->TroopsCount, 0u);  // a negative count reads 0
}

TEST_F(ReportRecords, AFortRally) {
    const FortReport r(Report("rally", R"({"winner": "attacker", "specialEvent": 5,
        "attacker": {"powerLost": 4, "initialTroopsAmount": 100, "troopsInjuredAmount": 30,
            "members": [{"player": {"id": 77, "name": "Me"}, "loot": {"items": [{"id": 3}]}}]},
        "defender": {"level": 4, "type": 2}})"));
    EXPECT_TRUE(r.IsWinner);
    // 100 troops set out and 30 were injured, which leaves 70.
    EXPECT_EQ(r.TroopsRemaining, 70);
    EXPECT_EQ(r.FortLevel, 4);
    EXPECT_EQ(r.FortType, 2);
    // The event is sent as a number, and 5 stands for this one; the report below without the key
    // reads None.
    EXPECT_EQ(r.EventType, SpecialEventType::stPatrick);
    ASSERT_EQ(r.AttackerMembers.size(), 1u);
    // The side sent no acronym, so the member gets an empty text and not a bare pair of brackets.
    EXPECT_EQ(r.AttackerMembers.Find(77)->AllianceAcronym, "");
    // A loot item sent without an amount counts as one.
    EXPECT_EQ(r.AttackerMembers.Find(77)->LootItems.at(0).ItemAmount, 1);
    // Neither side's block is present here, so the result rests on the winner text alone.
    const FortReport lost(Report("rally", R"({"winner": "defender"})"));
    EXPECT_FALSE(lost.IsWinner);
    EXPECT_EQ(lost.EventType, SpecialEventType::None);
}

TEST_F(ReportRecords, AScoutReportKeepsWhatArrived) {
    const ScoutReport r(Report("scout", R"({"antiscout": true,
        "attacker": {"id": 77, "name": "Me", "allianceAcronym": "WLF"},
        "defender": {"id": 9, "name": "Foe", "troops": {"count": {"estimated": 4000}},
            "reinforcements": {"count": {"total": 3}, "details": {"total": {"2": 3}},
                "players": {"count": 2, "details": ["A", "B"]}},
            "buildings": {"not": "an array"}, "heroLevel": 4}})"));
    // No battleAt was sent, so the place falls back to the origin.
    EXPECT_EQ(r.ScoutCoordinates, (engine::Vector2{0, 0}));
    EXPECT_TRUE(r.IsAntiscout);
    // Unlike in a battle report, the acronym is kept without brackets.
    EXPECT_EQ(r.ScouterAllianceAcronym, "WLF");
    ASSERT_TRUE(r.ScoutedTroops);
    // The first node holds the estimated figure and the second the total. The troops sent just an
    // estimate and the reinforcements just a total, so each block fills one node and leaves the
    // other empty.
    EXPECT_TRUE(r.ScoutedTroops->Number.firstNode);
    EXPECT_FALSE(r.ScoutedTroops->Number.secondNode);
    // A count can arrive without any breakdown; the details then stay empty while the block itself
    // exists.
    EXPECT_FALSE(r.ScoutedTroops->Details.estimated);
    EXPECT_FALSE(r.ScoutedTroops->Details.total);
    ASSERT_TRUE(r.ScoutedReinforcedTroops);
    EXPECT_FALSE(r.ScoutedReinforcedTroops->Number.firstNode);
    EXPECT_TRUE(r.ScoutedReinforcedTroops->Details.total);
    EXPECT_EQ(r.ScoutedReinforcingPlayersCount, 2);
    EXPECT_EQ(r.ScoutedReinforcingPlayers, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(r.ScoutedInjuredTroops);  // no block at all, not an empty one
    EXPECT_FALSE(r.ScoutedRalliedTroops);
    // A value that is not an array gives no building list at all, and the rest of the report is
    // still read.
    EXPECT_FALSE(r.Buildings);
    // The lord's level and avatar are independent: the level was sent without an avatar id.
    ASSERT_TRUE(r.HeroLevel);
    EXPECT_FALSE(r.DefenderAvatarId);
}

TEST_F(ReportRecords, TheScoutsTroopRows) {
    // With two tiers as the maximum, the tier 3 row further down must be dropped.
    Game::Instance().MaxTroopsTierLevel = 2;
    // Type 1 has a zero amount, which keeps its row but leaves the figure empty; 1200 is grouped
    // as "1,200"; 9 is no troop type and gives no row.
    const auto types = SharedJson(R"({"1": 0, "3": 1200, "9": 5})");
    const std::string infantry = TroopTypes::names()[1], cavalry = TroopTypes::names()[3];
    EXPECT_EQ(ScoutReport::GetTroopsTypes(types),
              (ScoutReport::Rows{{infantry, ""}, {cavalry, "1,200"}}));
    EXPECT_EQ(ScoutReport::GetTroopsNames(types), (std::vector<std::string>{infantry, cavalry}));
    // A missing breakdown gives an empty list, so callers need no null check of their own.
    EXPECT_TRUE(ScoutReport::GetTroopsTypes(nullptr).empty());
    // The outer key is the tier and the inner one the type: {"2": {"4": 7}} is 7 troops of tier 2,
    // type 4. Tier 2 is written first, yet the rows come out from tier 1 upwards.
    const auto tiers = SharedJson(R"({"2": {"4": 7}, "1": {"2": 3}, "3": {"1": 9}})");
    EXPECT_EQ(ScoutReport::GetTroopsTiers(tiers),
              (ScoutReport::Rows{{TroopTypes::GetNameFromTierAndType(1, 2), "3"},
                                 {TroopTypes::GetNameFromTierAndType(2, 4), "7"}}));
}

TEST_F(ReportRecords, AMonsterHunt) {
    const MonsterReport won(Report("monsterAttack", R"({"result": "victory", "troopsLost": 3,
        "troopsRemaining": 5, "loot": {"xp": 9}, "monster": {"level": 2}, "specialEvent": 1})"));
    EXPECT_TRUE(won.HasWon);
    // The number sent is not worked out from the 3 lost and 5 remaining; without its own key it
    // stays 0.
    EXPECT_EQ(won.TroopsSent, 0);  // "troopSent" alone
    EXPECT_EQ(won.Xp, 9);
    // A loot block that holds just experience gives no item list.
    EXPECT_FALSE(won.LootItems);
    EXPECT_EQ(won.SpecialEventType, SpecialEventType::Halloween);
    // The result is compared exactly, so a capital V is no victory, and neither is a missing
    // result.
    for (const char* result : {R"({"result": "Victory"})", "{}"})
        EXPECT_FALSE(MonsterReport(Report("monsterAttack", result)).HasWon) << result;
}

TEST_F(ReportRecords, AGatherNamesItsLastResource) {
    // Two resources are sent, and the later one, 4 with 100, supplies both name and amount.
    const GatherReport r(Report("gather", R"({"resources": {"2": 500, "4": 100},
        "fromTile": {"resourceType": 4, "resourceLevel": 3, "location": {"x": 1, "y": 2, "k": 3}}})"));
    EXPECT_EQ(r.ResourceName, ResourcesTypes::names()[ResourcesTypes::FOOD]);
    EXPECT_EQ(r.ResourceAmount, 100);
    EXPECT_EQ(r.TileLevel, 3);
    EXPECT_EQ(r.TileName(), ResourcesTypes::kingdomTileNames()[ResourcesTypes::FOOD]);
    // The kingdom "k" becomes the third coordinate.
    EXPECT_EQ(r.TilePosition, (engine::Vector3{1, 2, 3}));
    const GatherReport none(Report("gather", "{}"));
    EXPECT_FALSE(none.ResourceName);
    EXPECT_EQ(none.ResourceAmount, 0);
    // A key that is no resource and a tile type outside the tiles name nothing.
    for (const char* key : {"7", "260", "-1", "food"}) {
        // 260 is among the keys because it would turn into 4, which is food, if it were cut down
        // to eight bits.
        SCOPED_TRACE(key);
        const GatherReport odd(Report(
            "gather",
            fmt::format(R"({{"resources": {{"{}": 9}}, "fromTile": {{"resourceType": 200}}}})",
                        key)));
        EXPECT_FALSE(odd.ResourceName);
        // The amount is kept even though its key names no resource.
        EXPECT_EQ(odd.ResourceAmount, 9);
        EXPECT_EQ(odd.TileName(), "");
        EXPECT_FALSE(odd.HasTileType());
    }
}

TEST_F(ReportRecords, ShieldsPrizesPassesAndInvites) {
    // A new shield of zero seconds still counts as a new shield, so the key's presence matters and
    // not its value.
    const ShieldExpirationReport plain(Report("shieldDeactivated", R"({"newSeconds": 0})"));
    EXPECT_FALSE(plain.HasAttacked);
    EXPECT_FALSE(plain.DefenderName);
    EXPECT_TRUE(plain.NewShield);
    EXPECT_TRUE(
        AllianceEventPrizeReport(Report("allianceEventPrize", R"({"rank": 3})")).IsTop10Prize);
    // A missing rank must not pass for a top place, as a default of 0 could.
    EXPECT_FALSE(AllianceEventPrizeReport(Report("allianceEventPrize", "{}")).IsTop10Prize);
    EXPECT_EQ(KingdomPassExpiredRaport(Report("kingdomPassExpired", "{}")).TilePosition,
              (engine::Vector3{0, 0, 0}));
    // The items were sent as a single object instead of an array, and no reward is read from it.
    EXPECT_FALSE(InviteReport(Report("acceptedInvite", R"({"items": {"id": 1}})")).RewardItems);
}

TEST_F(ReportRecords, StaminaRefundTexts) {
    // This reason has its own subject text; the amount is filled into its placeholder.
    const StaminaRefundReport noMember(
        Report("staminaRefund", R"({"amount": 10, "reason": "noMember"})"));
    EXPECT_EQ(noMember.GetReportSubject(),
              L::Replace(L::FortStaminaRefundNoMembersMessageSubject(), "{AMOUNT_STAMINA}", "10"));
    const StaminaRefundReport cancel(
        Report("staminaRefund", R"({"amount": 4, "reason": "cancel"})"));
    EXPECT_EQ(cancel.GetReportSubject(),
              L::Replace(L::StaminaRefundMessageSubject(), "{AMOUNT_STAMINA}", "4"));
    // With an unknown or missing reason both texts stay empty, although the amount itself is
    // valid.
    for (const char* details : {R"({"amount": 4, "reason": "other"})", R"({"amount": 4})"}) {
        const StaminaRefundReport other(Report("staminaRefund", details));
        EXPECT_EQ(other.GetReportSubject(), "") << details;
        EXPECT_EQ(other.GetReportBody(), "") << details;
    }
}

}  // namespace
}  // namespace zolt::test
