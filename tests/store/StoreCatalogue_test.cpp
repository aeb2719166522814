// The store catalogue rebuilt from the store-pack pushes: the packs in position order with the
// server's order kept among equals, the tier lists of the last push only, the update announced as
// queued window work, the platform store's prices (right to left: currency first), a platform
// store that answers late or never, the artwork bundles loaded in turn with the packs named after
// them, and the full-screen promotion every other game start, drawn from the lowest tier.
#include "core/GameManager.h"
#include "data/ZOLT_Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Preferences.h"
#include "services/UIOnboarding.h"
#include "store/support/StoreFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zolt::test {
namespace {

using engine::Preferences;
using engine::sdk::InAppStore;

class StoreCatalogueTest : public StoreTest {
protected:
    // The extra keys come last so that a key repeated there replaces the one written here. The
    // test of the bundle order relies on this to give a pack an empty bundle name.
    static std::string Promo(int id, int tier, std::string_view more = {}) {
        return Record(id, fmt::format(R"("downloadPath": "d", "bundleName": "b{}", "tierType": {}{}{})",
                                      id, tier, more.empty() ? "" : ", ", more));
    }
    // Reduces the tier lists to ids for comparison. An entry is created only when a pack is added,
    // so a tier whose list is empty does not appear in the result.
    static std::map<int, std::vector<std::string>> Tiers() {
        std::map<int, std::vector<std::string>> tiers;
        for (const auto& [tier, packs] : Game::Instance().InAppPurchaseStoreItemsTierTypes)
            for (const auto& pack : packs) tiers[tier].push_back(pack->ProductBackEndId);
        return tiers;
    }
    static void CompleteOnboarding() {
        Preferences::SetString(UIOnboarding::kMainCompletedKey, "true");
    }
};

TEST_F(StoreCatalogueTest, EachPushReplacesTheCatalogueAndItsTiers) {
    int announced = 0;
    // Kept in a variable because Remove needs the same delegate. The event is static and the
    // listener captures a local counter, so it must be taken off before the test returns.
    const auto listener = Delegate<>::From([&] { ++announced; });
    GameManager::UpdateStorePacks.Add(listener);
    PushPacks({Promo(7, 2, R"("position": 1)"), Record(3, R"("position": 3)"),
               Record(1, R"("position": 1)")});
    // Packs 7 and 1 share position 1 and keep the order in which they were pushed, ahead of 3. The
    // tier lists follow the push order and ignore positions, which gives "3" before "1", and packs
    // without a tier are filed under 0.
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"7", "1", "3"}));
    EXPECT_EQ(Tiers(), (std::map<int, std::vector<std::string>>{{0, {"3", "1"}}, {2, {"7"}}}));
    // The model is rebuilt at once; the announcement is window work.
    EXPECT_EQ(announced, 0);
    Step();
    EXPECT_EQ(announced, 1);

    PushPacks({Record(5, R"("position": 2)"), Record(4, R"("position": 2)"),
               Promo(8, 0, R"("position": 1)")});
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"8", "5", "4"}));
    // Tier 2 has disappeared along with pack 7, since nothing of the previous push is carried
    // over. The promotional pack 8 of tier 0 shares its list with the normal ones.
    EXPECT_EQ(Tiers(), (std::map<int, std::vector<std::string>>{{0, {"5", "4", "8"}}}));
    EXPECT_NE(dynamic_cast<IAPStoreProductAssetBundle*>(
                  Game::Instance().InAppPurchaseStoreItems[0].get()),
              nullptr);

    // A full queue keeps the announcement in its slot: it still comes, once.
    FillQueue();
    PushPacks({Record(1)});
    PushPacks({Record(2)});
    Drain();
    // One announcement had arrived before. The second push adds one more, and the two pushes made
    // against the full queue share a single one, which brings the count to 3.
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(CatalogueIds(), (std::vector<std::string>{"2"}));
    GameManager::UpdateStorePacks.Remove(listener);
}

