/*
 * Reads the outside services' identifiers and links from one JSON asset over the defaults set at
 * construction. Plain texts go straight through `SettingsAsset::Text`, while links are nested
 * objects and go through `ReadLink`, which applies the same rule to each of their texts. A partly
 * filled asset is therefore valid, and what it leaves out keeps its default.
 */
#include "services/ServiceSettings.h"

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/SettingsAsset.h"

namespace zolt {

namespace {

OSSpecificString AndroidStorePage() {
    return OSSpecificString("market://details?id=" + engine::Device::ApplicationIdentifier(), "",
                            "", "", "");
}

// Overwrites `link` text by text. An object that holds just "iOSText" changes that one and leaves
// the other four as they were; a value that is no object changes none of them.
void ReadLink(const engine::Json& asset, std::string_view key, OSSpecificString& link) {
    const engine::Json* texts = asset.Find(key);
    if (!texts || texts->IsNull()) return;
    if (!texts->IsObject()) {
        engine::Log::Warning("Setting '{}' of '{}' is not an object; it keeps its default", key,
                             ServiceSettings::kAssetName);
        return;
    }
    const std::string_view name = ServiceSettings::kAssetName;
    SettingsAsset::Text(*texts, name, "defaultText", link.defaultText);
    SettingsAsset::Text(*texts, name, "GoogleText", link.GoogleText);
    SettingsAsset::Text(*texts, name, "iOSText", link.iOSText);
    SettingsAsset::Text(*texts, name, "NaverText", link.NaverText);
    // The key is spelled like the field, and the asset must use the same spelling to be found.
    SettingsAsset::Text(*texts, name, "GoogleIOSKoreeaText", link.GoogleIOSKoreeaText);
}

}  // namespace

// These two defaults depend on the running application's identifier, so they are built here and
// not as constants beside the fields.
ServiceSettings::ServiceSettings()
    : RateAppStoreLink(AndroidStorePage()), UpdateStoreLink(AndroidStorePage()) {}

ServiceSettings ServiceSettings::Read(const std::filesystem::path& file) {
    ServiceSettings settings;
    const auto asset = SettingsAsset::ReadFile(file);
    if (!asset) return settings;
    const std::string_view name = kAssetName;
    SettingsAsset::Text(*asset, name, "AttributionDevKey", settings.AttributionDevKey);
    SettingsAsset::Text(*asset, name, "VideoAdsGameId", settings.VideoAdsGameId);
    SettingsAsset::Text(*asset, name, "VideoAdsPlacement", settings.VideoAdsPlacement);
    ReadLink(*asset, "RateAppStoreLink", settings.RateAppStoreLink);
    ReadLink(*asset, "UpdateStoreLink", settings.UpdateStoreLink);
    SettingsAsset::Text(*asset, name, "OtherPlatformAppId", settings.OtherPlatformAppId);
    SettingsAsset::Text(*asset, name, "DailyRewardLikePage", settings.DailyRewardLikePage);
    ReadLink(*asset, "QenWebsiteUrl", settings.QenWebsiteUrl);
    ReadLink(*asset, "QenForumUrl", settings.QenForumUrl);
    ReadLink(*asset, "PlayStoreUrl", settings.PlayStoreUrl);
    SettingsAsset::Text(*asset, name, "SupportEmail", settings.SupportEmail);
    SettingsAsset::Text(*asset, name, "PrivacyPolicyUrl", settings.PrivacyPolicyUrl);
    SettingsAsset::Text(*asset, name, "TermsOfUseUrl", settings.TermsOfUseUrl);
    SettingsAsset::Text(*asset, name, "AvatarServiceUrl", settings.AvatarServiceUrl);
    SettingsAsset::Text(*asset, name, "GeolocationUrl", settings.GeolocationUrl);
    return settings;
}

}  // namespace zolt
