// The hub's item operations: use, buy and use, buy, and the use of several items in one request.
// Each is a routine on the hub: the item windows' refresh armed for the coming items push, the
// interface blocked, one request, the outcome shown, the interface unblocked. Only a code that is
// neither 500 (refused) nor 0 (never sent, or the connection closed) counts as done: the counts
// and the gold are the server's, and its pushes bring them.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/ResourcesTypes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "items/Item.h"
#include "items/ItemBookmark.h"
#include "items/ItemBoost.h"
#include "items/ItemChangeName.h"
#include "items/ItemOperations.h"
#include "items/ItemResource.h"
#include "items/ItemResourcePack.h"
#include "items/ItemSpeedUp.h"
#include "items/ItemTeleport.h"
#include "items/ItemTexts.h"
#include "items/ItemsHandler.h"
#include "items/ItemsHooks.h"
#include "map/WarZone.h"
#include "marches/MilitaryManager.h"
#include "services/AppsFlyerManager.h"
#include "services/MetricsManagerHandler.h"
#include "session/RequestManager.h"
#include "session/Response.h"
#include "ui/ScriptLocalization.h"
#include "ui/ScriptTerms.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <utility>

namespace zolt {

namespace {

using engine::Log;
using Counts = std::vector<std::pair<std::int32_t, std::uint32_t>>;

void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, icon);
}

// The windows an item push refreshes once. Each is listed at most once however many uses arm
// it, so one push refreshes a window once.
void RefreshSpeedUpItems() {
    ActionExtensions::Fire(ItemsHooks::RefreshSpeedUpItems);
}
void UpdateResourcesItemsTab() {
    ActionExtensions::Fire(ItemsHooks::UpdateResourcesItemsTab);
}
void ReloadItemsTab() {
    ActionExtensions::Fire(ItemsHooks::ReloadItemsTab);
}
void RefreshShowItems() {
    ActionExtensions::Fire(ItemsHooks::RefreshShowItems);
}
void ForceRefreshBuildingRequirements() {
    ActionExtensions::Fire(ItemsHooks::ForceRefreshBuildingRequirements);
}

// Adds the window's refresh to a one-shot event once, when the window is there.
void Arm(ChangeEvent<>& event, const std::function<void()>& slot, void (*refresh)()) {
    if (!slot) return;
    event.Remove(refresh);
    event.Add(refresh);
}

