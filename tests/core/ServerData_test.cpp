// The test server's canned login data (tests/server/data): its configuration applies to the
// model without a single warning and fills the tables as the file says; the init and post-init
// replies are objects that carry the keys the login reads.
#include "core/ServerConfiguration.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Perks.h"
#include "core/User.h"
#include "core/VipLevel.h"
#include "data/InstantBuildCosts.h"
#include "data/MonsterHandler.h"
#include "data/Monsters.h"
#include "data/Requirements.h"
#include "data/SpecialEventHooks.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/HeroHandler.h"
#include "items/ItemsHandler.h"
#include "map/FortsHandler.h"
#include "map/KingdomsHandler.h"
#include "support/ModelFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zolt {
namespace {

// Reads the server's JSON files from the test data directory, feeds them to the configuration
// parser and the login loaders, and compares the model with the same JSON, so many expectations
// follow the data without being edited. Other expectations are literal numbers that must change
// together with the files. The model is shared by the whole process, which is why the fixture
// empties it before and after a test. A file that fails to open or parse is recorded as a
// non-fatal failure here, because a fatal gtest assertion cannot be used in a function that
// returns a value; the tests then check the result themselves before they read from it.
engine::JsonPtr ReadServerData(std::string_view name) {
    const std::string path = std::string(ZOLT_TEST_DATA_DIR) + "/server/data/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.ok()) << path;
    return engine::Share(std::move(parsed.value));
}

// An absent node and a value that does not convert both become -1, so a missing key shows up as a
// failed comparison and not as a null dereference. Where the result is cast to an unsigned type,
// -1 becomes 4294967295, which still cannot pass for an ordinary amount.
std::int32_t Int(const engine::Json* node) {
    return node ? ConvertJson::ToInt32(*node).value_or(-1) : -1;
}

// What the configuration writes, back to the first values, so the parse starts from nothing.
void ClearConfiguredModel() {
    Game& game = Game::Instance();
    game.Configuration = {};
    // Monsters and Forts get fresh empty objects, while Kingdoms, InstantBuildCosts and
    // Requirements become null. For those three a later non-null check shows that the parse
    // created them; for the forts it is the count of entries that shows it.
    game.Monsters = std::make_shared<Monsters>();
    game.Kingdoms = nullptr;
    game.Forts = std::make_shared<FortsHandler>();
    game.InstantBuildCosts = nullptr;
    game.Requirements = nullptr;
    game.ReferralRewards.clear();
    game.GoldRewardInvite = 0;
    game.MaxTroopsTierLevel = 0;
    game.AttackableTilesLevels.clear();
    game.AvailableEquipmentItems.clear();
    game.AvailableSuppliesItems.clear();
    // These three are static members, so resetting the Game instance's own fields would leave them
    // filled from the previous run.
    Game::VIPLevels.clear();
    Game::LandmarkBonuses.clear();
    Game::constructionMaxLevel = 0;
    // The kingdom table is read through static functions of KingdomsHandler, so setting
    // game.Kingdoms to null is not enough to empty it. A handler built from no data is used for
    // that, and the local object itself is not needed afterwards.
    KingdomsHandler emptyTable(nullptr);
    SpecialEventHooks::Reset();
    // The hooks may hold a lambda that captures a test's local variables by reference. Dropping
    // them here, which the fixture's destructor also does once the test body has returned, keeps a
    // later parse from calling into a dead stack frame.
    ServerConfiguration::GetHooks() = {};
}

// Surrounds each test with an emptied model and a quieter log. The constructor clears what earlier
// tests in the same process left behind, and the destructor clears what this one loaded.
class ServerDataTest : public test::ModelTest {
protected:
    // Info level: the debug trace of the parse writes the whole message, which is not a finding.
    ServerDataTest() : savedLevel(engine::Log::Level()) {
        engine::Log::SetLevel(engine::LogLevel::Info);
        ClearConfiguredModel();
    }
    // A derived destructor runs before its base's, so the model is emptied while the ModelTest
    // part of the fixture still exists. The log level goes back last, which keeps the clearing
    // itself at Info level too.
    ~ServerDataTest() override {
        ClearConfiguredModel();
        engine::Log::SetLevel(savedLevel);
    }
    // Filled in the initializer list, before the constructor body lowers the amount of logging;
    // reading the level any later would save Info and lose the real setting.
    engine::LogLevel savedLevel;
};

TEST_F(ServerDataTest, ConfigurationAppliesWithoutAWarningAndFillsItsTables) {
    const engine::JsonPtr config = ReadServerData("config.json");
    // Fatal on purpose: the lines below chain Find calls on this tree without checking each step.
    ASSERT_TRUE(config && config->IsObject());
    int researchMaxLevels = 0;
    // Set after the fixture has cleared the hooks and before the parse. It ignores its arguments
    // and only counts calls, to be compared with the number of entries under researchesMaxLevel.
    ServerConfiguration::GetHooks().SetResearchMaxLevel = [&](std::int32_t, std::int32_t) {
        ++researchMaxLevels;
    };
    // Created after the file is read and before the parse, so the lines checked below come from
    // applying the configuration.
    engine::LogCapture log;

    ServerConfiguration::LoadDataFromConfig(config);

    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;

    Game& game = Game::Instance();
    const engine::Json& buildings = *config->Find("buildings");
    const engine::Json& castle = *buildings.Find("1")->Find("levels");
    // The overall construction limit is taken from the number of levels of building "1", not from
    // a field of its own.
    EXPECT_EQ(Game::constructionMaxLevel, castle.Size());
    ASSERT_NE(game.Requirements, nullptr);
    const auto& construction = game.Requirements->ConstructionRequirements();
    // Spot checks of single cells: building 1 at level 18 for the time and level 17 for the march
    // size. Two different levels would expose a table that is shifted by one or filled with one
    // row throughout.
    EXPECT_EQ(construction.getTimeNeeded(1, 18), Int(castle.Find("18")->Find("time")));
    EXPECT_EQ(construction.GetMarchSize(17),
              static_cast<std::uint32_t>(Int(castle.Find("17")->Find("marchCapacity"))));
    // The JSON keys are building types written as text. std::stoi throws on a key that is not a
    // number, which gtest reports as a failure of this test.
    for (const auto& kind : buildings.Members()) {
        SCOPED_TRACE(kind.key);
        EXPECT_EQ(construction.GetMaxLevel(std::stoi(kind.key)), kind.value.Find("levels")->Size());
    }
    const engine::Json& university = *config->Find("researches")->Find("34");
    EXPECT_EQ(game.Requirements->ResearchRequirements().getTimeNeeded(34, 2),
              Int(university.Find("2")->Find("timeToComplete")));
    // One call of the hook is expected for each configured entry, so a skipped or repeated entry
    // changes the count.
    EXPECT_EQ(researchMaxLevels, static_cast<int>(config->Find("researchesMaxLevel")->Size()));

    // This group is compared with literals and not with the JSON, so a change to these settings in
    // config.json has to be repeated here.
    EXPECT_EQ(game.MaxBookmarksCapacity, 10u);
    EXPECT_EQ(game.LimitJumpersResources, 1000000u);
    EXPECT_EQ(game.TradeMarchBaseSpeed, 1.5f);
    EXPECT_EQ(game.BlackMarketRefreshesStep, 10u);
    EXPECT_EQ(game.BlackMarketRefreshesMaxCost, 100u);

    const engine::Json& monsters = *config->Find("newMonsters");
    // The two tables are filled from separate entries of newMonsters, "1" for the default monsters
    // and "2" for the super wonder ones. Both pointers are dereferenced below, hence the fatal
    // checks.
    ASSERT_NE(game.Monsters->DefaultMonsters(), nullptr);
    ASSERT_NE(game.Monsters->SuperWonderMonsters(), nullptr);
    EXPECT_EQ(game.Monsters->DefaultMonsters()->MaxMonsterLevel(),
              static_cast<std::int32_t>(monsters.Find("1")->Find("levels")->Size()));
    EXPECT_EQ(game.Monsters->DefaultMonsters()->StaminaCost(),
              Int(monsters.Find("1")->Find("staminaCost")));
    EXPECT_EQ(game.Monsters->SuperWonderMonsters()->MaxMonsterLevel(),
              static_cast<std::int32_t>(monsters.Find("2")->Find("levels")->Size()));

    ASSERT_NE(game.Kingdoms, nullptr);
    // Kingdom 33 is looked up by its real id, and the displayed id and name must come from the
    // same entry of the file.
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomId(33),
              Int(config->Find("kingdoms")->Find("33")->Find("displayedId")));
    EXPECT_EQ(KingdomsHandler::Table()->Size(), 64u);
    EXPECT_EQ(KingdomsHandler::GetDisplayKingdomName(33),
              config->Find("kingdoms")->Find("33")->Find("name")->Text());
    const engine::Json& forts = *config->Find("newForts");
    ASSERT_NE(game.Forts, nullptr);
    // The loop below walks the model's forts, so on an empty map it would pass without checking
    // anything. The fixed count rules that out.
    ASSERT_EQ(game.Forts->forts.size(), 3u);
    for (const auto& [type, details] : game.Forts->forts) {
        SCOPED_TRACE(type);
        // The model keys forts by number and the file by text, so the type is turned back into a
        // key, for example 3 into "3".
        const engine::Json& fort = *forts.Find(std::to_string(type));
        EXPECT_EQ(details.StaminaCost, Int(fort.Find("staminaCost")));
        EXPECT_EQ(details.Details.size(), fort.Find("levels")->Size());
    }
    // Goes one step deeper than the loop: for fort 3 at level 2, the nested troop amount and the
    // list of rewards must have been read as well.
    const FortLevelDetails& level = game.Forts->GetFortLevelDetails(3, 2);
    const engine::Json& configured = *forts.Find("3")->Find("levels")->Find("2");
    EXPECT_EQ(level.RecommendedTroops.Amount,
              Int(configured.Find("recommendedTroops")->Find("amount")));
    EXPECT_EQ(level.Rewards.size(), configured.Find("rewards")->Size());

