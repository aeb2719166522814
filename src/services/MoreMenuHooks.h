// `MoreMenuHooks`: the account's my-account sub-window (shown in the more-windows host), which the
// more menu opens before the account feature builds it. The account's scene fills the slot when
// the game starts (services/GameScene.cpp); an empty slot leaves the entry showing the
// coming-soon toast. Main thread only.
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

    static void Reset() {
        MyAccountWindow = nullptr;
    }
};

}  // namespace zolt
