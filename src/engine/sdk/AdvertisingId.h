// `AdvertisingId`: the stand-in for the platform's advertising-id service: the device's
// advertising id and whether the user limited ad tracking. Tests script both; by default the
// device has an id and tracking is not limited. Process-wide; safe from any thread (one mutex).
#pragma once

#include <string>
#include <string_view>

namespace zolt::engine::sdk {

struct AdvertisingIdAnswer {
    std::string id;
    bool limitAdTracking = false;
};

class AdvertisingId {
public:
    static constexpr std::string_view kDefaultId = "38400000-8cf0-11bd-b23e-10b96e40000d";

    static AdvertisingIdAnswer Get();

    static void Script(std::string id, bool limitAdTracking);
    static void Reset();
};

}  // namespace zolt::engine::sdk
