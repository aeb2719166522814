// `BundleSettings`: where the asset bundles come from, a settings file of the build
// ("bundles.ini" in the streaming data folder, "name = value" lines, '#' and ';' start comments):
//   content-host         the address before "AssetBundles/Production/" ("http://host:port/"; a
//                        missing final '/' is added). Empty: no host, nothing is downloaded.
//   legacy-content-host  the same for the earlier loaders (a second host).
//   platform             the platform folder of the host and the stored manifest's file name
//                        ("Android"); letters, digits, '_' and '-' only.
//   placeholder          the placeholder bundle, relative to the streaming data folder.
// A missing file keeps the defaults; an unknown name or a value that does not fit is logged and
// skipped. `Current()` reads the file once per process unless `Configure` gave settings first.
// Any thread (behind a mutex); the managers read it when they start.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zolt::AssetBundles {

struct BundleSettings {
    std::string contentHost;
    std::string legacyContentHost;
    std::string platform = "Android";
    std::filesystem::path placeholder = "AssetBundles/placeholder-Android.bundle";

    static std::filesystem::path DefaultFile();
    static BundleSettings FromFile(const std::filesystem::path& file);

    static BundleSettings Current();
    static void Configure(BundleSettings settings);
    // Forget configured settings; the next `Current()` reads the file again.
    static void Reset();

    static bool IsValidPlatform(std::string_view platform);
    // The placeholder's full path: relative ones below the streaming data folder.
    std::filesystem::path PlaceholderPath() const;
};

}  // namespace zolt::AssetBundles