    // The file groups equipment while the model keeps one flat list, so the group sizes are added
    // up. Groups of 3 and 5 pieces, for instance, must give 8 available items.
    std::size_t equipment = 0;
    for (const auto& group : config->Find("heroEquipment")->Members())
        equipment += group.value.Size();
    EXPECT_EQ(game.AvailableEquipmentItems.size(), equipment);
    EXPECT_EQ(game.AvailableSuppliesItems.size(), config->Find("supplies")->Size());
    EXPECT_EQ(Game::VIPLevels.size(), config->Find("vipLevels")->Size());
    EXPECT_EQ(Game::LandmarkBonuses.size(), config->Find("landmarkTypes")->Size());
    EXPECT_EQ(game.ReferralRewards.size(), config->Find("referralRewards")->Size());
    // The gold for an invitation is expected to equal the gold of the first referral reward, entry
    // "1".
    EXPECT_EQ(
        game.GoldRewardInvite,
        static_cast<std::uint32_t>(Int(config->Find("referralRewards")->Find("1")->Find("gold"))));
    // The file lists four troops to a tier, so the highest tier is the number of troops divided by
    // four; 16 entries would give 4. The division is between integers, so an incomplete last tier
    // would not count.
    EXPECT_EQ(game.MaxTroopsTierLevel,
              static_cast<std::int32_t>(config->Find("troops")->Size() / 4));
    EXPECT_EQ(game.HeroHandler->HeroMaxLevel,
              static_cast<std::int32_t>(config->Find("hero")->Find("levels")->Size()));
    EXPECT_EQ(game.HeroHandler->Skills.size(), config->Find("hero")->Find("skills")->Size());
    ASSERT_NE(game.InstantBuildCosts, nullptr);
    EXPECT_EQ(game.InstantBuildCosts->Seconds().size(), config->Find("instantBuild")->Size());
    EXPECT_FALSE(game.AttackableTilesLevels.empty());

