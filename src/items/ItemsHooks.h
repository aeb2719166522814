// What the item operations ask of windows that come later (the item windows and the store), in
// slots those windows fill when the game scene is built (or a test fills). Main thread only. An
// empty slot does nothing: an item use arms no refresh for a window that is not there.
#pragma once

#include <cstdint>
#include <functional>

namespace zolt {

class IAPStoreProduct;

class ItemsHooks {
public:
    // --- the windows an item use or purchase refreshes once its items push has come
    // `UISpeedUpItems.RefreshView` (the speed-up window).
    static inline std::function<void()> RefreshSpeedUpItems;
    // `UIResourcesItems.UpdateCurrentTab` (the resource items window).
    static inline std::function<void()> UpdateResourcesItemsTab;
    // `UIItems.ReloadCurrentTab` (the items window).
    static inline std::function<void()> ReloadItemsTab;
    // `UIShowItems.RefreshView` (the show-items window).
    static inline std::function<void()> RefreshShowItems;

    // `UIItems.storeToggle` on (the items window): whether the items window shows its store side,
    // which hides the store's bookmark item once the bookmark capacity cannot grow.
    static inline std::function<bool()> IsItemsStoreSideShown;

    // `UIBuildingRequirements.ForceRefresh` (city): the requirements window checks again.
    static inline std::function<void()> ForceRefreshBuildingRequirements;

    // The store window's details view on a pack (`UIStore.showProducts` cleared,
    // `UIIAPDetails.SetProduct(product, product.PackName)`), before the store window is shown.
    static inline std::function<void(const IAPStoreProduct& product)> SelectStorePack;
    // `UIShowItems.shouldUpdateBoostersLists` set: the show-items window rebuilds its booster
    // lists when it is shown again.
    static inline std::function<void()> UpdateShowItemsBoostersLists;

    // `UIBlackMarket.OnItemListRefresh` (the store): the black-market window redraws its offers
    // and its redraw cost.
    static inline std::function<void()> OnBlackMarketListRefresh;

    // `UIHeroCategorySuppliesWindow.ShowCategories(slotId, true, true, none)` (heroes): the
    // supplies chooser for a supply slot of the hero, from the boosts menu's supply rows.
    static inline std::function<void(std::int32_t slotId)> ShowSuppliesCategories;

    // Empties every slot (tests).
    static void Reset() {
        RefreshSpeedUpItems = nullptr;
        UpdateResourcesItemsTab = nullptr;
        ReloadItemsTab = nullptr;
        RefreshShowItems = nullptr;
        IsItemsStoreSideShown = nullptr;
        ForceRefreshBuildingRequirements = nullptr;
        SelectStorePack = nullptr;
        UpdateShowItemsBoostersLists = nullptr;
        OnBlackMarketListRefresh = nullptr;
        ShowSuppliesCategories = nullptr;
    }
};

}  // namespace zolt
