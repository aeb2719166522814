/*
 * Starts from the declared defaults and passes each field to the asset reader to fill.
 */
#include "services/AnalyticsSettings.h"

#include "engine/Json.h"
#include "services/SettingsAsset.h"

namespace zolt {

AnalyticsSettings AnalyticsSettings::Read(const std::filesystem::path& file) {
    AnalyticsSettings settings;
    const auto asset = SettingsAsset::ReadFile(file);
    if (!asset) return settings;
    const std::string_view name = kAssetName;
    SettingsAsset::Bool(*asset, name, "Enabled", settings.Enabled);
    // Names and keys pair up by position, so both arrays must keep the same order: slot 8 is
    // "OtherStoreKey".
    for (std::size_t slot = 0; slot < kKeySlots.size(); ++slot)
        SettingsAsset::Text(*asset, name, kKeySlots[slot], settings.ApplicationKeys[slot]);
    SettingsAsset::Text(*asset, name, "Edition", settings.Edition);
    return settings;
}

}  // namespace zolt
