// What the heroes' hub operations ask of windows that come later (the received-items modals and
// the supplies windows), in slots those windows fill when the game scene is built (or a test
// fills). Main thread only. An empty slot shows nothing; an empty `Is...Active` reads as false.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zolt {

class EquipmentItemDefinition;
class SuppliesItemDefinition;

class HeroHooks {
public:
    using EquipmentReceived =
        std::vector<std::pair<std::shared_ptr<const EquipmentItemDefinition>, std::int32_t>>;
    using SuppliesReceived =
        std::vector<std::pair<std::shared_ptr<const SuppliesItemDefinition>, std::int32_t>>;

    // `EquipmentItemsReceivedModal.ShowItems`: the pieces of an opened equipment chest, one row
    // per (piece, copies), in the chest's order.
    static inline std::function<void(const EquipmentReceived& items)> ShowEquipmentItemsReceived;
    // `SuppliesItemsReceivedModal.ShowItems`: the same for a supplies chest.
    static inline std::function<void(const SuppliesReceived& items)> ShowSuppliesItemsReceived;

    // Whether the supplies window `UIHeroSuppliesWindow`, and the slot's choice window
    // `UIHeroCategorySuppliesWindow`, are active in the scene.
    static inline std::function<bool()> IsSuppliesWindowActive;
    static inline std::function<bool()> IsCategorySuppliesWindowActive;
    // `UIHeroSuppliesWindow` reloaded (its callers ask whether it is active first).
    static inline std::function<void()> ReloadSuppliesWindow;
    // `UIHeroCategorySuppliesWindow.ReloadCategories` (likewise).
    static inline std::function<void()> ReloadCategorySuppliesWindow;

    // `UIUserProfile.UpdatePanelInfo`: the profile's skill points, paper doll and preset buttons
    // redrawn, the preset slot's button selected.
    static inline std::function<void(std::int32_t preset)> UpdateProfilePanelInfo;

    static bool SuppliesWindowActive() {
        return IsSuppliesWindowActive && IsSuppliesWindowActive();
    }
    static bool CategorySuppliesWindowActive() {
        return IsCategorySuppliesWindowActive && IsCategorySuppliesWindowActive();
    }

    // Empties every slot (tests).
    static void Reset() {
        ShowEquipmentItemsReceived = nullptr;
        ShowSuppliesItemsReceived = nullptr;
        IsSuppliesWindowActive = nullptr;
        IsCategorySuppliesWindowActive = nullptr;
        ReloadSuppliesWindow = nullptr;
        ReloadCategorySuppliesWindow = nullptr;
        UpdateProfilePanelInfo = nullptr;
    }
};

}  // namespace zolt
