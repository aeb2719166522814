// The init data's profile, account and running-event steps, the post-init data and the push
// settings, read through the hub's loaders. Each case is one small init-data fixture; what the
// steps call outside the model is recorded through the profile hooks.
#include "account/AccountManager.h"
#include "alliance/AllianceGift.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/PushHooks.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "core/support/ModelFixture.h"
#include "data/MonsterHandler.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/sdk/CountryDetection.h"
#include "engine/sdk/GameServices.h"
#include "items/Booster.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/Bookmark.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UserGameEvent.h"
#include "services/PushSettingsItem.h"
#include "services/UIOnboarding.h"
#include "session/RequestManager.h"
#include "store/Subscription.h"
#include "ui/UIComponentsSpecific.h"
#include "support/GameServicesStandIn.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {
namespace {

using engine::Json;
using engine::LogCapture;
using test::ParseJson;
using test::SharedJson;

// Two ends that lie decades to either side of the clock, written in the server's own text form.
// They suit checks that only ask whether something has run out, not checks on an exact remaining
// time.
constexpr std::string_view kFuture = "2100-01-01T00:00:00.000Z";
constexpr std::string_view kPast = "2000-01-01T00:00:00.000Z";

// The parse result is dereferenced without a test, so pass only text that Utils::GetDateValue
// accepts. Values meant to fail parsing, such as "soon", belong in the JSON of a case and not
// here.
DateTime Date(std::string_view text) {
    return *Utils::GetDateValue(text);
}

// The server's date text of a time (whole seconds).
std::string ServerDate(DateTime time) {
    // Floor drops the fraction of a second, so the text can name a moment up to one second earlier
    // than the argument, never a later one. That is why the format string can end in a literal
    // ".000Z", and why checks on such an end need a tolerance.
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    // gmtime_r breaks the count down in UTC, which the "Z" at the end claims, and writes to this
    // local instead of a shared buffer. tm_year counts from 1900 and tm_mon from 0, so a stored
    // year of 124 and month of 0 print as "2024-01".
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.000Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Everything the profile steps write outside the model's reset, back to its first value.
void ClearProfileState() {
    // Called from both the constructor and the destructor of the fixture, because the singletons
    // and static members below outlive a single test. A new field that a profile step writes needs
    // a line here, or its value can reach the next test and make the result depend on test order.
    Game& game = Game::Instance();
    game.Landmarks.clear();
    Game::KingdomLandmarks = {};
    game.PushSettings.clear();
    game.Bookmarks.clear();
    game.BlackMarketItem.clear();
    game.BlackMarketRefreshesCount = 0;
    game.GameEvents.clear();
    game.PlayerSubscriptions.clear();
    game.PlayerAllianceGifts.clear();
    game.FacebookInvitedTokens.clear();
    game.ReferralCode.reset();
    game.StoreGroup.reset();
    game.ReferrerDetails = nullptr;
    game.PromosDisplayMode = 0;
    game.AllianceGiftLevel = 0;
    game.AllianceGiftPointsCurrent = 0;
    game.AllianceGiftPointsRequired = 0;
    game.TotalTroopsKilled = 0;
    game.TotalMonstersKilled = 0;
    game.LastViewedVideoAd = kZeroDateTime;
    // The two handlers are replaced by new objects, not emptied, so tables that a test filled (the
    // default monsters, the item catalogue and its prices) go with the old ones.
    game.Items = std::make_shared<ItemsHandler>();
    game.Monsters = std::make_shared<Monsters>();
    // The fixture installs hooks that capture its own address. Resetting them at teardown keeps
    // later code from calling into a destroyed fixture.
    ProfileHooks::Reset();
    PushHooks::Reset();
    AccountManager::ResetData();
    UIOnboarding::OnboardingType = 1;
    GameManager::shouldShowRateMyApp = false;
    GameManager::isOnboardingTrainAvailable = false;
    GameManager::isOnboardingResearchAvailable = false;
    GameManager::dateForDailyQuestsRefresh = kZeroDateTime;
    GameManager::dateForAllianceQuestsRefresh = kZeroDateTime;
    GameManager::dateForVipQuestsRefresh = kZeroDateTime;
    GameManager::UpdateUserCountry.RemoveAll();
    RequestManager::Instance().isLoggedIn = false;
    RequestManager::Instance().loginType = LoginType::None;
    GameManager::mAuthenticating = false;
}

// Loads small JSON fixtures through a real GameManager and checks both the model and the hook
// calls. Hooks whose order or count matters append a word to `calls`, while those where only the
// last value matters store it in a member.
class InitDataProfileTest : public test::ModelTest {
protected:
    // The order matters: clearing comes first because it also resets the hooks, so hooks installed
    // before it would be lost.
    InitDataProfileTest() {
        ClearProfileState();
        NewUser();
        // The lambda captures the fixture and is copied into the hooks below, so the copies append
        // to one list and the list shows their relative order.
        auto record = [this](std::string call) { calls.push_back(std::move(call)); };
        engine::sdk::CountryDetection::ClearCalls();
        specific.countryDetection =
            MakeObject("Country Detection").AddComponent<engine::sdk::CountryDetection>();
        hub.uiComponentsSpecific = &specific;
        // Keeps only the latest id. The member starts as "unset", so a test can tell a call with
        // an empty id from no call.
        ProfileHooks::SetGooglePlayUserID = [this](const std::string& id) { dialogUserId = id; };
        ProfileHooks::AllianceGiftsNotifyOnUpdateEvent = [record] { record("gift badge"); };
        ProfileHooks::CheckForActiveSubscriptions = [record] { record("subscription check"); };
        ProfileHooks::IncetiveSubscriptions = [record] { record("incentive"); };
        ProfileHooks::UpdateVIPInterface = [record] { record("vip"); };
        ProfileHooks::SetHelpAllButtonActive = [record](bool on) {
            record(fmt::format("help all {}", on));
        };
        // The two button hooks store into optionals, which gives three outcomes: not called,
        // switched off, switched on. The test without a player relies on the first of these.
        ProfileHooks::SetEventsButtonActive = [this](bool on) { eventsButton = on; };
        ProfileHooks::SetJumpToKvKButtonActive = [this](bool on) { kvkButton = on; };
    }
    ~InitDataProfileTest() override { ClearProfileState(); }

    // The connector's login reply: player 7 in kingdom 12.
    static void NewUser() {
        // Both numbers are used by later cases: requests with user id 7 count as the player's own,
        // and kingdom 12 decides which landmarks fill the shared slots and which side of a kingdom
        // event is the player's.
        Game::Instance().User = std::make_shared<User>(ParseJson(R"({"id": 7, "k": 12})"));
    }
    void Load(std::string_view text) { hub.LoadInitData(ParseJson(text)); }
    // Doubled braces are how fmt writes a literal brace, so LoadPlayer("{}") loads {"player": {}}.
    // The argument must be a complete JSON value, not a list of members.
    void LoadPlayer(std::string_view player) { Load(fmt::format(R"({{"player": {}}})", player)); }
    // The game-services sign-ins started ("sign-in" and whether the auth code is forced) and
    // the achievement catch-ups ("achievements"), in order, after `calls`.
    std::vector<std::string> WithGameServices(const engine::LogCapture& log) const {
        // The result is grouped, not strictly chronological: first the recorded hooks, then the
        // sign-ins, then at most one "achievements" entry however often the log line appears.
        std::vector<std::string> all = calls;
        std::string configured;
        for (const auto& call : engine::sdk::GameServices::Calls()) {
            // The configuration and the sign-in are separate calls, so the last Configure argument
            // is remembered and applied to the Authenticate calls after it. An Authenticate with
            // no Configure before it reports "sign-in false".
            if (call.method == "Configure") configured = call.argument;
            if (call.method == "Authenticate")
                all.push_back(fmt::format("sign-in {}", configured == "authCode,forceRefresh"));
        }
        // The catch-up is recognised by the call name in the captured log, so the LogCapture
        // passed in must already have been alive during the load.
        if (log.Count("city.googleQuestsHandler.getCompletedQuests") > 0)
            all.push_back("achievements");
        return all;
    }
    // Country detections started.
    static std::size_t Detections() {
        return engine::sdk::CountryDetection::Calls().size();
    }
    std::size_t Calls(std::string_view call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    Game& game = Game::Instance();
    // A function and not a reference like `game`, because NewUser replaces the record. A reference
    // bound at construction would still point at the old one.
    User& user() { return *game.User; }
    GameManager& hub = *MakeObject("GameManager").AddComponent<GameManager>();
    UIComponentsSpecific specific;
    test::GameServicesStandIn gameServices;
    std::vector<std::string> calls;
    std::string dialogUserId = "unset";
    std::optional<bool> eventsButton;
    std::optional<bool> kvkButton;
};

// Keeps the order of the active list, so comparing with a vector checks order and duplicates as
// well as membership.
std::vector<std::string> BoostNames() {
    std::vector<std::string> names;
    for (const auto& boost : Game::Instance().ActiveBoosts) names.push_back(boost->BoosterName);
    return names;
}

// --- the player gate and the empty player

TEST_F(InitDataProfileTest, WithoutPlayerOnlyTheLandmarksAndPushSettingsLand) {
    // The model is filled beforehand with values that the player steps would overwrite or clear.
    // Finding them untouched shows that those steps did not run, which an empty model could not
    // show.
    auto vip = std::make_shared<VIPState>();
    vip->Level = 4;
    game.VipState = vip;
    game.GameEvents.push_back(std::make_shared<UserGameEvent>(ParseJson("{}")));
    AccountManager::IsFbAuthentificated(true);
    AccountManager::accountEmail = "kept@example.com";

    Load(R"({"landmarks": {"12": {"1": {"x": 10, "y": 20}}},
             "device": {"pushNotificationSettings": {"8": "off"}}})");

    ASSERT_EQ(game.Landmarks.count(12), 1u);
    EXPECT_EQ(Game::KingdomLandmarks[0].ID, 1u);
    // One setting in the data still yields the full list of 15 items. Id 8 is the first of them,
    // so its "off" is found at index 0.
    ASSERT_EQ(game.PushSettings.size(), 15u);
    EXPECT_EQ(game.PushSettings[0]->Value, PushSettingsItem::kOff);
    EXPECT_EQ(game.VipState, vip);
    EXPECT_EQ(game.GameEvents.size(), 1u);
    EXPECT_TRUE(AccountManager::IsFbAuthentificated());
    EXPECT_EQ(AccountManager::accountEmail, "kept@example.com");
    EXPECT_FALSE(user().ShowSelectPlayerSide());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(eventsButton.has_value());
}

// An empty player object is not the same as no player: the steps run and write defaults, unlinking
// accounts, clearing the email and hiding the event buttons. The old values set first make those
// writes visible.
TEST_F(InitDataProfileTest, AnEmptyPlayerLeavesTheDefaults) {
    AccountManager::IsFbAuthentificated(true);
    AccountManager::IsGPAuthentificated(true);
    AccountManager::accountEmail = "old@example.com";
    game.LastViewedVideoAd = Date(kPast);

    LoadPlayer("{}");

    EXPECT_TRUE(user().ShowSelectPlayerSide());
    // No country code came with the player, so one detection is started. A later case shows that
    // none starts when the code is present.
    EXPECT_EQ(Detections(), 1u);
    ASSERT_NE(game.VipState, nullptr);
    EXPECT_EQ(game.VipState->Level, 0u);
    EXPECT_FALSE(game.VipState->IsActive);
    // The state object is created even without "vip" data, but the displays are told to redraw
    // only when that object is there.
    EXPECT_EQ(Calls("vip"), 0u);
    EXPECT_TRUE(game.GameEvents.empty());
    EXPECT_EQ(eventsButton, false);
    EXPECT_EQ(kvkButton, false);
    EXPECT_EQ(game.LastViewedVideoAd, kZeroDateTime);
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_FALSE(AccountManager::IsGPAuthentificated());
    EXPECT_EQ(dialogUserId, "");
    EXPECT_EQ(AccountManager::accountEmail, "");
    EXPECT_EQ(Calls("gift badge") + Calls("subscription check"), 0u);
}

// A value of the wrong kind is logged once and then treated like a missing player. VipState
// staying null proves this, since an empty player object would have created one.
TEST_F(InitDataProfileTest, APlayerOfAnotherKindIsIgnored) {
    LogCapture log;
    Load(R"({"player": [1, 2]})");
    EXPECT_EQ(log.Count("\"player\" is not an object"), 1u);
    EXPECT_EQ(game.VipState, nullptr);
}

// --- step 4: profile keys

TEST_F(InitDataProfileTest, ProfileKeys) {
    std::string seenCountry;
    struct Window {
        std::string* seen;
        void OnCountry(const std::string& code) { *seen = code; }
    } window{&seenCountry};
    // The listener is a local object registered by address, so it is removed again at the end of
    // the test, before it goes out of scope.
    GameManager::UpdateUserCountry.Add(&window, &Window::OnCountry);

    // The type list mixes a known word with another word, a number and null. The number and the
    // null must not stop the step, and "train" sets its own flag without setting the one for
    // research.
    LoadPlayer(R"({"countryCode": "DE", "promoPackDisplay": 3,
                   "tutorialTypes": ["train", "build", 7, null]})");

    EXPECT_EQ(user().CountryCode(), "DE");
    EXPECT_EQ(seenCountry, "DE");
    EXPECT_EQ(Detections(), 0u);
    EXPECT_EQ(game.PromosDisplayMode, 3);
    EXPECT_TRUE(GameManager::isOnboardingTrainAvailable);
    EXPECT_FALSE(GameManager::isOnboardingResearchAvailable);
    GameManager::UpdateUserCountry.Remove(&window, &Window::OnCountry);
}

// The preference is written on a false answer and left alone on a true one. For example, false
// with no key gives a hidden choice and a stored "true", while true with a key already stored
// shows the choice and keeps the key.
TEST_F(InitDataProfileTest, ChooseSideWritesTheSelectionKeyOnlyWhenFalse) {
    struct Case {
        std::string_view value;
        bool keyBefore;
        bool show;
        bool keyAfter;
    };
    const Case cases[] = {
        {"false", false, false, true},
        {"true", false, true, false},
        {"true", true, true, true},  // an existing key stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Preferences survive from one pass of the loop to the next, so the key is removed first.
        // Otherwise the key written by the first case would still be there in the second, which
        // expects none.
        engine::Preferences::DeleteKey("playerSideSelectionDisplayed");
        if (c.keyBefore) engine::Preferences::SetString("playerSideSelectionDisplayed", "true");
        LoadPlayer(fmt::format(R"({{"showChooseSide": {}}})", c.value));
        EXPECT_EQ(user().ShowSelectPlayerSide(), c.show);
        EXPECT_EQ(engine::Preferences::HasKey("playerSideSelectionDisplayed"), c.keyAfter);
        if (c.keyAfter)
            EXPECT_EQ(engine::Preferences::GetString("playerSideSelectionDisplayed"), "true");
    }
}

// --- steps 5 to 17

TEST_F(InitDataProfileTest, StoredKeys) {
    // Loads the keys that are mostly copied straight into a field. No default monster table is set
    // up in this test, so "killedMonsterLevel" also checks that the step copes without one.
    LoadPlayer(R"({"shouldShowRateMyApp": true, "referralCode": "AB12", "storeGroup": "b",
                   "referrer": {"name": "Ann"}, "onboardingType": 2,
                   "allianceGiftLevel": {"level": 3, "points": 40},
                   "killedMonsterLevel": 9,
                   "repetitiveQuestsTimer": {"refreshAt": 1700000000},
                   "ads": {"lastView": "2024-05-01T10:00:00.000Z"}})");
    EXPECT_TRUE(GameManager::shouldShowRateMyApp);
    EXPECT_EQ(game.ReferralCode, "AB12");
    EXPECT_EQ(game.StoreGroup, "b");
    ASSERT_NE(game.ReferrerDetails, nullptr);
    EXPECT_EQ(game.ReferrerDetails->Find("name")->Text(), "Ann");
    EXPECT_EQ(UIOnboarding::OnboardingType, 2);
    EXPECT_EQ(game.AllianceGiftLevel, 3u);
    EXPECT_EQ(game.AllianceGiftPointsCurrent, 40u);
    // The object in the data carries only a level and points, and the required points end at zero.
    EXPECT_EQ(game.AllianceGiftPointsRequired, 0u);
    // A single refreshAt, in Unix seconds, sets the daily, alliance and VIP dates alike.
    EXPECT_EQ(GameManager::dateForDailyQuestsRefresh, Utils::FromUnixTime(1700000000));
    EXPECT_EQ(GameManager::dateForAllianceQuestsRefresh, Utils::FromUnixTime(1700000000));
    EXPECT_EQ(GameManager::dateForVipQuestsRefresh, Utils::FromUnixTime(1700000000));
    EXPECT_EQ(game.LastViewedVideoAd, Date("2024-05-01T10:00:00.000Z"));
}

