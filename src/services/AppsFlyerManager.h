// `AppsFlyerManager`: what the client reports to the attribution service about the player's
// progress (the service is the stand-in of engine/sdk/Attribution.h). So far:
// - `TrackJoinAlliance`: the event "joinAlliance" with the joined alliance's id or acronym.
// Main thread.
#pragma once

#include <string_view>

namespace zolt {

class AppsFlyerManager {
public:
    static constexpr std::string_view kJoinAllianceEvent = "joinAlliance";

    // The event "joinAlliance" with {"Alliance ID/Acronym": detail}.
    static void TrackJoinAlliance(std::string_view detail);
};

}  // namespace zolt
