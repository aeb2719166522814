// `Attribution`: the in-process stand-in for the attribution service, which tells the publisher
// which install campaigns bring valuable players. What the client asks of it: at start-up the
// customer user id, the initialisation with the developer key, the debug mode, the app id, the
// device's advertising id, the push project number and the install's conversion data; the
// service's own install id (sent with every connector login); and named rich events with text
// values. Every call is recorded in order, with its argument (`name`) or its values; tests script
// the install id and a failure of the next event.
//
// The install id is an identifier of the service, not a secret, but it is only ever sent, not
// logged; the developer key is a key and is never logged either. Process-wide; safe from any
// thread (one mutex).
#pragma once

#include "engine/sdk/TextValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace zolt::engine::sdk {

struct AttributionCall {
    // "GetInstallId", "TrackRichEvent", "SetCustomerUserId", "Init", "SetIsDebug", "SetAppId",
    // "SetDeviceId", "SetPushProjectNumber", "LoadConversionData"
    std::string method;
    // The event's name, or the one argument of the start-up calls ("true"/"false" for SetIsDebug).
    std::string name;
    TextValues values;
    bool succeeded = true;
};

class Attribution {
public:
    // The default install id until a script names another.
    static constexpr std::string_view kDefaultInstallId = "1704067200000-4242424242424242424";

    // --- the service
    static void SetCustomerUserId(std::string_view id);
    static void Init(std::string_view developerKey);
    static void SetIsDebug(bool debug);
    static void SetAppId(std::string_view appId);
    static void SetDeviceId(std::string_view advertisingId);
    static void SetPushProjectNumber(std::string_view senderId);
    // Its answer goes to the service's own callback, which only logs it.
    static void LoadConversionData();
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