TEST_F(StoreCatalogueTest, PricesReadRightToLeftWithTheCurrencyFirst) {
    EXPECT_EQ(IAPStoreManager::PriceText("4.99 SAR", false), "4.99 SAR");
    const std::string sar = engine::LocalizationManager::ApplyRTLfix("SAR");
    // The amount and the currency are separated whichever comes first, with or without a space
    // between them and with stray spaces around them.
    for (const char* price : {"4.99 SAR", "SAR 4.99", " 4.99SAR "}) {
        SCOPED_TRACE(price);
        EXPECT_EQ(IAPStoreManager::PriceText(price, true), sar + " 4.99");
    }

    Sell({1, 2});
    // The price text is composed while the catalogue is built, so the language only has to be
    // right to left during the push. The prices keep that form after the switch back to English.
    engine::LocalizationManager::Instance().SetLanguageAndCode("Arabic", {}, true, false);
    PushPacks({Record(1), Record(2), Record(3)});
    engine::LocalizationManager::Instance().SetLanguageAndCode("English", {}, true, false);
    const auto& packs = Game::Instance().InAppPurchaseStoreItems;
    EXPECT_EQ(packs[0]->Price, engine::LocalizationManager::ApplyRTLfix("USD") + " 1.99");
    // Pack 3 is not on sale in the platform store, so its price stays empty, and that does not
    // stop the product list from counting as loaded.
    EXPECT_EQ(packs[2]->Price, "");
    EXPECT_TRUE(manager.ProductsLoadedFromStore());
}

TEST_F(StoreCatalogueTest, WithoutTheProductListNoPriceNoBundleAndNoPromotion) {
    Sell({1, 7});
    CompleteOnboarding();
    // An even launch count and a finished onboarding make the promotion due, so the missing
    // product list is the only thing holding it back.
    Preferences::SetInt(IAPStoreManager::kLaunchCounterKey, 2);
    InAppStore::SetAnswer(InAppStore::Answer::Never);
    PushPacks({Record(1), Promo(7, 1)});
    RunFor(10);
    EXPECT_EQ(Game::Instance().InAppPurchaseStoreItems[0]->Price, "");
    EXPECT_FALSE(manager.ProductsLoadedFromStore());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(StoreCatalogueTest, ALateProductListBringsThePricesBundlesAndPromotion) {
    // Asked for once however many rebuilds wait for it.
    Sell({1, 7});
    CompleteOnboarding();
    Preferences::SetInt(IAPStoreManager::kLaunchCounterKey, 2);
    InAppStore::SetAnswer(InAppStore::Answer::Late);
    PushPacks({Record(1), Promo(7, 1)});
    PushPacks({Record(1), Promo(7, 1)});
    // Time alone must not start the bundles; they wait for the product list, however long that
    // takes.
    RunFor(3);
    EXPECT_TRUE(asked.empty());
    InAppStore::DeliverLate();
    RunFor(4);
    EXPECT_EQ(Game::Instance().InAppPurchaseStoreItems[0]->Price, "1.99 USD");
    // Two pushes waited for the list, yet the bundle is requested once, the promotion appears once
    // and the platform store received a single request.
    EXPECT_EQ(asked, (std::vector<std::string>{"b7"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"b7=7"}));
    EXPECT_EQ(InAppStore::RequestCount(), 1);
}

TEST_F(StoreCatalogueTest, ThePromotionComesEveryOtherStartOrEveryStartInModeTwo) {
    struct Case {
        int counter, mode;
        bool shown;
    };
    // Odd counts show nothing in modes 0 and 1 and an even count does; mode 2 ignores the count,
    // so even the first start shows the pack.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {3, 1, false}, {1, 2, true}};
    Sell({7});
    CompleteOnboarding();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("counter {} mode {}", c.counter, c.mode));
        shown.clear();
        Preferences::SetInt(IAPStoreManager::kLaunchCounterKey, c.counter);
        Game::Instance().PromosDisplayMode = c.mode;
        PushPacks({Promo(7, 1)});
        RunFor(4);
        EXPECT_EQ(shown, c.shown ? std::vector<std::string>{"b7=7"} : std::vector<std::string>{});
    }

    // Due, but shown only once the onboarding is over.
    Preferences::DeleteKey(UIOnboarding::kMainCompletedKey);
    shown.clear();
    PushPacks({Promo(7, 1)});
    RunFor(4);
    EXPECT_TRUE(shown.empty());
    CompleteOnboarding();
    // No new push is made here: the promotion stayed due while the onboarding was open and appears
    // on the next step once it is completed.
    Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"b7=7"}));
}

