/*
 * Fills a settings object member by member from the JSON asset. It starts from the class defaults,
 * so an unusable file, an absent member or one of the wrong kind leaves the default standing.
 */
#include "services/PushSettings.h"

#include "engine/Json.h"
#include "services/SettingsAsset.h"

namespace zolt {

PushSettings PushSettings::Read(const std::filesystem::path& file) {
    PushSettings settings;
    const auto asset = SettingsAsset::ReadFile(file);
    if (!asset) return settings;
    const std::string_view name = kAssetName;
    SettingsAsset::Text(*asset, name, "GCMSenderID", settings.GCMSenderID);
    SettingsAsset::Bool(*asset, name, "AppCodeServiceEnabled", settings.AppCodeServiceEnabled);
    SettingsAsset::Text(*asset, name, "AppCodeDevelopment", settings.AppCodeDevelopment);
    SettingsAsset::Text(*asset, name, "AppCodeRegionalDevelopment",
                        settings.AppCodeRegionalDevelopment);
    SettingsAsset::Text(*asset, name, "AppCodeRegionalProduction",
                        settings.AppCodeRegionalProduction);
    SettingsAsset::Text(*asset, name, "AppCodeEdition", settings.AppCodeEdition);
    SettingsAsset::Bool(*asset, name, "ApiKeyServiceEnabled", settings.ApiKeyServiceEnabled);
    // The slot number ties the two arrays together, so they must keep the same order: slot 5 reads
    // "RegionalProductionAndroidKey" into `ApiKeys[5]`, whose default is "-".
    for (std::size_t slot = 0; slot < kApiKeySlots.size(); ++slot)
        SettingsAsset::Text(*asset, name, kApiKeySlots[slot], settings.ApiKeys[slot]);
    SettingsAsset::Text(*asset, name, "ApiKeyEdition", settings.ApiKeyEdition);
    return settings;
}

}  // namespace zolt