TEST_F(InitDataProfileTest, KilledMonsterLevelGoesToTheDefaultTable) {
    // The table has to exist before the load, because the level is stored on the table itself and
    // read back from there.
    game.Monsters->InitDefault(SharedJson(R"({"1": {"type": 1}})"));
    LoadPlayer(R"({"killedMonsterLevel": 9})");
    EXPECT_EQ(game.Monsters->DefaultMonsters()->LastKilledMonsterLevel(), 9);
}

TEST_F(InitDataProfileTest, TitlesBecomeANewListInOrder) {
    // The title set here must be gone afterwards, which shows that the list is replaced and not
    // extended. The key "x" is no kingdom number, so that entry is dropped with a log line while
    // its neighbours stay in order.
    user().SetMyWonderTitles({{1, 1}});
    LogCapture log;
    LoadPlayer(R"({"titles": {"12": 3, "x": 5, "40": 16}})");
    const std::vector<User::WonderTitle> expected{{12, 3}, {40, 16}};
    EXPECT_EQ(user().MyWonderTitles(), expected);
    EXPECT_EQ(log.Count("\"x\""), 1u);
}

TEST_F(InitDataProfileTest, KingdomPassAndBoosts) {
    struct Case {
        std::string_view name;
        std::string player;
        std::vector<std::string> boosts;
        DateTime passEnd;  // the kingdom pass boost's end, when there is one
        std::uint32_t passBonus;
    };
    // Three days ahead: the time left is counted in single precision.
    const std::string future = ServerDate(Utils::ServerNow() + std::chrono::hours(72));
    const std::string past(kPast);
    // A pass needs a home kingdom to give a boost. An expired pass still gives one, but its end is
    // brought up to about the present instead of staying in the past. An explicit "kingdomPass"
    // boost takes the place of the pass's own, so there is one entry with the later data. A shield
    // given as the number 3 is ignored, as is an unknown kind.
    const Case cases[] = {
        {"active pass",
         R"({"kingdomPass": {"fromKingdomId": 3, "expireAt": ")" + future + "\"}}",
         {"kingdomPassBooster"},
         Date(future),
         0},
        {"pass without a home kingdom",
         R"({"kingdomPass": {"expireAt": ")" + future + "\"}}",
         {},
         {},
         0},
        {"expired pass",
         R"({"kingdomPass": {"fromKingdomId": 3, "expireAt": ")" + past + "\"}}",
         {"kingdomPassBooster"},
         Utils::ServerNow(),
         0},
        {"a kingdomPass boost replaces the pass's",
         R"({"kingdomPass": {"fromKingdomId": 3, "expireAt": ")" + future +
             R"("}, "boosts": {"kingdomPass": {"finishAt": "2090-01-01T00:00:00.000Z", "bonus": 5}}})",
         {"kingdomPassBooster"},
         Date("2090-01-01T00:00:00.000Z"),
         5},
        {"boosts in order, unknown kinds ignored",
         R"({"boosts": {"marchSpeed": {"bonus": 20}, "nope": {}, "antiScout": {},
                        "peaceShield": 3}})",
         {"marchSpeedBooster", "antiscoutBooster"},
         {},
         0},
        {"a kind the table lacks beside the shield",
         R"({"boosts": {"nope": {"bonus": 3}, "peaceShield": {"finishAt": "2090-01-01T00:00:00.000Z"}}})",
         {"peaceShield"},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list and the player record are both renewed, so neither a boost nor a home kingdom
        // from the previous case can influence this one.
        game.ActiveBoosts.clear();
        NewUser();
        LoadPlayer(c.player);
        EXPECT_EQ(BoostNames(), c.boosts);
        for (const auto& boost : game.ActiveBoosts) {
            if (!boost->IsKingdomPassBooster()) continue;
            // The second of slack covers the time passing during the test and the rounding of the
            // time left. As a float, 72 hours or 259200 seconds is held in steps of 1/64 second,
            // but an end some 2.4 billion seconds off would move in steps of 256 seconds and miss
            // this bound.
            EXPECT_LE(std::chrono::abs(boost->EndTime() - c.passEnd), std::chrono::seconds(1));
            EXPECT_EQ(boost->BonusValue, c.passBonus);
        }
    }
}

