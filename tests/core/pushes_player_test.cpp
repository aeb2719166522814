// The pushes of the player's own state: what each stores on receipt (before any frame), what its
// task does on the main thread, the malformed messages dropped with one line, and that a task
// refused by the full queue loses no model change.
#include "city/BuildingFactory.h"
#include "comms/ChatMessage.h"
#include "core/BuildingCapacities.h"
#include "core/Resource.h"
#include "core/UIResources.h"
#include "core/VIPState.h"
#include "core/support/PushFixture.h"
#include "data/BuildingsTypes.h"
#include "data/Utils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroStamina.h"
#include "items/Booster.h"
#include "items/ItemsHandler.h"
#include "services/GooglePlayServicesManager.h"
#include "store/IAPStoreProduct.h"
#include "store/Subscription.h"
#include "support/GameServicesStandIn.h"
#include "ui/UIComponents.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>

namespace zolt::test {
namespace {

using engine::Json;

// Builds the message of a resources push: an object keyed "1" to "5" whose amounts are base *
// type, so Resources(100) carries 100, 200, 300, 400 and 500. As the five amounts differ, a value
// stored under the wrong type shows up. Production and bonuses are 0 and the capacity is far above
// the amounts, so tests can compare exact numbers.
std::string Resources(std::uint64_t base) {
    std::string text = "{";
    for (int type = 1; type <= 5; ++type)
        text += fmt::format(
            R"({}"{}": {{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
                "production": 0, "productionBonus": 0, "capacity": 1000000000, "capacityBonus": 0}})",
            type > 1 ? ", " : "", type, type, base * type);
    return text + "}";
}

// Returns 0 both for a resource the model does not hold and for one that holds none. A test that
// must tell the two apart asks getResource for nullptr instead.
std::uint64_t ModelAmount(int type) {
    const auto resource = Game::Instance().getResource(type);
    return resource ? resource->Amount() : 0;
}

// The tests share one pattern: Push hands a message to a route's handler, the model is checked at
// once, and only then does Step or Drain run the frames in which the events, labels and hooks are
// expected. Checking the model after the Step would no longer prove that it changed on receipt.
class PlayerPushes : public PushTest {
protected:
    // The top bar's resources widget, shown.
    UIResources& ShowTopBar() { return *MakeObject("TopBar").AddComponent<UIResources>(); }
    // What the pushes report to game services, signed in.
    static std::vector<std::string> Reported() { return GameServicesStandIn::Achievements(); }
    // gtest builds a new fixture object for each test, so this member is constructed before the
    // test's SetUp and destroyed after its TearDown.
    GameServicesStandIn gameServices{true};
};

