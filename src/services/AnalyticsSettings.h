// `AnalyticsSettings`: the settings of a further analytics service of the build tooling, the
// settings asset "analyticsSettings" (data/analyticsSettings.json, see `SettingsAsset`; the
// defaults below when it is missing): an on/off switch, the application keys per store edition,
// platform and build kind (nine slots), and which edition's keys apply. Nothing in the running
// client reads it. The shipped asset holds placeholders. Main thread.
#pragma once

#include "services/SettingsAsset.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

class AnalyticsSettings : public SettingsInstance<AnalyticsSettings> {
public:
    static constexpr std::string_view kAssetName = "analyticsSettings";

    // clang-format off
    static constexpr std::array<std::string_view, 9> kKeySlots{
        "DefaultAndroidDevelopmentKey", "DefaultAndroidProductionKey",
        "DefaultIOSDevelopmentKey", "DefaultIOSProductionKey", "RegionalAndroidDevelopmentKey",
        "RegionalAndroidProductionKey", "RegionalIOSDevelopmentKey", "RegionalIOSProductionKey",
        "OtherStoreKey"};
    // clang-format on

    bool Enabled = true;
    std::array<std::string, 9> ApplicationKeys{"", "", "", "", "", "", "", "", "-"};
    std::string Edition = "default";

    // The settings of `file`; the defaults when it is missing or unusable.
    static AnalyticsSettings Read(const std::filesystem::path& file);
};

}  // namespace zolt