TEST_F(InitDataProfileTest, AllianceGiftsAreAppendedAndTheBadgeRecounts) {
    LogCapture log;
    LoadPlayer(R"({"allianceGifts": [{"id": 1, "giftType": 2, "status": "available"}, null,
                                     {"id": 2, "giftType": 3, "status": "collected"}]})");
    // The null element is skipped and logged under its position in the input. The gift after it
    // therefore moves up from input index 2 to list index 1.
    ASSERT_EQ(game.PlayerAllianceGifts.size(), 2u);
    EXPECT_TRUE(game.PlayerAllianceGifts[0]->IsAvailable);
    EXPECT_TRUE(game.PlayerAllianceGifts[1]->IsCollected);
    EXPECT_EQ(log.Count("\"allianceGifts\" element 1"), 1u);
    EXPECT_EQ(Calls("gift badge"), 1u);

    calls.clear();
    // Without the key the gifts stay as they are and the badge is not counted again.
    LoadPlayer("{}");
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 2u);
    EXPECT_EQ(Calls("gift badge"), 0u);
}

TEST_F(InitDataProfileTest, InviteTokensAreReplacedNotDuplicated) {
    // Loading the same array twice must leave two tokens, not four. The wrong kind tried
    // afterwards is logged and leaves the stored tokens alone, so only a real array replaces them.
    const std::string player = R"({"facebookInviteTokens": ["t1", "t2"]})";
    LoadPlayer(player);
    LoadPlayer(player);
    EXPECT_EQ(game.FacebookInvitedTokens, (std::vector<std::string>{"t1", "t2"}));

    LogCapture log;
    LoadPlayer(R"({"facebookInviteTokens": "t3"})");
    EXPECT_EQ(game.FacebookInvitedTokens, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(log.Count("\"facebookInviteTokens\" is not an array"), 1u);
}

TEST_F(InitDataProfileTest, CountersReportEachPresentCounter) {
    using Scores = std::vector<std::pair<std::string, std::uint64_t>>;
    test::GameServicesStandIn::SignIn();
    // This value must survive a message without "troopsKilled". An absent counter is neither reset
    // to zero nor reported as a score.
    game.TotalTroopsKilled = 11;
    LoadPlayer(R"({"countryCode": "US", "counters": {"monstersKilled": 5}})");
    EXPECT_EQ(game.TotalTroopsKilled, 11u);
    EXPECT_EQ(game.TotalMonstersKilled, 5u);
    EXPECT_EQ(test::GameServicesStandIn::Scores(),
              (Scores{{"leaderboard_total_monsters_killed", 5}}));

    // The recorded scores accumulate over both loads, so the expected list begins with the 5 from
    // the first one. Troops are reported before monsters.
    LoadPlayer(R"({"countryCode": "US", "counters": {"troopsKilled": 8, "monstersKilled": 6}})");
    EXPECT_EQ(test::GameServicesStandIn::Scores(),
              (Scores{{"leaderboard_total_monsters_killed", 5},
                      {"leaderboard_total_troops_killed", 8},
                      {"leaderboard_total_monsters_killed", 6}}));
}

// --- steps 19 to 26

TEST_F(InitDataProfileTest, SubscriptionsAndPerks) {
    LogCapture log;
    // Four elements cover a subscription without rewards, a null, one with full rewards but an
    // unreadable end, and one whose items and perks are of the wrong kind. The null is dropped, so
    // three entries remain, found by packId.
    LoadPlayer(std::string(R"({"subscriptions": [
        {"packId": 4, "collected": true, "specialTitle": "monthly", "streak": 2,
         "finishAt": ")") +
               std::string(kFuture) + R"("},
        null,
        {"packId": 9, "finishAt": "soon",
         "rewards": {"gold": 100, "increase": 10, "cap": 500, "items": [{"id": "1", "amount": 2}],
                     "perks": ["secondBuilder"], "bonuses": {"3": {"value": 5}}}},
        {"packId": 11, "rewards": {"items": {"id": "1"}, "perks": "secondBuilder"}}]})");

    ASSERT_EQ(game.PlayerSubscriptions.size(), 3u);
    const Subscription& plain = *game.PlayerSubscriptions.at(4);
    // Without a "rewards" object the amount is 0 but increase and cap are -1, so a missing value
    // can be told from a real zero, and the JSON parts stay null. Code reading those parts must
    // test for null first.
    EXPECT_EQ(plain.GoldAmount, 0);
    EXPECT_EQ(plain.GoldIncrease, -1);
    EXPECT_EQ(plain.GoldCap, -1);
    EXPECT_EQ(plain.ItemsJsonArray, nullptr);
    EXPECT_EQ(plain.BonusesNode, nullptr);
    EXPECT_EQ(plain.PerksJsonArray, nullptr);
    EXPECT_TRUE(plain.IsCollected);
    EXPECT_EQ(plain.SpecialTitle, "monthly");
    EXPECT_EQ(plain.Streak, 2);
    EXPECT_EQ(plain.ExpireDate, Date(kFuture));
    EXPECT_TRUE(plain.IsActive());
    EXPECT_FALSE(plain.IsAutoRenewableSubscription());

    const Subscription& renewable = *game.PlayerSubscriptions.at(9);
    EXPECT_EQ(renewable.GoldAmount, 100);
    EXPECT_EQ(renewable.GoldIncrease, 10);
    EXPECT_EQ(renewable.GoldCap, 500);
    ASSERT_NE(renewable.ItemsJsonArray, nullptr);
    EXPECT_EQ(renewable.ItemsJsonArray->Size(), 1u);
    // An end that cannot be parsed becomes the zero time, which makes the subscription inactive
    // without discarding it. Its perk is still available, as the check a few lines below shows.
    EXPECT_EQ(renewable.ExpireDate, kZeroDateTime);
    EXPECT_FALSE(renewable.IsActive());
    EXPECT_TRUE(renewable.IsAutoRenewableSubscription());
    EXPECT_TRUE(game.Perks.IsPerkAvailable("secondBuilder"));

    const Subscription& wrongKinds = *game.PlayerSubscriptions.at(11);
    EXPECT_EQ(wrongKinds.ItemsJsonArray, nullptr);
    EXPECT_EQ(wrongKinds.PerksJsonArray, nullptr);
    // One line comes from the items given as an object and one from the perks given as a string.
    // Both fields are left null and the subscription itself is kept.
    EXPECT_EQ(log.Count("is not an array"), 2u);
    EXPECT_EQ(log.Count("\"subscriptions\" element 1"), 1u);
    // The check runs once for each subscription kept: three here, with none for the null element.
    EXPECT_EQ(Calls("subscription check"), 3u);

    calls.clear();
    // An empty array counts as an answer and clears the subscriptions together with their perks.
    // Leaving the key out keeps both.
    LoadPlayer(R"({"subscriptions": []})");
    EXPECT_TRUE(game.PlayerSubscriptions.empty());
    EXPECT_TRUE(game.Perks.AvailablePerks().empty());
    EXPECT_EQ(Calls("subscription check"), 0u);
}