// The table has three groups. A number or a text with a thousands separator is stored, "4,000" as
// 4000. A missing or null amount changes nothing and names no log line to look for. A value of the
// wrong kind changes nothing and must log its line.
TEST_F(PlayerPushes, GoldIsStoredOnReceiptAndRaisedByTheTask) {
    struct Case {
        const char* message;
        std::uint32_t gold;  // after the push; 7 before
        bool raised;
        const char* line;  // a dropped malformed push's line, or ""
    };
    const Case cases[] = {
        {R"({"gold": {"amount": 500}})", 500, true, ""},
        {R"({"gold": {"amount": "4,000"}})", 4000, true, ""},
        {R"({})", 7, false, ""},
        {R"({"gold": {}})", 7, false, ""},
        {R"({"gold": {"amount": null}})", 7, false, ""},
        {R"({"gold": 500})", 7, false, R"(Push onRefreshGold dropped: "gold" is a number)"},
        {R"({"gold": {"amount": [1]}})", 7, false, R"("amount" is an array, not a value)"},
        {R"([1, 2])", 7, false, "Push onRefreshGold dropped: its message is an array"},
    };
    std::vector<std::uint32_t> raised;
    GameManager::UpdateGoldAmount.Add(
        Delegate<std::uint32_t>::From([&](std::uint32_t gold) { raised.push_back(gold); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starting each case from 7 rather than 0 tells an ignored push from one that stored a
        // zero.
        Game::Instance().GoldAmount = 7;
        raised.clear();
        log.Clear();
        Push("onRefreshGold", c.message);
        EXPECT_EQ(Game::Instance().GoldAmount, c.gold);  // before any frame
        Step();
        // Comparing the whole list checks the value and the count together: an accepted push
        // raises the event exactly once, an ignored one not at all.
        EXPECT_EQ(raised,
                  c.raised ? std::vector<std::uint32_t>{c.gold} : std::vector<std::uint32_t>{});
        // An empty text starts with its terminating zero, so the cases without a line skip this
        // check.
        if (*c.line) EXPECT_EQ(log.Count(c.line), 1u);
    }
}

// 999 and 1000 sit on both sides of the achievement's threshold: each raises the power event, but
// only 1000 and above reports the achievement. A missing power or one that is an object leaves the
// 5 set before the push and raises nothing.
TEST_F(PlayerPushes, PowerRaisesTheEventAndFromAThousandTheAchievement) {
    struct Case {
        const char* message;
        std::uint32_t power;
        bool raised;
        bool achievement;
    };
    const Case cases[] = {
        {R"({"power": 999})", 999, true, false},        {R"({"power": 1000})", 1000, true, true},
        {R"({"power": 1234567})", 1234567, true, true}, {R"({})", 5, false, false},
        {R"({"power": {"x": 1}})", 5, false, false},
    };
    int raised = 0;
    Response::UpdatePower.Add(Delegate<>::From([&] { ++raised; }));
    // This reference stays usable through the loop because a power push changes the record in
    // place. A user push installs a new object instead.
    User& user = GiveUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        user.SetPower(5);
        raised = 0;
        engine::sdk::GameServices::ClearCalls();
        // The hub's unlocked achievements are emptied together with the recorded calls, so each
        // case starts with nothing reported. Both 1000 and 1234567 expect the same achievement,
        // and neither may depend on the case before it.
        hub->mUnlockedAchievements.clear();
        Push("onRefreshPower", c.message);
        EXPECT_EQ(user.Power(), c.power);
        Step();
        EXPECT_EQ(raised, c.raised ? 1 : 0);
        EXPECT_EQ(Reported(),
                  c.achievement ? std::vector<std::string>{std::string(
                                      GooglePlayServicesManager::Achievements().IncreaseYourPower)}
                                : std::vector<std::string>{});
    }

    // Before the login reply's record there is nothing to apply it to.
    Game::Instance().User = nullptr;
    Push("onRefreshPower", R"({"power": 50})");
    Step();
    EXPECT_EQ(log.Count("Push onRefreshPower dropped: there is no player record yet"), 1u);
}

// Each case puts a player with one alliance id in place, pushes a record with another, and checks
// which window effects follow from comparing the two. An id of 0 means no alliance.
TEST_F(PlayerPushes, UserPushReplacesTheRecordKeepsThePassAndFollowsTheAlliance) {
    // An empty chatRoom means that the chat preview must not be set at all, which is different
    // from being set to room 0. Leaving expects room 1, joining or moving expects room 0, and only
    // leaving unwinds the windows.
    struct Case {
        const char* name;
        int before, after;
        bool unwound;
        std::optional<std::int32_t> chatRoom;
    };
    const Case cases[] = {
        {"left the alliance", 5, 0, true, 1},
        {"moved to another alliance", 5, 6, false, 0},
        {"joined one", 0, 6, false, 0},
        {"stayed", 5, 5, false, std::nullopt},
    };
    engine::GameObject& avatarObject = MakeObject("Avatar");
    hub->uiComponents->userAvatar = avatarObject.AddComponent<engine::widgets::Sprite>();
    int powerRaised = 0;
    int sideGraphics = 0;
    Response::UpdatePower.Add(Delegate<>::From([&] { ++powerRaised; }));
    PushHooks::UpdateSideGraphics = [&] { ++sideGraphics; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User& before = GiveUser(1, c.before);
        // The pushed message carries no kingdom pass, so the flag and the 77 checked after the
        // push can only come from the record that was replaced.
        KingdomPassData pass;
        pass.IsActive = true;
        pass.OriginalKingdomId = 77;
        before.SetKingdomPass(pass);
        int unwound = 0;
        std::optional<std::int32_t> room;
        HubHooks::UnwindToBaseWindow = [&] { ++unwound; };
        PushHooks::SetChatPreview = [&](std::int32_t r) { room = r; };
        powerRaised = sideGraphics = 0;

        Push("onRefreshUser", fmt::format(R"({{"user": {{"id": 1, "name": "New", "allianceId": {},
            "side": 2, "avatarId": 203, "power": 40}}}})",
                                          c.after));
        const User& now = *Game::Instance().User;
        // The push replaces the User object, so a reference taken before it must not be read
        // afterwards. Only the address of the old one is used here.
        EXPECT_NE(&now, &before);
        EXPECT_EQ(now.Name(), "New");
        EXPECT_EQ(now.Power(), 40u);
        EXPECT_TRUE(now.KingdomPass().IsActive);
        EXPECT_EQ(now.KingdomPass().OriginalKingdomId, 77);
        Step();
        EXPECT_EQ(powerRaised, 1);
        EXPECT_EQ(sideGraphics, 1);
        EXPECT_EQ(hub->uiComponents->userAvatar->spriteName(), now.ComputeAvatarSpriteName());
        EXPECT_EQ(unwound, c.unwound ? 1 : 0);
        // Comparing the optionals covers the player who stayed too: no call to the hook leaves
        // room empty, as the case expects.
        EXPECT_EQ(room, c.chatRoom);
    }

    // Without "user" nothing happens at all.
    auto held = Game::Instance().User;
    Push("onRefreshUser", R"({"name": "x"})");
    // A "user" that is a text counts like a missing one: the held record stays the same object and
    // no task is queued.
    Push("onRefreshUser", R"({"user": "x"})");
    EXPECT_EQ(Game::Instance().User, held);
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
}

// All the checks run without a frame, so the active boosts must change on receipt.
TEST_F(PlayerPushes, KingdomPassRunsAsOneBooster) {
    User& user = GiveUser();
    Game& game = Game::Instance();
    // The clock is fixed one hour before the pass expires, which makes the time left exactly 3600
    // seconds.
    clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T00:00:00.000Z"));
    // An unrelated booster goes in first, to prove that starting, repeating and ending the pass
    // touches only the pass's own booster.
    game.AddActiveBoost(std::make_shared<Booster>(60u, 0u, "peaceShield"));
    const std::string expire = "2030-01-01T01:00:00.000Z";

    Push("onRefreshKingdomPass", R"({"fromKingdomId": 12, "expireAt": ")" + expire + R"("})");
    // The same push twice: if the second added a booster without removing the first, the list
    // would hold three entries instead of two.
    Push("onRefreshKingdomPass", R"({"fromKingdomId": 12, "expireAt": ")" + expire + R"("})");
    EXPECT_TRUE(user.KingdomPass().IsActive);
    EXPECT_EQ(user.KingdomPass().OriginalKingdomId, 12);
    ASSERT_EQ(game.ActiveBoosts.size(), 2u);  // the pass replaced its own booster
    const Booster& pass = *game.ActiveBoosts.back();
    EXPECT_TRUE(pass.IsKingdomPassBooster());
    EXPECT_EQ(pass.BonusValue, 0u);
    EXPECT_EQ(pass.TimeLeft(), 3600);

    // A message without the pass's fields ends the pass. Its booster goes and the peace shield
    // stays, until the shield's own push removes it below.
    Push("onRefreshKingdomPass", R"({})");
    EXPECT_FALSE(user.KingdomPass().IsActive);
    ASSERT_EQ(game.ActiveBoosts.size(), 1u);
    EXPECT_TRUE(game.ActiveBoosts.front()->IsPeaceShield());

    Push("onPeaceShieldExpired", "{}");
    EXPECT_TRUE(game.ActiveBoosts.empty());
}

