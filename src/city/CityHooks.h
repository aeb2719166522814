// What the city view and the hub's city operations ask of the subsystems after the city (the
// quest guide of quests, the onboarding's guides of services, the account-link button of account)
// and of the city windows still to come, in slots that they fill when the game scene is built
// (or a test fills). Main thread only. An empty slot does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zolt {

namespace engine {
class GameObject;
}

class IncomingMarch;
class Item;
class Troop;

class CityHooks {
public:
    // `UIQuestHelper.ScrollView(tile)` (quests): the city scroll view centred on the tile root.
    static inline std::function<void(engine::GameObject& tile)> ScrollView;
    // `UIQuestHelper.HighlightTile(tile, scaleBuilding)` (quests): the tile's highlight shown,
    // with the building's pulse when `scaleBuilding`.
    static inline std::function<void(engine::GameObject& tile, bool scaleBuilding)> HighlightTile;
    // `UIOnboardingHolder.SetQuestGuide(guideType, tile, buildingId)` (services): the quest
    // guide of that kind (Build 1, Upgrade 2, SpeedUp 5) pointed at the tile root.
    static inline std::function<void(std::int32_t guideType, engine::GameObject& tile,
                                     std::int32_t buildingId)>
        SetQuestGuide;
    // `UIConnectivityMenuButton.HandleConnectivity` (account): the city view's account-link
    // button refreshed.
    static inline std::function<void()> HandleConnectivity;
    // `UIConstructBuilding.ShowMenuEntries` (the construct-building window): a tap on an empty
    // tile, after `GameManager.activeTileId` took the tile.
    static inline std::function<void()> ShowMenuEntries;
    // `UIResourcesItemsAmount.selectedResource` and `selectedQuantity` (items): the resource-items
    // window's missing resource and amount, set before that window is shown.
    static inline std::function<void(std::int32_t resource, std::int32_t quantity)>
        SetResourcesItemsAmount;
    // `UIShowItems.ShowSpecialItems(itemsNeeded, item)` (items): the offer of a required item.
    static inline std::function<void(std::int32_t itemsNeeded, const std::shared_ptr<Item>& item)>
        ShowSpecialItems;
    // `GameManager.uiModals.facebookModal` (account): the social-link modal's object, the view of
    // the requirements window's connect button; null while there is none.
    static inline std::function<engine::GameObject*()> FacebookModal;
    // The troop stats modal on a troop, shown through the modal stack with no delay.
    static inline std::function<void(const std::shared_ptr<Troop>& troop)> ShowTroopStats;
    // `UIIncomingMarchMenuItem.Set(march)` (marches): one row of the watchtower's list filled
    // with the march as the watchtower's level reveals it.
    static inline std::function<void(engine::GameObject& row,
                                     const std::shared_ptr<IncomingMarch>& march)>
        SetIncomingMarch;

    // Empties every slot (tests).
    static void Reset() {
        ScrollView = nullptr;
        HighlightTile = nullptr;
        SetQuestGuide = nullptr;
        HandleConnectivity = nullptr;
        ShowMenuEntries = nullptr;
        SetResourcesItemsAmount = nullptr;
        ShowSpecialItems = nullptr;
        FacebookModal = nullptr;
        ShowTroopStats = nullptr;
        SetIncomingMarch = nullptr;
    }
};

}  // namespace zolt
