// The init data's profile, account and running-event steps, the post-init data and the push
// settings.
//
// Every step reads only its own key. A key that is absent or null leaves its step out (unless
// the step says what absence means); a value of another JSON kind than the step reads is left
// out with one warning, and so is each element or member that cannot be used (a null element, a
// key that is not a number), while the rest of the message still lands.
#include "account/AccountManager.h"
#include "alliance/AllianceGift.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ProfileHooks.h"
#include "core/PushHooks.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "data/ActionExtensions.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RecordField.h"
#include "items/Booster.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/Bookmark.h"
#include "map/BookmarkFormatter.h"
#include "map/Landmark.h"
#include "quests/AllianceGameEvent.h"
#include "quests/KvKGameEvent.h"
#include "quests/UserGameEvent.h"
#include "services/AppsFlyerManager.h"
#include "services/GooglePlayServicesManager.h"
#include "services/PushSettingsItem.h"
#include "services/UIOnboarding.h"
#include "session/RequestManager.h"
#include "store/Subscription.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zolt {

namespace {

using engine::Json;
using engine::JsonPtr;
using engine::Log;


// The fixed push-notification settings: setting id and its section, in the settings' order.
struct PushSettingRow {
    // Matched against the member names of the message's settings object once those are read as
    // numbers.
    std::uint32_t id;
    // Rows are grouped by this value and the ids do not ascend, so a row's place in the table, not
    // its id, decides its place in the finished list.
    std::uint32_t category;
};
// clang-format off
constexpr std::array<PushSettingRow, 15> kPushSettings{{
    {8, 1}, {9, 1}, {14, 1}, {15, 1}, {17, 1}, {20, 1},
    {2, 2}, {5, 2}, {6, 2}, {7, 2}, {18, 2}, {19, 2},
    {1, 3}, {4, 3}, {10, 3},
}};
// clang-format on

enum class Kind { Scalar, Object, Array };

// Each phrase carries its own article because it completes the warning "... is not {}".
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Scalar:
            return "a plain value";
        case Kind::Object:
            return "an object";
        case Kind::Array:
            return "an array";
    }
    // Reached only by a value outside the enumerators; it gives that path a defined result.
    return "";
}

// Missing and null count the same, but a value of the wrong kind is not absent. Callers use this
// where "not sent" has its own meaning, which Member cannot tell them: it returns null for both
// cases.
bool Absent(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    return !value || value->IsNull();
}

bool IsKind(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Scalar:
            // Null is ruled out by name, so a null list element tested directly with IsKind, as
            // the invite tokens are, is rejected instead of being stored as text.
            return value.IsScalar() && !value.IsNull();
        case Kind::Object:
            return value.IsObject();
        case Kind::Array:
            return value.IsArray();
    }
    return false;
}

// The member when present and of the wanted kind; none when absent or null, and none with one
// warning when of another kind.
const Json* Member(const Json& object, std::string_view key, Kind kind,
                   std::string_view where = "init data") {
    const Json* value = object.Find(key);
    // Tested before the kind, so that a null stays silent and does not end in the warning below.
    if (!value || value->IsNull()) return nullptr;
    if (!IsKind(*value, kind)) {
        Log::Warning("{}: \"{}\" is not {}; ignored", where, key, KindName(kind));
        return nullptr;
    }
    return value;
}

// A member name that is an unsigned decimal number; none (logged) otherwise.
std::optional<std::uint32_t> UnsignedKey(std::string_view key, std::string_view where) {
    // The text must first parse as a number and then convert to 32 bits unsigned; failing either
    // test ends in the same warning. Callers test the optional, not the number in it, so the key
    // "0" is a valid result.
    if (ConvertJson::ParseNumber(key)) {
        if (const auto value = ConvertJson::ToUInt32(key)) return value.value;
    }
    Log::Warning("{}: the key \"{}\" is not an unsigned number; skipped", where, key);
    return std::nullopt;
}