TEST_F(PlayerPushes, HeroPushInstallsTheHeroAndRedrawsItsLabels) {
    auto& handler = *Game::Instance().HeroHandler;
    // The progress bar measures the hero's xp against the next level's requirement: a level 2 hero
    // with 100 xp is compared with level 3's 1000, giving 0.1. Against level 2's own 400 it would
    // show 0.25.
    handler.SetHeroLevelsDetails(ParseJson(R"({"1": {"requiredXp": 100}, "2": {"requiredXp": 400},
        "3": {"requiredXp": 1000}})"));
    auto first = std::make_shared<Hero>(ParseJson(R"({"level": 1, "skills": {"4": 2, "9": 1}})"));
    handler.SetHero(first);
    engine::GameObject& labels = MakeObject("HeroLabels");
    hub->uiComponents->heroLevelLabel = labels.AddComponent<engine::widgets::Label>();
    hub->uiComponents->heroLevelProgressBar =
        labels.AddChild("Bar").AddComponent<engine::widgets::ProgressBar>();
    int skillPoints = 0;
    GameManager::UpdateHeroSkillPoints.Add(Delegate<>::From([&] { ++skillPoints; }));

    // Without "skills" the hero keeps its skill levels.
    Push("onRefreshHero", R"({"level": 2, "xp": 100, "sp": 3})");
    // This reference belongs to the hero installed by the push just made. The next accepted push
    // installs another one, so the later checks read handler.Hero again.
    const Hero& second = *handler.Hero;
    EXPECT_EQ(second.Level, 2);
    EXPECT_EQ(second.GetSkillCurrentLevel(4), 2);
    EXPECT_EQ(second.GetSkillCurrentLevel(9), 1);
    Step();
    EXPECT_EQ(skillPoints, 1);
    EXPECT_EQ(hub->uiComponents->heroLevelLabel->text(), "2");
    EXPECT_FLOAT_EQ(hub->uiComponents->heroLevelProgressBar->value(), 0.1f);  // 100 of 1000
    EXPECT_TRUE(Reported().empty());

    // With "skills" they are the message's; level 3 earns the achievement.
    Push("onRefreshHero", R"({"level": 3, "xp": 0, "skills": {"4": 5}})");
    EXPECT_EQ(handler.Hero->GetSkillCurrentLevel(4), 5);
    // The message's skills replace the old ones as a whole and are not merged: skill 9 had level
    // 1, is not named in the message, and falls to 0.
    EXPECT_EQ(handler.Hero->GetSkillCurrentLevel(9), 0);
    Step();
    EXPECT_EQ(hub->uiComponents->heroLevelLabel->text(), "3");
    EXPECT_EQ(Reported(), std::vector<std::string>{std::string(
                                GooglePlayServicesManager::Achievements().ExperiencedHero)});

    // "skills" of another kind: the push is dropped.
    Push("onRefreshHero", R"({"level": 9, "skills": [1]})");
    // The message also carried level 9. That the level stays 3 shows that a bad "skills" stops the
    // push before any part of it is applied.
    EXPECT_EQ(handler.Hero->Level, 3);
    EXPECT_EQ(log.Count(R"(Push onRefreshHero dropped: "skills" is an array)"), 1u);
}

// Follows two routes whose messages look alike but use different keys. The troops are only stored,
// while the injured troops also drive the marker on the hospital's tile and an event, both of
// which depend on the top bar being shown.
TEST_F(PlayerPushes, TroopsAndInjuredTroops) {
    Game& game = Game::Instance();
    engine::widgets::Sprite& marker = TileMarker(12, BuildingsTypes::HOSPITAL);
    int injuredRaised = 0;
    GameManager::UpdateInjuredTroops.Add(Delegate<>::From([&] { ++injuredRaised; }));

    Push("onRefreshTroops", R"({"troops": {"1": {"1": 20}}})");
    ASSERT_NE(game.UserTroops, nullptr);
    EXPECT_EQ(game.UserTroops->Write(), R"({"1":{"1":20}})");
    // A push without "troops" must leave the stored troops in place rather than clear them.
    Push("onRefreshTroops", R"({})");
    EXPECT_NE(game.UserTroops, nullptr);

    // The top bar hidden: the injured troops are stored, the indicator and the event wait.
    Push("onRefreshTroopsInjured", R"({"troopsInjured": {"2": {"1": 5}}})");
    ASSERT_NE(game.UserInjuredTroops, nullptr);
    EXPECT_EQ(game.UserInjuredTroops->Write(), R"({"2":{"1":5}})");
    Step();
    EXPECT_EQ(marker.spriteName(), "");
    EXPECT_EQ(injuredRaised, 0);

    ShowTopBar();
    // The same message is pushed again now that the top bar is shown, and this time its task draws
    // the marker and raises the event.
    Push("onRefreshTroopsInjured", R"({"troopsInjured": {"2": {"1": 5}}})");
    Step();
    EXPECT_EQ(marker.spriteName(), "heal_troops_notification");
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_EQ(injuredRaised, 1);
    Push("onRefreshTroopsInjured", R"({"troopsInjured": {}})");
    Step();
    EXPECT_FALSE(marker.gameObject().activeSelf());  // none left to heal
    // The event is raised for an empty set as well, so listeners learn that the last injured
    // troops are gone.
    EXPECT_EQ(injuredRaised, 2);

    // Without the key nothing happens at all.
    Push("onRefreshTroopsInjured", R"({"troops": {}})");
    // The message holds "troops", which this route does not read. No task is queued and the empty
    // set from the push before stays stored.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    EXPECT_EQ(game.UserInjuredTroops->Write(), "{}");
}

TEST_F(PlayerPushes, BuildingCapacitiesAreStoredWhateverListens) {
    // No top bar, nothing subscribed to the resources: the capacities still reach the model.
    ASSERT_FALSE(GameManager::UpdateResources.HasSubscribers());
    // Key "1" is read as the hospital beds and key "2" as the barracks slots. The checks follow
    // without a Step, so the values must be stored on receipt.
    Push("onRefreshBuildingsCapacities", R"({"1": 350, "2": 120})");
    ASSERT_NE(Game::Instance().BuildingCapacities, nullptr);
    EXPECT_EQ(Game::Instance().BuildingCapacities->GetHospitalBeds(), 350);
    EXPECT_EQ(Game::Instance().BuildingCapacities->GetBaracksSlots(), 120);
}

