// The store's main-screen parts of the game scene: the subscription chest indicator on the city
// view (`uiScripts.uiSubscriptionIndicator`, filling the login's and the subscription push's
// slots, hidden by the login reset). Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;

class PromoScene {
public:
    // Nothing without the scene's holders.
    static void Build(GameManager& hub);
};

}  // namespace zolt