// The signed twin of UnsignedKey, with the same two tests: "-1" can pass here. The titles use it
// because their kingdom is kept as a signed number.
std::optional<std::int32_t> SignedKey(std::string_view key, std::string_view where) {
    if (ConvertJson::ParseNumber(key)) {
        if (const auto value = ConvertJson::ToInt32(key)) return value.value;
    }
    Log::Warning("{}: the key \"{}\" is not a number; skipped", where, key);
    return std::nullopt;
}

// Passes a value known to exist to GetValue, which takes a pointer. T appears only in the return
// type, so the caller has to name it.
template <typename T>
T Number(const Json& value, std::string_view what) {
    return GetValue<T>(&value, what);
}

// The player's record, which the connector's login reply makes before the init data arrives.
User* PlayerRecord() {
    // A borrowed pointer, null when there is no record. Game keeps the ownership, so use it within
    // the step and do not store it.
    return Game::Instance().User.get();
}

// Saves straight after setting, so the value does not wait for some later save. Each call costs
// one save.
void SetPreference(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(key, value);
    engine::Preferences::Save();
}

// --- steps 5 to 13
void LoadAccountKeys(const Json& player, Game& game) {
    if (const Json* rate = Member(player, "shouldShowRateMyApp", Kind::Scalar))
        GameManager::shouldShowRateMyApp = ConvertJson::ToBoolean(*rate);
    if (const Json* code = Member(player, "referralCode", Kind::Scalar))
        game.ReferralCode = code->Text();
    if (const Json* group = Member(player, "storeGroup", Kind::Scalar))
        game.StoreGroup = group->Text();
    // The node belongs to the message; the clone gives Game a copy that can outlive it.
    if (const Json* referrer = Member(player, "referrer", Kind::Object))
        game.ReferrerDetails = engine::Share(referrer->Clone());
}

void LoadKingdomPass(const Json& player, Game& game) {
    const Json* pass = Member(player, "kingdomPass", Kind::Object);
    if (!pass) return;
    // Looked up after the pass itself, so a message without a pass logs nothing about a missing
    // record.
    User* user = PlayerRecord();
    if (!user) {
        Log::Warning("init data: no player record; \"kingdomPass\" ignored");
        return;
    }
    user->SetKingdomPass(*pass);
    // Asks the record, which has just taken in the JSON, so the decision rests on the stored pass.
    // An inactive pass adds no boost, and this step does not remove one added earlier.
    if (!user->KingdomPass().IsActive) return;
    // The boost lasts for the time left until the pass expires. Its name comes from the same
    // lookup that LoadBoosts uses, with a fixed name when the lookup has none.
    game.AddActiveBoost(std::make_shared<Booster>(
        Utils::GetTimeLeft(user->KingdomPass().ExpireAt), 0u,
        std::string(ItemsHandler::BoosterNameOf("kingdomPass").value_or("kingdomPassBooster"))));
}

void LoadTitles(const Json& player) {
    const Json* titles = Member(player, "titles", Kind::Object);
    if (!titles) return;
    // Collected aside and handed over in one call. {"12": 3} gives one title built from 12 and 3;
    // an empty object hands over an empty list.
    std::vector<User::WonderTitle> list;
    list.reserve(titles->Size());
    for (const auto& member : titles->Members()) {
        const auto kingdom = SignedKey(member.key, "init data: \"titles\"");
        if (!kingdom) continue;
        list.emplace_back(*kingdom, Number<std::int32_t>(member.value, "titles"));
    }
    if (User* user = PlayerRecord())
        user->SetMyWonderTitles(std::move(list));
    else
        Log::Warning("init data: no player record; \"titles\" ignored");
}

// The level and the gifts are independent keys: either may arrive alone, and the update event
// below belongs to the gifts only.
void LoadAllianceGifts(const Json& player, Game& game) {
    if (const Json* level = Member(player, "allianceGiftLevel", Kind::Object)) {
        game.AllianceGiftLevel = GetField<std::uint32_t>(*level, "level");
        game.AllianceGiftPointsCurrent = GetField<std::uint32_t>(*level, "points");
        game.AllianceGiftPointsRequired = GetField<std::uint32_t>(*level, "pointsRequired");
    }
    const Json* gifts = Member(player, "allianceGifts", Kind::Array);
    if (!gifts) return;
    // Appended: the model's reset empties the list before each login.
    std::size_t index = 0;
    for (const Json& gift : gifts->Elements()) {
        if (gift.IsObject())
            game.PlayerAllianceGifts.push_back(std::make_shared<AllianceGift>(gift));
        else
            Log::Warning("init data: \"allianceGifts\" element {} is not an object; skipped",
                         index);
        // Counts the skipped elements too, so a warning names the position in the message: a bad
        // third element is reported as 2.
        ++index;
    }
    // Fired once, after the whole list is in, and also when the array was empty or had no usable
    // element.
    ActionExtensions::Fire(ProfileHooks::AllianceGiftsNotifyOnUpdateEvent);
}