TEST_F(PlayerPushes, BonusesCountersVipAndStorePacks) {
    Game& game = Game::Instance();
    Push("onRefreshBonuses", R"({"1": 25})");
    EXPECT_FLOAT_EQ(game.Bonuses.GetBonusValue(Bonuses::Type::TroopTraining, false), 25.0f);

    // The push below names only the troops killed. The 9 set here shows that a counter the message
    // leaves out keeps its value instead of going to 0.
    game.TotalMonstersKilled = 9;
    Push("onRefreshCounters", R"({"troopsKilled": 1200})");
    EXPECT_EQ(game.TotalTroopsKilled, 1200u);
    EXPECT_EQ(game.TotalMonstersKilled, 9u);
    Step();
    // Both totals go to their leaderboards in the task, also the 9 that this push did not change.
    EXPECT_EQ(
        GameServicesStandIn::Scores(),
        (std::vector<std::pair<std::string, std::uint64_t>>{
            {std::string(GooglePlayServicesManager::Leaderboards().TotalTroopsKilled), 1200},
            {std::string(GooglePlayServicesManager::Leaderboards().TotalMonstersKilled), 9}}));

    int vipRedraws = 0;
    ProfileHooks::UpdateVIPInterface = [&] { ++vipRedraws; };
    Push("onRefreshVip", R"({"level": 4, "points": 900, "expireAt": "2099-01-01T00:00:00.000Z"})");
    ASSERT_NE(game.VipState, nullptr);
    EXPECT_EQ(game.VipState->Level, 4u);
    EXPECT_TRUE(game.VipState->IsActive);
    // The VIP state is already stored at this point, but the redraw must wait for the main
    // thread's task, so the hook has not been called yet.
    EXPECT_EQ(vipRedraws, 0);
    Step();
    EXPECT_EQ(vipRedraws, 1);

    // The catalogue is rebuilt as the push arrives.
    Push("onRefreshStorePacks", R"([{"internalId": 3}])");
    EXPECT_EQ(game.StorePacks, ParseJson(R"([{"internalId": 3}])"));
    ASSERT_EQ(game.InAppPurchaseStoreItems.size(), 1u);
    EXPECT_EQ(game.InAppPurchaseStoreItems[0]->ProductBackEndId, "3");
    Push("onRefreshStorePacks", R"("none")");
    // A message that is a text is dropped before the catalogue is rebuilt, so the one product from
    // the push before is still there.
    EXPECT_EQ(game.InAppPurchaseStoreItems.size(), 1u);
    EXPECT_EQ(log.Count("Push onRefreshStorePacks dropped"), 1u);
}

TEST_F(PlayerPushes, ItemsAreSetOnReceiptAndTheItemViewsRefreshInTheTask) {
    ItemsHandler& items = *Game::Instance().Items;
    int refreshes = 0;
    GameManager::UpdatePlayerItemsViews.Add(Delegate<>::From([&] { ++refreshes; }));
    // The hub counts this down by one at each refresh of the item views: 2 becomes 1 after the
    // first push and 0 after the second, when the views' subscribers are dropped.
    hub->refreshCycles = 2;  // a resource pack: two refreshes expected
    items.RefreshOwnedItem("6", 4);
    items.RefreshOwnedItem("7", 1);

    // One amount of each form: 3 is stored, 0 and the text "-2" remove the items owned before, and
    // the text "12" is stored as the number 12.
    Push("onRefreshItems", R"({"items": {"5": 3, "6": 0, "7": "-2", "8": "12"}})");
    EXPECT_EQ(items.PlayerItems, ParseJson(R"({"5": 3, "8": 12})"));
    EXPECT_EQ(refreshes, 0);
    Step();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(hub->refreshCycles, 1);

    // Without "items" only the views refresh; the last expected refresh drops them.
    Push("onRefreshItems", "{}");
    Step();
    EXPECT_EQ(refreshes, 2);
    EXPECT_FALSE(GameManager::UpdatePlayerItemsViews.HasSubscribers());

    // One amount of another kind is skipped alone.
    Push("onRefreshItems", R"({"items": {"5": 9, "6": {"n": 1}}})");
    // Item "8" is not in the message and keeps its 12: the push updates the items it names and
    // leaves the others alone.
    EXPECT_EQ(items.PlayerItems, ParseJson(R"({"5": 9, "8": 12})"));
    EXPECT_EQ(log.Count(R"(Push onRefreshItems: "6" skipped: it is an object, not a value)"), 1u);
    // The skipped member does not cost the push its refresh: one task is still queued.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 1u);
}

TEST_F(PlayerPushes, StaminaReplacesTheHeroStamina) {
    auto& handler = *Game::Instance().HeroHandler;
    Push("onRefreshStamina",
         R"({"amount": 40, "production": 7200, "capacity": 100,
             "updatedAt": "2030-01-01T00:00:00.000Z"})");
    ASSERT_NE(handler.Stamina, nullptr);
    EXPECT_EQ(handler.Stamina->Capacity(), 100);
    EXPECT_EQ(handler.Stamina->Production(), 7200);
    // The new stamina is stored without scheduling any window task.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
}

