/*
 * Turns a settings file into the products and purchase outcome of the platform store. `Read` loads
 * the file and has `Parse` check it as a whole, and `Apply` then passes the result to the store. A
 * fault anywhere discards everything, so a half-read product list never reaches the store.
 */
#include "services/InAppStoreSettings.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "services/SettingsAsset.h"

#include <optional>
#include <string>
#include <system_error>

namespace zolt {

namespace {

using engine::Json;
using engine::sdk::InAppStore;

// The text has to equal an outcome's own name exactly, letter case included; anything else gives
// no value.
std::optional<InAppStore::PurchaseOutcome> ParseOutcome(std::string_view text) {
    for (const auto outcome :
         {InAppStore::PurchaseOutcome::Purchased, InAppStore::PurchaseOutcome::Cancelled,
          InAppStore::PurchaseOutcome::Failed})
        if (engine::sdk::ToString(outcome) == text) return outcome;
    return std::nullopt;
}

// The settings of the asset, or the reason it is unusable.
std::optional<InAppStoreSettings> Parse(const Json& asset, std::string& fault) {
    InAppStoreSettings settings;
    // An absent or null outcome keeps the default. A value that is no text, such as a number, ends
    // in the same fault as an unknown word.
    if (const Json* outcome = asset.Find("PurchaseOutcome"); outcome && !outcome->IsNull()) {
        const auto parsed = outcome->IsString() ? ParseOutcome(outcome->Text()) : std::nullopt;
        if (!parsed) {
            fault = "\"PurchaseOutcome\" is not Purchased, Cancelled or Failed";
            return std::nullopt;
        }
        settings.PurchaseOutcome = *parsed;
    }
    const Json* products = asset.Find("Products");
    if (!products || !products->IsArray()) {
        fault = "no \"Products\" list";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < products->Size(); ++i) {
        const Json* entry = products->At(i);
        // An entry that is no object leaves both pointers null and so falls into the check below.
        const bool object = entry && entry->IsObject();
        const Json* id = object ? entry->Find("productId") : nullptr;
        const Json* price = object ? entry->Find("price") : nullptr;
        // The id must not be empty, while an empty price text is accepted. The index in the fault
        // counts from 0, so the second entry is named product 1.
        if (!id || !id->IsString() || id->Text().empty() || !price || !price->IsString()) {
            fault = "product " + std::to_string(i) + " has no text \"productId\" and \"price\"";
            return std::nullopt;
        }
        settings.Products.push_back({id->Text(), price->Text()});
    }
    return settings;
}

}  // namespace

InAppStoreSettings InAppStoreSettings::Read(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code passed in, a failed lookup doesn't throw but counts as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        engine::Log::Error("No platform store settings at '{}': the store sells nothing",
                           file.string());
        return {};
    }
    // An unreadable file or one that is no object is logged by the reader.
    const auto asset = SettingsAsset::ReadFile(file);
    if (!asset) return {};
    std::string fault;
    auto settings = Parse(*asset, fault);
    if (!settings) {
        engine::Log::Error(
            "The platform store settings '{}' are unusable ({}): the store sells nothing",
            file.string(), fault);
        return {};
    }
    return std::move(*settings);
}

// Settings from a failed `Read` register no product, yet the outcome is still set, to its default.
void InAppStoreSettings::Apply() const {
    for (const InAppStore::Product& product : Products)
        InAppStore::SetProduct(product.productId, product.price);
    InAppStore::SetPurchaseOutcome(PurchaseOutcome);
}

}  // namespace zolt
