// The items window, the show-items window, the boosts window and the main screen's boosts button,
// built in code (the scene editor's role):
// - the items window (panel `UIWindows.items`): the side toggles, and per side its tab buttons (a
//   toggle group per side) and five tab lists named "1. Special" ... "5. Treasures" under
//   "Store - Tab Content" and "My Items - Tab Content", each with its no-items notice and the
//   centring component on its grid;
// - the show-items window (panel `UIWindows.showItems`) with its labels, description area and
//   progress bar;
// - the boosts window (panel `UIWindows.boostsWindow`): the boosts menu and the buffs window as
//   its two tabs, with their row and header templates;
// - the boosts button on the main screen, with its switch animation; a tap opens the boosts
//   window.
// And the slots that reach them: the item refreshes of the two item windows, the store side
// test, the boost list's return after a store pack, and the requirements window's offer of a
// required item. Main thread, while the scene is built.
#pragma once

#include <memory>

namespace zolt {

class GameManager;
namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine
class UIBoostMenu;
class UIBoostsButton;
class UIBuffsWindow;
class UIItems;
class UIShowItems;

class ItemsWindowScene {
public:
    static void Build(GameManager& hub);
    // Each on the given window object.
    static UIItems& BuildItems(engine::GameObject& window);
    static UIShowItems& BuildShowItems(engine::GameObject& window);
    static UIBoostMenu& BuildBoostMenu(engine::GameObject& tab);
    static UIBuffsWindow& BuildBuffsWindow(engine::GameObject& tab);
    // The button under `parent`; a tap shows the boosts window.
    static UIBoostsButton& BuildBoostsButton(engine::GameObject& parent);
    // "Idle" until the trigger "ShowNext", then a half-second "Switch" whose middle swaps the
    // icons, back to "Idle" at its end.
    static std::shared_ptr<const engine::AnimatorController> SwitchController();
    static void InstallSlots();
};

}  // namespace zolt
