/*
 * Drives the shared `Game` root through its public members and checks what it holds afterwards.
 * Each test takes `Game::Instance()`, fills in the state it needs, and replaces game rules through
 * `ModelHooks` slots with small lambdas, so expected numbers follow from the test alone. Where a
 * slot is left unset, the root reads its `Requirements` tables instead. Because the root, the
 * hooks, the preferences and the device settings are shared, the order of steps inside a test
 * matters: hooks and slots must be in place before the call that reads them. Frames are advanced
 * by hand, and several checks count on the clock standing still between two reads.
 */
#include "core/Game.h"

#include "city/Building.h"
#include "city/HealTroopsTimer.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "core/support/ModelFixture.h"
#include "data/Monsters.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "data/UtilsHooks.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "heroes/HeroPresets.h"
#include "items/Booster.h"
#include "ui/ScriptLocalization.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using zolt::Booster;
using zolt::Building;
using zolt::Game;
using zolt::ModelHooks;
using zolt::test::ParseJson;
namespace engine = zolt::engine;

class GameTest : public zolt::test::ModelTest {};

// Smallest concrete building: the test picks the type, which real buildings answer through the
// virtual `Type()`. The base constructor takes only the tile, so the level is set afterwards.
class TestBuilding : public Building {
public:
    TestBuilding(std::int32_t tile, std::int32_t type, std::int32_t level)
        : Building(tile), type_(type) {
        SetLevel(level);
    }
    std::int32_t Type() const override { return type_; }

private:
    std::int32_t type_;
};

// Names come out in list order, so one comparison checks contents, order and length. Each entry is
// dereferenced, so the list must hold no null boost.
std::vector<std::string> BoostNames() {
    std::vector<std::string> names;
    for (const auto& boost : Game::Instance().ActiveBoosts) names.push_back(boost->BoosterName);
    return names;
}

zolt::TimeSpan TimeSpanZero() {
    return zolt::TimeSpan::zero();
}

// Reads the server clock, not the device's, so the result includes the root's time offset and can
// be compared with a `finishAt` in whole Unix seconds.
std::int32_t NowUnixSeconds() {
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                         zolt::Utils::ServerNow().time_since_epoch())
                                         .count());
}

TEST_F(GameTest, TheRootIsOneAndOnlyOneObject) {
    Game& first = Game::Instance();
    // The parts checked below must be present after a reset too, not just after the root is first
    // made.
    first.ResetGameData();
    EXPECT_EQ(&Game::Instance(), &first);
    EXPECT_NE(first.HeroHandler, nullptr);
    EXPECT_NE(first.HeroPresets, nullptr);
    EXPECT_NE(first.Items, nullptr);
    EXPECT_NE(first.Monsters, nullptr);
    EXPECT_NE(first.Forts, nullptr);
    EXPECT_EQ(first.GetFortsConfig(true), first.Forts);
    EXPECT_EQ(first.WarZoneRadius, 50);
    EXPECT_EQ(first.ActiveChatroom, Game::Chatroom::Alliance);
    // The rank names were taken when the root was made.
    EXPECT_EQ(first.RankNames[0], "");
    // The index is the rank number itself, 1 to 5, which is why slot 0 stays an empty string.
    EXPECT_EQ(first.RankNames[1], zolt::ScriptLocalization::AllianceRank1Name());
    EXPECT_EQ(first.RankNames[5], zolt::ScriptLocalization::AllianceRank5Name());
}