bool IsActive(const engine::Ref<engine::widgets::Panel>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

// Step 2 of a use: the windows that show the used item refresh on the coming items push.
void ArmUseRefresh(GameManager& hub, const Item& item) {
    hub.refreshCycles = 1;
    auto& views = GameManager::UpdatePlayerItemsViews;
    if (item.ItemCategory == ItemsHandler::ItemCategory::Speedup) {
        Arm(views, ItemsHooks::RefreshSpeedUpItems, &RefreshSpeedUpItems);
    } else if (hub.uiWindows && IsActive(hub.uiWindows->resourcesItems)) {
        // The resource items window lists single resource items: its open tab is refreshed.
        Arm(views, ItemsHooks::UpdateResourcesItemsTab, &UpdateResourcesItemsTab);
    } else {
        Arm(views, ItemsHooks::ReloadItemsTab, &ReloadItemsTab);
        Arm(views, ItemsHooks::RefreshShowItems, &RefreshShowItems);
    }
}

bool InForest(const Game& game) {
    const User* user = game.User.get();
    return user &&
           WarZone::IsTileInForest({static_cast<float>(user->X()), static_cast<float>(user->Y())});
}

engine::Routine IUseItem(GameManager& hub, std::shared_ptr<Item> item, std::uint32_t amount,
                         std::shared_ptr<QueueTimer> timer, bool isBuyAndUse,
                         std::optional<std::string> info) {
    co_await engine::EndOfFrame();
    Game& game = Game::Instance();
    ArmUseRefresh(hub, *item);

    if (const auto* boost = dynamic_cast<const ItemBoost*>(item.get());
        boost && boost->IsPeaceShield() && InForest(game)) {
        Toast(ScriptLocalization::NoShieldInForestPopupTitle(),
              ScriptLocalization::NoShieldInForestPopupText(), "error_icon");
        co_return;
    }
    if (auto teleport = std::dynamic_pointer_cast<ItemTeleport>(item)) {
        if (teleport->TeleportType() == ItemTeleport::Type::Random) {
            if (MilitaryManager::MarchesOut() > 0) {
                hub.ShowGeneralModal(ScriptLocalization::Teleport(), {},
                                     ScriptLocalization::ActiveMarchesTeleportPopUp(),
                                     /*hideExisting=*/true);
                co_return;
            }
        } else {
            // A teleport to a chosen tile is the tile teleport's own request; a plain use as well
            // would spend a second one.
            hub.StartTeleport(std::move(teleport));
            co_return;
        }
    }
    // A chest's contents come in a push of their own after the chest's.
    if (dynamic_cast<const ItemResourcePack*>(item.get())) hub.refreshCycles = 2;

    Response response;
    GameManager::BlockUI();
    co_await RequestManager::Instance().UseItem(response, *item, amount, timer.get(), isBuyAndUse,
                                                info);
    const bool accepted = ItemOperations::Accepted(response);
    const bool rename = dynamic_cast<const ItemChangeName*>(item.get()) != nullptr;
    if (!accepted) {
        Log::Warning("GameManager.UseItem: the server answered {} for item {}",
                     RequestManager::CodeName(response.Code), item->Id);
        if (rename)
            Toast(ScriptLocalization::ActionNotCompleted(),
                  ScriptLocalization::PleaseTryAgainLater(), "error_icon");
    } else {
        item->AfterUseItem(*item, amount, response);
        if (amount > 1)
            Toast(ScriptLocalization::ConfirmationGetItemTitle(),
                  ItemTexts::Format(ScriptTerms::ItemsMultipleUseMessageConfirmation,
                                    {{"{ITEM_AMOUNT}", fmt::format("{}", amount)},
                                     {"{ITEM_NAME}", item->GetTitle()}}),
                  item->GetIconSpriteName());
    }
    if (rename && GameManager::UpdateUserName.HasSubscribers())
        GameManager::UpdateUserName.Raise(accepted);
    GameManager::UnBlockUI();
}

engine::Routine IBuyItem(GameManager& hub, std::shared_ptr<Item> item, std::uint32_t amount) {
    MetricsManagerHandler::Log_ActionCityView(ItemOperations::PurchaseRow(*item, "Bought Items"));
    hub.refreshCycles = 1;
    Arm(GameManager::UpdatePlayerItemsViews, ItemsHooks::ReloadItemsTab, &ReloadItemsTab);

    Response response;
    GameManager::BlockUI();
    co_await RequestManager::Instance().PurchaseItem(response, item->Id, amount);
    if (!ItemOperations::Accepted(response)) {
        Log::Warning("GameManager.BuyItem: the server answered {} for item {}",
                     RequestManager::CodeName(response.Code), item->Id);
        ItemOperations::NotCompletedDialog(hub);
    } else {
        if (amount > 1)
            Toast(ScriptLocalization::ConfirmationGetItemTitle(),
                  ItemTexts::Format(ScriptTerms::ItemsMultipleGetMessageConfirmation,
                                    {{"{ITEM_AMOUNT}", fmt::format("{}", amount)},
                                     {"{ITEM_NAME}", item->GetTitle()}}),
                  item->GetIconSpriteName());
        AppsFlyerManager::TrackEvent(AppsFlyerEvent::EventName::purchaseStoreItem);
    }
    GameManager::UnBlockUI();
}

// Every listed id is a bookmark-slot item of the catalogue (and there is one).
bool AllBookmarkSlots(const Counts& useItems, const Counts& buyItems) {
    const ItemsHandler* items = Game::Instance().Items.get();
    if (!items || (useItems.empty() && buyItems.empty())) return false;
    for (const Counts* list : {&useItems, &buyItems})
        for (const auto& [id, count] : *list) {
            const auto item = items->GetItem(fmt::format("{}", id));
            if (!dynamic_cast<const ItemBookmark*>(item.get())) return false;
        }
    return true;
}

engine::Routine IBuyAndUseAmountItems(GameManager& hub, Counts useItems, Counts buyItems,
                                      std::int32_t totalQuantity, std::string resourceName,
                                      std::string iconName) {
    Response response;
    Arm(GameManager::QueuedUpdates, ItemsHooks::ForceRefreshBuildingRequirements,
        &ForceRefreshBuildingRequirements);
    GameManager::BlockUI();
    co_await RequestManager::Instance().PurchaseUseResourceItems(response, useItems, buyItems);
    if (!ItemOperations::Accepted(response)) {
        Log::Warning("GameManager.BuyAndUseAmountItems: the server answered {}",
                     RequestManager::CodeName(response.Code));
        ItemOperations::NotCompletedDialog(hub);
    } else {
        // Bookmark slots are the model's at once; the chooser names them in the player's
        // language, so their kind tells them apart as well as the English name.
        if (totalQuantity > 0 &&
            (resourceName == "Bookmark Slots" || AllBookmarkSlots(useItems, buyItems))) {
            std::uint32_t& capacity = Game::Instance().BookmarksCapacity;
            const std::uint64_t raised =
                static_cast<std::uint64_t>(capacity) + static_cast<std::uint64_t>(totalQuantity);
            capacity = static_cast<std::uint32_t>(
                std::min<std::uint64_t>(raised, std::numeric_limits<std::uint32_t>::max()));
        }
        Toast(ScriptLocalization::ConfirmationGetItemTitle(),
              ItemTexts::Format(ScriptTerms::ItemsResourcesAddedNotification,
                                {{"{TOTAL_RESOURCE}", fmt::format("{}", totalQuantity)},
                                 {"{RESOURCE}", resourceName}}),
              iconName);
    }
    GameManager::UnBlockUI();
}

}  // namespace

void GameManager::UseItem(std::shared_ptr<Item> item, std::uint32_t amount,
                          std::shared_ptr<QueueTimer> timer, std::optional<std::string> info) {
    if (!item) return;
    StartRoutine(IUseItem(*this, std::move(item), amount, std::move(timer),
                          /*isBuyAndUse=*/false, std::move(info)));
}

void GameManager::BuyAndUseItem(std::shared_ptr<Item> item, std::uint32_t amount,
                                std::shared_ptr<QueueTimer> timer,
                                std::optional<std::string> info) {
    if (!item) return;
    StartRoutine(IUseItem(*this, std::move(item), amount, std::move(timer),
                          /*isBuyAndUse=*/true, std::move(info)));
}

void GameManager::BuyItem(std::shared_ptr<Item> item, std::uint32_t amount) {
    if (!item) return;
    StartRoutine(IBuyItem(*this, std::move(item), amount));
}

void GameManager::BuyAndUseAmountItems(Counts useItems, Counts buyItems, std::int32_t totalQuantity,
                                       std::string resourceName, std::string iconName) {
    StartRoutine(IBuyAndUseAmountItems(*this, std::move(useItems), std::move(buyItems),
                                       totalQuantity, std::move(resourceName),
                                       std::move(iconName)));
}

}  // namespace zolt