    // A catalogue of a few hundred items, and the nodes kept for the records built later.
    ASSERT_NE(game.Configuration.GameItems, nullptr);
    EXPECT_GE(game.Configuration.GameItems->Size(), 200u);
    EXPECT_FALSE(game.StorePacksInfo.empty());
    EXPECT_FALSE(game.GameStorePacks.empty());
    EXPECT_NE(game.Configuration.Knights, nullptr);
    EXPECT_NE(game.Configuration.Troops, nullptr);
}

TEST_F(ServerDataTest, LoginRepliesAreObjectsWithTheirKeys) {
    const engine::JsonPtr init = ReadServerData("initGame.json");
    ASSERT_TRUE(init && init->IsObject());
    EXPECT_EQ(Int(init->Find("code")), 200);
    const engine::Json* msg = init->Find("msg");
    ASSERT_TRUE(msg && msg->IsObject());
    // The fatal checks leave the whole test from inside the loop, so the chained lookups on
    // "device" and "player" further down are reached only when both nodes exist.
    for (std::string_view key : {"landmarks", "device", "player"}) {
        SCOPED_TRACE(key);
        const engine::Json* node = msg->Find(key);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->IsObject());
    }
    const engine::Json* settings = msg->Find("device")->Find("pushNotificationSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsObject());
    const engine::Json* buildings = msg->Find("player")->Find("buildings");
    ASSERT_NE(buildings, nullptr);
    // Elements are counted whatever they hold, including those of tiles without a building. The
    // login test below counts only the elements that are objects.
    EXPECT_EQ(buildings->Size(), 53u);  // one element per city tile

    const engine::JsonPtr post = ReadServerData("postInitGame.json");
    ASSERT_TRUE(post && post->IsObject());
    EXPECT_EQ(Int(post->Find("code")), 200);
    const engine::Json* postMsg = post->Find("msg");
    ASSERT_TRUE(postMsg && postMsg->IsObject());
    // Existence is checked fatally before the type, since the next line dereferences the result of
    // the same lookup.
    ASSERT_NE(postMsg->Find("bookmarks"), nullptr);
    EXPECT_TRUE(postMsg->Find("bookmarks")->IsArray());
    ASSERT_NE(postMsg->Find("blackMarket"), nullptr);
    EXPECT_TRUE(postMsg->Find("blackMarket")->IsObject());
}