// Fills both kinds of state first, then resets once, so a member moved from one group to the other
// shows up as a failure. A new member of the root belongs in one of the two groups of checks.
TEST_F(GameTest, AResetEmptiesTheLoginPartsAndKeepsTheRest) {
    Game& game = Game::Instance();
    game.User = std::make_shared<zolt::User>(ParseJson(R"({"id": 7, "name": "lord"})"));
    game.GoldAmount = 1234;
    game.HealTimer = std::make_shared<zolt::HealTroopsTimer>(ParseJson(R"({"time_left": 60})"));
    // `emplace` leaves an existing entry alone, so the later check for 100 points relies on level
    // 1 being absent here.
    Game::VIPLevels.emplace(1, zolt::VipLevel(ParseJson(R"({"pointsNeeded": 100})")));
    game.VipState = std::make_shared<zolt::VIPState>();
    game.Bonuses = zolt::Bonuses(zolt::test::SharedJson(R"({"1": 5})"));
    game.m_Buildings[0] = std::make_shared<TestBuilding>(0, 1, 5);
    game.m_BuildingsMaxLevel[1] = 5;
    game.hasGoldMineBuilding = true;
    game.hasEmbassyBuilding = true;
    game.IsKingdomChatJoined = true;
    game.LanguageChatStartedJoin = true;
    game.AddActiveBoost(std::make_shared<Booster>(60, 0, "peaceShield"));
    game.AddUserHelpRequest(ParseJson(R"({"type": "research"})"));
    game.addHelpRequest(ParseJson(R"({"type": "heal"})"));
    game.ReferralCode = "abc";
    game.ReferrerDetails = zolt::test::SharedJson("{}");
    game.ReferralRewards[1] = zolt::test::SharedJson("{}");
    game.StorePacks.Push(ParseJson("{}"));
    // Kept in a named local because `Add` takes a pointer, which needs an object that is still
    // alive during the call.
    const auto perks = ParseJson(R"(["secondBuilder"])");
    game.Perks.Add(&perks);
    game.Landmarks[3] = {zolt::Landmark{}};
    Game::KingdomLandmarks[2].ID = 3;
    Game::LandmarkBonuses[1] = {4, 5};
    // A null gift still makes an entry, so the later `empty()` check proves that the key itself is
    // removed.
    Game::AllianceGifts[1] = nullptr;
    game.TroopStrongAgainst[1] = {"Ranged"};
    game.HeroPresets->AvailableSkillsPresets.push_back(
        std::make_shared<zolt::SkillsPresetDefinition>());
    game.HeroPresets->AvailableEquipmentPresets.push_back(
        std::make_shared<zolt::EquipmentPresetDefinition>());
    game.HeroPresets->SkillsPresetDefinition->AvailablePresetsSkills.emplace_back(1, 2);
    game.HeroPresets->SkillsPresetDefinition->LocalSkillsPresets[1] = {{1, 2}};
    // These copies share ownership, so the old objects outlive the reset. Comparing pointers
    // afterwards is then reliable, as a new object cannot land on the same address.
    const auto presets = game.HeroPresets;
    const auto hero = game.HeroHandler;
    // Two preferences are written because the reset treats them differently: this key is deleted,
    // while the chosen language room survives.
    engine::Preferences::SetInt(Game::kDisableGooglePlaySilentAuthKey, 1);
    engine::Preferences::SetString(Game::kSelectedLanguageChatKey, "language_German");

    game.ResetGameData();

    EXPECT_EQ(game.User, nullptr);
    // The reset leaves keys 1 and 2 with null timers instead of an empty map. The size is asserted
    // first because `at` throws on a missing key.
    ASSERT_EQ(game.BuildingTimers.size(), 2u);
    EXPECT_EQ(game.BuildingTimers.at(1), nullptr);
    EXPECT_EQ(game.BuildingTimers.at(2), nullptr);
    for (const auto& slot : game.m_Buildings) EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(game.ActiveBoosts.empty());
    EXPECT_EQ(game.UserHelpRequests.Size(), 0u);
    EXPECT_TRUE(game.UserHelpRequests.IsArray());
    EXPECT_FALSE(game.hasGoldMineBuilding || game.hasEmbassyBuilding);
    EXPECT_FALSE(game.IsKingdomChatJoined || game.LanguageChatStartedJoin);
    // The optional holds an empty string after a reset; it is not `nullopt`, and the two compare
    // as different.
    EXPECT_EQ(game.ReferralCode, std::optional<std::string>(""));
    EXPECT_EQ(game.ReferrerDetails, nullptr);
    EXPECT_TRUE(game.ReferralRewards.empty());
    EXPECT_EQ(game.StorePacks.Size(), 0u);
    EXPECT_TRUE(game.Landmarks.empty());
    // Checked by value: the entry is read through its index, so the test asks for an ID of 0 and
    // not for a missing entry.
    EXPECT_EQ(Game::KingdomLandmarks[2].ID, 0u);
    EXPECT_TRUE(Game::LandmarkBonuses.empty());
    EXPECT_TRUE(Game::AllianceGifts.empty());
    EXPECT_TRUE(game.TroopStrongAgainst.empty());
    EXPECT_TRUE(game.Perks.AvailablePerks().empty());
    // The presets object stays, its lists emptied in place.
    EXPECT_EQ(game.HeroPresets, presets);
    EXPECT_TRUE(presets->AvailableSkillsPresets.empty());
    EXPECT_TRUE(presets->AvailableEquipmentPresets.empty());
    EXPECT_TRUE(presets->SkillsPresetDefinition->AvailablePresetsSkills.empty());
    EXPECT_TRUE(presets->SkillsPresetDefinition->LocalSkillsPresets.empty());
    EXPECT_FALSE(engine::Preferences::HasKey(Game::kDisableGooglePlaySilentAuthKey));

    // Kept.
    EXPECT_EQ(game.GoldAmount, 1234u);
    ASSERT_NE(game.HealTimer, nullptr);
    // The 60 second timer must still be running, which shows that the object was kept together
    // with its countdown.
    EXPECT_GT(game.HealTimer->TimeLeft(), 0);
    ASSERT_EQ(Game::VIPLevels.count(1), 1u);
    EXPECT_EQ(Game::VIPLevels.at(1).PointsNedeed, 100u);
    EXPECT_NE(game.VipState, nullptr);
    EXPECT_FLOAT_EQ(game.Bonuses.BaseValue(1), 5.0f);
    EXPECT_EQ(game.m_BuildingsMaxLevel.at(1), 5);
    // The root has two help lists: the reset empties `UserHelpRequests` but leaves the one filled
    // by `addHelpRequest`.
    EXPECT_EQ(game.getHelpRequests().Size(), 1u);
    EXPECT_EQ(game.HeroHandler, hero);
    EXPECT_EQ(engine::Preferences::GetString(Game::kSelectedLanguageChatKey), "language_German");
}

