// What the heroes' hub operations ask of windows that come later (the received-items modals and
// the supplies windows), in slots those windows fill when the game scene is built (or a test
// fills). Main thread only. An empty slot shows nothing; an empty `IsSuppliesWindowActive` reads
// as false.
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

    // Whether the supplies window `UIHeroSuppliesWindow` is active in the scene.
    static inline std::function<bool()> IsSuppliesWindowActive;
    // `UIHeroSuppliesWindow` reloaded, when it is active.
    static inline std::function<void()> ReloadSuppliesWindow;
    // `UIHeroCategorySuppliesWindow.ReloadCategories`, when the slot's choice window is active.
    static inline std::function<void()> ReloadCategorySuppliesWindow;

    // Empties every slot (tests).
    static void Reset() {
        ShowEquipmentItemsReceived = nullptr;
        ShowSuppliesItemsReceived = nullptr;
        IsSuppliesWindowActive = nullptr;
        ReloadSuppliesWindow = nullptr;
        ReloadCategorySuppliesWindow = nullptr;
    }
};

}  // namespace zolt