TEST_F(PlayerPushes, ResearchesSetTheirLevelsAndTheMarchSlotResearchTheCapacity) {
    // The expected capacity is the castle's 4 * 10 plus the new level of research 38, so level 1
    // gives 41 and level 5 gives 45. It stays at 3 when that research is absent, skipped, or set
    // to level 0.
    struct Case {
        const char* message;
        std::uint8_t level38, level12;  // 2 and 0 before
        std::int32_t capacity;          // 3 before
    };
    // The castle (level 4) gives 10 slots a level; the march-slot research one a level.
    const Case cases[] = {
        {R"({"38": 1})", 1, 0, 41},           {R"({"38": 0})", 0, 0, 3},
        {R"({"38": 5, "12": 9})", 5, 9, 45},  {R"({"12": 7})", 2, 7, 3},
        {R"({"38": 300})", 0, 0, 3},           // not a byte: 0
        {R"({"99": 4, "x": 1})", 2, 0, 3},     // no such research
        {R"({"38": [1], "12": 4})", 2, 4, 3},  // 38 skipped
    };
    Game& game = Game::Instance();
    game.m_Buildings[0] = BuildingFactory::make(1, 0);
    game.m_Buildings[0]->SetLevel(4);
    // The hook reads the level when it is called, so the result shows the order of steps: the push
    // must store the new level before it asks for the capacity. With level 1 pushed over the old
    // 2, asking first would give 42 instead of 41.
    ModelHooks::GetExtraMarchSlot = [] { return Research::LevelOf(38); };
    ModelHooks::GetActiveMarchesCapacity = [](std::int32_t level) { return level * 10; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The levels and the capacity are put back for each case, since the cases share one model
        // and some expect a value to stay unchanged.
        game.Researches()[38]->CurrentLevel = 2;
        game.Researches()[12]->CurrentLevel = 0;
        game.ActiveMarchesCapacity = 3;
        Push("onRefreshResearches", c.message);
        // All of it before any frame, with no task.
        EXPECT_EQ(Research::LevelOf(38), c.level38);
        EXPECT_EQ(Research::LevelOf(12), c.level12);
        EXPECT_EQ(game.ActiveMarchesCapacity, c.capacity);
        EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
    }
    // The log is not cleared between cases, so this count covers the whole table: only the case
    // with an array for "38" may log the skip.
    EXPECT_EQ(log.Count(R"(Push onRefreshResearches: "38" skipped: it is an array)"), 1u);
}

TEST_F(PlayerPushes, SubscriptionPushesReplaceTheirPacksRecordAndItsPerks) {
    Game& game = Game::Instance();
    // The clock lies between the two expiry dates used below: a month before the first, and one
    // second after the second.
    clock.SetUtcNow(*Utils::GetDateValue("2030-06-01T00:00:00.000Z"));
    int checks = 0;
    ProfileHooks::CheckForActiveSubscriptions = [&] { ++checks; };
    // The perks argument is pasted into the message as it stands, so callers pass the text of a
    // JSON array. The pack number also goes into the title, which lets a test see which push a
    // record came from.
    const auto push = [&](int pack, const char* expiry, const char* perks) {
        Push("onSubscriptionUpdated",
             fmt::format(R"({{"storePackId": {}, "expirationDate": "{}", "specialTitle": "T{}",
                 "rewards": {{"gold": 50, "perks": {}}}}})",
                         pack, expiry, pack, perks));
    };

    push(7, "2030-07-01T00:00:00.000Z", R"(["secondBuilder"])");
    ASSERT_EQ(game.PlayerSubscriptions.count(7), 1u);
    const auto first = game.PlayerSubscriptions.at(7);
    EXPECT_EQ(first->GoldAmount, 50);
    EXPECT_TRUE(game.Perks.IsPerkAvailable("secondBuilder"));
    // The second builder comes from the perk: the count is 2 while the subscription runs and back
    // to 1 once it has expired.
    EXPECT_EQ(game.NrOfBuilders(), 2);
    EXPECT_EQ(checks, 0);
    Step();
    EXPECT_EQ(checks, 1);

    // A second push for the pack, expired: it replaces the record and takes its perks away.
    push(7, "2030-05-31T23:59:59.000Z", R"(["secondBuilder"])");
    ASSERT_EQ(game.PlayerSubscriptions.size(), 1u);
    EXPECT_NE(game.PlayerSubscriptions.at(7), first);
    EXPECT_EQ(game.PlayerSubscriptions.at(7)->SpecialTitle, "T7");
    // The expired message still lists the perk. It is the expiry date that decides, not the
    // presence of the perk in the message.
    EXPECT_FALSE(game.Perks.IsPerkAvailable("secondBuilder"));
    EXPECT_EQ(game.NrOfBuilders(), 1);

    // Another pack keeps its own record; an expiry that is no server date counts as past.
    push(8, "soon", R"(["secondBuilder"])");
    EXPECT_EQ(game.PlayerSubscriptions.size(), 2u);
    EXPECT_FALSE(game.Perks.IsPerkAvailable("secondBuilder"));
    Drain();
    // One check ran in the Step after the first push and the Drain adds two more, so pushes whose
    // subscription has already expired ask for the check as well.
    EXPECT_EQ(checks, 3);
}

TEST_F(PlayerPushes, ResourcesReachTheModelThroughTheShownTopBarOnly) {
    // Hidden: nothing changes and nothing is queued.
    Push("onRefreshResources", Resources(100));
    Step();
    EXPECT_EQ(Game::Instance().getResource(1), nullptr);

    // Shown: three pushes before the task's turn are raised once, with the latest.
    ShowTopBar();
    Step();
    int raises = 0;
    // The delegate is kept in a variable because the same one is needed again to remove it at the
    // end of the test.
    const auto counter = Delegate<const Json&>::From([&](const Json&) { ++raises; });
    GameManager::UpdateResources.Add(counter);
    for (std::uint64_t base : {100, 200, 300}) Push("onRefreshResources", Resources(base));
    // Three pushes leave a single task. The later ones only update the resources that wait for it,
    // which is why the event is raised once with 300 * type.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 1u);
    Step();
    EXPECT_EQ(raises, 1);
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(ModelAmount(type), 300u * type);
    Step(3);
    EXPECT_EQ(raises, 1);

    // The one-shot updates waiting for a resources push run once, after the resources.
    std::uint64_t seen = 0;
    // Records the model's amount of type 2 at the moment the one-shot update runs. The expected
    // 1000 is 500 * 2: an earlier run would see 600 from the pushes above, and one fed by the 400
    // push would see 800.
    GameManager::QueuedUpdates.Add(Delegate<>::From([&] { seen = ModelAmount(2); }));
    Push("onRefreshResources", Resources(400));
    Push("onRefreshResources", Resources(500));
    Step(3);
    EXPECT_EQ(seen, 1000u);
    EXPECT_FALSE(GameManager::QueuedUpdates.HasSubscribers());
    GameManager::UpdateResources.Remove(counter);
}