TEST_F(GameTest, ABoostReplacesTheOneOfItsNameAndGoesLast) {
    Game& game = Game::Instance();
    game.AddActiveBoost(std::make_shared<Booster>(10, 0, "peaceShield"));
    game.AddActiveBoost(std::make_shared<Booster>(10, 20, "troopAttackBooster"));
    auto shield = std::make_shared<Booster>(3600, 0, "peaceShield");
    game.AddActiveBoost(shield);
    // The first shield is taken out and the new one appended, so the attack boost moves to the
    // front although it was added second.
    EXPECT_EQ(BoostNames(), (std::vector<std::string>{"troopAttackBooster", "peaceShield"}));
    // Compares pointers, so the listed shield is the new 3600 second object and not the old one
    // moved to the end.
    EXPECT_EQ(game.ActiveBoosts.back(), shield);
    // Names compare exactly.
    game.AddActiveBoost(std::make_shared<Booster>(10, 0, "PeaceShield"));
    // A null boost is ignored; had it been stored, `BoostNames` would dereference it.
    game.AddActiveBoost(nullptr);
    EXPECT_EQ(BoostNames(),
              (std::vector<std::string>{"troopAttackBooster", "peaceShield", "PeaceShield"}));
}

TEST_F(GameTest, EndedSuppliesAreDroppedAndTheOthersStay) {
    Game& game = Game::Instance();
    game.ClearExpiredSupplies();  // no supplies state: nothing happens
    // Read once so that the cases sit exactly on the boundary: a finish equal to `now` has ended,
    // while `now + 1` has not. This needs the clock to stand still until the clearing call.
    const std::int32_t now = NowUnixSeconds();
    struct Case {
        std::int32_t finishAt;
        bool kept;
    };
    const Case cases[] = {
        {-1, true},  // never started
        {now + 10, true}, {now + 1, true}, {now, false}, {now - 5, false}, {0, true},
    };
    game.HeroCurrentSupplies = std::make_shared<zolt::HeroSuppliesState>();
    std::vector<std::shared_ptr<zolt::SuppliesItemState>> kept;
    for (const Case& c : cases) {
        auto stack = std::make_shared<zolt::SuppliesItemState>();
        // The fourth argument is 1 only for a positive finish. The -1 and 0 cases pass 0 and stay,
        // although both numbers are smaller than `now`.
        stack->Init(1, 1, 1, c.finishAt > 0 ? 1 : 0, c.finishAt);
        game.HeroCurrentSupplies->CurrentSuppliesItems.push_back(stack);
        if (c.kept) kept.push_back(stack);
    }
    game.ClearExpiredSupplies();
    // The vectors hold shared pointers, so this checks that the same stacks remain, in their old
    // order.
    EXPECT_EQ(game.HeroCurrentSupplies->CurrentSuppliesItems, kept);
}

