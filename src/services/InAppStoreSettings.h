// `InAppStoreSettings`: what the platform store stand-in sells in this run, the settings asset
// "inAppStoreSettings" (data/inAppStoreSettings.json): the product ids the game server's store
// packs name, each with its price text, and the outcome the store gives every purchase
// ("Purchased", the default, "Cancelled" or "Failed"), as a platform's sandbox store is set up.
// `Apply` hands them to `engine::sdk::InAppStore` at start; the store's own routines then ask it as
// any platform store. A missing or unusable asset (no object, a product without a text id or price,
// an unknown outcome) logs one error line and sells nothing. Main thread.
#pragma once

#include "engine/sdk/InAppStore.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace zolt {

struct InAppStoreSettings {
    static constexpr std::string_view kAssetName = "inAppStoreSettings";

    std::vector<engine::sdk::InAppStore::Product> Products;
    engine::sdk::InAppStore::PurchaseOutcome PurchaseOutcome =
        engine::sdk::InAppStore::PurchaseOutcome::Purchased;

    static InAppStoreSettings Read(const std::filesystem::path& file);
    // The products sold at their prices, the purchase outcome set.
    void Apply() const;
};

}  // namespace zolt