// With the queue full, none of the pushes below gets a task. The test then checks two halves:
// every model change is already there without a frame, and one Step runs the refused window work.
TEST_F(PlayerPushes, AFullQueueLosesNoModelChangeAndTheLatestRefreshes) {
    ShowTopBar();
    User& user = GiveUser();
    Game& game = Game::Instance();
    hub->uiComponents->userAvatar = MakeObject("Avatar").AddComponent<engine::widgets::Sprite>();
    std::vector<std::uint32_t> gold;
    int power = 0;
    GameManager::UpdateGoldAmount.Add(
        Delegate<std::uint32_t>::From([&](std::uint32_t g) { gold.push_back(g); }));
    Response::UpdatePower.Add(Delegate<>::From([&] { ++power; }));

    // The subscriptions and the top bar are set up before this point. From here on a handler that
    // schedules a task is refused and has to keep its refresh for the frame step.
    FillQueue();
    Push("onRefreshGold", R"({"gold": {"amount": 10}})");
    Push("onRefreshResources", Resources(100));
    Push("onRefreshPower", R"({"power": 1500})");
    Push("onRefreshGold", R"({"gold": {"amount": 11}})");
    Push("onRefreshResources", Resources(200));
    Push("onRefreshBuildingsCapacities", R"({"1": 5})");
    Push("onRefreshTroopsInjured", R"({"troopsInjured": {"1": {"1": 1}}})");
    Push("onRefreshCounters", R"({"troopsKilled": 3, "monstersKilled": 4})");
    Push("onRefreshUser", R"({"user": {"id": 1, "power": 1600, "name": "Renamed"}})");
    Push("onRefreshVip", R"({"level": 2})");
    Push("onRefreshBonuses", R"({"2": 10})");
    int itemRefreshes = 0;
    GameManager::UpdatePlayerItemsViews.Add(Delegate<>::From([&] { ++itemRefreshes; }));
    // Two item pushes follow, and each must count down by one even though both were refused: 3
    // ends at 1. Merging them into a single refresh would leave 2.
    hub->refreshCycles = 3;
    Push("onRefreshItems", R"({"items": {"5": 2}})");
    Push("onRefreshItems", R"({"items": {"6": 1}})");
    int subscriptionChecks = 0;
    ProfileHooks::CheckForActiveSubscriptions = [&] { ++subscriptionChecks; };
    Push("onSubscriptionUpdated",
         R"({"storePackId": 4, "expirationDate": "2999-01-01T00:00:00.000Z",
             "rewards": {"perks": ["secondBuilder"]}})");
    // The march capacity is worked out from the castle, so the building must exist before the
    // research push. The hooks give 2 for the castle and 1 for the research, hence the 3 expected
    // below.
    game.m_Buildings[0] = BuildingFactory::make(1, 0);
    ModelHooks::GetExtraMarchSlot = [] { return 1; };
    ModelHooks::GetActiveMarchesCapacity = [](std::int32_t) { return 2; };
    Push("onRefreshResearches", R"({"38": 1})");
    Push("onRefreshStamina", R"({"capacity": 60})");
    // The queue holds exactly its limit after all the pushes: the refused tasks were not added.
    EXPECT_EQ(GameManager::TaskQueue().Count(), GameManager::TaskQueue().limit());

    // Every model change is in before any task ran.
    EXPECT_EQ(game.GoldAmount, 11u);
    EXPECT_EQ(game.BuildingCapacities->GetHospitalBeds(), 5);
    EXPECT_EQ(game.UserInjuredTroops->Write(), R"({"1":{"1":1}})");
    EXPECT_EQ(game.TotalTroopsKilled, 3u);
    EXPECT_EQ(game.TotalMonstersKilled, 4u);
    EXPECT_EQ(game.User->Name(), "Renamed");
    EXPECT_EQ(game.VipState->Level, 2u);
    EXPECT_FLOAT_EQ(game.Bonuses.GetBonusValue(Bonuses::Type::Research, false), 10.0f);
    EXPECT_NE(&user, game.User.get());
    EXPECT_EQ(game.Items->PlayerItems, ParseJson(R"({"5": 2, "6": 1})"));
    EXPECT_TRUE(game.Perks.IsPerkAvailable("secondBuilder"));
    EXPECT_EQ(game.PlayerSubscriptions.count(4), 1u);
    EXPECT_EQ(Research::LevelOf(38), 1);
    EXPECT_EQ(game.ActiveMarchesCapacity, 3);
    EXPECT_EQ(game.HeroHandler->Stamina->Capacity(), 60);

    // The refused refreshes run at the frame step, with the latest values: the gold event, the
    // power event (for the power push and the user push), the top bar's resources (which the top
    // bar stores in the model), the subscription indicator, and each of the item views' counted
    // refreshes.
    Step();
    // The pushes of 10 and 11 share one waiting refresh, so the event is raised once and the 10 is
    // never shown.
    EXPECT_EQ(gold, std::vector<std::uint32_t>{11});
    // The power push and the user push each keep a refresh of their own, so the event is raised
    // twice rather than merged like the gold.
    EXPECT_EQ(power, 2);
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(ModelAmount(type), 200u * type);
    EXPECT_EQ(subscriptionChecks, 1);
    EXPECT_EQ(itemRefreshes, 2);
    EXPECT_EQ(hub->refreshCycles, 1);
}

