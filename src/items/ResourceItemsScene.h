// The resource items windows of the game scene, built in code (the scene editor's role): the
// resource items window with its five tab lists (panel `UIWindows.resourcesItems`), the resource
// amount chooser (panel `UIWindows.resourcesItemsQuantity`, made here when the city has not) and
// the one-kind amount chooser on a panel of its own, each with its slider, preview list, tabs and
// labels; and the slots that reach them: the openers' resource and amount
// (`CityHooks::SetResourcesItemsAmount`), the top bar's resource tap
// (`CityViewHooks::ShowResourcesItems`) and the item-use refresh of the open tab
// (`ItemsHooks::UpdateResourcesItemsTab`). Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
}
class UIResourcesItems;
class UIResourcesItemsAmount;
class UIResourcesItemsAmountSpecific;

class ResourceItemsScene {
public:
    static void Build(GameManager& hub);
    // Each on the given window object; registered as the class's instance (and in
    // `uiScripts` by `Build`).
    static UIResourcesItems& BuildResourcesItems(engine::GameObject& window);
    static UIResourcesItemsAmount& BuildAmount(engine::GameObject& window);
    static UIResourcesItemsAmountSpecific& BuildAmountSpecific(engine::GameObject& window);
    static void InstallSlots();
};

}  // namespace zolt
