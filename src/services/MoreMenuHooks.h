// `MoreMenuHooks`: what the more menu opens of the windows that the account and store features
// build: the sub-windows shown in the more-windows host (the account's connectivity and
// my-account windows), the redeem-code window and the game-services views. Each feature's scene
// fills its slot when the game starts (services/GameScene.cpp); an empty slot leaves its entry
// showing the coming-soon toast. Main thread only.
#pragma once

#include <functional>

namespace zolt {

namespace engine {
class GameObject;
}

class MoreMenuHooks {
public:
    // The sub-window objects under the more-windows host; null: not built.
    static inline std::function<engine::GameObject*()> ConnectivityWindow;
    static inline std::function<engine::GameObject*()> MyAccountWindow;
    // The redeem-code window (`UICoupon`).
    static inline std::function<void()> ShowCoupons;
    // The game-services leaderboards and achievements views.
    static inline std::function<void()> ShowGameServicesLeaderboards;
    static inline std::function<void()> ShowGameServicesAchievements;

    static void Reset() {
        ConnectivityWindow = nullptr;
        MyAccountWindow = nullptr;
        ShowCoupons = nullptr;
        ShowGameServicesLeaderboards = nullptr;
        ShowGameServicesAchievements = nullptr;
    }
};

}  // namespace zolt