TEST_F(InitDataProfileTest, ARepeatedPackKeepsTheLaterSubscription) {
    LogCapture log;
    // Entries are keyed by packId, so the second one overwrites the first: streak 2 remains and
    // the repetition is logged once.
    LoadPlayer(R"({"subscriptions": [{"packId": 4, "streak": 1}, {"packId": 4, "streak": 2}]})");
    ASSERT_EQ(game.PlayerSubscriptions.size(), 1u);
    EXPECT_EQ(game.PlayerSubscriptions.at(4)->Streak, 2);
    EXPECT_EQ(log.Count("listed twice"), 1u);
}

TEST_F(InitDataProfileTest, WithoutSubscriptionsTheSubscriptionsAndPerksStay) {
    LoadPlayer(R"({"subscriptions": [{"packId": 4, "rewards": {"perks": ["secondBuilder"]}}]})");
    LoadPlayer("{}");
    EXPECT_EQ(game.PlayerSubscriptions.size(), 1u);
    EXPECT_TRUE(game.Perks.IsPerkAvailable("secondBuilder"));
}

TEST_F(InitDataProfileTest, AccountAge) {
    struct Case {
        std::string_view player;
        DateTime createdAt;
        std::size_t checks;
        bool day0Before;
        bool day0;  // the engine clock reads 2024-01-01T00:00:00Z
    };
    // An old creation time that differs from the first case's date, so a kept value can be told
    // from a parsed one.
    const DateTime before = Date("2020-02-02T00:00:00.000Z");
    // An account created twelve hours before the clock's reading is on day 0. Unreadable text
    // keeps the old creation time, yet the check still runs, and with that old time it turns the
    // flag off. Without the key neither the time nor the flag changes and no check is made.
    const Case cases[] = {
        {R"({"createdAt": "2023-12-31T12:00:00.000Z"})", Date("2023-12-31T12:00:00.000Z"), 1, false,
         true},
        {R"({"createdAt": "March 4th"})", before, 1, true, false},
        {"{}", before, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        calls.clear();
        user().SetCreatedAt(before);
        game.IsDay0 = c.day0Before;
        LoadPlayer(c.player);
        EXPECT_EQ(user().CreatedAt(), c.createdAt);
        EXPECT_EQ(game.IsDay0, c.day0);
        EXPECT_EQ(Calls("incentive"), c.checks);
    }
}

TEST_F(InitDataProfileTest, VipStateFromItsObjectRedrawsTheVipDisplays) {
    // The end lies in the future, so the state reads as active, and the single redraw contrasts
    // with none for an empty player.
    LoadPlayer(R"({"vip": {"level": 6, "points": 900, "expireAt": "2100-01-01T00:00:00.000Z"}})");
    ASSERT_NE(game.VipState, nullptr);
    EXPECT_EQ(game.VipState->Level, 6u);
    EXPECT_TRUE(game.VipState->IsActive);
    EXPECT_EQ(Calls("vip"), 1u);
}

TEST_F(InitDataProfileTest, HelpRequestsOfOthers) {
    LogCapture log;
    // User 7 is the player, so that request is left out, and the null is skipped with a log line.
    // Only the request of user 8 remains, and it switches the help button on.
    LoadPlayer(R"({"helpsRequested": [{"userId": 7, "type": "upgrade"}, null,
                                      {"userId": 8, "type": "research"}]})");
    ASSERT_EQ(game.getHelpRequests().Size(), 1u);
    EXPECT_EQ(game.getHelpRequests().At(0)->Find("userId")->Text(), "8");
    EXPECT_EQ(log.Count("element 1 is not an object"), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"help all true"}));

    calls.clear();
    // With nothing but the player's own request the list ends up empty, the earlier request of
    // user 8 is gone, and the button goes off.
    LoadPlayer(R"({"helpsRequested": [{"userId": 7}]})");
    EXPECT_EQ(game.getHelpRequests().Size(), 0u);
    EXPECT_EQ(Calls("help all false"), 1u);
}