TEST_F(StoreCatalogueTest, TheChosenPackComesFromTheLowestTierAboveZero) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        std::set<std::string> allowed;  // empty: none chosen
    };
    // Tier 2 is drawn from before tier 3 is considered. Tier 0 serves only when no higher tier has
    // packs, and the normal packs filed there are passed over, so a catalogue of normal packs
    // gives no choice.
    const Case cases[] = {
        {"tiers 2 and 3 and normal packs",
         {Record(1), Promo(31, 3), Promo(21, 2), Promo(22, 2), Promo(32, 3)},
         {"21", "22"}},
        {"only tier-0 promotional packs", {Record(1), Promo(41, 0), Promo(42, 0)}, {"41", "42"}},
        {"only normal packs", {Record(1), Record(2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PushPacks(c.records);
        std::set<std::string> drawn;
        // Fixed seeds make the draws repeatable. Since the sets must be equal, the 40 draws have
        // to produce every allowed pack at least once as well as nothing else, so a choice that
        // always took the first pack would fail.
        for (unsigned seed = 0; seed < 40; ++seed) {
            ZOLT_Utils::defaultRng().seed(seed);
            const auto chosen = IAPStoreManager::ChoosePromoPack();
            drawn.insert(chosen ? chosen->ProductBackEndId : "none");
        }
        EXPECT_EQ(drawn, c.allowed.empty() ? std::set<std::string>{"none"} : c.allowed);
    }
}

TEST_F(StoreCatalogueTest, BundlesLoadInTurnThenThoseOfTheNextPacks) {
    Sell({7, 8});
    // Links the nextPack ids to bundle names, 70 to "next70" and 80 to "next80". The 99 that pack
    // 8 refers to has no entry here.
    Game::Instance().StorePacksInfo = {
        std::make_shared<StorePackInfo>(ParseJson(R"({"internalId": 70, "bundleName": "next70"})")),
        std::make_shared<StorePackInfo>(ParseJson(R"({"internalId": 80, "bundleName": "next80"})"))};
    bundlesReady = false;
    PushPacks({Promo(7, 1, R"("nextPack": 70)"), Promo(8, 1, R"("bundleName": "", "nextPack": 99)"),
               Promo(9, 1, R"("nextPack": 80)")});
    RunFor(4);
    EXPECT_TRUE(asked.empty());
    bundlesReady = true;
    RunFor(5);
    // Pack 8 names no bundle: skipped (and its next pack with it); 9's next pack is loaded.
    EXPECT_EQ(asked, (std::vector<std::string>{"b7", "b9", "next70", "next80"}));
    EXPECT_EQ(log.Count("No asset bunde name defined"), 1u);
    // Only packs whose own bundle was loaded are kept, here 7 and 9; the bundles of the next packs
    // are fetched without adding a pack to this list.
    ASSERT_EQ(manager.assetBundlePacks.size(), 2u);
    EXPECT_EQ(manager.assetBundlePacks[1]->ProductBackEndId, "9");
    EXPECT_FALSE(manager.loadExtraBundlesRoutine);
}

TEST_F(StoreCatalogueTest, EachGameStartIsCounted) {
    // The scene's manager counted this start in the test's fresh preferences.
    EXPECT_EQ(Preferences::GetInt(IAPStoreManager::kLaunchCounterKey), 1);
    // Adding a manager counts as a game start and takes over the shared instance. Destroying it
    // leaves the instance null: the scene's first manager does not get its place back.
    engine::GameObject& another = engine::GameObject::Create("Another Manager");
    another.AddComponent<IAPStoreManager>();
    EXPECT_EQ(Preferences::GetInt(IAPStoreManager::kLaunchCounterKey), 2);
    EXPECT_EQ(IAPStoreManager::Instance(), another.GetComponent<IAPStoreManager>());
    engine::Object::DestroyImmediate(&another);
    EXPECT_EQ(IAPStoreManager::Instance(), nullptr);
}

}  // namespace
}  // namespace zolt::test
