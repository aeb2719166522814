// The game scene against the real Pomelo test server with a loopback content host for the
// promotional packs' bundles: `PackAndServe` packs each bundle with zolt-bundle from a "config"
// text and an "image" PNG and serves them with their manifest; `StartBundles` starts the bundle
// manager on that host. The store's state is cleared around each test and the onboarding is over;
// the store manager's start makes the run the second launch, so the promotion is due.
#pragma once

#include "core/support/GameServerFixture.h"
#include "data/AssetBundles/BundleManager.h"
#include "data/AssetBundles/BundleSettings.h"
#include "engine/BundleCache.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/sdk/InAppStore.h"
#include "services/UIOnboarding.h"
#include "store/IAPStoreManager.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPack.h"
#include "support/BundleHttpServer.h"
#include "support/PngBytes.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zolt::test {

class PromoBundlesTest : public GameServerTest {
protected:
    void ClearFeature() override {
        engine::sdk::InAppStore::Reset();
        game.GameProducts.clear();
        game.InAppPurchaseStoreItems.clear();
        game.InAppPurchaseStoreItemsTierTypes.clear();
        IAPStoreManager::bundles = IAPStoreManager::DefaultBundles();
        AssetBundles::BundleSettings::Reset();
        engine::Device::Reset();
        engine::Preferences::SetInt(IAPStoreManager::kLaunchCounterKey, 1);
        engine::Preferences::SetInt(UIOnboarding::kMainCompletedKey, 1);
    }
    void PackAndServe(const std::vector<std::string>& bundles, const std::string& config) {
        namespace fs = std::filesystem;
        const fs::path tool = fs::path(ZOLT_BINARY_DIR) / "tools" / "zolt-bundle";
        ASSERT_TRUE(fs::exists(tool)) << tool;
        const fs::path out = folder.path() / "bundles";
        const auto run = [&](const std::string& args) {
            return std::system((tool.string() + " " + args + " > /dev/null 2>&1").c_str());
        };
        const std::vector<std::uint8_t> png = PngBytes(64, 32);
        for (const std::string& name : bundles) {
            const fs::path source = folder.path() / ("source-" + name);
            fs::create_directories(source);
            std::ofstream(source / "config.json") << config;
            std::ofstream(source / "image.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
            ASSERT_EQ(run("pack " + source.string() + " " + (out / name).string()), 0);
        }
        ASSERT_EQ(run("manifest " + out.string() + " Android"), 0);
        std::vector<std::string> served = bundles;
        served.push_back("Android");
        for (const std::string& name : served) {
            std::ifstream in(out / name, std::ios::binary);
            host.Serve("/AssetBundles/Production/Android/" + name,
                       std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()));
        }
    }
    void StartBundles() {
        engine::DeviceSettings device;
        device.persistentDataPath = folder.path() / "persistent";
        engine::Device::Configure(device);
        engine::BundleCache::SetRoot({});
        AssetBundles::BundleSettings settings;
        settings.contentHost = host.Host();
        settings.legacyContentHost = host.Host();
        AssetBundles::BundleSettings::Configure(settings);
        engine::GameObject::Create("BundleManager").AddComponent<AssetBundles::BundleManager>();
    }
    UIPromoDisplay& Display() { return *hub->uiScripts->uiPromoDisplay; }
    UIPromoPack& View() { return *Display().uiPromoPack; }

    BundleHttpServer host;
};

}  // namespace zolt::test
