/*
 * Reports player progress to the attribution service and keeps the counters behind those reports
 * in the device preferences. StartUp waits for a player record, configures the service and sends
 * the opening event. CheckDay sets Game.IsDay0, which TrackEvent then reads to decide whether an
 * action may still count, so the flag has to be current before actions are tracked. TrackEvent
 * turns repeated actions into a single score, and SendValuePlayer sends that score with the stored
 * counters when it crosses ThresholdValue. The remaining Track methods keep no state and send one
 * event per call.
 */
#include "services/AppsFlyerManager.h"

#include "core/Game.h"
#include "core/User.h"
#include "data/Utils.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/sdk/AdvertisingId.h"
#include "engine/sdk/Attribution.h"
#include "services/PushSettings.h"
#include "services/ServiceSettings.h"
#include "session/QenEnvironment.h"

#include <array>
#include <chrono>
#include <limits>
#include <string>

namespace zolt {

namespace {

using engine::Preferences;

// Rounds down to a whole second, so 10.9 s gives 10, and a time before the epoch such as -0.5 s
// gives -1.
std::int64_t UnixSeconds(DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Adds in 64 bits and clamps the result, because a signed 32-bit overflow would be undefined:
// 2147483647 plus 1 stays 2147483647.
std::int32_t Added(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Null entries are skipped and the first match wins. The returned pointer still belongs to Game's
// list, so use it at once and don't store it; null means the action is not configured.
const AppsFlyerEvent* Configured(AppsFlyerEvent::EventName action) {
    for (const auto& entry : Game::Instance().AppsFlyerEvents)
        if (entry && entry->Name == action) return entry.get();
    return nullptr;
}

void SendValuePlayer(std::int32_t score) {
    const Game& game = Game::Instance();
    engine::sdk::TextValues values;
    // Each counter is sent under its position in kNames, not under its name, so reordering that
    // array changes what the reported numbers mean. Actions that never counted on this device are
    // left out.
    for (std::size_t n = 0; n < AppsFlyerEvent::kNames.size(); ++n) {
        const std::string_view key = AppsFlyerEvent::kNames[n];
        if (Preferences::HasKey(key))
            values.emplace_back(std::to_string(n), std::to_string(Preferences::GetInt(key)));
    }
    if (AppsFlyerManager::IsDevelopmentBuild()) {
        // With no player record the creation time is sent as 0.
        const std::int64_t created = game.User ? UnixSeconds(game.User->CreatedAt()) : 0;
        values.emplace_back("CreatedAt", std::to_string(created));
        values.emplace_back("EventTime", std::to_string(UnixSeconds(Utils::ServerNow())));
    }
    values.emplace_back("Points", std::to_string(score));
    engine::sdk::Attribution::TrackRichEvent(AppsFlyerManager::kValuePlayerEvent, values);
}

}  // namespace

bool AppsFlyerManager::IsDevelopmentBuild() {
    return !QenEnvironment::IsProductionBuild();
}

void AppsFlyerManager::Start() {
    StartRoutine(StartUp());
}

// A routine, because the player record may not exist yet when the component starts.
engine::Routine AppsFlyerManager::StartUp() {
    co_await engine::Until([] {
        const auto& user = Game::Instance().User;
        return user && user->Initialized();
    });
    namespace sdk = engine::sdk;
    // User is dereferenced without a check here because the wait above ends only once it exists
    // and is initialized.
    sdk::Attribution::SetCustomerUserId(std::to_string(Game::Instance().User->Id()));
    sdk::Attribution::Init(ServiceSettings::Instance().AttributionDevKey);
    if (IsDevelopmentBuild()) sdk::Attribution::SetIsDebug(true);
    sdk::Attribution::SetAppId(engine::Device::ApplicationIdentifier());
    const sdk::AdvertisingIdAnswer advertising = sdk::AdvertisingId::Get();
    if (!advertising.limitAdTracking) sdk::Attribution::SetDeviceId(advertising.id);
    sdk::Attribution::SetPushProjectNumber(PushSettings::Instance().GCMSenderID);
    sdk::Attribution::LoadConversionData();
    sdk::Attribution::TrackRichEvent(kOpensEvent, {});
}

// Stored counts drive this. With Count 3, the first two calls store 1 and 2 and return, the third
// stores 3 and adds Points, and a fourth stops at the comparison with Count. With a threshold of
// 100, a score of 90 and 20 points, 110 is saved and sent; later calls then stop at the first
// check, so the event is not repeated.
void AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName action) {
    const std::int32_t score = Preferences::GetInt(kScoreKey, 0);
    // A threshold of 0 also ends here, since a missing score reads as 0 and 0 >= 0.
    if (score >= ThresholdValue || !Game::Instance().IsDay0) return;
    const AppsFlyerEvent* entry = Configured(action);
    if (!entry) return;
    const std::string_view key = AppsFlyerEvent::NameOf(action);
    if (key.empty()) return;
    if (Preferences::HasKey(key) && Preferences::GetInt(key) >= entry->Count) return;  // scored
    if (entry->Count != 1) {
        const std::int32_t counter =
            Preferences::HasKey(key) ? Added(Preferences::GetInt(key), 1) : 1;
        // The count is stored before the comparison, so an action still short of its goal keeps
        // its progress for the next call.
        Preferences::SetInt(key, counter);
        if (counter < entry->Count) return;
    }
    // Needed when Count is 1: the counting branch was skipped, so this write is what marks the
    // action as scored. In the other case the key already exists.
    if (!Preferences::HasKey(key)) Preferences::SetInt(key, entry->Count);
    // A device that never scored starts from 0, so its first scoring action counts too.
    const std::int32_t newScore = Added(score, entry->Points);
    Preferences::SetInt(kScoreKey, newScore);
    // Saved before the event goes out, so the score that blocks a repeat is already stored when it
    // is sent.
    Preferences::Save();
    if (newScore < ThresholdValue) return;
    SendValuePlayer(newScore);
}

void AppsFlyerManager::CheckDay() {
    Game& game = Game::Instance();
    // Returning here leaves IsDay0 as it was.
    if (!game.User) {
        engine::Log::Warning("AppsFlyerManager.CheckDay: no player record; nothing checked");
        return;
    }
    constexpr std::int64_t kDay = 86400;
    const std::int64_t created = UnixSeconds(game.User->CreatedAt());
    const std::int64_t now = UnixSeconds(Utils::ServerNow());
    // Strictly less: at exactly 86400 seconds of age the first day is over and the Day1 window
    // below is already open.
    game.IsDay0 = now < created + kDay;
    struct Window {
        std::string_view key;
        std::int32_t day;
    };
    static constexpr std::array<Window, 4> kWindows{
        {{"Day14", 14}, {"Day7", 7}, {"Day3", 3}, {"Day1", 1}}};
    for (const Window& window : kWindows) {
        // For an account created at 1000000, Day3 covers 1259200 to 1345600, both included. The
        // four windows neither overlap nor touch, so one call sends at most one of these events,
        // and a day without a login inside its window is not made up later.
        const bool inside =
            created + window.day * kDay <= now && now <= created + (window.day + 1) * kDay;
        if (!inside || Preferences::HasKey(window.key)) continue;
        // Only the presence of the key is tested above; the stored day number is not read here.
        Preferences::SetInt(window.key, window.day);
        engine::sdk::Attribution::TrackRichEvent(window.key, {});
    }
    Preferences::Save();
}

void AppsFlyerManager::TrackOnboardingCompleted(std::string_view onboardingType) {
    engine::sdk::Attribution::TrackRichEvent(onboardingType, {});
}

void AppsFlyerManager::TrackJoinAlliance(std::string_view detail) {
    engine::sdk::Attribution::TrackRichEvent(kJoinAllianceEvent,
                                             {{"Alliance ID/Acronym", std::string(detail)}});
}

void AppsFlyerManager::TrackTrainTroops(std::uint32_t tier, std::uint32_t type,
                                        std::uint32_t amount) {
    engine::sdk::Attribution::TrackRichEvent(kTrainTroopsEvent,
                                             {{"Tier", std::to_string(tier)},
                                              {"Type", std::to_string(type)},
                                              {"Amount", std::to_string(amount)}});
}

void AppsFlyerManager::TrackCastleLevelUp(std::int32_t level) {
    engine::sdk::Attribution::TrackRichEvent(kCastleLevelUpEvent,
                                             {{"Level", std::to_string(level)}});
}

void AppsFlyerManager::TrackConsumeCoupon() {
    engine::sdk::Attribution::TrackRichEvent(kConsumeCouponEvent, {});
}

}  // namespace zolt
