// `Attribution`: the in-process stand-in for the attribution service, which tells the publisher
// which install campaigns bring valuable players. What the client asks of it so far: the
// service's own install id (sent with every connector login) and named rich events with text
// values. Every call is recorded in order, with its arguments; tests script the install id and
// a failure of the next event.
//
// The install id is an identifier of the service, not a secret, but it is only ever sent, not
// logged. Process-wide; safe from any thread (one mutex).
#pragma once

#include "engine/sdk/TextValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

struct AttributionCall {
    std::string method;  // "GetInstallId", "TrackRichEvent"
    std::string name;    // the event's name, for TrackRichEvent
    TextValues values;
    bool succeeded = true;
};

class Attribution {
public:
    // The default install id until a script names another.
    static constexpr std::string_view kDefaultInstallId = "1704067200000-4242424242424242424";

    // --- the service
    static std::string GetInstallId();
    // False when the service refused the event (scripted).
    static bool TrackRichEvent(std::string_view name, const TextValues& values);

    // --- script and records
    static void ScriptInstallId(std::string installId);
    static void FailNextCall();
    static std::vector<AttributionCall> Calls();
    static void Reset();
};

}  // namespace zolt::engine::sdk
