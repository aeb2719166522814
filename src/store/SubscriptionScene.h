// The subscription windows' part of the game scene: the store's subscription details panel on a
// window panel of its own (with its block, block-row, text-row and tip-row templates), the store
// list's running-subscription and subscription-promotion row templates, the full-screen
// subscription promotion in the promotion presenter, the two chest modals (filling the
// subscription indicator's two chest slots) and the two small information modals under the modal
// holder. Built after the store window and the presenter (it hands the panel to
// `UIStore.autoRenewableSubscriptionDetails`). Main thread, while the scene is built.
#pragma once

namespace zolt {

class GameManager;
class UIAutoRenewableSubscriptionPromoPack;
class UIStore;
namespace engine {
class GameObject;
}

class SubscriptionScene {
public:
    static constexpr int kRowHeight = 60;
    static constexpr int kChestRowHeight = 70;
    static constexpr int kPromoRowHeight = 420;

    static void Build(GameManager& hub, UIStore& store);

    // The templates, each one new row as the last child of `parent`.
    static engine::GameObject* Block(engine::GameObject& parent);
    static engine::GameObject* BlockRow(engine::GameObject& parent);
    static engine::GameObject* TextRow(engine::GameObject& parent);
    static engine::GameObject* TipRow(engine::GameObject& parent);
    static engine::GameObject* RunningSubscriptionRow(engine::GameObject& parent);
    static engine::GameObject* ChestRow(engine::GameObject& parent);
    static engine::GameObject* ChestSubtitleRow(engine::GameObject& parent);
    static engine::GameObject* PromoPackRow(engine::GameObject& parent);
    // The subscription promotion view on a new child of `parent`.
    static UIAutoRenewableSubscriptionPromoPack& PromoPackView(engine::GameObject& parent,
                                                               bool fullScreen);
};

}  // namespace zolt
