// The store's promotional and main-screen parts of the game scene: the subscription chest
// indicator on the city view (`uiScripts.uiSubscriptionIndicator`, filling the login's and the
// subscription push's slots, hidden by the login reset); the full-screen promotion
// (`uiScripts.uiPromoDisplay` on the panel `uiWindows.promoDisplay`, filling the catalogue's
// full-screen slot and the back key's) with its pack view; the store list's promotional row; the
// top bar's gold label turned into the gold button; the event pack button
// (`uiScripts.eventPackButton`, the promotional check after each login).
// Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
class UIPromoPack;
namespace engine {
class GameObject;
}

class PromoScene {
public:
    // Nothing without the scene's holders.
    static void Build(GameManager& hub);
    // A pack view under `parent`: full screen it lists up to 8 offered rows, else 3.
    static UIPromoPack& PromoPackView(engine::GameObject& parent, bool fullscreen);
    // The store list's promotional row: a row object holding a pack view named "Promo".
    static engine::GameObject* PromoPackRow(engine::GameObject& parent);
    static engine::GameObject* ListingRow(engine::GameObject& parent);
};

}  // namespace zolt
