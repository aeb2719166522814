// `IAPStoreManager`: the game scene's store manager, catalogue side: it copies the platform
// store's localized prices into the packs of the catalogue, loads the artwork bundles of the
// promotional packs and then those of the packs named after them, and, every other game start
// (every start with the player's display mode 2), picks one promotional pack to show full
// screen once the onboarding is over. One per game scene, reached through `Instance()`.
//
// Its start (Awake) registers it and counts the game start in the preference
// "showAssetBundlePack" (0 first written when missing, then raised by one and saved: the first
// start leaves 1).
//
// `LoadProducts` (called by every catalogue rebuild) restarts the price routine: it asks the
// platform store for the configuration's product ids when no list is there and none is asked for,
// waits frame by frame for the list (`Game.GameProducts`), copies each product's price into the
// packs of that product id (in a right-to-left language the currency part first, then a blank and
// the number), then restarts the bundle routine and queues the store list's rebuild. A platform
// store that never answers leaves the prices empty and starts neither the bundle routine nor the
// promotion. Only one price routine, one bundle routine and one pre-load routine run at a time;
// each restart stops the one before. A promotion waiting for the onboarding is replaced by the
// next one chosen.
//
// The bundle operations go through `bundles`, the asset-bundle manager unless a test sets
// its own. Main thread only.
#pragma once

#include "engine/AssetBundle.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class IAPStoreProduct;
class IAPStoreProductAssetBundle;

class IAPStoreManager : public engine::Component {
public:
    static constexpr std::string_view kLaunchCounterKey = "showAssetBundlePack";

    // The asset-bundle manager's operations the catalogue and the promotional views need.
    struct BundleSource {
        std::function<bool()> isReady;
        std::function<void(const std::string& name)> load;
        std::function<bool(const std::string& name)> isLoaded;
        // One asset of a loaded bundle, handed to the callback in a later frame (null for none);
        // the bundle stays loaded.
        std::function<void(const std::string& bundle, const std::string& asset,
                           std::function<void(engine::AssetPtr)> done)>
            getAsset;
    };
    // The asset-bundle manager's (no manager: not ready, nothing loaded, no asset).
    static BundleSource DefaultBundles();
    static inline BundleSource bundles = DefaultBundles();

    static IAPStoreManager* Instance() { return instance.get(); }

    // Promotional packs whose bundle is loaded, in the order they loaded.
    std::vector<std::shared_ptr<IAPStoreProductAssetBundle>> assetBundlePacks;
    // Internal ids of the packs whose bundles load after the promotional ones.
    std::vector<std::int32_t> extraBundles;
    engine::RoutineHandle loadExtraBundlesRoutine;

    bool ProductsLoadedFromStore() const { return m_ProductsLoadedFromStore; }

    // Restarts the price routine (see above).
    void LoadProducts();
    // Waits until the onboarding is completed, then hands the pack to the full-screen presenter.
    engine::Routine ShowPromoPackFull(std::shared_ptr<IAPStoreProductAssetBundle> pack);

    // The price text as shown in a language read right to left (`rightToLeft`): the currency
    // part (every digit and point removed, trimmed, fixed for right to left), a blank, the number
    // (only digits and points, trimmed). Otherwise the text as it is.
    static std::string PriceText(std::string_view price, bool rightToLeft);
    // The promotional pack a full-screen promotion would show, drawn with `random` from the
    // catalogue's tier dictionary: a uniform member of the first tier above 0 that has packs,
    // else of the promotional packs of tier 0; null with none.
    static std::shared_ptr<IAPStoreProductAssetBundle> ChoosePromoPack();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ILoadProducts();
    engine::Routine ILoadPromoBundles();
    engine::Routine ILoadExtraBundles();

    static inline engine::Ref<IAPStoreManager> instance;

    bool m_ProductsLoadedFromStore = false;
    bool productsAsked_ = false;
    engine::RoutineHandle pricesRoutine_;
    engine::RoutineHandle bundlesRoutine_;
    engine::RoutineHandle promoRoutine_;
};

}  // namespace zolt