void LoadKilledMonsterLevel(const Json& player, Game& game) {
    const Json* level = Member(player, "killedMonsterLevel", Kind::Scalar);
    // Without a Monsters object there is nowhere to keep the level, and it is dropped without a
    // warning.
    if (!level || !game.Monsters) return;
    game.Monsters->SetLastKilledMonsterLevel(Number<std::int32_t>(*level, "killedMonsterLevel"),
                                             KingdomType::Normal);
}

// --- steps 15 to 17
void LoadInviteTokens(const Json& player, Game& game) {
    const Json* tokens = Member(player, "facebookInviteTokens", Kind::Array);
    // Returning before the clear keeps the earlier tokens when the key is missing; an empty array,
    // in contrast, empties the list.
    if (!tokens) return;
    // Emptied first: the model's reset keeps the list, and every login sends all tokens again.
    game.FacebookInvitedTokens.clear();
    std::size_t index = 0;
    for (const Json& token : tokens->Elements()) {
        if (IsKind(token, Kind::Scalar))
            game.FacebookInvitedTokens.push_back(token.Text());
        else
            Log::Warning("init data: \"facebookInviteTokens\" element {} is not a text; skipped",
                         index);
        ++index;
    }
}

void LoadCounters(const Json& player, Game& game) {
    // Read ahead of the counters because the return below would otherwise skip it in a message
    // without "counters".
    if (const Json* type = Member(player, "onboardingType", Kind::Scalar))
        UIOnboarding::OnboardingType = Number<std::int32_t>(*type, "onboardingType");
    const Json* counters = Member(player, "counters", Kind::Object);
    if (!counters) return;
    // Checked first so that a counter that was not sent keeps its old total and posts nothing,
    // instead of being overwritten by a default.
    if (!Absent(*counters, "troopsKilled")) {
        game.TotalTroopsKilled = GetField<std::uint32_t>(*counters, "troopsKilled");
        // The total is stored already; without a hub only the leaderboard post is left out.
        if (GameManager* hub = GameManager::Instance())
            hub->PostToLeaderboard(GooglePlayServicesManager::Leaderboards().TotalTroopsKilled,
                                   game.TotalTroopsKilled);
    }
    if (!Absent(*counters, "monstersKilled")) {
        game.TotalMonstersKilled = GetField<std::uint32_t>(*counters, "monstersKilled");
        if (GameManager* hub = GameManager::Instance())
            hub->PostToLeaderboard(GooglePlayServicesManager::Leaderboards().TotalMonstersKilled,
                                   game.TotalMonstersKilled);
    }
}

// --- steps 18 and 19
void LoadBoosts(const Json& player, Game& game) {
    const Json* boosts = Member(player, "boosts", Kind::Object);
    if (!boosts) return;
    // Added after the kingdom pass: a boost of the same name replaces it.
    for (const auto& member : boosts->Members()) {
        // Translates the message's key into the booster's name. A key without a name is passed
        // over silently, while a named boost of the wrong kind gets a warning.
        const auto name = ItemsHandler::BoosterNameOf(member.key);
        if (!name) continue;
        if (!member.value.IsObject()) {
            Log::Warning("init data: the boost \"{}\" is not an object; skipped", member.key);
            continue;
        }
        game.AddActiveBoost(std::make_shared<Booster>(member.value, std::string(*name)));
    }
}