TEST_F(InitDataProfileTest, RunningEventsAndTheirButtons) {
    struct Case {
        std::string_view player;
        std::vector<GameEvent::EventType> types;
        bool kvk;
    };
    using T = GameEvent::EventType;
    // The resulting order is fixed as user, alliance, kingdom, whatever the order in the JSON, as
    // the second case shows. An array in place of the event object yields no event. The list is
    // rebuilt on each load, or the counts would grow from case to case.
    const Case cases[] = {
        {R"({"event": {}, "allianceEvent": {}, "kingdomEvent": {}})",
         {T::UserEvent, T::AllianceEvent, T::KVKEvent},
         true},
        {R"({"kingdomEvent": {}, "event": {"type": "train"}})", {T::UserEvent, T::KVKEvent}, true},
        {R"({"allianceEvent": {}, "event": []})", {T::AllianceEvent}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        LoadPlayer(c.player);
        std::vector<T> types;
        for (const auto& event : game.GameEvents) types.push_back(event->GameEventType);
        EXPECT_EQ(types, c.types);
        // The general button lights up for an event of one kind or another, while the other one
        // needs a kingdom event.
        EXPECT_EQ(eventsButton, true);
        EXPECT_EQ(kvkButton, c.kvk);
    }
}

TEST_F(InitDataProfileTest, KingdomEventSidesFollowThePlayersHomeKingdom) {
    struct Case {
        std::string_view kingdoms;
        std::string_view pass;
        std::int32_t mine;
        std::int32_t other;
    };
    // The list order does not say which side is the player's. With home kingdom 12, both [12, 40]
    // and [40, 12] give 12 against 40. In the last case the pass names 3 as home, so 3 is the
    // player's side even though the record says kingdom 12.
    const Case cases[] = {
        {"[12, 40]", "", 12, 40},
        {"[40, 12]", "", 12, 40},
        {"[40, 50]", "", 50, 40},  // neither: the second is taken as the player's
        {"[3, 12]", R"(, "kingdomPass": {"fromKingdomId": 3})", 3, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kingdoms);
        // A fresh record keeps the home kingdom named by a pass in one case from deciding the
        // sides in another.
        NewUser();
        LoadPlayer(fmt::format(R"({{"kingdomEvent": {{"kingdoms": {}}}{}}})", c.kingdoms, c.pass));
        ASSERT_EQ(game.GameEvents.size(), 1u);
        // The cast is valid because the data holds a kingdom event and nothing else, and the size
        // check above stops the test if no event was made.
        const auto& event = static_cast<const KvKGameEvent&>(*game.GameEvents[0]);
        EXPECT_EQ(event.MyKingdom, c.mine);
        EXPECT_EQ(event.OtherKingdom, c.other);
        // IsOutlander is static and receives only a kingdom number, so its answer depends on
        // shared state left by the load. Checking both sides shows that this state agrees with the
        // event.
        EXPECT_TRUE(KvKGameEvent::IsOutlander(c.other));
        EXPECT_FALSE(KvKGameEvent::IsOutlander(c.mine));
    }
}

// --- steps 33 to 35

TEST_F(InitDataProfileTest, GameServicesAccount) {
    struct Case {
        std::string_view name;
        std::string_view player;
        bool progressSaved;
        bool gameServicesLogin;
        bool linkedBefore;
        bool linkedAfter;
        std::string dialog;
        std::vector<std::string> calls;
        std::string savedProgress;  // "googleProgressSaved" afterwards, "" for none
    };
    // An id alone is shown in the dialog but neither creates nor removes a link. Saved progress or
    // a game-services login sets the link and starts an unforced sign-in; only the login also
    // catches up achievements and stores the new id, "g-1" here. Without an id the link is dropped
    // even after such a login, and the saved progress stays.
    const Case cases[] = {
        {"no id", "{}", true, true, true, false, "", {}, "g-old"},
        {"an id alone keeps the link",
         R"({"gpUserId": "g-1"})",
         false,
         false,
         true,
         true,
         "g-1",
         {},
         ""},
        {"an id alone keeps no link",
         R"({"gpUserId": "g-1"})",
         false,
         false,
         false,
         false,
         "g-1",
         {},
         ""},
        {"progress saved",
         R"({"gpUserId": "g-1"})",
         true,
         false,
         false,
         true,
         "g-1",
         {"sign-in false"},
         "g-old"},
        {"game-services login",
         R"({"gpUserId": "g-1"})",
         false,
         true,
         false,
         true,
         "g-1",
         {"sign-in false", "achievements"},
         "g-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Call records, the authentication flag, the log and the preference all carry over between
        // passes, so they are renewed here. Delivery is set after Reset and must be inline,
        // because the results are read right after LoadPlayer with no wait in between.
        engine::sdk::GameServices::Reset();
        engine::sdk::GameServices::SetDelivery(engine::sdk::GameServices::Delivery::Inline);
        GameManager::mAuthenticating = false;
        engine::LogCapture log;
        engine::Preferences::DeleteKey("googleProgressSaved");
        if (c.progressSaved) engine::Preferences::SetString("googleProgressSaved", "g-old");
        // The logged-in flag and the login type are switched together, so the cases compare a
        // logged-in game-services player with a player not logged in whose type is Email.
        RequestManager::Instance().isLoggedIn = c.gameServicesLogin;
        RequestManager::Instance().loginType =
            c.gameServicesLogin ? LoginType::Googleplay : LoginType::Email;
        AccountManager::IsGPAuthentificated(c.linkedBefore);
        LoadPlayer(c.player);
        EXPECT_EQ(AccountManager::IsGPAuthentificated(), c.linkedAfter);
        EXPECT_EQ(dialogUserId, c.dialog);
        EXPECT_EQ(WithGameServices(log), c.calls);
        EXPECT_EQ(engine::Preferences::GetString("googleProgressSaved"), c.savedProgress);
    }
}

TEST_F(InitDataProfileTest, SocialLoginFlagAndEmail) {
    // An id of 0 counts as linked because only a missing or null id means no link. The email
    // follows the message too: the second load has none, so the stored one is emptied.
    LoadPlayer(R"({"fbUserId": 0, "accountEmail": "me@example.com"})");
    EXPECT_TRUE(AccountManager::IsFbAuthentificated());
    EXPECT_EQ(AccountManager::accountEmail, "me@example.com");
    LoadPlayer(R"({"fbUserId": null})");
    EXPECT_FALSE(AccountManager::IsFbAuthentificated());
    EXPECT_EQ(AccountManager::accountEmail, "");
}

// --- step 1: landmarks

TEST_F(InitDataProfileTest, Landmarks) {
    Game::KingdomLandmarks[0] = Landmark(99, 4, ParseJson("{}"));
    LogCapture log;
    // Kingdom 40 is stored although the player is in 12. The key "k" is no number and the value of
    // 41 is null, so each is logged and neither adds an entry to the map.
    Load(R"({"landmarks": {"40": {"2": {"x": 1, "y": 2}}, "k": {}, "41": null}})");
    ASSERT_EQ(game.Landmarks.count(40), 1u);
    EXPECT_EQ(game.Landmarks.size(), 1u);
    EXPECT_EQ(Game::KingdomLandmarks[0].Kingdom, 99u);  // not the player's kingdom: unchanged
    EXPECT_EQ(log.Count("\"k\""), 1u);
    EXPECT_EQ(log.Count("kingdom 41"), 1u);

    // Kingdom 40 is column 8 of row 1 of the world.
    const Landmark& landmark = game.Landmarks.at(40)[0];
    // The list is filled in input order and is not indexed by id: landmark 2 sits at index 0.
    EXPECT_EQ(landmark.ID, 2u);
    EXPECT_EQ(landmark.DisplayCoordinates.x, 1);
    // Display coordinates stay relative to the kingdom, and world coordinates add the kingdom's
    // offset. At 512 per column and 1024 per row, (1, 2) becomes (4097, 1026).
    EXPECT_EQ(landmark.Coordinates.x, 8 * 512 + 1);
    EXPECT_EQ(landmark.Coordinates.y, 1 * 1024 + 2);
}

TEST_F(InitDataProfileTest, TheOwnKingdomFillsFourSlotsAndSkipsTheRest) {
    LogCapture log;
    // Landmark 3 is null and dropped, which leaves 1, 2, 4, 5 and 6 in the map. The four shared
    // slots take the first four of these without a gap, so 6 is stored in the map but gets no slot
    // and is logged.
    Load(R"({"landmarks": {"12": {"1": {"x": 1}, "2": {"x": 2}, "3": null, "4": {"x": 4},
                                  "5": {"x": 5}, "6": {"x": 6}}}})");
    ASSERT_EQ(game.Landmarks.at(12).size(), 5u);
    std::vector<std::uint32_t> ids;
    for (const Landmark& landmark : Game::KingdomLandmarks) ids.push_back(landmark.ID);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 4, 5}));
    EXPECT_EQ(log.Count("beyond the 4 slots"), 1u);
    EXPECT_EQ(log.Count("landmark 3 of kingdom 12"), 1u);
}

