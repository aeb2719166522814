// The promotional packs against the real Pomelo test server (tests/server) and a loopback content
// host: the canned promotional packs' bundles, packed with zolt-bundle (a "config" text and an
// "image" PNG each), load after the pushed catalogue gets its prices; at an even launch count one
// pack of the first tier shows full screen with its bundle's title and picture; its fake-timer
// period is stored under "loop_" + the bundle name and, after the preferences are reopened as on
// a restart, the next showing counts down to the same end.
#include "data/AssetBundles/BundleManager.h"
#include "data/AssetBundles/BundleSettings.h"
#include "data/Utils.h"
#include "engine/BundleCache.h"
#include "engine/Device.h"
#include "engine/LocalizationManager.h"
#include "engine/Preferences.h"
#include "engine/Texture2D.h"
#include "engine/sdk/InAppStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Texture.h"
#include "services/UIOnboarding.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"
#include "store/PromoPackTimer.h"
#include "store/support/PromoBundles.h"
#include "store/UIPromoDisplay.h"
#include "store/UIPromoPack.h"
#include "support/BundleHttpServer.h"
#include "support/PngBytes.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class PromoPomeloServer : public PromoBundlesTest {
protected:
    void SellTheConfiguredProducts() {
        int n = 0;
        for (const auto& pack : game.GameStorePacks)
            engine::sdk::InAppStore::SetProduct(pack->ExternalId, std::to_string(++n) + ".99 USD");
    }
};

TEST_F(PromoPomeloServer, TheBundlesLoadAndThePromotionShowsWithItsStoredPeriod) {
    const std::string language = engine::LocalizationManager::Instance().CurrentLanguage();
    PackAndServe({"promo_starterpack", "promo_warlordpack", "promo_heropack"},
                 R"({"titleTextColor": [255, 200, 0, 255],
                     "specialTitle": [{"key": ")" + language + R"(", "value": "Big deal"}]})");
    ASSERT_FALSE(HasFatalFailure());
    StartBundles();
    EXPECT_EQ(Preferences::GetInt(IAPStoreManager::kLaunchCounterKey), 2);
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    SellTheConfiguredProducts();
    ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush", "{}"), "code"), 200);

    // The three bundles load one after another; a pack of the first tier (201 or 204) shows.
    ASSERT_TRUE(Until([&] {
        return Display().IsPromoVisible && View().storeProduct && !View().titleText->text().empty();
    })) << "bundles " << (IAPStoreManager::Instance() ? IAPStoreManager::Instance()->assetBundlePacks.size() : 0);
    EXPECT_TRUE(Until([] { return IAPStoreManager::Instance()->assetBundlePacks.size() == 3; }));
    auto shown = std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(View().storeProduct);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ProductBackEndId == "201" || shown->ProductBackEndId == "204")
        << shown->ProductBackEndId;
    EXPECT_EQ(View().titleText->text(), "Big deal");
    ASSERT_NE(View().promoPackImage->texture(), nullptr);
    EXPECT_EQ(View().promoPackImage->texture()->width(), 64);
    EXPECT_EQ(shown->FakeTimerDuration, 60);

    // The period: stored once its countdown started, an hour long.
    const std::string key = PromoPackTimer::Key(shown->BundleName);
    ASSERT_TRUE(Until([&] { return Preferences::HasKey(key) && !View().timerText->text().empty(); }));
    const std::string start = Preferences::GetString(key);
    ASSERT_TRUE(Utils::GetDateValue(start));
    const DateTime end = *Utils::GetDateValue(start) + std::chrono::minutes(60);
    // The countdown to that end: the text of a second ago, or of now.
    const auto countsDownTo = [&](DateTime to) {
        const auto left = std::chrono::duration<double>(to - Utils::ServerNow()).count();
        const std::string& text = View().timerText->text();
        return text == Utils::FormatTime(static_cast<float>(left)) ||
               text == Utils::FormatTime(static_cast<float>(left + 1));
    };
    EXPECT_LE(end - Utils::ServerNow(), std::chrono::minutes(60));
    EXPECT_TRUE(Until([&] { return countsDownTo(end); })) << View().timerText->text();

    // A restart of the preferences store keeps it; ten minutes later the next showing counts
    // down to the same end.
    Preferences::Close();
    Preferences::Open(folder.path());
    EXPECT_EQ(Preferences::GetString(key), start);
    Display().Hide();
    ASSERT_TRUE(Until([&] { return !Display().currentWindow; }));
    app->clock().Advance(600);
    Display().ShowPromoPack(shown->BundleName, shown);
    ASSERT_TRUE(Until([&] { return countsDownTo(end); })) << View().timerText->text();
    EXPECT_EQ(Preferences::GetString(key), start);
}

}  // namespace
}  // namespace zolt::test