// What one login leaves in the model and the hub, in counts and values that a duplicated or lost
// record would change.
std::string Fingerprint(const GameManager& hub) {
    const Game& game = Game::Instance();
    std::size_t buildings = 0;
    // A slot without a building is null, so the container's size would say nothing about what was
    // loaded. The comparison adds 1 for a filled slot and 0 for an empty one.
    for (const auto& b : game.m_Buildings) buildings += b != nullptr;
    std::size_t tiles = 0;
    for (const auto& b : GameManager::buildingTiles) tiles += b != nullptr;
    // Everything goes into one labelled string, so a failed comparison prints both states and the
    // differing label can be found. Placeholders and arguments are paired by position only, so a
    // new figure must be added at the same place in both lists. Most figures are sizes, but
    // helpOwn is the written-out value.
    return fmt::format(
        "user {} gold {} train {} buildings {} tiles {} maxLevels {} timers {} boosts {} "
        "subscriptions {} events {} landmarks {} pushSettings {} giftsOwn {} helpOwn {} "
        "helpOthers {} invites {} tokens {} dailyQuests {} dailyTasks {} allianceQuests {} "
        "vipQuests {} marches {} gatherings {} incoming {} fbGold {} blocked {} rallies {} "
        "defensive {} reinforcements {} bookmarks {} blackMarket {} items {} marchTimers {} "
        "rallyTimers {} presets {} equipmentSkills {} alliancePoints {} vip {}",
        game.User ? game.User->Id() : -1, game.GoldAmount, game.TrainCapacity, buildings, tiles,
        game.m_BuildingsMaxLevel.size(), game.BuildingTimers.size(), game.ActiveBoosts.size(),
        game.PlayerSubscriptions.size(), game.GameEvents.size(), game.Landmarks.size(),
        game.PushSettings.size(), game.PlayerAllianceGifts.size(), game.UserHelpRequests.Write(),
        game.getHelpRequests().Size(), game.FacebookInvites.size(),
        game.FacebookInvitedTokens.size(), hub.dailyQuests.size(), hub.dailyTasks.size(),
        hub.allianceQuests.size(), hub.vipQuests.size(), hub.m_PlayerMarchesInfo.size(),
        hub.m_PlayerGatheringsInfo.size(), hub.m_PlayerIncomingMarches.size(),
        hub.fbGoldReceived.size(), hub.blockedUsers.size(), game.Rallies.size(),
        game.DefensiveRallies.size(), game.ActiveReinforcements.size(), game.Bookmarks.size(),
        game.BlackMarketItem.size(), game.Items->PlayerItems.Size(), game.MarchTimers.size(),
        game.StartRallyTimers.size(), game.MarchPresets.size(), GameManager::equipmentSkills.size(),
        game.AlliancePoints, game.VipState != nullptr);
}

