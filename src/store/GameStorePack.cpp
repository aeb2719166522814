/*
 * Turns the configuration's pack entries into `GameStorePack` records and prints them for logs.
 * `Read` filters the entries and leaves the copying of fields to the constructor.
 */
#include "store/GameStorePack.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <fmt/format.h>

namespace zolt {

GameStorePack::GameStorePack(const engine::Json& entry) {
    ReadField(entry, "android", ExternalId);
    ReadField(entry, "internalId", InternalId);
    ReadField(entry, "isSubscription", IsAutoRenewableSubscription);
}

std::vector<std::shared_ptr<GameStorePack>> GameStorePack::Read(const engine::Json& array) {
    std::vector<std::shared_ptr<GameStorePack>> packs;
    for (const engine::Json& entry : array.Elements()) {
        // A null "android" counts as a missing one.
        const engine::Json* product = entry.IsObject() ? entry.Find("android") : nullptr;
        if (!product || product->IsNull()) {
            engine::Log::Warning("storePacksExternalIds: an entry without \"android\"; skipped");
            continue;
        }
        // Entries that repeat a product id are all kept; `IAPProduct::LoadFromStore` drops the
        // repeats when it asks for prices.
        packs.push_back(std::make_shared<GameStorePack>(entry));
    }
    return packs;
}

// The flag is spelled out because fmt would print a bool in lower case.
std::string GameStorePack::ToString() const {
    return fmt::format(
        "[GameStorePack] - externalId: {}, internalId: {}, isAutoRenewableSubscription: {}",
        ExternalId, InternalId, IsAutoRenewableSubscription ? "True" : "False");
}

}  // namespace zolt