TEST_F(GameTest, TheMarchesCapacityWaitsForTheCastleOnTheHub) {
    Game& game = Game::Instance();
    game.ActiveMarchesCapacity = 3;
    {
        engine::LogCapture log;
        game.UpdateMarchesCapacity();  // no hub yet
        EXPECT_TRUE(log.Contains("no hub runs"));
    }
    auto* hub = MakeObject("GameManager").AddComponent<zolt::GameManager>();
    ModelHooks::Hub = [hub] { return hub; };
    ModelHooks::GetExtraMarchSlot = [] { return 2; };
    // The castle level times ten, plus the two extra slots above, makes each expected value
    // traceable: level 4 gives 4 * 10 + 2 = 42, and level 6 gives 62.
    ModelHooks::GetActiveMarchesCapacity = [](std::int32_t level) { return level * 10; };

    // Slot 0 is still empty, so the call leaves the old capacity of 3 and a routine on the hub
    // waits for the castle. That is why frames have to be stepped before the value changes.
    game.UpdateMarchesCapacity();
    Step(5);
    EXPECT_EQ(game.ActiveMarchesCapacity, 3);
    // A reset replaces the slots; the routine reads them afresh and keeps waiting.
    game.ResetGameData();
    Step(2);
    EXPECT_EQ(game.ActiveMarchesCapacity, 3);
    game.m_Buildings[0] = std::make_shared<TestBuilding>(0, 1, 4);
    Step();
    EXPECT_EQ(game.ActiveMarchesCapacity, 42);

    // With the castle in place the capacity is set at once.
    game.m_Buildings[0]->SetLevel(6);
    // No frame is stepped after this call, so the next check fails if the update is put off to the
    // routine.
    game.UpdateMarchesCapacity();
    EXPECT_EQ(game.ActiveMarchesCapacity, 62);
}

TEST_F(GameTest, TheGoldCollectLimitNeedsAGoldMineInTheCity) {
    Game& game = Game::Instance();
    auto mine = std::make_shared<TestBuilding>(30, 15, 7);
    // Answers only for type 15, so a lookup with another type would find no tile and the limit
    // would be 0.
    ModelHooks::GetBuildingTileId = [](std::int32_t type) -> std::optional<std::int32_t> {
        return type == 15 ? std::optional<std::int32_t>(30) : std::nullopt;
    };
    // Capturing the shared pointer by value keeps the building alive for as long as the hook is
    // set.
    ModelHooks::CityBuildingOnTile = [mine](std::int32_t tile) {
        return tile == 30 ? mine : nullptr;
    };
    ModelHooks::GetTotalCollectionLimit = [](std::uint8_t level) { return level * 1000u; };
    EXPECT_EQ(game.GoldCollectLimit(), 0u);  // the flag is off
    game.hasGoldMineBuilding = true;
    // The whole chain is followed here: flag, tile 30, the building on it, its level 7, then 7 *
    // 1000 = 7000. Each check below breaks one link and expects 0.
    EXPECT_EQ(game.GoldCollectLimit(), 7000u);
    // A stale flag: the city has no gold mine.
    ModelHooks::GetBuildingTileId = [](std::int32_t) { return std::optional<std::int32_t>(); };
    EXPECT_EQ(game.GoldCollectLimit(), 0u);
    ModelHooks::GetBuildingTileId = [](std::int32_t) { return std::optional<std::int32_t>(31); };
    EXPECT_EQ(game.GoldCollectLimit(), 0u);  // nothing on that tile
}