TEST_F(PlayerPushes, MalformedMessagesAreDroppedWithOneLine) {
    struct Case {
        const char* route;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {"onRefreshBonuses", "[1]", "Push onRefreshBonuses dropped: its message is an array"},
        {"onRefreshPower", "5", "Push onRefreshPower dropped: its message is a number"},
        {"onRefreshUser", "null", "Push onRefreshUser dropped: its message is null"},
        {"onRefreshTroops", R"({"troops": 5})",
         R"(Push onRefreshTroops dropped: "troops" is a number)"},
        {"onRefreshCounters", R"({"troopsKilled": {}})",
         R"("troopsKilled" is an object, not a value)"},
        {"onRefreshResources", R"("x")", "Push onRefreshResources dropped: its message is a text"},
        {"onRefreshVip", "true", "Push onRefreshVip dropped: its message is a boolean"},
        {"onRefreshItems", R"({"items": [5]})",
         R"(Push onRefreshItems dropped: "items" is an array, not an object)"},
        {"onRefreshStamina", "[]", "Push onRefreshStamina dropped: its message is an array"},
        {"onSubscriptionUpdated", "7",
         "Push onSubscriptionUpdated dropped: its message is a number"},
    };
    // The player record and the top bar are in place so that the message's kind is the only reason
    // for a drop. Without the record a power push is dropped with a different line, and with the
    // top bar hidden a resources push changes nothing.
    GiveUser();
    ShowTopBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        log.Clear();
        Push(c.route, c.message);
        EXPECT_EQ(log.Count(c.line), 1u);
        // The first count finds the expected text, this one makes sure that no second drop was
        // logged for the same message.
        EXPECT_EQ(log.Count("dropped"), 1u);
    }
    EXPECT_EQ(Game::Instance().UserTroops, nullptr);
    EXPECT_EQ(Game::Instance().TotalTroopsKilled, 0u);
    EXPECT_EQ(Research::LevelOf(12), 0);
    EXPECT_EQ(Game::Instance().HeroHandler->Stamina, nullptr);
    EXPECT_TRUE(Game::Instance().PlayerSubscriptions.empty());
    // None of the dropped pushes may leave a task behind, although the top bar is shown.
    EXPECT_EQ(GameManager::TaskQueue().Count(), 0u);
}

TEST_F(PlayerPushes, AMemberThatIsNotAValueIsSkippedAloneWithOneLine) {
    // The good members stand on both sides of the bad ones: "15" is stored after "38" and "14"
    // were skipped, so a bad member does not end the walk through the message.
    Push("onRefreshResearches", R"({"12": 3, "38": {"level": 2}, "14": [1], "15": 4})");
    EXPECT_EQ(Research::LevelOf(12), 3);
    EXPECT_EQ(Research::LevelOf(15), 4);
    EXPECT_EQ(Research::LevelOf(38), 0);
    EXPECT_EQ(log.Count(R"(Push onRefreshResearches: "38" skipped: it is an object)"), 1u);
    EXPECT_EQ(log.Count(R"(Push onRefreshResearches: "14" skipped: it is an array)"), 1u);

    Push("onRefreshItems", R"({"items": {"5": 2, "6": {"amount": 1}, "7": 3}})");
    EXPECT_EQ(Game::Instance().Items->PlayerItems, ParseJson(R"({"5": 2, "7": 3})"));
    EXPECT_EQ(log.Count(R"(Push onRefreshItems: "6" skipped: it is an object)"), 1u);
    // Skipping a member is logged differently from dropping a push, and here no push was dropped.
    EXPECT_EQ(log.Count("dropped"), 0u);
}

// One resource of a resources push.
std::string OneResource(int type, std::uint64_t amount) {
    // fmt turns doubled braces into single ones, so the four closing braces at the end become two:
    // one closes the resource and one the message around it.
    return fmt::format(
        R"({{"{}": {{"type": {}, "amount": {}, "updated_at": "2024-01-01T00:00:00.000Z",
        "production": 0, "productionBonus": 0, "capacity": 1000000000, "capacityBonus": 0}}}})",
        type, type, amount);
}

TEST_F(PlayerPushes, ResourcesPushesWaitingTogetherLandEveryKey) {
    ShowTopBar();
    Step();
    struct Case {
        const char* name;
        bool queueFull;
    };
    // The waiting resources have two ways to the model, through the queued task or, when that was
    // refused, through the frame step. Both must give the same result.
    for (const Case c :
         {Case{"raised by the task", false}, Case{"raised by the frame step", true}}) {
        SCOPED_TRACE(c.name);
        // The second round starts without stored resources, so it cannot pass on the amounts the
        // first round left.
        Game::Instance().m_Resources = {};
        if (c.queueFull) FillQueue();
        // The waiting pushes are merged key by key. The third message names only type 1, so
        // keeping just the latest message would lose the 200 of type 2.
        Push("onRefreshResources", OneResource(1, 100));  // stone
        Push("onRefreshResources", OneResource(2, 200));  // wood
        Push("onRefreshResources", OneResource(1, 150));  // stone again: the latest counts
        Drain();
        EXPECT_EQ(ModelAmount(1), 150u);
        EXPECT_EQ(ModelAmount(2), 200u);
        EXPECT_TRUE(hub->pendingResources_.empty());
    }
}

// A resources push has two effects that depend on different things: the amounts need the shown top
// bar, while the one-shot updates run either way and are then gone from the event.
TEST_F(PlayerPushes, QueuedUpdatesWaitForAResourcesPushWhileTheTopBarIsHidden) {
    int runs = 0;
    GameManager::QueuedUpdates.Add(Delegate<>::From([&] { ++runs; }));
    Push("onRefreshResources", Resources(100));
    Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(GameManager::QueuedUpdates.HasSubscribers());
    EXPECT_EQ(Game::Instance().getResource(1), nullptr);  // no top bar: no resources stored
}

