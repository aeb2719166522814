/*
 * Counts launches, copies the platform store's prices into the packs, and loads the promo packs'
 * asset bundles, showing one pack when a promotion is due. `LoadProducts` starts the chain:
 * `ILoadProducts` waits for the product list and writes the prices, then starts
 * `ILoadPromoBundles`, which ends by starting `ILoadExtraBundles` for the follow-up packs. The
 * routines' handles are kept so that a later run can stop an earlier one. Bundles are reached
 * through the functions in `bundles`.
 */
#include "store/IAPStoreManager.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/AssetBundles/BundleManager.h"
#include "data/ZOLT_Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "services/UIOnboarding.h"
#include "store/IAPProduct.h"
#include "store/IAPStoreProduct.h"
#include "store/StoreHooks.h"
#include "store/StorePackInfo.h"
#include "store/UIStore.h"
#include "ui/UIScripts.h"

#include <algorithm>
#include <random>
#include <utility>

namespace zolt {

namespace {

using engine::Preferences;
using AssetBundles::BundleManager;

bool IsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Strips only ASCII blanks (space, and tab through carriage return); the bytes of multi-byte
// characters are left alone. Text that is all blanks becomes empty.
std::string Trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(static_cast<unsigned char>(text[first]))) ++first;
    return text.substr(first);
}

template <typename T>
std::shared_ptr<T> Draw(const std::vector<std::shared_ptr<T>>& from) {
    // Must come before the distribution: with no elements, `size() - 1` would wrap round to the
    // largest value.
    if (from.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> draw(0, from.size() - 1);
    return from[draw(ZOLT_Utils::defaultRng())];
}

// The store list's rebuild, as window work: the queue's, or its slot's when the queue is full.
void QueueListRebuild() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The work may run later, so it looks up the hub, the store and the list again instead of
    // capturing them.
    hub->ScheduleRefresh(GameManager::PushRefresh::StoreList, [] {
        GameManager* running = GameManager::Instance();
        UIStore* store = running && running->uiScripts ? running->uiScripts->store.get() : nullptr;
        if (UIStoreProducts* list = store ? store->products.get() : nullptr) list->UpdateView();
    });
}

}  // namespace

// Each function looks up the manager when called, so the source can be made before the manager
// exists. Until then nothing is ready or loaded, and an asset request is answered with null.
IAPStoreManager::BundleSource IAPStoreManager::DefaultBundles() {
    return {
        [] {
            const BundleManager* manager = BundleManager::Instance();
            return manager && manager->isReady();
        },
        [](const std::string& name) {
            if (BundleManager* manager = BundleManager::Instance()) manager->LoadAssetBundle(name);
        },
        [](const std::string& name) {
            const BundleManager* manager = BundleManager::Instance();
            return manager && manager->IsBundleLoaded(name);
        },
        [](const std::string& bundle, const std::string& asset,
           std::function<void(engine::AssetPtr)> done) {
            if (BundleManager* manager = BundleManager::Instance())
                manager->GetAssetFromBundle(bundle, asset, /*_unloadAfter=*/false, std::move(done));
            else if (done)
                done(nullptr);
        },
    };
}

// The first launch stores 1. `ILoadPromoBundles` later uses whether the count is odd or even.
void IAPStoreManager::Awake() {
    instance = this;
    if (!Preferences::HasKey(kLaunchCounterKey)) Preferences::SetInt(kLaunchCounterKey, 0);
    Preferences::SetInt(kLaunchCounterKey, Preferences::GetInt(kLaunchCounterKey) + 1);
    Preferences::Save();
}

