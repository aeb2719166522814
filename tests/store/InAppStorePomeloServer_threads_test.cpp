// The platform store as the executable wires it, against the real Pomelo test server: the
// shipped settings (data/inAppStoreSettings.json) put into the platform store stand-in sell every
// pack the server pushes, the store window's rows show their prices, the full-screen promotion
// shows one of the server's promotional packs with its price, and a buy goes to the stand-in
// only; without the settings one error is logged and the rows show no price.
#include "engine/sdk/InAppStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/InAppStoreSettings.h"
#include "services/SettingsAsset.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreProduct.h"
#include "store/UIStore.h"
#include "store/UIStoreIAPProduct.h"
#include "store/UIStoreProducts.h"
#include "store/support/PackRows.h"
#include "store/support/PromoBundles.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

class InAppStorePomeloServer : public PromoBundlesTest {
protected:
    UIStore& Store() { return *hub->uiScripts->store; }
    std::vector<std::string> Rows() { return PackRows(Store()); }
    // The error lines logged so far, but the test clock's (asked at a closed port).
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.Lines())
            if (line.level >= engine::LogLevel::Error && !line.text.starts_with("[Exception]"))
                errors.push_back(line.text);
        return errors;
    }
    void PushPacks() {
        ASSERT_EQ(GetField<int>(Ask("city.testHandler.storePacksPush", "{}"), "code"), 200);
        ASSERT_TRUE(Until([&] {
            return game.InAppPurchaseStoreItems.size() == 13 &&
                   GameManager::TaskQueue().Count() == 0;
        }));
    }
};

TEST_F(InAppStorePomeloServer, TheShippedSettingsGiveEveryPackItsPriceAndThePromotion) {
    PackAndServe({"promo_starterpack", "promo_warlordpack", "promo_heropack"}, "{}");
    ASSERT_FALSE(HasFatalFailure());
    StartBundles();
    InAppStoreSettings::Read(SettingsAsset::PathOf(InAppStoreSettings::kAssetName)).Apply();
    EXPECT_TRUE(Errors().empty()) << fmt::format("{}", fmt::join(Errors(), "\n"));
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushPacks();
    ASSERT_FALSE(HasFatalFailure());

    // Every pack the server sends is sold.
    ASSERT_TRUE(Until([&] { return !game.GameProducts.empty(); }));
    ASSERT_TRUE(Until([&] {
        for (const auto& pack : game.InAppPurchaseStoreItems)
            if (pack->Price.empty()) return false;
        return true;
    }));
    UIWindow::Show(hub->uiWindows->store.get(), true);
    // The shop tab's plain rows (the promotional ones are artwork views).
    const std::vector<std::string> shop{"101=4,99 €",  "102=9,99 €", "103=19,99 €", "104=49,99 €",
                                        "105=99,99 €", "202=4,99 €", "206=2,99 €"};
    ASSERT_TRUE(Until([&] {
        std::vector<std::string> rows = Rows();
        std::sort(rows.begin(), rows.end());
        return rows == shop;
    })) << fmt::format("{}", fmt::join(Rows(), " "));

    // One promotional pack of the first tier full screen, with the catalogue's price.
    ASSERT_TRUE(Until([&] { return Display().IsPromoVisible && View().storeProduct; }));
    const auto& shown = View().storeProduct;
    EXPECT_TRUE(shown->ProductBackEndId == "201" || shown->ProductBackEndId == "204")
        << shown->ProductBackEndId;
    EXPECT_EQ(View().priceText->text(), shown->ProductBackEndId == "201" ? "1,99 €" : "9,99 €");

    // A buy goes to the platform store; what it gives is the server's.
    const std::uint32_t gold = game.GoldAmount;
    UIStoreIAPProduct* gold499 = nullptr;
    engine::GameObject& table = Store().products->grid->gameObject();
    for (std::size_t i = 0; i < table.childCount(); ++i)
        if (auto* row = table.GetChild(i)->GetComponent<UIStoreIAPProduct>();
            row && row->storeProduct->ProductBackEndId == "101")
            gold499 = row;
    ASSERT_NE(gold499, nullptr);
    gold499->buyButton->Click();
    EXPECT_EQ(engine::sdk::InAppStore::Purchases(),
              (std::vector<std::string>{"com.zolt.gold.499"}));
    EXPECT_EQ(game.GoldAmount, gold);
}

TEST_F(InAppStorePomeloServer, NoSettingsLogOneErrorAndTheRowsShowNoPrice) {
    InAppStoreSettings::Read(folder.path() / "inAppStoreSettings.json").Apply();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_NE(errors[0].find("the store sells nothing"), std::string::npos) << errors[0];
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    PushPacks();
    ASSERT_FALSE(HasFatalFailure());
    UIWindow::Show(hub->uiWindows->store.get(), true);
    ASSERT_TRUE(Until([&] { return !Rows().empty(); }));
    for (const std::string& row : Rows()) EXPECT_EQ(row.back(), '=') << row;
    EXPECT_TRUE(game.GameProducts.empty());
}

}  // namespace
}  // namespace zolt::test
