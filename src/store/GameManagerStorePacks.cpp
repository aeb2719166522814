// The store catalogue's rebuild from the last store-pack push.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/ItemsHandler.h"
#include "store/IAPStoreManager.h"
#include "store/IAPStoreProduct.h"

#include <algorithm>
#include <memory>

namespace zolt {

namespace {

// Files one pack in two lists that share the same object, so a price written through one is seen
// through the other. The tier list gets its copy of the pointer first, because the flat list then
// takes it by move.
void AddPack(Game& game, const engine::Json& record) {
    if (!record.IsObject()) {
        engine::Log::Warning("Store packs: a record that is not an object; skipped");
        return;
    }
    // The key's presence alone makes a bundle pack, filed under its own `TierType`; other records
    // go to tier 0.
    if (record.Find("downloadPath")) {
        auto pack = std::make_shared<IAPStoreProductAssetBundle>(record);
        game.InAppPurchaseStoreItemsTierTypes[pack->TierType].push_back(pack);
        game.InAppPurchaseStoreItems.push_back(std::move(pack));
        return;
    }
    auto pack = std::make_shared<IAPStoreProduct>(record);
    game.InAppPurchaseStoreItemsTierTypes[0].push_back(pack);
    game.InAppPurchaseStoreItems.push_back(std::move(pack));
}

}  // namespace

// Empties the lists before refilling them, since `AddPack` only appends.
void GameManager::RefreshStorePacks() {
    if (!Game::OnMainThread("GameManager::RefreshStorePacks")) return;
    Game& game = Game::Instance();
    ItemsHandler::BoostsInActiveStorePacks = {};
    ItemsHandler::PromoPacksWithTempBoosts = {};
    game.InAppPurchaseStoreItems = {};
    game.InAppPurchaseStoreItemsTierTypes.clear();
    const engine::Json& records = game.StorePacks;
    if (records.IsArray()) {
        for (const engine::Json& record : records.Elements()) AddPack(game, record);
    } else if (records.IsObject()) {
        for (const auto& member : records.Members()) AddPack(game, member.value);
    }
    // Packs with equal positions keep their record order: 2, 1, 2 becomes 1 and then both 2s as
    // they came. The tier lists stay in record order.
    std::stable_sort(game.InAppPurchaseStoreItems.begin(), game.InAppPurchaseStoreItems.end(),
                     [](const auto& a, const auto& b) { return a->Position < b->Position; });
    // Runs after the rebuild because the new pack objects still need their store prices.
    if (IAPStoreManager* manager = IAPStoreManager::Instance()) manager->LoadProducts();
    ScheduleRefresh(PushRefresh::StorePacks, [] { UpdateStorePacks.Raise(); });
}

}  // namespace zolt
