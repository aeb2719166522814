// The black market's part of the game scene: its window (a panel of the window stack with the
// countdown, the refresh button and its price, the offer list and the no-offers notice) and its
// entry on the city view (lock and indicator), registered as `uiScripts.uiBlackMarket` and
// `uiScripts.uiBlackMarketBuilding`; the slots by which the item routines redraw the offers and
// the login checks the entry. Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
namespace engine {
class GameObject;
}
class UIBlackMarket;

class BlackMarketScene {
public:
    // Window, entry and slots; nothing without the scene's holders.
    static void Build(GameManager& hub);
    // One offer row (`UIItemBlackMarket`) as the last child of `parent`.
    static engine::GameObject* OfferRow(engine::GameObject& parent);
    // The window's parts on its panel's object.
    static UIBlackMarket& BuildWindow(engine::GameObject& window);
};

}  // namespace zolt
