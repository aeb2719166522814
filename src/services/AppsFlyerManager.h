// `AppsFlyerManager`: what the client reports to the attribution service about the player's
// progress (the service is the stand-in of engine/sdk/Attribution.h). So far:
// - `TrackEvent`: the value-player score of the player's first day. Each configured action
//   (`Game.AppsFlyerEvents`) counts on the device until it has happened its "count" times; then
//   its points are added once to the score "ValuePlayer", and the first time the score reaches
//   `ThresholdValue` the event "ValuePlayer" is sent with every action's counter and the score.
//   Nothing counts once the score has reached the threshold, for an account older than a day
//   (`Game.IsDay0` false), with no threshold configured (0), or for an action the configuration
//   does not list.
// - `CheckDay`: at each login, `Game.IsDay0` from the account's age, and the retention events
//   "Day1", "Day3", "Day7" and "Day14", each sent once per device when the login falls in its
//   day (both ends of the day counted).
// - `TrackTrainTroops` and `TrackCastleLevelUp`: the rich events "trainTroops" ("Tier", "Type",
//   "Amount") and "castleLevelUp" ("Level"), their values in decimal; the callers decide when
//   (a training request, a castle level not reported before on this device).
// - `TrackJoinAlliance`: the event "joinAlliance" with the joined alliance's id or acronym.
// The counters, the score and the day keys live in the preferences, per device, and are never
// reset. Times are whole seconds of the server-corrected clock. Main thread.
#pragma once

#include "services/AppsFlyerEvent.h"

#include <cstdint>
#include <string_view>

namespace zolt {

class AppsFlyerManager {
public:
    static constexpr std::string_view kScoreKey = "ValuePlayer";
    static constexpr std::string_view kValuePlayerEvent = "ValuePlayer";

    // The configuration's "appsflyerEvents"."threshold"; kept when a later one lacks it.
    static inline std::int32_t ThresholdValue = 0;

    static constexpr std::string_view kTrainTroopsEvent = "trainTroops";
    static constexpr std::string_view kCastleLevelUpEvent = "castleLevelUp";
    static constexpr std::string_view kJoinAllianceEvent = "joinAlliance";

    static void TrackEvent(AppsFlyerEvent::EventName action);
    static void CheckDay();
    static void TrackTrainTroops(std::uint32_t tier, std::uint32_t type, std::uint32_t amount);
    static void TrackCastleLevelUp(std::int32_t level);

    // The event "joinAlliance" with {"Alliance ID/Acronym": detail}.
    static void TrackJoinAlliance(std::string_view detail);
};

}  // namespace zolt