// Returns a copy of one part of the rewards for the subscription to keep, or null. A subscription
// without rewards gives null quietly; a part of the wrong kind is logged by Member.
JsonPtr RewardNode(const Json* rewards, std::string_view key, Kind kind) {
    if (!rewards) return nullptr;
    const Json* node = Member(*rewards, key, kind, "init data: subscription \"rewards\"");
    return node ? engine::Share(node->Clone()) : nullptr;
}

std::shared_ptr<Subscription> ReadSubscription(const Json& element) {
    const Json* rewards = Member(element, "rewards", Kind::Object, "init data: subscription");
    // Covers a missing "rewards" object as well as a missing number in it. With no rewards at all
    // the subscription gets gold 0, increase -1 and cap -1.
    const auto rewardNumber = [&](std::string_view key, std::int32_t fallback) {
        return rewards ? GetField<std::int32_t>(*rewards, key, fallback) : fallback;
    };
    // Handed over unread and without a kind check. It may be null, and it points into the message,
    // not to a copy.
    const Json* finishAt = element.Find("finishAt");
    return std::make_shared<Subscription>(
        GetField<std::int32_t>(element, "packId"), RewardNode(rewards, "items", Kind::Array),
        RewardNode(rewards, "bonuses", Kind::Object), RewardNode(rewards, "perks", Kind::Array),
        rewardNumber("gold", 0), rewardNumber("increase", -1), rewardNumber("cap", -1), finishAt,
        GetField<std::string>(element, "specialTitle"), GetField<std::int32_t>(element, "streak"),
        GetField<bool>(element, "collected"));
}

void LoadSubscriptions(const Json& player, Game& game) {
    const Json* subscriptions = Member(player, "subscriptions", Kind::Array);
    if (!subscriptions) return;
    // Cleared once the key is known to hold an array, so a missing or malformed key keeps what was
    // there. The perks are gathered from the subscriptions, so both are emptied together.
    game.PlayerSubscriptions.clear();
    game.Perks.Clear();
    std::size_t index = 0;
    for (const Json& element : subscriptions->Elements()) {
        const std::size_t at = index++;
        if (!element.IsObject()) {
            Log::Warning("init data: \"subscriptions\" element {} is not an object; skipped", at);
            continue;
        }
        auto subscription = ReadSubscription(element);
        // The pack id and the perks are taken out first because the move below leaves the local
        // pointer empty.
        const std::int32_t packId = subscription->PackId;
        const JsonPtr perks = subscription->PerksJsonArray;
        // One record per pack: a repeated pack id keeps the later element.
        if (!game.PlayerSubscriptions.insert_or_assign(packId, std::move(subscription)).second)
            Log::Warning("init data: subscription pack {} is listed twice; the later one is kept",
                         packId);
        game.Perks.Add(perks.get());
        // Fired inside the loop, after each usable element: a handler sees the subscriptions read
        // so far, not yet the full list.
        ActionExtensions::Fire(ProfileHooks::CheckForActiveSubscriptions);
    }
}

// --- steps 20 to 25
void LoadAccountAge(const Json& player) {
    // Without the key the whole step is left out, including the day check and the event at its
    // end.
    if (Absent(player, "createdAt")) return;
    if (const auto createdAt = Utils::GetDateValue(player.Find("createdAt"))) {
        if (User* user = PlayerRecord())
            user->SetCreatedAt(*createdAt);
        else
            Log::Warning("init data: no player record; \"createdAt\" ignored");
    } else {
        Log::Warning("init data: \"createdAt\" is not a server date; the account age is kept");
    }
    // Comes after the date has been stored. It also runs when the date was unreadable or there was
    // no record to take it.
    AppsFlyerManager::CheckDay();
    ActionExtensions::Fire(ProfileHooks::IncetiveSubscriptions);
}

void LoadVip(const Json& player, Game& game) {
    // Absence has a meaning here: a missing, null or malformed "vip" replaces the state with a
    // default one, so VipState is never null after this step. The interface is refreshed only for
    // a state that was sent.
    if (const Json* vip = Member(player, "vip", Kind::Object)) {
        game.VipState = std::make_shared<VIPState>(*vip);
        GameManager::UpdateVIPInterface();
        return;
    }
    game.VipState = std::make_shared<VIPState>();
}

