// `AppsFlyerManager`: what the client reports to the attribution service about the player and
// the player's progress (the service is the stand-in of engine/sdk/Attribution.h).
// - The start-up routine (the component's, once per start of its object, on the start scene's
//   managers): waits frame by frame for the first player record of a login reply, then hands the
//   service the customer user id, the developer key (`ServiceSettings`), the debug mode of a
//   development build, the app id, the advertising id unless the user limited ad tracking, the
//   push project number (`PushSettings.GCMSenderID`), asks for the conversion data and sends
//   "opens".
// - `TrackEvent`: the value-player score of the player's first day. Each configured action
//   (`Game.AppsFlyerEvents`) counts on the device until it has happened its "count" times; then
//   its points are added once to the score "ValuePlayer" (a device that never scored starts from
//   0), and the first time the score reaches `ThresholdValue` the event "ValuePlayer" is sent
//   with every action's counter and the score. Nothing counts once the score has reached the
//   threshold, for an account older than a day (`Game.IsDay0` false), with no threshold
//   configured (0), or for an action the configuration does not list.
// - `CheckDay`: at each login, `Game.IsDay0` from the account's age, and the retention events
//   "Day1", "Day3", "Day7" and "Day14", each sent once per device when the login falls in its
//   day (both ends of the day counted).
// - Named events of single actions: the completed onboarding, the joined alliance, the trained
//   troops, the castle's new level, the submitted redeem code.
// The counters, the score and the day keys live in the preferences, per device, and are never
// reset. Times are whole seconds of the server-corrected clock. Main thread.
#pragma once

#include "engine/Component.h"
#include "services/AppsFlyerEvent.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class AppsFlyerManager : public engine::Component {
public:
    static constexpr std::string_view kScoreKey = "ValuePlayer";
    static constexpr std::string_view kValuePlayerEvent = "ValuePlayer";
    static constexpr std::string_view kOpensEvent = "opens";
    static constexpr std::string_view kJoinAllianceEvent = "joinAlliance";
    static constexpr std::string_view kTrainTroopsEvent = "trainTroops";
    static constexpr std::string_view kCastleLevelUpEvent = "castleLevelUp";
    static constexpr std::string_view kConsumeCouponEvent = "trainConsumeCoupon";

    // The configuration's "appsflyerEvents"."threshold"; kept when a later one lacks it.
    static inline std::int32_t ThresholdValue = 0;

    static void TrackEvent(AppsFlyerEvent::EventName action);
    static void CheckDay();

    // The event named by the onboarding type itself ("onboardingCompleted", ...).
    static void TrackOnboardingCompleted(std::string_view onboardingType);
    // "joinAlliance" with {"Alliance ID/Acronym": detail}.
    static void TrackJoinAlliance(std::string_view detail);
    // "trainTroops" with {"Tier", "Type", "Amount"}.
    static void TrackTrainTroops(std::uint32_t tier, std::uint32_t type, std::uint32_t amount);
    // "castleLevelUp" with {"Level"}.
    static void TrackCastleLevelUp(std::int32_t level);
    static void TrackConsumeCoupon();

    // A development build (not a production one): the service's debug mode, and the times in
    // "ValuePlayer".
    static bool IsDevelopmentBuild();

protected:
    void Start() override;

private:
    engine::Routine StartUp();
};

}  // namespace zolt