// Each route with its redraw alone under a full queue, so that one route's redraw cannot stand
// in for another's lost one.
TEST_F(PlayerPushes, EachRefusedRedrawWaitsInItsOwnSlot) {
    struct Case {
        const char* route;
        const char* message;
    };
    const Case cases[] = {
        {"onRefreshUser", R"({"user": {"id": 1, "name": "New", "avatarId": 203}})"},
        {"onRefreshHero", R"({"level": 2, "xp": 10})"},
        {"onRefreshTroopsInjured", R"({"troopsInjured": {"1": {"1": 1}}})"},
        {"onRefreshCounters", R"({"troopsKilled": 3})"},
        {"onRefreshVip", R"({"level": 2})"},
    };
    ShowTopBar();
    // Every kind of redraw writes its name into this one list, so a case fails both when its own
    // redraw is missing and when another one runs as well.
    std::vector<std::string> redraws;
    Response::UpdatePower.Add(Delegate<>::From([&] { redraws.push_back("power"); }));
    GameManager::UpdateHeroSkillPoints.Add(Delegate<>::From([&] { redraws.push_back("hero"); }));
    GameManager::UpdateInjuredTroops.Add(Delegate<>::From([&] { redraws.push_back("injured"); }));
    ProfileHooks::UpdateVIPInterface = [&] { redraws.push_back("vip"); };
    // The counters push reports two totals, troops and monsters killed, so its name appears twice.
    const std::map<std::string_view, std::vector<std::string>> expected = {
        {"onRefreshUser", {"power"}},
        {"onRefreshHero", {"hero"}},
        {"onRefreshTroopsInjured", {"injured"}},
        {"onRefreshCounters", {"leaderboard", "leaderboard"}},
        {"onRefreshVip", {"vip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        GiveUser();
        redraws.clear();
        FillQueue();
        engine::sdk::GameServices::ClearCalls();
        Push(c.route, c.message);
        Step();
        // The leaderboards have no hook to subscribe to, so their entries are added afterwards
        // from the recorded scores. The calls were cleared before the push, so only this case's
        // reports count.
        for (std::size_t i = 0; i < GameServicesStandIn::Scores().size(); ++i)
            redraws.push_back("leaderboard");
        EXPECT_EQ(redraws, expected.at(c.route));
        // One Step need not run all the filler tasks. Emptying the queue lets the next case fill
        // it from the start.
        GameManager::TaskQueue().Clear();
    }
}

// A refused redraw has to remember which alliance change it stands for, because a later user push
// replaces the record before the redraw runs. The cases check what two pushes in a row leave of
// the chat room and of the return to the base window.
TEST_F(PlayerPushes, RefusedUserRedrawsFollowEveryAllianceChangeInOrder) {
    struct Case {
        const char* name;
        std::vector<int> alliances;  // the player's, then one user push each
        bool fillBeforeFirst;  // else the first push's task waits behind others, the rest refused
        std::vector<std::int32_t> rooms;
        int unwinds;
    };
    // From alliance 5 to 0 and again 0, the second push changes nothing but must not erase the
    // leaving: room 1, one unwind. From 5 to 0 to 9 with both refused, only the move from 5 to 9
    // remains: room 0, no unwind. With the first one queued, both changes show in turn: room 1
    // with an unwind, then room 0.
    const Case cases[] = {
        {"left, then renamed, both refused", {5, 0, 0}, true, {1}, 1},
        {"left, then joined, both refused", {5, 0, 9}, true, {0}, 0},
        {"left queued, then joined refused", {5, 0, 9}, false, {1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveUser(1, c.alliances[0]);
        std::vector<std::int32_t> rooms;
        int unwinds = 0;
        PushHooks::SetChatPreview = [&](std::int32_t room) { rooms.push_back(room); };
        HubHooks::UnwindToBaseWindow = [&] { ++unwinds; };
        if (c.fillBeforeFirst) {
            FillQueue();
        } else {
            // Fifty empty tasks leave room in the queue but put the first push's task behind them.
            // The refused redraw of the second push must not overtake it: the rooms would then
            // come as 0, 1 and the chat would end on the wrong one.
            for (int i = 0; i < 50; ++i) GameManager::TaskQueue().Schedule([] {});
        }
        for (std::size_t i = 1; i < c.alliances.size(); ++i) {
            Push("onRefreshUser",
                 fmt::format(R"({{"user": {{"id": 1, "allianceId": {}}}}})", c.alliances[i]));
            // Filling the queue only after the first push lets that push get its task while the
            // second one is refused.
            if (!c.fillBeforeFirst && i == 1) FillQueue();
        }
        Drain();
        EXPECT_EQ(rooms, c.rooms);
        EXPECT_EQ(unwinds, c.unwinds);
    }
}

// Leaves window work of four kinds waiting behind a full queue, resets the hub as a new login
// does, and checks that the following frames raise none of it.
TEST_F(PlayerPushes, ALoginDropsTheWindowWorkThePreviousLoginLeft) {
    ShowTopBar();
    GiveUser();
    Step();
    std::vector<std::string> raised;
    GameManager::UpdateGoldAmount.Add(
        Delegate<std::uint32_t>::From([&](std::uint32_t) { raised.push_back("gold"); }));
    GameManager::UpdatePlayerItemsViews.Add(Delegate<>::From([&] { raised.push_back("items"); }));
    GameManager::UpdateResources.Add(
        Delegate<const Json&>::From([&](const Json&) { raised.push_back("resources"); }));
    GameManager::UpdateChatMessage.Add(Delegate<const std::shared_ptr<ChatMessage>&>::From(
        [&](const std::shared_ptr<ChatMessage>&) { raised.push_back("chat"); }));
    hub->refreshCycles = 2;
    FillQueue();
    // Each push leaves its work in a different form: the latest gold value, a counted refresh of
    // the item views, the merged resources and a waiting chat message. The reset has to clear all
    // four.
    Push("onRefreshGold", R"({"gold": {"amount": 10}})");
    Push("onRefreshItems", R"({"items": {"5": 2}})");
    Push("onRefreshResources", Resources(100));
    Push("onChatMessage", R"({"channelId": "kingdom_3", "message": {"id": "1", "body": "hi"}})");
    // The reset comes before any frame, so the work is still waiting when it is dropped. A Step in
    // between would already raise some of it.
    hub->ResetData();
    Step(3);
    EXPECT_TRUE(raised.empty());
    // The stores themselves must be empty too. An entry left here could stay silent for these
    // frames and still come out with a later push.
    EXPECT_TRUE(hub->pendingResources_.empty());
    EXPECT_TRUE(hub->waitingChat_.empty());
}

}  // namespace
}  // namespace zolt::test