// --- the push settings

TEST_F(InitDataProfileTest, PushSettings) {
    struct Case {
        std::string_view settings;
        std::vector<std::int32_t> values;  // in the settings' order
    };
    // Settings missing from the data default to 2, which is "on". In the second case ids 8, 9 and
    // 14 read 1, 0 and 1, so the unknown word "loud" ends up at the same value as "textOnly". The
    // keys "3" and "x" match no item and change nothing.
    const Case cases[] = {
        {"{}", std::vector<std::int32_t>(15, 2)},
        {R"({"8": "textOnly", "9": "off", "14": "loud", "10": "on", "3": "off", "x": "off"})",
         {1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Each load rebuilds the list, so the second case still has 15 items, and none of them is
        // marked as modified, since that mark is for later changes through UpdateValue.
        Load(fmt::format(R"({{"device": {{"pushNotificationSettings": {}}}}})", c.settings));
        std::vector<std::uint32_t> ids;
        std::vector<std::uint32_t> categories;
        std::vector<std::int32_t> values;
        for (const auto& item : game.PushSettings) {
            ids.push_back(item->ItemId);
            categories.push_back(item->CategoryId);
            values.push_back(item->Value);
            EXPECT_FALSE(item->Modified);
        }
        EXPECT_EQ(ids,
                  (std::vector<std::uint32_t>{8, 9, 14, 15, 17, 20, 2, 5, 6, 7, 18, 19, 1, 4, 10}));
        EXPECT_EQ(categories,
                  (std::vector<std::uint32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3}));
        EXPECT_EQ(values, c.values);
    }
}

TEST(PushSettingsItemTest, WireValues) {
    PushSettingsItem item(1, "textOnly", 8);
    EXPECT_EQ(item.GetStringValue(), "textOnly");
    item.UpdateValue(0);
    EXPECT_TRUE(item.Modified);
    EXPECT_EQ(item.GetStringValue(), "off");
    // The setter takes a number outside 0 to 2, and the text form then falls back to "on".
    item.UpdateValue(7);
    EXPECT_EQ(item.GetStringValue(), "on");
}

// --- the post-init data

class PostInitDataTest : public InitDataProfileTest {
protected:
    // The tables differ on purpose, so that items fail for different reasons: 103 has a record but
    // no black market price, 105 a price but no record, and 104 has both but a category that gives
    // no item. Only 101 also has a store price. This runs after the base constructor, which has
    // just installed an empty item handler.
    PostInitDataTest() {
        game.Items->ItemDetails(SharedJson(R"({
            "101": {"category": "teleport"}, "102": {"category": "speedUp", "seconds": 60},
            "103": {"category": "gold", "amount": 50}, "104": {"category": "unknown"}})"));
        game.Items->StoreItems(SharedJson(R"({"101": 300})"));
        game.Items->PlayerBlackMarketItems(
            SharedJson(R"({"101": 250, "102": 90, "104": 10, "105": 10})"));
    }
    void LoadPost(std::string_view text) { hub.LoadPostInitData(ParseJson(text)); }

    // Joins id and position into one text, so a single comparison covers which items are offered,
    // where, and in what order. Positions count from 0: "101@0" is item 101 as the first item.
    std::vector<std::string> Offers() const {
        std::vector<std::string> offers;
        for (const auto& item : game.BlackMarketItem)
            offers.push_back(
                fmt::format("{}@{}", item->Id, static_cast<int>(item->blackMarketPosition)));
        return offers;
    }
};

TEST_F(PostInitDataTest, AnEmptyPostInitChangesNothing) {
    // The model is filled first, because only then can an absent key be told from one that empties
    // its list.
    game.Bookmarks.push_back(std::make_shared<Bookmark>(1, 5, "home", 1));
    game.BlackMarketItem.push_back(std::make_shared<Item>());
    game.BlackMarketRefreshesCount = 4;
    LoadPost("{}");
    EXPECT_EQ(game.Bookmarks.size(), 1u);
    EXPECT_EQ(game.BlackMarketItem.size(), 1u);
    EXPECT_EQ(game.BlackMarketRefreshesCount, 4u);
}

TEST_F(PostInitDataTest, Bookmarks) {
    game.Bookmarks.push_back(std::make_shared<Bookmark>(1, 5, "old", 1));
    LogCapture log;
    // The coordinate is kept as the single number sent, not split into x and y. The null is logged
    // and skipped, so slot 4 lands at index 1, and its missing avatar becomes None.
    LoadPost(R"({"bookmarks": [{"slot": 3, "avatar": 2, "name": "camp", "coordinate": 16390},
                               null, {"slot": 4}]})");
    ASSERT_EQ(game.Bookmarks.size(), 2u);
    const Bookmark& camp = *game.Bookmarks[0];
    EXPECT_EQ(camp.Slot, 3);
    EXPECT_EQ(camp.Avatar, Bookmark::AvatarType::Friend);
    EXPECT_EQ(camp.Name, "camp");
    EXPECT_EQ(camp.Coordinates1D, 16390);
    EXPECT_EQ(game.Bookmarks[1]->Avatar, Bookmark::AvatarType::None);
    EXPECT_EQ(log.Count("bookmark 1 is not an object"), 1u);

    // An empty array removes the bookmarks, unlike a message without the key.
    LoadPost(R"({"bookmarks": []})");
    EXPECT_TRUE(game.Bookmarks.empty());
}