TEST_F(ServerDataTest, LoginDataLoadsIntoTheModelAndASecondLoginLeavesTheSameModel) {
    const engine::JsonPtr config = ReadServerData("config.json");
    const engine::JsonPtr init = ReadServerData("initGame.json");
    const engine::JsonPtr post = ReadServerData("postInitGame.json");
    const engine::JsonPtr entry = ReadServerData("entry.json");
    ASSERT_TRUE(config && init && post && entry);
    // This raw pointer leads into the tree owned by entry, which therefore has to stay alive for
    // as long as the login lambda is used.
    const engine::Json* user = entry->Find("default")->Find("msg")->Find("user");
    ASSERT_NE(user, nullptr);
    auto* hub = MakeObject("GameManager").AddComponent<GameManager>();
    // Runs one frame so that the hub's own start is over before the first login, and does not fall
    // between a login and the checks that follow it.
    Step();
    // The hub's road at every login: reset, configuration, then the two login data.
    const auto login = [&] {
        hub->ResetData();
        GameManager::LoadDataFromConfig(config);
        // Each login makes a new User from the same node, after the reset and before the init
        // data, so the second login does not carry over the first one's object.
        Game::Instance().User = std::make_shared<User>(*user);
        hub->LoadInitData(*init->Find("msg"));
        hub->LoadPostInitData(*post->Find("msg"));
    };
    // Started after the hub is up, so the hub's start-up messages are not examined. The loop below
    // reads it before the second login, so only the first login's lines are checked.
    engine::LogCapture log;
    login();
    for (const auto& line : log.Lines()) {
        // A bare hub: no session, and the clock query to a closed port.
        if (line.text.find("no session manager") != std::string::npos) continue;
        if (line.text.find("time server") != std::string::npos) continue;
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    }

    const engine::Json& player = *init->Find("msg")->Find("player");
    Game& game = Game::Instance();
    ASSERT_NE(game.User, nullptr);
    EXPECT_EQ(game.GoldAmount,
              static_cast<std::uint32_t>(Int(player.Find("gold")->Find("amount"))));
    std::size_t built = 0;
    // Only elements that are objects describe a building, so this is the number of filled slots
    // the model must end up with.
    for (const engine::Json& b : player.Find("buildings")->Elements()) built += b.IsObject();
    std::size_t placed = 0;
    for (const auto& b : game.m_Buildings) placed += b != nullptr;
    EXPECT_EQ(placed, built);
    // A literal, like the 15 push settings below: both depend on the data files and have to be
    // updated with them.
    EXPECT_EQ(game.BuildingTimers.size(), 2u);
    EXPECT_EQ(hub->dailyQuests.size(), player.Find("dailyQuests")->Size());
    EXPECT_EQ(game.Rallies.size(), player.Find("rallies")->Size());
    EXPECT_EQ(game.PushSettings.size(), 15u);
    EXPECT_EQ(game.Bookmarks.size(), post->Find("msg")->Find("bookmarks")->Size());
    EXPECT_FALSE(game.BlackMarketItem.empty());

    const std::string first = Fingerprint(*hub);
    // Repeats the whole login on the same hub with the same parsed trees. A loader that appended
    // to a list without clearing it would turn, say, 3 daily quests into 6, and the fingerprints
    // would differ.
    login();
    EXPECT_EQ(Fingerprint(*hub), first);
}

}  // namespace
}  // namespace zolt
