// `MoreMenuHooks`: what the more menu opens of the windows that the account and store features
// build after it: the account's my-account sub-window (shown in the more-windows host) and the
// redeem-code window. Each feature's scene fills its slot when the game starts
// (services/GameScene.cpp); an empty slot leaves its entry showing the coming-soon toast. Main
// thread only.
#pragma once

#include <functional>

namespace zolt {

namespace engine {
class GameObject;
}

class MoreMenuHooks {
public:
    // The my-account sub-window under the more-windows host; null: not built.
    static inline std::function<engine::GameObject*()> MyAccountWindow;
    // The redeem-code window (`UICoupon`).
    static inline std::function<void()> ShowCoupons;

    static void Reset() {
        MyAccountWindow = nullptr;
        ShowCoupons = nullptr;
    }
};

}  // namespace zolt