TEST_F(GameTest, EmptySlotsReadTheConfigurationsTables) {
    Game& game = Game::Instance();
    auto mine = std::make_shared<TestBuilding>(30, 15, 7);
    // The city lookups stay hooked, since the tables hold no city. `GetTotalCollectionLimit` is
    // left unset, which sends the limit to the tables.
    ModelHooks::GetBuildingTileId = [](std::int32_t) { return std::optional<std::int32_t>(30); };
    ModelHooks::CityBuildingOnTile = [mine](std::int32_t) { return mine; };
    game.hasGoldMineBuilding = true;
    EXPECT_EQ(game.GoldCollectLimit(), 0u);  // no tables yet
    // Keys are building type, then level: type 15 at level 7 yields the 9000 expected below.
    game.Requirements = zolt::Requirements::FromConfiguration(zolt::engine::Share(ParseJson(
        R"({"buildings": {"15": {"levels": {"7": {"totalCollectionLimit": 9000}}},
                          "4": {"levels": {"1": {"capacity": {"5": 100}}}}},
            "researches": {"34": {"0": {"totalBenefits": 50}}}})")));
    EXPECT_EQ(game.GoldCollectLimit(), 9000u);
    // The vault reads the advanced-vault research of the root's tables (level 0 here).
    EXPECT_EQ(game.Requirements->ConstructionRequirements().GetVaultCapacity(5, 1), 150);
    // The march capacity: the castle level's slots plus the march-slot research's.
    game.Requirements = zolt::Requirements::FromConfiguration(zolt::engine::Share(ParseJson(
        R"({"buildings": {"1": {"levels": {"4": {"activeMarchesCapacity": 3}}}},
            "researches": {"38": {"0": {"totalBenefits": 1.5}}}})")));
    auto* hub = MakeObject("GameManager").AddComponent<zolt::GameManager>();
    ModelHooks::Hub = [hub] { return hub; };
    game.m_Buildings[0] = std::make_shared<TestBuilding>(0, 1, 4);
    game.UpdateMarchesCapacity();
    // Three slots plus a benefit of 1.5 gives 5, so the fraction counts upwards; cutting it off
    // would give 4. The castle is already in slot 0, so no frame is needed.
    EXPECT_EQ(game.ActiveMarchesCapacity, 5);
    // Dropping the tables brings the limit back to 0, as before they were set, even though the
    // flag and the mine are still there.
    game.Requirements = nullptr;
    EXPECT_EQ(game.GoldCollectLimit(), 0u);
}

TEST_F(GameTest, HelpRequestsAreRemovedByIdentity) {
    Game& game = Game::Instance();
    EXPECT_FALSE(game.showHelpAll());
    game.addHelpRequest(ParseJson(R"({"id": 1})"));
    EXPECT_TRUE(game.showHelpAll());
    game.addHelpRequest(ParseJson(R"({"id": 2})"));
    game.addHelpRequest(ParseJson(R"({"id": 3})"));

    const auto copy = ParseJson(R"({"id": 2})");
    game.removeHelpRequest(copy);  // an equal node, not the listed one
    EXPECT_EQ(game.getHelpRequests().Size(), 3u);
    // Passes the listed node itself by reference, which is what makes the removal match where the
    // equal copy did not.
    game.removeHelpRequest(*game.getHelpRequests().At(1));
    EXPECT_EQ(game.getHelpRequests().Write(), R"([{"id":1}, {"id":3} ])");

    game.setHelpsRequested(ParseJson("[]"));
    EXPECT_FALSE(game.showHelpAll());
    {
        engine::LogCapture log;
        // An object is refused with a log line and the list is still an array. It was already
        // empty, so this does not tell whether a refusal keeps or clears earlier requests.
        game.setHelpsRequested(ParseJson(R"({"id": 4})"));
        EXPECT_TRUE(log.Contains("not an array"));
    }
    EXPECT_TRUE(game.getHelpRequests().IsArray());
    EXPECT_FALSE(game.showHelpAll());

    game.AddUserHelpRequest(ParseJson(R"({"type": "research"})"));
    game.AddUserHelpRequest(ParseJson(R"({"type": "healTroops"})"));
    game.RemoveUserHelpRequest(*game.UserHelpRequests.At(0));
    EXPECT_EQ(game.UserHelpRequests.Write(), R"([{"type":"healTroops"} ])");
}

TEST_F(GameTest, TheLanguageChatRoomIsTheDevicesLanguageOnceAndThenWhatWasStored) {
    Game& game = Game::Instance();
    // Device settings are shared beyond this test, so they are saved here and put back at the end.
    const auto saved = engine::Device::Settings();
    auto settings = saved;
    settings.systemLanguage = "Unknown";
    engine::Device::Configure(settings);
    // "Unknown" falls back to English, and reading the room also stores it. That is why the switch
    // to German below has no effect until the key is deleted.
    EXPECT_EQ(game.SelectedLanguageChat(), "language_English");
    EXPECT_EQ(engine::Preferences::GetString(Game::kSelectedLanguageChatKey), "language_English");

    settings.systemLanguage = "German";
    engine::Device::Configure(settings);
    EXPECT_EQ(game.SelectedLanguageChat(), "language_English");  // kept
    engine::Preferences::DeleteKey(Game::kSelectedLanguageChatKey);
    EXPECT_EQ(game.ActiveLanguageChat(), "German");

    // The setter takes the bare language name and stores it with the `language_` prefix;
    // `ActiveLanguageChat` gives it back without the prefix.
    game.SetSelectedLanguageChat("Spanish");
    EXPECT_EQ(engine::Preferences::GetString(Game::kSelectedLanguageChatKey), "language_Spanish");
    EXPECT_EQ(game.ActiveLanguageChat(), "Spanish");
    // A stored value of another kind is not a room: the device's language is taken again.
    engine::Preferences::SetInt(Game::kSelectedLanguageChatKey, 3);
    EXPECT_EQ(game.SelectedLanguageChat(), "language_German");
    // A language the rooms' table lacks still names its own room.
    settings.systemLanguage = "Hindi";
    engine::Device::Configure(settings);
    engine::Preferences::DeleteKey(Game::kSelectedLanguageChatKey);
    EXPECT_EQ(game.SelectedLanguageChat(), "language_Hindi");
    engine::Device::Configure(saved);
}

TEST_F(GameTest, TheServerClockReadsTheRootsOffset) {
    Game& game = Game::Instance();
    const auto before = zolt::Utils::ServerNow();
    game.SetTimeOffset(std::chrono::seconds(30));
    EXPECT_EQ(zolt::UtilsHooks::TimeOffset(), std::chrono::seconds(30));
    // Exact equality works only because the clock does not move between the two reads; the whole
    // difference is the offset.
    EXPECT_EQ(zolt::Utils::ServerNow() - before, std::chrono::seconds(30));
    // The older setter writes the root's offset too.
    zolt::UtilsHooks::SetTimeOffset(std::chrono::seconds(-5));
    EXPECT_EQ(game.TimeOffset(), std::chrono::seconds(-5));
    // A boost ending 100 s after the device's now has 70 s left at an offset of +30 s.
    game.SetTimeOffset(TimeSpanZero());
    // Built while the offset is zero, so its end is fixed at now + 100. Moving the offset to +30
    // afterwards brings server time closer to that end: 100 - 30 = 70.
    const Booster boost(100, 0, "x");
    game.SetTimeOffset(std::chrono::seconds(30));
    EXPECT_EQ(boost.TimeLeft(), 70);
}

}  // namespace
