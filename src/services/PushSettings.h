// `PushSettings`: the push-messaging settings of the edition, the settings asset "pushSettings"
// (data/pushSettings.json, see `SettingsAsset`; the defaults below when it is missing). The client
// reads only `GCMSenderID` (the attribution service's push project number); the rest is carried
// for the two push-delivery services of the build tooling, which the client does not call: the
// first knows the application by codes ("XXXXX-XXXXX"), the second by API keys, per build kind,
// platform and edition. The shipped asset holds placeholders; the operators fill in the values.
// Main thread.
#pragma once

#include "services/SettingsAsset.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

class PushSettings : public SettingsInstance<PushSettings> {
public:
    static constexpr std::string_view kAssetName = "pushSettings";

    // The eight API-key slots of the second service, and their members in the asset.
    // clang-format off
    static constexpr std::array<std::string_view, 8> kApiKeySlots{
        "DevelopmentAndroidKey", "ProductionAndroidKey", "DevelopmentIOSKey", "ProductionIOSKey",
        "RegionalDevelopmentAndroidKey", "RegionalProductionAndroidKey",
        "RegionalDevelopmentIOSKey", "RegionalProductionIOSKey"};
    // clang-format on

    std::string GCMSenderID;

    bool AppCodeServiceEnabled = false;
    std::string AppCodeDevelopment;
    std::string AppCodeRegionalDevelopment;
    std::string AppCodeRegionalProduction = "-";
    std::string AppCodeEdition = "default";

    bool ApiKeyServiceEnabled = true;
    std::array<std::string, 8> ApiKeys{"", "", "", "", "", "-", "", "-"};
    std::string ApiKeyEdition = "default";

    // The settings of `file`; the defaults when it is missing or unusable.
    static PushSettings Read(const std::filesystem::path& file);
};

}  // namespace zolt