void LoadQuestRefresh(const Json& player) {
    const Json* timer = Member(player, "repetitiveQuestsTimer", Kind::Object);
    if (!timer) return;
    // Read as 64 bits, since a signed 32-bit count of Unix seconds ends in 2038. The one moment
    // then serves the daily, alliance and VIP quests alike.
    const DateTime refreshAt = Utils::FromUnixTime(GetField<std::int64_t>(*timer, "refreshAt"));
    GameManager::dateForDailyQuestsRefresh = refreshAt;
    GameManager::dateForAllianceQuestsRefresh = refreshAt;
    GameManager::dateForVipQuestsRefresh = refreshAt;
}

void LoadGameEvents(const Json& player, Game& game) {
    // Emptied before any key is looked at, because an absent key means that event is not running.
    // The list ends with at most three entries, in the order user, alliance, kingdom.
    game.GameEvents = {};
    if (const Json* event = Member(player, "event", Kind::Object))
        game.GameEvents.push_back(std::make_shared<UserGameEvent>(*event));
    if (const Json* event = Member(player, "allianceEvent", Kind::Object))
        game.GameEvents.push_back(std::make_shared<AllianceGameEvent>(*event));
    if (const Json* event = Member(player, "kingdomEvent", Kind::Object))
        game.GameEvents.push_back(std::make_shared<KvKGameEvent>(*event));
}

void LoadVideoAds(const Json& player, Game& game) {
    // Reset first, so that missing ads or an unreadable date leave the zero date and not the one
    // from an earlier login.
    game.LastViewedVideoAd = kZeroDateTime;
    const Json* ads = Member(player, "ads", Kind::Object);
    if (!ads) return;
    if (const auto lastView = Utils::GetDateValue(ads->Find("lastView")))
        game.LastViewedVideoAd = *lastView;
}

}  // namespace

// Step 1.
void GameManager::LoadInitLandmarks(const Json& landmarks) {
    // LoadInitData passes on whatever it finds under the key, so the kind has to be checked here.
    if (!landmarks.IsObject()) {
        Log::Warning("init data: \"landmarks\" is not an object; ignored");
        return;
    }
    Game& game = Game::Instance();
    // Two levels of objects keyed by number: {"7": {"3": {...}}} gives kingdom 7 one landmark,
    // built from 7, 3 and the inner object.
    for (const auto& kingdomMember : landmarks.Members()) {
        const auto kingdom = UnsignedKey(kingdomMember.key, "init data: \"landmarks\"");
        if (!kingdom) continue;
        if (!kingdomMember.value.IsObject()) {
            Log::Warning("init data: the landmarks of kingdom {} are not an object; skipped",
                         *kingdom);
            continue;
        }
        std::vector<Landmark> list;
        list.reserve(kingdomMember.value.Size());
        for (const auto& landmarkMember : kingdomMember.value.Members()) {
            const auto id = UnsignedKey(landmarkMember.key, "init data: \"landmarks\"");
            if (!id) continue;
            if (!landmarkMember.value.IsObject()) {
                Log::Warning("init data: landmark {} of kingdom {} is not an object; skipped", *id,
                             *kingdom);
                continue;
            }
            // Skipped entries leave no gap, so a position in the list says nothing about the
            // landmark's id.
            list.emplace_back(*kingdom, *id, landmarkMember.value);
        }
        // Replaces the kingdom's list as a whole; kingdoms that the message does not name keep
        // theirs.
        game.Landmarks[*kingdom] = std::move(list);
    }

    const User* user = PlayerRecord();
    if (!user) {
        Log::Warning(
            "init data: no player record; the own kingdom's landmarks are left as they were");
        return;
    }
    // Must come before the cast below: as an unsigned number, -1 would turn into 4294967295 and be
    // looked up as a kingdom.
    if (user->KingdomId() < 0) return;
    // Uses find, not the index operator, which would add an empty list for a kingdom that has
    // none.
    const auto own = game.Landmarks.find(static_cast<std::uint32_t>(user->KingdomId()));
    if (own == game.Landmarks.end()) return;
    const std::vector<Landmark>& list = own->second;
    const std::size_t slots = Game::KingdomLandmarks.size();
    // Copies no more than both sides hold. With 10 slots, 12 landmarks would fill all 10, while 4
    // would fill the first 4 and leave the other slots as they were.
    std::copy_n(list.begin(), std::min(list.size(), slots), Game::KingdomLandmarks.begin());
    if (list.size() > slots)
        Log::Warning(
            "init data: kingdom {} has {} landmarks; those beyond the {} slots are skipped",
            own->first, list.size(), slots);
}

