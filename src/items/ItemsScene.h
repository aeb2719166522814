// The item subsystem's part of the game scene: the buy-and-use overlay with its quantity slider,
// hidden until an item row opens it, and the speed-up items window in its panel (the timer bar's
// holder, the scroll view and its grid, the row templates); the slots that hand the speed-up
// window its timer and its item refresh. Main thread, while the scene is built.
#pragma once

#include <utility>

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
namespace widgets {
class Grid;
class ScrollView;
class Table;
}  // namespace widgets
}  // namespace engine
class UIBuyUseItemOverlay;
class UIMoreItemsSlider;
class UISpeedUpItems;

class ItemsScene {
public:
    // Builds the overlay under the scene's UI root and registers it as
    // `uiScripts.uiBuyUserItemOverlay`; nothing without a root.
    static void Build(GameManager& hub);
    // The overlay and its slider under `parent`, hidden.
    static UIBuyUseItemOverlay& BuildOverlay(engine::GameObject* parent);
    // A quantity slider with its controls on a new child of `parent`; the item layout of buying
    // and using, and the amount layout, are its users' own.
    static UIMoreItemsSlider& BuildSlider(engine::GameObject& parent);
    // A vertical list of item rows: a scroll view on a new child of `parent` and its grid.
    static std::pair<engine::widgets::ScrollView*, engine::widgets::Grid*> BuildRowList(
        engine::GameObject& parent);
    // The same with a one-column table ("Table") in place of the grid.
    static std::pair<engine::widgets::ScrollView*, engine::widgets::Table*> BuildTableList(
        engine::GameObject& parent);
    // The speed-up window's parts on the window's panel object; registered as
    // `UISpeedUpItems::instance`.
    static UISpeedUpItems& BuildSpeedUpItems(engine::GameObject& window);
    // `QueueHooks::SetSpeedUpTimer` and `ItemsHooks::RefreshSpeedUpItems`.
    static void InstallSlots();
};

}  // namespace zolt