TEST_F(PostInitDataTest, BlackMarket) {
    struct Case {
        std::string_view market;
        std::vector<std::string> offers;  // id @ position
        std::uint32_t refreshes;
    };
    // Offers are appended in the order of the message, not by position, hence "102@1" before
    // "101@0". The same item may fill two positions.
    const Case cases[] = {
        {R"({"refreshes": 3})", {}, 3},
        {R"({"secondItem": "102", "firstItem": "101", "refreshes": 2})", {"102@1", "101@0"}, 2},
        // Not priced, no catalogue record, a category without an item, no such position.
        {R"({"firstItem": "103", "secondItem": "105", "thirdItem": "104", "fifthItem": "101"})",
         {},
         0},
        {R"({"firstItem": "101", "fourthItem": "101"})", {"101@0", "101@3"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.market);
        // Set back by hand so that a count from an earlier case, such as 3 or 2, cannot show up in
        // the cases whose data has no "refreshes".
        game.BlackMarketRefreshesCount = 0;
        LoadPost(fmt::format(R"({{"blackMarket": {}}})", c.market));
        EXPECT_EQ(Offers(), c.offers);
        EXPECT_EQ(game.BlackMarketRefreshesCount, c.refreshes);
    }
    // Each position holds a record of its own.
    ASSERT_EQ(game.BlackMarketItem.size(), 2u);
    // Relies on the last case above, which offers item 101 twice. The comparison is between
    // pointers: two positions sharing one record would overwrite each other's position.
    EXPECT_NE(game.BlackMarketItem[0], game.BlackMarketItem[1]);
    const Item& offer = *game.BlackMarketItem[0];
    // Item 101 costs 250 on the black market and 300 in the store, so the store price becomes the
    // previous cost.
    EXPECT_EQ(offer.GoldCost, 250);
    EXPECT_EQ(offer.blackMarketPreviousGoldCost, 300);
    EXPECT_FALSE(offer.blackMarketIsExclussive);
    EXPECT_EQ(offer.ItemKind, ItemKind::StoreItem);
}

// --- a re-login with the same data

TEST_F(InitDataProfileTest, ASecondLoginWithTheSameDataLeavesTheSameModel) {
    const std::string data = std::string(R"({
        "landmarks": {"12": {"1": {"x": 10, "y": 20}, "2": {"x": 30, "y": 40}}},
        "device": {"pushNotificationSettings": {"8": "off"}},
        "player": {"countryCode": "US", "kingdomPass": {"fromKingdomId": 3, "expireAt": ")") +
                             std::string(kFuture) + R"("},
                   "allianceGifts": [{"id": 1}], "facebookInviteTokens": ["a"],
                   "boosts": {"marchSpeed": {"bonus": 20}},
                   "subscriptions": [{"packId": 4, "rewards": {"perks": ["secondBuilder"]}}],
                   "event": {"points": 5}, "helpsRequested": [{"userId": 8}],
                   "titles": {"12": 3}}})";
    // Mostly counts, since what a repeated load would get wrong is doubled or lost entries. Boosts
    // are listed by name so that their order is compared too.
    const auto snapshot = [&] {
        return fmt::format("{} {} {} {} {} {} {} {} {} {}", game.Landmarks.at(12).size(),
                           game.PushSettings.size(), game.PlayerAllianceGifts.size(),
                           game.FacebookInvitedTokens.size(), fmt::join(BoostNames(), ","),
                           game.PlayerSubscriptions.size(), game.Perks.AvailablePerks().size(),
                           game.GameEvents.size(), game.getHelpRequests().Size(),
                           user().MyWonderTitles().size());
    };
    Load(data);
    const std::string first = snapshot();
    // Checked against literal values first, because two equally empty snapshots would also match.
    // The help request counts because user 8 is not the player, and the boosts list the pass
    // before the march speed.
    EXPECT_EQ(first, "2 15 1 1 kingdomPassBooster,marchSpeedBooster 1 1 1 1 1");

    // The next login: the model's reset, a new player record, the same data.
    game.ResetGameData();
    NewUser();
    Load(data);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(InitDataProfileTest, WithoutAPlayerRecordNothingBreaks) {
    // With no player record, the steps that write to it have to skip that part while the others
    // carry on. From here on the test must not call user(), which dereferences the record.
    game.User = nullptr;
    LogCapture log;
    Load(R"({"landmarks": {"12": {"1": {}}}, "player": {
        "countryCode": "US", "showChooseSide": true, "kingdomPass": {"fromKingdomId": 1},
        "titles": {"1": 2}, "createdAt": "2024-01-01T00:00:00.000Z", "helpsRequested": [{}],
        "kingdomEvent": {"kingdoms": [1, 2]}}})");
    // The request without a user id is kept, and the kingdom event is created although there is no
    // home kingdom to compare with. The log check asks for at least one line because more than one
    // step can report the missing record.
    EXPECT_EQ(game.getHelpRequests().Size(), 1u);
    EXPECT_EQ(game.GameEvents.size(), 1u);
    EXPECT_GE(log.Count("no player record"), 1u);
}

}  // namespace
}  // namespace zolt
