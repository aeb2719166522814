// The game scene with the store built and a scripted platform store and bundle manager: the
// platform store sells the products `Sell` names and answers at once; the bundle manager is
// ready, loads every bundle in the frame it is asked for and keeps the names it was asked for,
// and answers an asset request at once with what the test put in `assets` ("bundle/asset");
// the full-screen presenter's slot keeps the packs it was handed. Store packs arrive as their
// push (`PushPacks`); everything goes back to its first state around each test.
#pragma once

#include "core/support/PushFixture.h"
#include "data/Utils.h"
#include "engine/sdk/InAppStore.h"
#include "store/GameStorePack.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"
#include "store/StoreHooks.h"
#include "store/StorePackInfo.h"
#include "store/UIStore.h"
#include "ui/UIScripts.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zolt::test {

inline void ClearCatalogue() {
    Game& game = Game::Instance();
    game.GameProducts.clear();
    game.GameStorePacks.clear();
    game.StorePacksInfo.clear();
    game.InAppPurchaseStoreItems.clear();
    game.InAppPurchaseStoreItemsTierTypes.clear();
    game.PromosDisplayMode = 0;
    engine::sdk::InAppStore::Reset();
    IAPStoreManager::bundles = IAPStoreManager::DefaultBundles();
    StoreHooks::Reset();
}

class StoreTest : public PushTest {
protected:
    StoreTest() : store(*hub->uiScripts->store), manager(*IAPStoreManager::Instance()) {
        clock.SetUtcNow(*Utils::GetDateValue("2030-01-01T10:00:00.000Z"));
        IAPStoreManager::bundles = {
            [this] { return bundlesReady; },
            [this](const std::string& name) { asked.push_back(name), loaded.insert(name); },
            [this](const std::string& name) { return loaded.contains(name); },
            [this](const std::string& bundle, const std::string& asset,
                   std::function<void(engine::AssetPtr)> done) {
                const auto found = assets.find(bundle + "/" + asset);
                done(found == assets.end() ? nullptr : found->second);
            },
        };
        StoreHooks::ShowPromoPack = [this](const std::string& bundle,
                                           std::shared_ptr<IAPStoreProductAssetBundle> pack) {
            shown.push_back(bundle + "=" + (pack ? pack->ProductBackEndId : "none"));
        };
    }
    ~StoreTest() override { ClearCatalogue(); }

    // The platform store sells "p<id>" at "<id>.99 USD" for each id, and the configuration
    // lists them.
    static void Sell(const std::vector<int>& ids) {
        std::string entries;
        for (int id : ids) {
            engine::sdk::InAppStore::SetProduct(fmt::format("p{}", id), fmt::format("{}.99 USD", id));
            entries += fmt::format("{}{{\"android\": \"p{}\", \"internalId\": {}}}",
                                   entries.empty() ? "" : ", ", id, id);
        }
        Game::Instance().GameStorePacks = GameStorePack::Read(ParseJson("[" + entries + "]"));
    }
    // A pack record of internal id `id`, product "p<id>", with more keys (a JSON fragment).
    static std::string Record(int id, std::string_view more = {}) {
        return fmt::format(R"({{"internalId": "{}", "externalId": {{"android": "p{}"}}{}{}}})", id,
                           id, more.empty() ? "" : ", ", more);
    }
    void PushPacks(const std::vector<std::string>& records) {
        std::string array = "[";
        for (const auto& r : records) array += (array.size() > 1 ? ", " : "") + r;
        Push("onRefreshStorePacks", array + "]");
    }
    static std::vector<std::string> CatalogueIds() {
        std::vector<std::string> ids;
        for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
            ids.push_back(pack->ProductBackEndId);
        return ids;
    }

    UIStore& store;
    IAPStoreManager& manager;
    bool bundlesReady = true;
    std::vector<std::string> asked;
    std::set<std::string> loaded;
    std::map<std::string, engine::AssetPtr> assets;
    std::vector<std::string> shown;
};

}  // namespace zolt::test