// Step 4.
void GameManager::GetPLAYERJsonSpecific(const Json& player) {
    Game& game = Game::Instance();
    User* user = PlayerRecord();
    // Does not return: the values kept in Game, the tutorial flags and the country event do not
    // need the record.
    if (!user) Log::Warning("init data: no player record; its profile keys are left out");
    // The default for a message without "showChooseSide". It has to precede the reading of that
    // key below, or it would undo a false.
    if (user) user->SetShowSelectPlayerSide(true);

    // Three outcomes: not sent asks GetUserCountry, a plain value is stored and announced, and any
    // other kind gets Member's warning without a lookup.
    if (Absent(player, "countryCode")) {
        GetUserCountry();
    } else if (const Json* country = Member(player, "countryCode", Kind::Scalar)) {
        const std::string code = country->Text();
        if (user) user->SetCountryCode(code);
        UpdateUserCountry.Raise(code);
    }

    if (const Json* types = Member(player, "tutorialTypes", Kind::Array)) {
        // The flags are only ever switched on here; a type missing from the list does not switch
        // its flag off.
        for (const Json& type : types->Elements()) {
            if (!type.IsString()) continue;
            if (type.Text() == "train") isOnboardingTrainAvailable = true;
            if (type.Text() == "research") isOnboardingResearchAvailable = true;
        }
    }

    if (const Json* mode = Member(player, "promoPackDisplay", Kind::Scalar))
        game.PromosDisplayMode = Number<std::int32_t>(*mode, "promoPackDisplay");

    if (const Json* side = Member(player, "showChooseSide", Kind::Scalar)) {
        const bool show = ConvertJson::ToBoolean(*side);
        if (user) user->SetShowSelectPlayerSide(show);
        // Only a false is recorded; a true leaves the preference untouched.
        if (!show) SetPreference(kSideSelectionDisplayedKey, "true");
    }
}

// Steps 5 to 26; step 14 ("embassy") is read with the city's steps.
void GameManager::LoadInitProfile(const Json& player) {
    Game& game = Game::Instance();
    LoadAccountKeys(player, game);
    LoadKingdomPass(player, game);
    LoadTitles(player);
    LoadAllianceGifts(player, game);
    LoadKilledMonsterLevel(player, game);
    LoadInviteTokens(player, game);
    LoadCounters(player, game);
    LoadBoosts(player, game);
    LoadSubscriptions(player, game);
    LoadAccountAge(player);
    LoadVip(player, game);
    // An absent list makes no call, so an absent key does not count as an empty list of requests.
    if (const Json* helps = Member(player, "helpsRequested", Kind::Array)) SetHelpRequests(*helps);
    LoadQuestRefresh(player);
    LoadGameEvents(player, game);
    LoadVideoAds(player, game);
    // Comes after LoadGameEvents has rebuilt the list, and without a condition, so that the
    // interface is also updated when no event is left.
    UpdateEventsInterface();
}

