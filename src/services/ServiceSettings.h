// `ServiceSettings`: the further identifiers and keys of the outside services, the settings
// asset "serviceSettings" (data/serviceSettings.json, see `SettingsAsset`; the defaults below when
// it is missing): the attribution service's developer key, the rewarded-video service's game id
// and placement, the store links of the rating prompt and of the update page per store edition
// (objects with the members of `OSSpecificString`), the other mobile platform's app id, the
// game's social page, the more menu's three links (web site, forum, the developer's store page;
// per store edition), the support address, the about window's legal links, the avatar service and
// the geolocation lookup (both empty when shipped: no outside request). The shipped asset
// holds placeholders; the operators fill in the values.
// The developer key is never logged. Main thread (read on first use).
#pragma once

#include "services/SettingsAsset.h"
#include "ui/OSSpecificString.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt {

class ServiceSettings : public SettingsInstance<ServiceSettings> {
public:
    static constexpr std::string_view kAssetName = "serviceSettings";

    ServiceSettings();

    std::string AttributionDevKey;
    std::string VideoAdsGameId;
    std::string VideoAdsPlacement = "rewardedVideo";
    // Default text: the Android store's page of this application.
    OSSpecificString RateAppStoreLink;
    OSSpecificString UpdateStoreLink;
    std::string OtherPlatformAppId;
    // The game's page on the social network, opened by the daily reward calendar's like button.
    std::string DailyRewardLikePage;
    // The more menu's links; an edition's empty text falls back to the default one.
    OSSpecificString QenWebsiteUrl{"", "", "", "", ""};
    OSSpecificString QenForumUrl{"", "", "", "", ""};
    OSSpecificString PlayStoreUrl{"", "", "", "", ""};
    // The support window's mail address and the about window's two links.
    std::string SupportEmail;
    std::string PrivacyPolicyUrl;
    std::string TermsOfUseUrl;
    // The my-account window's avatar service (its address, before "avatar/" and the e-mail's
    // hash) and the country detection's geolocation lookup. Empty: neither is asked.
    std::string AvatarServiceUrl;
    std::string GeolocationUrl;

    // The settings of `file`; the defaults when it is missing or unusable.
    static ServiceSettings Read(const std::filesystem::path& file);
};

}  // namespace zolt