void IAPStoreManager::OnDestroy() {
    // Another manager may have taken the slot since; only the current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

std::string IAPStoreManager::PriceText(std::string_view price, bool rightToLeft) {
    if (!rightToLeft) return std::string(price);
    std::string currency;
    std::string number;
    for (const char c : price) (IsNumberPart(c) ? number : currency).push_back(c);
    return engine::LocalizationManager::ApplyRTLfix(Trimmed(std::move(currency))) + " " +
           Trimmed(std::move(number));
}

// The first non-empty tier other than 0 decides the outcome, and its draw is returned even when it
// is null. Tier 0 is used only when no other tier has packs.
std::shared_ptr<IAPStoreProductAssetBundle> IAPStoreManager::ChoosePromoPack() {
    const auto& tiers = Game::Instance().InAppPurchaseStoreItemsTierTypes;
    for (const auto& [tier, packs] : tiers) {
        if (tier == 0 || packs.empty()) continue;
        std::vector<std::shared_ptr<IAPStoreProductAssetBundle>> promos;
        for (const auto& pack : packs)
            if (auto promo = std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(pack))
                promos.push_back(std::move(promo));
        return Draw(promos);
    }
    const auto normal = tiers.find(0);
    if (normal == tiers.end()) return nullptr;
    std::vector<std::shared_ptr<IAPStoreProductAssetBundle>> promos;
    for (const auto& pack : normal->second)
        if (auto promo = std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(pack))
            promos.push_back(std::move(promo));
    return Draw(promos);
}

// Asks the platform store only while the list is empty and no request is pending. An answer clears
// the flag, so after an empty answer the next call asks again.
void IAPStoreManager::LoadProducts() {
    if (Game::Instance().GameProducts.empty() && !productsAsked_) {
        productsAsked_ = true;
        IAPProduct::LoadFromStore([self = engine::Ref<IAPStoreManager>(this)] {
            if (IAPStoreManager* manager = self.get()) manager->productsAsked_ = false;
        });
    }
    // Stops the previous wait, so repeated calls leave a single routine writing prices.
    StopRoutine(pricesRoutine_);
    pricesRoutine_ = StartRoutine(ILoadProducts());
}

engine::Routine IAPStoreManager::ILoadProducts() {
    co_await engine::Until([] { return !Game::Instance().GameProducts.empty(); });
    m_ProductsLoadedFromStore = false;
    Game& game = Game::Instance();
    const bool rightToLeft = engine::LocalizationManager::Instance().IsRight2Left();
    // Nothing waits inside these loops, so neither list can be rebuilt during them. One product
    // may price several packs; a pack without a match keeps the price it had.
    for (const auto& product : game.GameProducts) {
        if (!product) continue;
        for (const auto& pack : game.InAppPurchaseStoreItems)
            if (pack && pack->ProductId == product->productId)
                pack->Price = PriceText(product->price, rightToLeft);
    }
    // An earlier run may still hold packs of the previous catalogue.
    StopRoutine(bundlesRoutine_);
    bundlesRoutine_ = StartRoutine(ILoadPromoBundles());
    m_ProductsLoadedFromStore = true;
    QueueListRebuild();
}

engine::Routine IAPStoreManager::ILoadPromoBundles() {
    // A handle here means a pre-load is still under way; it is stopped before its id list is
    // cleared.
    if (loadExtraBundlesRoutine) {
        StopRoutine(loadExtraBundlesRoutine);
        loadExtraBundlesRoutine = {};
        co_await engine::EndOfFrame();
    }
    extraBundles.clear();
    co_await engine::Seconds(2);
    const int launches = Preferences::GetInt(kLaunchCounterKey);
    // Mode 2 promotes on every launch, other modes on even ones: launch 1 no, 2 yes, 3 no.
    const bool promotionDue = Game::Instance().PromosDisplayMode == 2 || launches % 2 == 0;
    co_await engine::Until([] { return bundles.isReady && bundles.isReady(); });

    assetBundlePacks.clear();
    // Working on a copy keeps the packs alive and the loop valid if the catalogue is rebuilt
    // during the waits below.
    std::vector<std::shared_ptr<IAPStoreProductAssetBundle>> bundlePacks;
    for (const auto& pack : Game::Instance().InAppPurchaseStoreItems)
        if (auto promo = std::dynamic_pointer_cast<IAPStoreProductAssetBundle>(pack))
            bundlePacks.push_back(std::move(promo));
    // Drawn once, before the loop, so at most one pack is promoted. The later comparison is by
    // pointer, which works because the tier and flat lists share their objects; a null draw
    // matches nothing.
    const auto chosen = ChoosePromoPack();

    for (const auto& pack : bundlePacks) {
        if (pack->BundleName.empty()) {
            engine::Log::Error("No asset bunde name defined");
            continue;
        }
        co_await engine::Seconds(0.5);
        // -1 means no follow-up pack.
        if (pack->NextPack != -1) extraBundles.push_back(pack->NextPack);
        if (bundles.load) bundles.load(pack->BundleName);
        // Bundles load one after another: the next pack's turn comes once this one is reported
        // loaded.
        co_await engine::Until(
            [name = pack->BundleName] { return bundles.isLoaded && bundles.isLoaded(name); });
        if (std::find(assetBundlePacks.begin(), assetBundlePacks.end(), pack) ==
            assetBundlePacks.end())
            assetBundlePacks.push_back(pack);
        // Runs as its own routine, so waiting for the onboarding does not hold up the remaining
        // bundles.
        if (promotionDue && pack == chosen) {
            StopRoutine(promoRoutine_);
            promoRoutine_ = StartRoutine(ShowPromoPackFull(pack));
        }
    }
    // A run that ends at once has already reset `loadExtraBundlesRoutine` itself, so its handle is
    // stored only if it is still running.
    const engine::RoutineHandle preload = StartRoutine(ILoadExtraBundles());
    // Nothing to pre-load ends it at once.
    loadExtraBundlesRoutine = IsRoutineRunning(preload) ? preload : engine::RoutineHandle{};
}

engine::Routine IAPStoreManager::ILoadExtraBundles() {
    // Copied because `extraBundles` is a member that a later `ILoadPromoBundles` clears and
    // refills.
    const std::vector<std::int32_t> ids = extraBundles;
    for (const std::int32_t id : ids) {
        co_await engine::Seconds(0.5);
        std::string name;
        for (const auto& info : Game::Instance().StorePacksInfo)
            if (info && info->InternalId == id) {
                name = info->BundleName;
                break;
            }
        // Covers both an id with no matching info and a matching info that names no bundle.
        if (name.empty()) continue;
        if (bundles.load) bundles.load(name);
        co_await engine::Until([name] { return bundles.isLoaded && bundles.isLoaded(name); });
    }
    // The empty handle tells `ILoadPromoBundles` that there is nothing to stop.
    loadExtraBundlesRoutine = {};
}

// Takes the pack by value, so it stays alive during the wait even if the catalogue drops it.
engine::Routine IAPStoreManager::ShowPromoPackFull(
    std::shared_ptr<IAPStoreProductAssetBundle> pack) {
    co_await engine::Until([] { return UIOnboarding::IsOnboardCompleted(); });
    if (pack && StoreHooks::ShowPromoPack) StoreHooks::ShowPromoPack(pack->BundleName, pack);
}

}  // namespace zolt