// Steps 33 to 35.
void GameManager::LoadInitAccounts(const Json& player) {
    // The mere presence of a non-null id decides; its kind and content are not read.
    AccountManager::IsFbAuthentificated(!Absent(player, "fbUserId"));

    // Fired before the key is examined, so that without a "gpUserId" the last id announced is not
    // that of an earlier login.
    ActionExtensions::Fire(ProfileHooks::SetGooglePlayUserID, std::string());
    const Json* gpUserId = Member(player, "gpUserId", Kind::Scalar);
    if (!gpUserId) {
        AccountManager::IsGPAuthentificated(false);
    } else {
        const std::string userId = gpUserId->Text();
        ActionExtensions::Fire(ProfileHooks::SetGooglePlayUserID, userId);
        // Tests that the preference exists, whatever its value. It is asked before the block below
        // writes the same key, so a first Google Play login on the device goes through that block
        // alone.
        if (engine::Preferences::HasKey(kGoogleProgressSavedKey)) {
            SocialAuthenticate(false, false, nullptr);
            AccountManager::IsGPAuthentificated(true);
        }
        // Concerns the way this session logged in, independently of the preference. When neither
        // condition holds, the id has been announced but the authentication flag is not touched
        // here.
        const RequestManager& requests = RequestManager::Instance();
        if (requests.isLoggedIn && requests.loginType == LoginType::Googleplay) {
            SetPreference(kGoogleProgressSavedKey, userId);
            SocialAuthenticate(false, false, nullptr);
            AccountManager::IsGPAuthentificated(true);
            CheckCompletedAchievments();
        }
    }

    const Json* email = Member(player, "accountEmail", Kind::Scalar);
    // Assigned in both cases: a message without an email clears the earlier one.
    AccountManager::accountEmail = email ? email->Text() : std::string();
}

void GameManager::LoadPostInitData(const Json& data) {
    if (!Game::OnMainThread("LoadPostInitData")) return;
    if (!data.IsObject()) {
        Log::Warning("post-init data: not an object; ignored");
        return;
    }
    Game& game = Game::Instance();

    if (const Json* bookmarks = Member(data, "bookmarks", Kind::Array, "post-init data")) {
        // Emptied only after the array was found, so post-init data without "bookmarks" keeps the
        // list.
        game.Bookmarks = {};
        // The level is tested first because Write builds the text of the whole array, and as an
        // argument it would be evaluated even if the line were then dropped.
        if (Log::Level() <= engine::LogLevel::Debug)
            Log::Debug("\n[XXX] Bookmarks: {}", bookmarks->Write());
        std::size_t index = 0;
        for (const Json& element : bookmarks->Elements()) {
            const std::size_t at = index++;
            if (!element.IsObject()) {
                Log::Warning("post-init data: bookmark {} is not an object; skipped", at);
                continue;
            }
            // Lives for one pass of the loop: it reads the element, and the bookmark is built from
            // its four values.
            const BookmarkFormatter bookmark(element);
            game.Bookmarks.push_back(std::make_shared<Bookmark>(
                bookmark.Avatar, bookmark.Coordinates1D, bookmark.Name, bookmark.Slot));
        }
    }

    if (const Json* market = Member(data, "blackMarket", Kind::Object, "post-init data"))
        SetBlackMarket(*market, "post-init data");
}

// Step 2.
void GameManager::CreatePushSettingsObject(const Json& node) {
    if (!node.IsObject()) {
        Log::Warning("init data: \"pushNotificationSettings\" is not an object; ignored");
        return;
    }
    // Gathered by id first, because the message may list the settings in any order while the
    // result follows the table.
    std::map<std::uint32_t, std::string> sent;
    for (const auto& member : node.Members()) {
        // A null counts as not sent, so the setting falls back to "on" below.
        if (member.value.IsNull()) continue;
        const auto id = UnsignedKey(member.key, "init data: \"pushNotificationSettings\"");
        if (!id) continue;
        // insert_or_assign has already overwritten the earlier text when it reports false, so the
        // warning only tells what happened.
        if (!sent.insert_or_assign(*id, member.value.Text()).second)
            Log::Warning("init data: push setting {} is sent twice; the later one is kept", *id);
    }
    std::vector<std::shared_ptr<PushSettingsItem>> settings;
    settings.reserve(kPushSettings.size());
    // Walks the table, not the message: {"9": "off"} still gives 15 items, with 9 "off" and the
    // others "on". A sent id that is not in the table is dropped silently.
    for (const PushSettingRow& row : kPushSettings) {
        const auto value = sent.find(row.id);
        settings.push_back(std::make_shared<PushSettingsItem>(
            row.category, value != sent.end() ? std::string_view(value->second) : "on", row.id));
    }
    // Swapped in when complete, so Game does not hold a partly filled list.
    Game::Instance().PushSettings = std::move(settings);
}

}  // namespace zolt
